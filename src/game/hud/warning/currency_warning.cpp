/*
 * Decides which losses to show and then strikes them through. Refresh must run before the warning
 * appears: it empties the slashes, switches each icon on or off and writes the amounts earned in
 * the current level. AfterShowingAsync then fills the slashes together.
 */
#include "game/hud/warning/currency_warning.h"

#include "engine/core/format.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/data/data_manager.h"

namespace Game {
namespace {

constexpr float kSlashDelay = 0.2f;

constexpr const char* kLossCaption = "If you leave now, you will lose:";
constexpr const char* kNoLossCaption = "Your lives are unlimited: leaving costs no life.";

}  // namespace

// Giving up takes no life while lives are unlimited (DeductLife does nothing then), so the life is not struck through.
bool CurrencyWarning::CanShowLife() {
    return !DataManager::Local().HasInfLives();
}

bool CurrencyWarning::CanShowStars() {
    return DataManager::Transitioned().StarsEarnedInCurrentLevel > 0;
}

bool CurrencyWarning::CanShowGoldenItem() {
    return DataManager::Local().IsCollectionEventActive() &&
           DataManager::Transitioned().GoldenItemsEarnedInCurrentLevel > 0;
}

void CurrencyWarning::Refresh() {
    // The slashes are still full from the last showing; without this the icons would come in
    // already struck through.
    for (const auto& slash : _slashes) {
        slash->SetFillAmount(0);
    }
    const TransitionedData& run = DataManager::Transitioned();
    const bool life = CanShowLife();
    _liveSprite->GetNode().SetActive(life);
    const bool stars = CanShowStars();
    _starSprite->GetNode().SetActive(stars);
    if (stars && _txtStarAmount) _txtStarAmount->SetText(Engine::ToText(run.StarsEarnedInCurrentLevel));

    const bool golden = CanShowGoldenItem();
    _goldenItemSprite->GetNode().SetActive(golden);
    if (golden) {
        _goldenItemSprite->SetSprite(DataManager::Local().CurrentGoldenItemSprite());
        if (_goldenItemAmount) _goldenItemAmount->SetText(Engine::ToText(run.GoldenItemsEarnedInCurrentLevel));
    }
    // One loss is enough for the first caption. With unlimited lives, no stars and no golden items
    // all three are false, and the second is used.
    if (_caption) _caption->SetText(life || stars || golden ? kLossCaption : kNoLossCaption);
}

Engine::Task<> CurrencyWarning::AfterShowingAsync() {
    co_await WarningElement::AfterShowingAsync();
    std::vector<Engine::Tween> strokes;
    // The slashes of hidden icons are filled too, which is not seen. All run side by side, so with
    // a delay of 0.2 and a duration of 0.1 the whole takes 0.3 seconds, not three times that.
    for (const auto& slash : _slashes) {
        strokes.push_back(Engine::Tweens::Fill(*slash, 1, TweenDuration())
                              .From(0.0f)
                              .SetDelay(kSlashDelay)
                              .SetEase(Engine::Ease::InSine));
    }
    co_await Engine::WhenAll(std::move(strokes));
}

}  // namespace Game
