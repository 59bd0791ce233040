// The save manager of an application that keeps its data in a JObjectModelCollection, here T.
#pragma once

#include "framework/data/models/save_manager.h"

namespace Quendel {

template <class T>
class JObjectDBManagerV2 : public SaveManager {
public:
    T& DataCollection() { return m_dataCollection; }
    const T& DataCollection() const { return m_dataCollection; }

    int GetOfflineSeconds() const { return m_dataCollection.session.GetOfflineSeconds(); }

    // A notice that comes before Init is not kept.
    void OnRemoteConfigFetched() {
        if (Initialzied()) m_dataCollection.OnRemoteConfigFetched();
    }

protected:
    T m_dataCollection;

private:
    void LoadData() override {
        m_dataCollection.Load();
        m_dataCollection.PostLoad();
    }
    void StepData(float deltaTime) override { m_dataCollection.OnUpdate(deltaTime); }
    void PauseData(bool pause) override { m_dataCollection.OnPause(pause); }
    bool WriteData() override { return m_dataCollection.Save(); }
};

}  // namespace Quendel
