/*
 * Draws developer figures over the running game and refreshes them each late update while they are
 * switched on. The overlay is built on the first toggle and is only switched on and off after
 * that. Its text joins the registered difficulty manager's figures with ratings from the player's
 * local data.
 */
#include "game/level/tools/live_stats_display.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/scene/screen.h"
#include "game/data/data_manager.h"
#include "game/kit/kit.h"
#include "game/level/difficulty/game_difficulty_manager.h"

namespace Game {

using namespace Engine;

namespace {

// A screen 2000 pixels high gives 33.3, floored to 33 pixels; at a canvas scale of 1.5 the font
// size is 22.
constexpr float kLinesPerScreen = 60;
constexpr Color kShade{0, 0, 0, 0.4f};

}  // namespace

void LiveStatsDisplay::ToggleDisplayStats() {
    displayStats = !displayStats;
    if (!_overlay) BuildOverlay();
    _overlay->SetActive(displayStats);
}

void LiveStatsDisplay::RegisterDifficultyManager(GameDifficultyManager& manager) {
    _gameDifficultyManager = manager;
}

std::string LiveStatsDisplay::Text() const {
    const LocalDataManager& local = DataManager::Local();
    // Until a difficulty manager is registered, the first part stays empty and the ratings still
    // show.
    return Format("{0}\nPlayer Rating: \n{1}\nNext Level Rating: {2} \nDeficit: {3} \n",
                  _gameDifficultyManager ? _gameDifficultyManager->StatsString() : "", local.PlayerData().skillRating,
                  local.NextLevelRating(), local.PlayerData().levelRatingDeficit);
}

void LiveStatsDisplay::OnLateUpdate() {
    // Only the toggle sets this flag, and it builds the overlay too, so past this check the label
    // has been made.
    if (!displayStats) return;
    // A sixtieth of the screen in whole pixels, in the canvas's units.
    _label->SetFontSize(std::floor(Screen::Size().y / kLinesPerScreen) / Canvas::ScaleFactor());
    _label->SetText(Text());
}

void LiveStatsDisplay::BuildOverlay() {
    _overlay = Kit::MakeScreenCanvas(GetNode().AddChild("Overlay"), {SortingLayer::Overlay});
    Kit::Backdrop(*_overlay, "Shade", kShade).SetRaycastTarget(false);
    _label = Kit::Layer(*_overlay, "Stats")
                 .Add<Label>("", TextStyle{.align = TextAlign::Left, .verticalAlign = VerticalAlign::Top});
}

}  // namespace Game
