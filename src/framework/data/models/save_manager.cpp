#include "framework/data/models/save_manager.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/storage/preferences.h"

namespace Quendel {
namespace {

constexpr int kMinSaveDelay = 1;
constexpr int kMaxSaveDelay = 10;
constexpr double kMinSecondsBetweenSaves = 0.2;

}  // namespace

void SaveManager::Init() {
    if (m_initialized) return;
    LoadData();
    m_initialized = true;
    onInitialized.Raise();
}

bool SaveManager::Save(bool now, float saveDelayCustom) {
    if (!m_initialized || !CanSave()) return false;
    m_asked = true;
    if (now) return WriteUnlessJustWritten();

    m_saveCountdown = static_cast<float>(m_saveDelay);
    if (saveDelayCustom > 0) {
        m_saveDelayCustom = std::min(saveDelayCustom, m_saveDelayCustom.value_or(saveDelayCustom));
        m_saveCountdown = std::min(m_saveCountdown, *m_saveDelayCustom);
    }
    return false;
}

bool SaveManager::SaveNow() {
    if (!m_initialized || !CanSave()) return false;
    m_asked = true;
    // Its callers tell someone outside the game about what it holds once it is written.
    m_confirmDue = true;
    return Write();
}

bool SaveManager::WriteUnlessJustWritten() {
    return Engine::Time::Unscaled() - m_lastSave >= kMinSecondsBetweenSaves && Write();
}

bool SaveManager::Write() {
    if (!m_initialized || !CanSave()) return false;
    // With nothing asked for since the last good write, this one holds only what the data keeps for itself: its
    // records are written as changes that are not progress.
    std::optional<Engine::Prefs::NotProgress> routine;
    if (!m_asked) routine.emplace();
    // Also the retry of a SaveNow that failed, whose holdings are told outside once it is through.
    std::optional<Engine::Prefs::ConfirmedSave> confirmed;
    if (m_confirmDue) confirmed.emplace();
    const bool written = WriteData();
    if (written) m_confirmDue = false;
    m_lastSave = Engine::Time::Unscaled();
    // Told once when the writes start to fail, and once when they go through again.
    if (std::exchange(m_failing, !written) != m_failing) {
        if (written) {
            Engine::Log::Info("The saved data is written again");
        } else {
            Engine::Log::Error("The saved data could not be written; it is tried again every {} s", m_saveDelay);
        }
    }
    if (written) {
        m_asked = false;
        m_saveCountdown = 0;
        m_saveDelayCustom.reset();
    } else {
        // What it held must not wait for the next change to be tried again.
        m_saveCountdown = static_cast<float>(m_saveDelay);
    }
    onWritten.Raise(written);
    return written;
}

void SaveManager::SetSaveDelay(int seconds) {
    m_saveDelay = std::clamp(seconds, kMinSaveDelay, kMaxSaveDelay);
}

void SaveManager::OnUpdate() {
    if (!m_initialized) return;
    StepData(Engine::Time::Delta());
    if (m_saveCountdown <= 0) return;
    m_saveCountdown -= Engine::Time::Delta();
    if (m_saveCountdown <= 0) WriteUnlessJustWritten();
}

void SaveManager::OnPause(bool paused) {
    if (!m_initialized || std::exchange(m_pauseState, paused) == paused) return;
    // A model that fails must not cost the player this save: it may be the last.
    Engine::Log::Guarded([&] { PauseData(paused); });
    if (paused && m_saveOnPause && m_enableAutoSave) Write();
}

void SaveManager::OnQuit() {
    if (m_saveOnQuit && m_enableAutoSave) Write();
}

}  // namespace Quendel
