/*
 * Fills in the prize texts and then brings the introduction's pages in one after the other, each
 * growing from nothing with a slight overshoot. It starts anew whenever the popup is enabled.
 */
#include "game/home/popups/popup_introduction.h"

#include "engine/core/format.h"
#include "engine/task/wait.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "game/config/ab_test_manager.h"

namespace Game {
namespace {

constexpr float kGrow = 0.5f;
constexpr float kSettle = 0.2f;
// Shorter than the 0.7 seconds a page takes to grow and settle, so neighbours overlap by 0.2:
// three pages start at 0, 0.5 and 1 second, and the last rests at 1.7.
constexpr float kStagger = 0.5f;

}  // namespace

void PopupIntroduction::OnEnable() {
    StartRoutine(Reveal());
}

Engine::Task<> PopupIntroduction::Reveal() {
    const int prize = ABTestManager::Instance().LavaQuestRewards().Value();
    if (m_txtGrandPrize) m_txtGrandPrize->SetText(Engine::ToText(prize));
    if (m_txtWinYourShare) {
        m_txtWinYourShare->SetText(
            Engine::Format("Win your share of\n<gradient=\"GoldenVertical\">{0}</gradient> coins!", prize));
    }
    // All pages go dark before the first one appears, or a replay would begin with the later ones
    // still showing.
    for (const auto& page : m_introductions)
        page->SetActive(false);
    for (const auto& page : m_introductions) {
        page->SetActive(true);
        page->SetLocalScale(0);
        Engine::Sequence(*page)
            .Append(Engine::Tweens::Scale(*page, 1.1f, kGrow).SetEase(Engine::Ease::InOutQuad))
            .Append(Engine::Tweens::Scale(*page, 1.0f, kSettle).SetEase(Engine::Ease::InOutQuad));
        co_await Engine::Delay(kStagger);
    }
}

}  // namespace Game
