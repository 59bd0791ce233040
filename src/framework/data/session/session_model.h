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
};

}  // namespace Quendel
