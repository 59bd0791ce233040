/*
 * Keeps the nodes below which a level stands and the list of its filled shelves. LoadLevel must
 * finish before GenerateColorOnItems, which works through that list.
 */
#include "game/level/loading/level_loader.h"

#include <stdexcept>

#include "engine/scene/node.h"
#include "game/board/shelves/shelf.h"
#include "game/level/loading/board_builder.h"

namespace Game {

using namespace Engine;

LevelLoader& LevelLoader::Build(Node& root) {
    auto& loader = root.Add<LevelLoader>();
    loader.levelContainer = root;
    loader.shelfContainer = root.AddChild("Shelves");
    return loader;
}

Task<> LevelLoader::LoadLevel(LevelInfo data) {
    PrepareLevelRoot();
    // The builder refers to the record, which is safe across the waits because the coroutine holds
    // its own copy.
    BoardBuilder builder(data, *shelfContainer, *_levelParent, GameFlowCancellationToken());
    _shelves = co_await builder.Build();
    if (_shelves.empty()) throw std::runtime_error("It has no cell with an item in it.");
}

void LevelLoader::GenerateColorOnItems() {
    // The index only counts rounds: each shelf advances by one layer per round, and front layers
    // are set up after the last.
    for (int layer = 0; layer < kLayersInPlay; ++layer) {
        for (const auto& shelf : _shelves) {
            shelf->GenerateItemColorOnNextLayer();
        }
    }
    for (const auto& shelf : _shelves) {
        shelf->InitFrontLayer();
    }
}

void LevelLoader::PrepareLevelRoot() {
    // Made on the first load and reused later, with its parent, scale and position reset.
    if (!_levelParent) _levelParent = levelContainer->AddChild("Level");
    _levelParent->SetParent(levelContainer.Get(), Keep::Local);
    _levelParent->SetLocalScale(1);
    _levelParent->SetLocalPosition(Vec3(0));
    shelfContainer->SetParent(_levelParent.Get());
    shelfContainer->SetLocalPosition(0, shelfContainer->LocalPosition().y);
}

}  // namespace Game
