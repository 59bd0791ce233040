/*
 * Turns the record of one level into pooled shelves with items on them. Build runs the steps in a
 * fixed order: shelves, goods, sprites, arrangement, locks, golden items, and last the disposal of
 * shelves that stayed empty. The steps hand work on through shared lists: the placed shelves, the
 * normal ones, the falling columns and the vacant spots, which are gathered while the goods are
 * laid out and used up by the golden items. The running counts of goods and golden items are kept
 * for the whole load, so a builder serves one load only.
 */
#include "game/level/loading/board_builder.h"

#include <algorithm>

#include "game/board/items/golden_item.h"
#include "game/board/shelves/normal_moving_shelf.h"
#include "game/board/shelves/normal_shelf.h"
#include "game/board/shelves/single_moving_shelf.h"
#include "game/board/shelves/single_shelf.h"
#include "game/common/extensions/list_extensions.h"
#include "game/config/ab_test_manager.h"
#include "game/data/data_manager.h"
#include "game/level/config/config_data_manager.h"
#include "game/level/difficulty/game_difficulty_manager.h"
#include "game/level/game_director.h"
#include "game/tracking/firebase_manager.h"

namespace Game {

using namespace Engine;

namespace {

// Higher floors of a falling column start out of sight.
constexpr int kLockableFloors = 5;

ItemIdLimiter::Rule IdRule() {
    // Without a Firebase instance, or with the switch off, the rule is Cycle.
    const auto remote = FirebaseManager::Instance();
    return remote && remote->UseNewEnsureMatch3() ? ItemIdLimiter::Rule::CompleteTriples : ItemIdLimiter::Rule::Cycle;
}

}  // namespace

BoardBuilder::BoardBuilder(const LevelInfo& level, Node& shelfParent, Node& itemParent, CancelToken token)
    : _level(level),
      _entities(GameDirector::EntitiesManager()),
      _shelfParent(shelfParent),
      _itemParent(itemParent),
      _token(std::move(token)),
      _ids(IdRule(), level.maxUniqueColors),
      _maxItemCount(
          DataManager::Config().LevelDiffCurveExpABT().GetLevelItemCap(DataManager::Local().RealCurrentLevel())) {}

Task<std::vector<Ref<Shelf>>> BoardBuilder::Build() {
    co_await CreateShelves();
    co_await CreateItems();
    // Not before the goods are made: the list of used ids grows with each mapped item and is
    // complete only now.
    _entities->GetNewSpritesForEachID(_ids.UsedIds());
    ArrangeShelves();
    LockShelves();
    // Follows ArrangeShelves, which strikes out the spots that golden items must not take.
    if (DataManager::Local().IsCollectionEventActive()) co_await ScatterGoldenItems();

    std::vector<Ref<Shelf>> shelves;
    for (const PlacedShelf& placed : _placed) {
        // Checked only at the end, because a golden item may have landed on a shelf that had no
        // goods.
        if (placed.shelf->IsEmpty()) {
            placed.shelf->Dispose();
        } else {
            shelves.push_back(placed.shelf);
        }
    }
    co_return shelves;
}

Task<> BoardBuilder::CreateShelves() {
    for (const CellInfo& cell : _level.cells) {
        const auto placement = CellPlacement::Of(cell);
        // A cell without a placement gets no entry in the list, so the later steps never meet it.
        if (!placement) continue;
        const Ref<Shelf> shelf = co_await CreateShelf(*placement);
        // Null for a shelf that does not move, so the cell's speed counts for conveyors alone.
        // Both values are set before Init runs.
        if (const auto conveyor = shelf.As<MovingShelf>()) {
            conveyor->SetMoveType(cell.MoveType());
            conveyor->SetSpeed(cell.speed);
        }
        shelf->GetNode().SetLocalPosition(Vec3(placement->position, 0));
        shelf->Init();
        // The entry points into the level record, one more reason why that must outlive the
        // builder.
        _placed.push_back({.shelf = shelf, .cell = &cell, .isFalling = placement->isFalling});
    }
}

Task<Ref<Shelf>> BoardBuilder::CreateShelf(CellPlacement placement) {
    switch (placement.type) {
        case ShelfType::Single: co_return co_await _entities->CreateSingleShelf(_shelfParent, true, _token);
        case ShelfType::NormalMove: co_return co_await _entities->CreateNormalMovingShelf(_shelfParent, true, _token);
        case ShelfType::SingleMove: co_return co_await _entities->CreateSingleMovingShelf(_shelfParent, true, _token);
        case ShelfType::Normal: break;
    }
    // Falling shelves come this way too, since their placement keeps the default type Normal. They
    // are therefore in the list of normal shelves as well as in a column.
    const auto shelf = co_await _entities->CreateNormalShelf(_shelfParent, true, _token);
    _normalShelves.push_back(shelf);
    // Columns are keyed by the exact x. Cells of the same type and grid column go through the same
    // arithmetic and get an identical number: a normal cell at posX 0 gives 3 * 1.08, about 3.24.
    if (placement.isFalling) _fallingColumns[placement.position.x].push_back(shelf);
    co_return shelf;
}

// Layer by layer, so that a cap takes its items from the back of every shelf.
Task<> BoardBuilder::CreateItems() {
    size_t layerCount = 0;
    for (const PlacedShelf& placed : _placed) {
        layerCount = std::max(layerCount, placed.cell->itemsLayer.size());
    }
    // This order also leaves the vacant spots sorted by layer, which EnsureGoldenItemIn needs for
    // its search. Shelves may differ in depth: with 2 and 4 layers there are four rounds, and the
    // first shelf sits out the last two.
    for (size_t layer = 0; layer < layerCount; ++layer) {
        for (const PlacedShelf& placed : _placed) {
            if (IsOverCap()) co_return;
            const auto& layers = placed.cell->itemsLayer;
            if (layer < layers.size()) co_await FillLayer({placed.shelf, int(layer)}, layers[layer].items);
        }
    }
}

// Both parameters are taken by value, so that they live in the coroutine's frame while it waits
// for items.
Task<> BoardBuilder::FillLayer(Spot spot, std::vector<int> entries) {
    for (const int entry : entries) {
        if (ItemsInLayerCell::IsGoods(entry)) {
            if (IsOverCap()) co_return;
            const auto item = co_await _entities->CreateGoodsItem(_itemParent, true, _token);
            item->GetNode().SetActive(false);
            // Ids are mapped in the order of creation, which decides the ids that are kept once
            // the limit is reached.
            item->SetID(_ids.Map(entry), false);
            spot.shelf->AddItemToLayer(*item, spot.layer);
            ++_itemCount;
        } else if (entry == ItemsInLayerCell::kGoldenPlace && DataManager::Local().IsCollectionEventActive()) {
            // Golden items do not count towards the cap on goods.
            co_await AddGoldenItem(spot);
        } else if (std::ranges::find(_vacantSpots, spot) == _vacantSpots.end()) {
            // A layer is listed once, however many free places it has: {5, 0, 0} makes one item
            // and one spot.
            _vacantSpots.push_back(spot);
        }
    }
}

void BoardBuilder::ArrangeShelves() {
    // Set for either kind of level, so that no value from the level before remains.
    GameDirector::GameDifficultyManager().SetFallingLevel(!_fallingColumns.empty());
    if (_fallingColumns.empty()) {
        for (size_t i = 0; i < _normalShelves.size(); ++i) {
            _normalShelves[i]->InitMaskSortingLayer(int(i));
        }
        return;
    }
    _entities->RegisterFallingShelves(_fallingColumns);
    // An empty shelf has joined no column, so a golden item would leave it hanging in the air.
    for (const PlacedShelf& placed : _placed) {
        if (!placed.isFalling || !placed.shelf->IsEmpty()) continue;
        std::erase_if(_vacantSpots, [&](const Spot& spot) { return spot.shelf == placed.shelf; });
    }
}

void BoardBuilder::LockShelves() {
    // Also keeps a negative number out of the size_t conversion below, where it would become huge
    // and lock every candidate.
    if (_level.numberCellLock < 1) return;
    auto candidates = _normalShelves;
    std::erase_if(candidates, [](const auto& shelf) { return shelf->CurrentFloor() >= kLockableFloors; });
    ListExtensions::VShuffle(candidates, Random::Range(0, kLockSeeds));
    // The smallest of three numbers: 6 wanted locks with 10 candidates give 4, and with 3
    // candidates give 3. Capping by the list's size keeps resize from adding null shelves.
    candidates.resize(std::min(candidates.size(), size_t(std::min(_level.numberCellLock, kMaxLocks))));
    for (const auto& shelf : candidates) {
        shelf->SetLocked(true, kLockTurns);
    }
}

// One in each of the two visible layers, and the rest spread evenly from front to back.
Task<> BoardBuilder::ScatterGoldenItems() {
    co_await EnsureGoldenItemIn(0);
    co_await EnsureGoldenItemIn(1);

    const int level = DataManager::Local().RealCurrentLevel();
    const int wanted = ABTestManager::Instance().LiveOpsOperation().Value()->collection.GetSpawnAmount(level);
    // Golden items that the level itself places, and the two steps above, count towards the wanted
    // number. When that is already reached the count is zero or negative, and the loop does not
    // run.
    const int count = std::min(int(_vacantSpots.size()), wanted - _goldenCount);
    for (int i = 0; i < count; ++i) {
        // Worked out afresh each time, because every placement removes a spot. With 12 spots and 3
        // items the bounds are 0 and 4, then 3 and 7, then 6 and 10.
        const float stretch = float(_vacantSpots.size()) / float(count);
        co_await FillVacantSpot(Random::Range(int(stretch * float(i)), int(stretch * float(i + 1))));
    }
}

Task<> BoardBuilder::EnsureGoldenItemIn(int layer) {
    const bool hasOne = std::ranges::any_of(_placed, [layer](const PlacedShelf& placed) {
        const auto& layers = placed.cell->itemsLayer;
        return layer < std::ssize(layers) &&
               std::ranges::count(layers[size_t(layer)].items, ItemsInLayerCell::kGoldenPlace) > 0;
    });
    // A binary search, correct only while the spots are sorted by layer. They are appended in that
    // order, and erasing keeps it.
    const auto spots = std::ranges::equal_range(_vacantSpots, layer, {}, &Spot::layer);
    if (hasOne || spots.empty()) co_return;
    // An index into the whole list: for spots in layers 0, 0, 1, 1, 1 the run of layer 1 begins at
    // 2, and the pick is added to that.
    co_await FillVacantSpot(int(spots.begin() - _vacantSpots.begin()) + int(Random::Index(spots.size())));
}

Task<> BoardBuilder::FillVacantSpot(int index) {
    // Copied before the erase, which shifts the later spots into its place.
    const Spot spot = _vacantSpots.at(size_t(index));
    _vacantSpots.erase(_vacantSpots.begin() + index);
    return AddGoldenItem(spot);
}

Task<> BoardBuilder::AddGoldenItem(Spot spot) {
    ++_goldenCount;
    const auto item = co_await _entities->CreateGoldenItem(_itemParent, true, _token);
    item->GetNode().SetActive(false);
    spot.shelf->AddItemToLayer(*item, spot.layer);
}

}  // namespace Game
