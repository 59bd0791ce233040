#include "auto_player.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/ui/pointer/raycast.h"
#include "game/board/items/goods_item.h"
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
// How long the player looks for a way on before trying the back key and then any control at all.
constexpr double kStuckSeconds = 3;

// The buttons that take a popup forward, most wanted first. A name matches when it starts with one of these.
constexpr std::array<std::string_view, 18> kForward = {
    "Claim", "Collect", "Next", "Continue", "TapToContinue", "Play",  "Start", "Retry", "TryAgain",
    "Ok",    "Got",     "Yes",  "Quit",     "Skip",          "Close", "Back",  "Later", "No",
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

// The level saved as reached, or none before the saved data has loaded.
std::optional<int64_t> ReachedLevel() {
    const Engine::Json level = GameState::Read("level");
    if (!level.IsNumber()) return std::nullopt;
    return level.AsLong();
}

}  // namespace

void AutoPlayer::WinLevels(int count) {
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
    if (PlayerTappables().empty()) return false;
    const double stuckFor = _host.Elapsed() - _lastMove;
    bool moved = FollowTutorialHand();
    const bool noPanel = GameState::Read("panels").Items().empty();
    // At home, with nothing open, the way on is Play.
    if (!moved && noPanel && GameState::Matches("scene", "Home")) moved = TapNamed("PlayButton");
    if (!moved) moved = noPanel ? TapBoard() : TapPanelButton();
    if (!moved && stuckFor > kStuckSeconds) moved = TapPanelButton();
    if (!moved && stuckFor > 2 * kStuckSeconds) {
        _host.Press(Engine::Key::Escape);
        moved = true;
    }
    if (!moved && stuckFor > 3 * kStuckSeconds) moved = TapAnything();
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
    if (GameState::Read("lives").AsLong(1) == 0) {
        for (const auto& tappable : tappables) {
            if (tappable.node->Name() == "AdButton") {
                _host.Tap(tappable.screenPoint);
                return true;
            }
        }
    }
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
    if (!Game::AutoPlayBot::IsReady()) return false;
    // The bot picks only goods that a tap reaches now.
    const Game::GoodsItem* chosen = Game::AutoPlayBot::ChooseItem();
    if (chosen == nullptr) return false;
    for (const auto& tappable : PlayerTappables()) {
        if (tappable.node.Get() == &chosen->GetNode()) {
            _host.Tap(tappable.screenPoint);
            return true;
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
