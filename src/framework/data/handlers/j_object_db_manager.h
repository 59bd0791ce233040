// The save manager of an application that keeps its data in a JObjectDataCollection, here T.
#pragma once

#include <string_view>

#include "framework/data/models/save_manager.h"
#include "framework/data/time/time_helper.h"

namespace Quendel {

// Connects the steps of SaveManager to one collection held by value. Load and import both pass on
// to PostLoad, where the handlers take in the new records. The save switch is asked before a save
// or an import, but loading, updates and pauses run regardless of it.
template <class T>
class JObjectDBManager : public SaveManager {
public:
    T& DataCollection() { return m_dataCollection; }

    virtual void Import(std::string_view data) {
        if (!m_enabledSave) return;
        m_dataCollection.Import(data);
        PostLoad();
    }

    // While this is off, nothing is saved or imported.
    virtual void EnableSave(bool value) { m_enabledSave = value; }

    virtual int GetOfflineSeconds() const {
        // Without a session record, as before the first load, the time away is zero.
        return m_dataCollection.sessionData ? m_dataCollection.sessionData->OfflineSeconds() : 0;
    }

    virtual void PostLoad() { m_dataCollection.OnPostLoad(TimeHelper::GetNowTimestamp(true), GetOfflineSeconds()); }

protected:
    T m_dataCollection;

private:
    void LoadData() override {
        m_dataCollection.Load();
        PostLoad();
    }
    void StepData(float deltaTime) override { m_dataCollection.OnUpdate(deltaTime); }
    void PauseData(bool pause) override {
        // The seconds away are read before the handlers run, as the session handler marks the
        // session active on resuming.
        m_dataCollection.OnPause(pause, TimeHelper::GetNowTimestamp(true), pause ? 0 : GetOfflineSeconds());
    }
    bool WriteData() override {
        m_dataCollection.Save();
        return true;
    }
    bool CanSave() const override { return m_enabledSave; }

    bool m_enabledSave = true;
};

}  // namespace Quendel
