// The steps of the application's life that a collection passes on to whatever looks after a record. Timestamps are UTC
// seconds, and every handler of one pass is given the same values.
#pragma once

namespace Quendel {

class IJObjectHandler {
public:
    virtual ~IJObjectHandler() = default;

    // `offlineSeconds` is 0 when pausing.
    virtual void OnPause(bool pause, int utcNowTimestamp, int offlineSeconds) = 0;
    // Once every record is loaded, and again after an import.
    virtual void OnPostLoad(int utcNowTimestamp, int offlineSeconds) = 0;
    // Every frame, with scaled time.
    virtual void OnUpdate(float deltaTime) = 0;
    virtual void OnPreSave(int utcNowTimestamp) = 0;
    virtual void OnRemoteConfigFetched() = 0;
    virtual void Save() = 0;
};

}  // namespace Quendel
