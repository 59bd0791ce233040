// Counts sessions and days for a JObjectDataCollection. Unlike SessionModel it announces a new day at start-up too, and
// a start within 48 hours keeps the streak.
#pragma once

#include "framework/data/handlers/j_object_handler.h"

namespace Quendel {

class JObjectDataCollection;
class SessionData;

class SessionDataHandler : public JObjectHandler<JObjectDataCollection> {
public:
    double secondsTillNextDay = 0;

    void AddOneDay();

    void OnPostLoad(int utcNowTimestamp, int offlineSeconds) override;
    void OnPause(bool pause, int utcNowTimestamp, int offlineSeconds) override;
    void OnUpdate(float deltaTime) override;
    void OnPreSave(int utcNowTimestamp) override;

private:
    SessionData& Session() const;
    void CheckNewDay(int utcNowTimestamp);
};

}  // namespace Quendel
