// Counts sessions and days, announces each new local day, and measures the time the game was away.
#pragma once

#include "framework/data/models/j_object_model.h"
#include "framework/data/session/session_data.h"

namespace Quendel {

class SessionModel : public JObjectModel<SessionData> {
public:
    // To local midnight and to the next Monday. They run on scaled time and are set right by every resume and save.
    double secondsTillNextDay = 0;
    double secondsTillNextWeek = 0;

    virtual int GetOfflineSeconds() const { return Data().OfflineSeconds(); }
    // Counts a day and raises NewDayStartedEvent.
    void AddOneDay();

    void OnPostLoad(int utcNowTimestamp, int offlineSeconds) override;
    void OnPause(bool pause, int utcNowTimestamp, int offlineSeconds) override;
    void OnUpdate(float deltaTime) override;
    void OnPreSave(int utcNowTimestamp) override;

private:
    void CheckNewDay(int utcNowTimestamp);
    // Until the time service answers, the clock is the device's, which may be hours off. The answer moves the clock
    // by that much: a last stamp taken before it is first put on the service's clock, so that the move is no new day.
    CalendarGap MarkActive(int utcNowTimestamp);

    bool _lastActiveByDevice = false;
};

}  // namespace Quendel
