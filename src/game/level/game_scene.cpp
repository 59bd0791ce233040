/*
 * Registers the scene in which levels are played and puts it together from code instead of from a
 * stored layout. The director's node comes first and also carries several of the managers. The
 * board, the screen, the tutorial and the toasts get nodes of their own, and the counters hang
 * below a canvas that is shared with the board. The parts go into the director's fields as they
 * are made, and later steps take earlier parts as arguments, so the order of the calls matters.
 */
#include "game/level/game_scene.h"

#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "game/board/board_layout.h"
#include "game/board/board_prefabs.h"
#include "game/board/boxes/boxes_container.h"
#include "game/board/cache/cache_holes.h"
#include "game/board/counters/golden_item_display.h"
#include "game/board/counters/star_controller.h"
#include "game/board/entities_manager.h"
#include "game/board/level_background.h"
#include "game/board/peek/back_line_view_handler.h"
#include "game/hud/main_screen.h"
#include "game/kit/screen.h"
#include "game/kit/toast_manager.h"
#include "game/level/constant.h"
#include "game/level/difficulty/game_difficulty_manager.h"
#include "game/level/director/out_of_move_updater.h"
#include "game/level/first_level/tutorial_controller.h"
#include "game/level/game_director.h"
#include "game/level/loading/level_loader.h"
#include "game/shell/boot/game_initializer.h"

namespace Game {

using namespace Engine;

namespace {

// Just below the level screen, whose panels cover it.
constexpr SortKey kBoardCanvasSorting{SortingLayer::UI, -1};

// The node already stands at its position when it is handed to a builder or a manager.
Node& RootAt(std::string name, Vec3 position) {
    Node& root = Node::Create(std::move(name));
    root.SetPosition(position);
    return root;
}

}  // namespace

void RegisterGameScene() {
    BoardPrefabs::Register();
    // Passes the function on without calling it, so registering builds no node of the scene here.
    Scenes::Register(Constant::SCENE_GAME, GameDirector::BuildScene);
}

void GameDirector::BuildScene() {
    Node& root = Node::Create("GameDirector");
    auto& director = root.Add<GameDirector>();
    root.Add<OutOfMoveUpdater>();

    Camera& camera = Kit::SceneCamera(Kit::Palette::kInk, BoardLayout::kCameraDesignSize);
    camera.designAnchor = BoardLayout::kCameraDesignAnchor;
    camera.GetNode().SetPosition(BoardLayout::kCameraPosition);
    LevelBackground::Build(Node::Create("Background"));
    Node& canvas = Kit::ScreenCanvas("BoardCanvas", kBoardCanvasSorting);
    Node& safeArea = Kit::SafeArea(canvas);

    // The manager sits on the director's node, but works with a separate node at the vortex
    // centre.
    director._gameDifficultyManager =
        root.Add<Game::GameDifficultyManager>(RootAt("Vortex", BoardLayout::kVortexCenter));
    director._levelLoader = LevelLoader::Build(RootAt("LevelContainer", BoardLayout::kLevelOrigin));
    director._boxesContainer = Game::BoxesContainer::Build(Node::Create("BoxRow"), canvas);
    director._cacheHoles = Game::CacheHoles::Build(Node::Create("CacheRow"));
    director._animatingSystem = root.Add<Game::AnimatingSystem>();
    director._entitiesManager = root.Add<Game::EntitiesManager>();
    // Has to come before AttachScreen, which takes this controller's counter along with the
    // screen's own coin counter.
    director._starController = Game::StarController::Build(safeArea.AddChild("StarCounter"));
    GoldenItemDisplay::Build(safeArea.AddChild("GoldenItemCounter"));
    BackLineViewHandler::Build(canvas.AddChild("PeekButton"));

    auto& screen = Game::MainScreen::Build(Node::Create("MainScreen"));
    director.AttachScreen(screen, screen.CoinViewText(), {screen.CoinCounter(), director._starController->Counter()});

    director._tutorial = TutorialController::Build(Node::Create("FirstLevelTutorial"));
    // Above the boosters, clear of them.
    ToastManager::Build(Node::Create("ToastManager"), &screen.BoosterRow());
    // Added last, when the director's fields are filled and the screen is attached.
    Node::Create("GameInitializer").Add<GameInitializer>();
}

}  // namespace Game
