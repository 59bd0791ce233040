#include "auto_player.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/format.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer/box_collider_2d.h"
#include "engine/ui/pointer/raycast.h"
#include "game/board/boxes/box.h"
#include "game/board/boxes/boxes_container.h"
#include "game/board/cache/cache_holes.h"
#include "game/board/items/goods_item.h"
#include "game/board/shelves/shelf.h"
#include "game/data/data_manager.h"
#include "game/home/main/unlockable_feature_button.h"
#include "game/home/start/power_up_button.h"
#include "game/home/start/start_game_panel.h"
#include "game/hud/boosters/booster_button.h"
#include "game/hud/boosters/booster_facts.h"
#include "game/hud/lose/continue_panel.h"
#include "game/hud/lose/result_fail_panel.h"
#include "game/level/director/auto_play_bot.h"
#include "game/level/game_director.h"
#include "game/level/tutorial/tutorial_hand.h"
#include "game_state.h"

namespace Playtest {
namespace {

// A level that is not won in this much game time has gone wrong: the longest take six minutes.
constexpr double kPatiencePerLevel = 900;
// Input that is taken nowhere for this long, by the monkey, is a state that a player cannot leave.
constexpr double kMonkeyPatience = 60;
// What the player types where a name is asked for.
constexpr std::string_view kPlayerName = "Tester";
// How long a feature whose news a visit did not clear is left alone.
constexpr double kRevisitSeconds = 600;
// How long the player looks for a way on before trying the back key and then any control at all.
constexpr double kStuckSeconds = 3;

// The buttons that take a popup forward, most wanted first. A name matches when it starts with one of these.
constexpr std::array<std::string_view, 20> kForward = {
    "Claim",    "Collect", "Next", "Continue", "Resume", "TapToContinue", "Play",  "Start", "Join",  "Retry",
    "TryAgain", "Ok",      "Got",  "Yes",      "Quit",   "Skip",          "Close", "Back",  "Later", "No",
};

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return lower;
}

bool IsDebugTrigger(const Engine::Raycast::Tappable& tappable) {
    return tappable.node->Name().starts_with("Debug");
}

std::vector<Engine::Raycast::Tappable> PlayerTappables() {
    std::vector<Engine::Raycast::Tappable> tappables = Engine::Raycast::Tappables();
    std::erase_if(tappables, IsDebugTrigger);
    return tappables;
}

template <class Component>
bool IsInside(const Engine::Node& node) {
    for (const Engine::Node* at = &node; at != nullptr; at = at->Parent()) {
        if (at->Get<Component>() != nullptr) return true;
    }
    return false;
}

// Whether the node or one below it of that name is on screen.
bool HasActive(const Engine::Node& node, std::string_view name) {
    if (!node.IsActiveInHierarchy()) return false;
    if (node.Name() == name) return true;
    return std::ranges::any_of(node.Children(), [&](const Engine::Node* child) { return HasActive(*child, name); });
}

// The level saved as reached, or none before the saved data has loaded.
std::optional<int64_t> ReachedLevel() {
    const Engine::Json level = GameState::Read("level");
    if (!level.IsNumber()) return std::nullopt;
    return level.AsLong();
}

}  // namespace

void AutoPlayer::WinLevels(int count, bool visitFeatures) {
    _visitFeatures = visitFeatures;
    std::optional<int64_t> start;
    std::optional<int64_t> reached;
    double deadline = _host.Elapsed() + kPatiencePerLevel;
    _lastMove = _host.Elapsed();
    while (true) {
        const auto level = ReachedLevel();
        // Until input is taken the saved data may not have loaded yet.
        if (level && !start && !PlayerTappables().empty()) start = level;
        if (level != reached) {
            reached = level;
            deadline = _host.Elapsed() + kPatiencePerLevel;
        }
        if (start && reached && *reached - *start >= count) return;
        if (_host.Elapsed() >= deadline) {
            throw std::runtime_error(fmt::format("no level was won in {} s of game time", kPatiencePerLevel));
        }
        if (!Step()) _host.RunFrame();
    }
}

bool AutoPlayer::Step() {
    const double stuckFor = _host.Elapsed() - _lastMove;
    if (PlayerTappables().empty()) {
        // A message with nothing to tap on it, such as a tutorial's, goes away at a tap anywhere.
        if (stuckFor <= kStuckSeconds || !TapEmptySpot()) return false;
        _lastMove = _host.Elapsed();
        return true;
    }
    bool moved = FollowTutorialHand();
    const bool noPanel = GameState::Read("panels").Items().empty();
    // At home, with nothing open, a player may look at what has news for them; and else plays.
    if (!moved && noPanel && GameState::Matches("scene", "Home"))
        moved = (_visitFeatures && VisitFeatures()) || TapNamed("PlayButton");
    if (!moved) moved = noPanel ? TapBoard() : TapPanelButton();
    if (moved) {
        _fallbacks = 0;
    } else if (stuckFor > kStuckSeconds) {
        // Nothing has led on for a while: try in turn any popup button, a tap on an empty spot (which moves a
        // tutorial's message on), the back key, and any control at all, each after the same pause.
        switch (_fallbacks++ % 4) {
            case 0: moved = TapPanelButton(); break;
            case 1: moved = TapEmptySpot(); break;
            case 2:
                _host.Press(Engine::Key::Escape);
                moved = true;
                break;
            default: moved = TapAnything(); break;
        }
    }
    if (moved) {
        _lastMove = _host.Elapsed();
        // Give the answer to the tap a moment, as a person would.
        _host.Wait(0.1);
    }
    return moved;
}

bool AutoPlayer::FollowTutorialHand() {
    const auto hands = Engine::Scenes::FindAll<Game::TutorialHand>();
    if (hands.empty()) return false;
    const Engine::Vec3 fingertip = hands.front()->GetNode().Position();
    _host.Tap(Engine::WorldToScreen(Engine::Vec2(fingertip)));
    // A tutorial moves on only once what was tapped has settled.
    _host.Wait(0.3);
    return true;
}

bool AutoPlayer::TapPanelButton() {
    const auto tappables = PlayerTappables();
    // Out of lives, a player who does not pay watches an ad for one rather than wait.
    if (GameState::Read("lives").AsLong(1) == 0 && TapNamed("AdButton")) return true;
    if (Revive(tappables) || PickPowerUps(tappables) || FillEmptyField(tappables)) return true;
    for (const std::string_view wanted : kForward) {
        const std::string prefix = Lower(wanted);
        for (const auto& tappable : tappables) {
            const std::string name = Lower(tappable.node->Name());
            // An ad or a price is no way forward for a player who does not pay.
            if (name.starts_with(prefix) && name.find("ad") != prefix.size()) {
                _host.Tap(tappable.screenPoint);
                return true;
            }
        }
    }
    return false;
}

bool AutoPlayer::Revive(const std::vector<Engine::Raycast::Tappable>& tappables) {
    const auto* panel = Engine::Scenes::FindFirst<Game::ContinuePanel>();
    if (panel == nullptr) return false;
    if (const auto level = ReachedLevel()) _lostLevel = level;
    // Out of space, a player plays on for free, then for an ad, then for coins that they have, and else gives up.
    if (TapNamed("ContinueButton")) return true;
    if (!_reviveAdTried && TapNamed("AdButton")) {
        // An ad that does not come is not asked for again on the same loss.
        _reviveAdTried = true;
        return true;
    }
    for (const auto& tappable : tappables) {
        if (tappable.node->Name() != "CoinButton" || !IsInside<Game::ContinuePanel>(*tappable.node)) continue;
        const auto* price = tappable.node->GetInChildren<Engine::Label>();
        const int64_t coins = GameState::Read("coins").AsLong(0);
        if (price != nullptr && Engine::ParseLong(price->Text()).value_or(coins + 1) <= coins) {
            _host.Tap(tappable.screenPoint);
            return true;
        }
    }
    return false;
}

bool AutoPlayer::FillEmptyField(const std::vector<Engine::Raycast::Tappable>& tappables) {
    // A popup that asks for a name gets one before its button is pressed.
    for (const auto& tappable : tappables) {
        const auto* field = tappable.node->Get<Engine::TextField>();
        if (field == nullptr || !field->Text().empty()) continue;
        _host.Tap(tappable.screenPoint);
        _host.Type(kPlayerName);
        return true;
    }
    return false;
}

bool AutoPlayer::PickPowerUps(const std::vector<Engine::Raycast::Tappable>& tappables) {
    // A level that has been lost once is worth the power-ups that the player owns, on the retry and at its next start.
    const bool retry = Engine::Scenes::FindFirst<Game::ResultFailPanel>() != nullptr;
    if (retry) _lostLevel = ReachedLevel();
    if (!retry && (Engine::Scenes::FindFirst<Game::StartGamePanel>() == nullptr || _lostLevel != ReachedLevel())) {
        return false;
    }
    for (const auto& tappable : tappables) {
        const auto* button = tappable.node->Get<Game::PowerUpButton>();
        if (button == nullptr || button->IsSelected() || button->InfiniteDuration() > 0) continue;
        if (Game::DataManager::Local().GetPowerUps(button->Type()) > 0) {
            _host.Tap(tappable.screenPoint);
            return true;
        }
    }
    return false;
}

bool AutoPlayer::VisitFeatures() {
    for (const auto& tappable : PlayerTappables()) {
        const Engine::Node* feature = tappable.node->Parent();
        if (feature == nullptr || feature->Get<Game::UnlockableFeatureButton>() == nullptr) continue;
        // Each feature is looked at once a session, and again when it shows news, but not straight after a visit
        // that left its news there.
        const bool news = HasActive(*feature, "Notif") || HasActive(*feature, "Start");
        const auto [visit, first] = _visits.try_emplace(tappable.node->Name(), _host.Elapsed());
        if (!first && (!news || _host.Elapsed() - visit->second < kRevisitSeconds)) continue;
        visit->second = _host.Elapsed();
        _host.Tap(tappable.screenPoint);
        return true;
    }
    return false;
}

bool AutoPlayer::TapNamed(std::string_view name) {
    for (const auto& tappable : PlayerTappables()) {
        if (tappable.node->Name() == name) {
            _host.Tap(tappable.screenPoint);
            return true;
        }
    }
    return false;
}

bool AutoPlayer::TapBoard() {
    // A message that holds the level up goes away at a tap anywhere.
    if (Game::GameDirector::IsLevelRunning() && !Game::GameDirector::HasAllowLevelInteraction &&
        !Game::GameDirector::IsGameEnded) {
        return TapEmptySpot();
    }
    // Back in play: the next loss may ask for an ad again.
    _reviveAdTried = false;
    if (!Game::AutoPlayBot::IsReady()) return false;
    const auto tappables = PlayerTappables();
    const Game::CacheHoles& cache = Game::GameDirector::CacheHoles();
    const Game::BoxList boxes = Game::GameDirector::BoxesContainer().ActualPlayingBoxes();
    // A box that is closing, or an item on its way, changes what fits: wait for the board to settle.
    if (std::ranges::any_of(boxes, [](const auto& box) { return box->AvailableSlotCount() == 0; })) return false;
    const auto freeSlots = [&](int32_t id) {
        int free = 0;
        for (const auto& box : boxes) {
            if (box->ID() == id) free += box->AvailableSlotCount();
        }
        return free;
    };

    // What the player can see: the goods in the front rows, the next box, and what waits on the trays.
    std::vector<std::pair<const Game::GoodsItem*, Engine::Vec2>> goods;
    std::map<int32_t, int> inSight;
    for (const auto& tappable : tappables) {
        const auto* item = tappable.node->Get<Game::GoodsItem>();
        if (item == nullptr || item->State() != Game::eScrewState::InShelf || item->ScrewPoint() > 0) continue;
        if (item->Shelf() == nullptr || item->Shelf()->IsLocked() || item->Shelf()->IsShelfAnimating()) continue;
        // An item that is still popping up takes no tap yet.
        const auto* collider = item->GetNode().Get<Engine::BoxCollider2D>();
        if (collider != nullptr && !collider->IsEnabled()) continue;
        goods.emplace_back(item, tappable.screenPoint);
        ++inSight[item->ID()];
    }
    std::map<int32_t, int> onTrays;
    for (const auto& item : cache.ItemsInCache()) {
        ++onTrays[item->ID()];
    }
    std::set<int32_t> coming;
    for (const auto& box : Game::GameDirector::BoxesContainer().VisiblePlayingBoxes()) {
        if (std::ranges::none_of(boxes, [&](const auto& playing) { return playing.Get() == box.Get(); })) {
            coming.insert(box->ID());
        }
    }

    // A golden item costs no place, and goods that fit a box go next; of those, one whose shelf then brings its next
    // row forward, the more of which is wanted the better. Otherwise a tray takes one: best of a kind that the next
    // box wants, that waits on the trays already, or that is common in sight, or one that brings a wanted row forward.
    const auto wanted = [&](int32_t id) {
        return (freeSlots(id) > 0 ? 30 : 0) + (coming.contains(id) ? 20 : 0) + 15 * onTrays[id];
    };
    const auto score = [&](const Game::GoodsItem& item) {
        const Game::Shelf& shelf = *item.Shelf();
        const size_t front = shelf.FrontLayerItems().size();
        int next = 0;
        if (front == 1) {
            for (const auto& behind : shelf.BackLayerItems()) {
                next += wanted(behind->ID());
            }
        }
        if (item.ID() == Game::GoodsItem::kNoId) return 3000 + next;
        if (freeSlots(item.ID()) > 0) return 2000 + next;
        return (coming.contains(item.ID()) ? 100 : 0) + 20 * onTrays[item.ID()] + 5 * inSight[item.ID()] + next +
               3 * (3 - int(std::min<size_t>(front, 3)));
    };
    const auto best = std::ranges::max_element(goods, {}, [&](const auto& entry) { return score(*entry.first); });
    if (best == goods.end()) return false;
    if (best->first->ID() == Game::GoodsItem::kNoId || freeSlots(best->first->ID()) > 0) {
        _host.Tap(best->second);
        return true;
    }
    // A tray is used only on a settled board: a box that arrives may still take goods from the trays.
    if (Game::GameDirector::IsAnimationInProgress() || cache.IsHoleAnimating()) return false;
    // With the last tray place about to be taken by something that fits nowhere, a booster gets out of it.
    const int room = cache.FreeHolesCount() - (cache.OccupiedHolesCount() - cache.LinkedHolesCount());
    if (room <= 1 && UseBooster(tappables)) return true;
    _host.Tap(best->second);
    return true;
}

bool AutoPlayer::UseBooster(const std::vector<Engine::Raycast::Tappable>& tappables) {
    const Game::CacheHoles& cache = Game::GameDirector::CacheHoles();
    const int level = Game::DataManager::Local().RealCurrentLevel();
    // The cart clears every tray, an extra tray makes room, the magnet fills a box, and a shuffle may make goods fit.
    constexpr std::array kOrder = {Game::IDs::Booster::b_ShoppingCart, Game::IDs::Booster::b_Tray,
                                   Game::IDs::Booster::b_Magnet, Game::IDs::Booster::b_Shuffle};
    for (const Game::IDs::Booster type : kOrder) {
        if (Game::DataManager::Local().GetBoosters(type) < 1 || level < Game::BoosterFacts::UnlockLevel(type)) {
            continue;
        }
        if (type == Game::IDs::Booster::b_ShoppingCart && cache.IsCacheEmpty()) continue;
        if (type == Game::IDs::Booster::b_Tray && cache.IsFullHoleActive()) continue;
        for (const auto& tappable : tappables) {
            const auto* button = tappable.node->Get<Game::BoosterButton>();
            if (button != nullptr && button->Type() == type) {
                _host.Tap(tappable.screenPoint);
                return true;
            }
        }
    }
    return false;
}

bool AutoPlayer::TapEmptySpot() {
    const Engine::Vec2 size = Engine::Screen::Size();
    const auto tappables = Engine::Raycast::Tappables();
    for (float y = 0.5f; y < 0.9f; y += 0.05f) {
        const Engine::Vec2 point{size.x * 0.5f, size.y * y};
        const Engine::Node* top = Engine::Raycast::Top(point);
        const bool taken = std::ranges::any_of(tappables, [&](const auto& tappable) {
            return top != nullptr && (top == tappable.node.Get() || top->IsInside(*tappable.node));
        });
        if (!taken) {
            _host.Tap(point);
            _host.Wait(0.3);
            return true;
        }
    }
    return false;
}

bool AutoPlayer::TapAnything() {
    const auto tappables = PlayerTappables();
    if (tappables.empty()) return false;
    _host.Tap(tappables[_chance.Index(tappables.size())].screenPoint);
    return true;
}

void AutoPlayer::Monkey(int64_t inputs) {
    double lastReady = _host.Elapsed();
    for (int64_t input = 0; input < inputs; ++input) {
        RandomInput();
        for (int frames = _chance.Range(0, 20); frames > 0; --frames) {
            _host.RunFrame();
        }
        if (!PlayerTappables().empty()) lastReady = _host.Elapsed();
        if (_host.Elapsed() - lastReady > kMonkeyPatience) {
            throw std::runtime_error(
                fmt::format("the game took no input for {} s after {} random inputs", kMonkeyPatience, input + 1));
        }
    }
}

void AutoPlayer::RandomInput() {
    const Engine::Vec2 size = Engine::Screen::Size();
    const auto anywhere = [&] { return Engine::Vec2{_chance.Range(0.0f, size.x), _chance.Range(0.0f, size.y)}; };
    const float roll = _chance.Value();
    if (roll < 0.5f) {
        if (!TapAnything()) _host.Tap(anywhere());
    } else if (roll < 0.8f) {
        _host.Tap(anywhere());
    } else if (roll < 0.95f) {
        _host.Drag(anywhere(), anywhere());
    } else {
        _host.Press(Engine::Key::Escape);
    }
}

}  // namespace Playtest
