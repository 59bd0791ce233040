// Decides when saved data is written: a little after the last request, and at once on pause, focus loss and quit. Its
// subclasses say what is loaded, stepped and written.
#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Quendel {

class SaveManager : public Engine::Component {
public:
    Engine::Event<> onInitialized;

    // Loads the records, once. Until then the manager ignores frames, pauses and requests.
    virtual void Init();
    bool Initialzied() const { return m_initialized; }

    // Asks for a change to be kept. True when the data was written. `Save(false)` restarts the countdown, at the
    // shortest custom delay since the last save if it brings one. `Save(true)` writes at once, but is dropped right
    // after another save. The saves of the manager's own (pause, focus loss, quit) keep what was asked for, and also
    // what the data keeps for itself, such as play time; only what was asked for is progress the player would miss.
    virtual bool Save(bool now = false, float saveDelayCustom = 0);
    // Writes at once, however recent the last save: for what must not be lost, such as a purchase. True when written
    // so that it outlasts a power cut; a write that fails keeps the save pending, and it is tried again one save delay
    // later. Until one goes through, every write is made to outlast a power cut as this one would have been, since
    // what it holds may be told to someone outside once it is written.
    bool SaveNow();
    // For a change that asks for no save of its own but that the player would miss, such as a setting: whichever write
    // holds it, the pause's or the quit's included, counts as progress, as after a request.
    void NoteChange() { m_asked = true; }
    // The last write failed, and what it held is in memory only until a write goes through.
    bool IsFailing() const { return m_failing; }
    // After each write, with whether it went through.
    Engine::Event<bool> onWritten;

    // From 1 to 10 seconds.
    void SetSaveDelay(int seconds);
    void SetSaveOnPause(bool value) { m_saveOnPause = value; }
    void SetSaveOnQuit(bool value) { m_saveOnQuit = value; }
    // Switches the pause and quit saves together.
    void EnableAutoSave(bool value) { m_enableAutoSave = value; }

protected:
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override { OnPause(!focused); }
    void OnQuit() override;

private:
    virtual void LoadData() = 0;
    virtual void StepData(float deltaTime) = 0;
    virtual void PauseData(bool pause) = 0;
    virtual bool WriteData() = 0;
    virtual bool CanSave() const { return true; }
    bool Write();
    bool WriteUnlessJustWritten();

    int m_saveDelay = 3;
    bool m_saveOnPause = true;
    bool m_saveOnQuit = true;
    bool m_enableAutoSave = true;
    bool m_initialized = false;
    bool m_failing = false;
    // A change was asked to be kept since the last write that went through.
    bool m_asked = false;
    // A write of SaveNow failed, and none has gone through since.
    bool m_confirmDue = false;
    // No save is pending at 0 or less.
    float m_saveCountdown = 0;
    std::optional<float> m_saveDelayCustom;
    double m_lastSave = 0;
    // What the data was last told: paused or not.
    std::optional<bool> m_pauseState;
};

}  // namespace Quendel
