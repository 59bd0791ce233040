/*
 * Refreshes the earnings at each showing and, on Quit, either opens the next link or leaves the
 * level. A panel counts as the last link until Chain is called on it, so an unchained one leaves
 * at once.
 */
#include "game/hud/pause/quit_panel.h"

#include "engine/core/format.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/data/data_manager.h"
#include "game/hud/main_screen.h"
#include "game/hud/pause/level_quit.h"

namespace Game {

// The flag and the template change together, since the quit handler reads the flag to decide
// whether to open _nextQuitPanel. In a chain of two, only the first panel is chained: its Quit
// opens the second, whose Quit leaves.
void QuitPanel::Chain(Quendel::PanelTemplate<QuitPanel> next) {
    _nextQuitPanel = std::move(next);
    _isPanelBeforeReturnHome = false;
}

void QuitPanel::Init() {
    AnimatedPanelController::Init();
    _quitButton->onClick.Add(this, &QuitPanel::OnQuitButtonClicked);
    _resumeButton->onClick.Add(this, &QuitPanel::OnResumeButtonClicked);
}

void QuitPanel::BeforeShowing() {
    AnimatedPanelController::BeforeShowing();
    const TransitionedData& run = DataManager::Transitioned();
    const bool stars = run.StarsEarnedInCurrentLevel > 0;
    _starSprite->GetNode().SetActive(stars);
    // The amount label may be absent, but the sprite is used unchecked.
    if (stars && _txtStarAmount) _txtStarAmount->SetText(Engine::ToText(run.StarsEarnedInCurrentLevel));

    // Golden items need an active event as well as a count: 3 earned with no event still leaves
    // the picture off.
    const bool golden = DataManager::Local().IsCollectionEventActive() && run.GoldenItemsEarnedInCurrentLevel > 0;
    _goldenItemSprite->GetNode().SetActive(golden);
    if (golden) {
        _goldenItemSprite->SetSprite(DataManager::Local().CurrentGoldenItemSprite());
        if (_goldenItemAmount) _goldenItemAmount->SetText(Engine::ToText(run.GoldenItemsEarnedInCurrentLevel));
    }
}

void QuitPanel::OnQuitButtonClicked() {
    if (!_isPanelBeforeReturnHome) {
        Quendel::PanelRoot::PushOuterPanel<MainScreen>(_nextQuitPanel.Get(), Quendel::PushMode::Replacement, false);
        return;
    }
    // This road leaves the win streak as it stands.
    const float seconds = LevelQuit::Surrender();
    Back();
    LevelQuit::LeaveForHome(seconds);
}

}  // namespace Game
