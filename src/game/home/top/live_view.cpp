#include "game/home/top/live_view.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/config/constants.h"
#include "game/data/data_manager.h"
#include "game/hud/widgets/time_remain_element.h"

namespace Game {

void LiveView::OnStart() {
    if (!_timeRemainElement && m_txtTime) {
        _timeRemainElement =
            GetNode().Add<TimeRemainElement>(m_txtTime, TimeRemainLook{.changeColorOnTimeAlmostRunOut = false});
    }
    CurrencyView::OnStart();
    SetValue(m_curValue);
    const int infinite = int(DataManager::Local().CurrentInfLiveTime());
    if (infinite > 0) SetInfDuration(infinite);
}

void LiveView::OnDestroy() {
    CurrencyView::OnDestroy();
    if (_timeRemainElement) _timeRemainElement->Dispose();
}

bool LiveView::CheckInfinityLive() {
    const bool infinite = DataManager::Local().CurrentInfLiveTime() >= 1;
    if (m_imgIcon) m_imgIcon->SetSprite(infinite ? m_iconInfinity : m_icon);
    if (m_txtValue) m_txtValue->GetNode().SetActive(!infinite);
    return infinite;
}

void LiveView::SetValue(int pValue) {
    CurrencyView::SetValue(pValue);
    if (CheckInfinityLive() || !_timeRemainElement) return;
    _timeRemainElement->Dispose();
    if (DataManager::Local().CurrentLives() > Constants::MAX_LIVE - 1) {
        if (m_txtTime) m_txtTime->SetText("Full");
        return;
    }
    _timeRemainElement->Initialize();
    // The player model's own count, which the lives counter and the lives popup both show. Once the lives are full it
    // is 0; the time then stays as it was until the hearts on their way land and read "Full", rather than 00:00, as
    // if a life were due.
    _timeRemainElement->FollowTimeRemain(
        [shown = int64_t(0)]() mutable {
            const LocalDataManager& local = DataManager::Local();
            if (!local.HasFullLives()) shown = local.CurrentRegenLiveTime();
            return shown;
        },
        TimeFormatType::Mmss);
}

void LiveView::SetInfDuration(int seconds) {
    if (!_timeRemainElement) return;
    _timeRemainElement->Dispose();
    _timeRemainElement->Initialize();
    _timeRemainElement->SetTimeRemain(seconds, TimeFormatType::Hhmmss, true,
                                      [this] { SetValue(DataManager::Local().CurrentLives()); });
    CheckInfinityLive();
}

}  // namespace Game
