/*
 * Runs the star choice and the feedback form. A tap on a star goes to UpdateStars, which repaints
 * the row and recounts m_star, and Send reads that count to open either the feedback popup or the
 * in-app review. The feedback popup swaps its form for a thank-you on Send and shows the form
 * again each time it is enabled.
 */
#include "game/home/rating/popup_rating.h"

#include "engine/ui/image.h"
#include "framework/services/game_services.h"
#include "game/data/data_manager.h"

namespace Game {
namespace {

constexpr int kHighRating = 4;
constexpr int kFirstSelection = 2;

}  // namespace

bool PopupRating::Star::IsOn() const {
    // The sprite is the only record of the state, so starOn and starOff must differ.
    return image->GetSprite() == starOn;
}

void PopupRating::Star::SetOn(bool on) const {
    image->SetSprite(on ? starOn : starOff);
}

void PopupRating::Init() {
    PanelController::Init();
    for (size_t i = 0; i < m_btnStars.size(); ++i) {
        m_btnStars[i].btnSelect->onClick.Add(this, [this, i] { UpdateStars(int(i)); });
    }
    m_btnSend->onClick.Add(this, &PopupRating::BtnSend_Pressed);
    // Index 2 lights stars 0, 1 and 2, so m_star starts at 3.
    UpdateStars(kFirstSelection);
}

void PopupRating::UpdateStars(int selectedIndex) {
    m_star = 0;
    for (size_t i = 0; i < m_btnStars.size(); ++i) {
        const bool on = int(i) <= selectedIndex;
        m_btnStars[i].SetOn(on);
        if (on) ++m_star;
    }
}

void PopupRating::BtnSend_Pressed() {
    Back();
    if (m_star < kHighRating) {
        GetRootPanel().PushPanelToTop(m_popupFeedback.Get(), false);
        return;
    }
    Quendel::GameServices::ShowInAppReview();
    DataManager::Local().ApplyRateUsGood();
}

void PopupFeedback::Init() {
    PanelController::Init();
    m_btnSend->onClick.Add(this, &PopupFeedback::BtnSend_Pressed);
    m_inputFeedback->onValueChanged.Add(this, &PopupFeedback::InputFeedback_Changed);
    m_btnOk->onClick.Add(this, &PopupFeedback::BtnBack_Pressed);
}

void PopupFeedback::OnEnable() {
    m_feedbackBox->SetActive(true);
    m_thankBox->SetActive(false);
}

void PopupFeedback::BtnSend_Pressed() {
    if (m_inputFeedback->Text().empty()) return;
    m_feedbackBox->SetActive(false);
    m_thankBox->SetActive(true);
}

}  // namespace Game
