/*
 * Passes requests for a new scene or level on to the curtain panel, and unlocks the debug console
 * through alternating taps on two triggers. OnCreate publishes the instance through which
 * BackKeyWentDown asks whether the curtain is shown. OnStart wires up the triggers, or hides them
 * when the console already runs. From then on OnTriggerTapped keeps the count, until it starts the
 * console and hides them too.
 */
#include "game/shell/loading/master_ui_root.h"

#include <stdexcept>

#include "engine/debug/debug_console.h"
#include "engine/scene/input.h"
#include "engine/scene/node.h"
#include "engine/ui/controls/button.h"
#include "game/shell/loading/initializer_loading_panel.h"

namespace Game {

void MasterUIRoot::StartLoadingScreenForNewScene(std::string sceneName, std::function<void()> onMiddleLoading,
                                                 std::string placement) {
    Curtain().LoadIntoNewScene(std::move(sceneName), std::move(onMiddleLoading), std::move(placement));
}

void MasterUIRoot::StartLoadingScreenForNewLevel(std::function<void()> onMiddleLoading, std::string placement) {
    Curtain().MiddleLoading(std::move(onMiddleLoading), std::move(placement));
}

// Dereferences the reference unchecked, so Build must have set it first.
InitializerLoadingPanel& MasterUIRoot::Curtain() const {
    return *m_sceneTransitionScreen;
}

bool MasterUIRoot::BackKeyWentDown() {
    if (!Engine::Input::KeyWentDown(Engine::Key::Escape)) return false;
    // Before a root exists there is no curtain to ask, and the key press counts.
    const Engine::Ref<MasterUIRoot> root = Instance();
    return !root || !root->Curtain().IsShown();
}

void MasterUIRoot::OnCreate() {
    PanelRoot::OnCreate();
    m_Instance = this;
}

void MasterUIRoot::OnStart() {
    if (Engine::DebugConsole::IsStarted()) return HideTriggers();
    m_btnTriggerLeft->onClick.Add(this, [this] { OnTriggerTapped(Side::Left); });
    m_btnTriggerRight->onClick.Add(this, [this] { OnTriggerTapped(Side::Right); });
}

void MasterUIRoot::OnUpdate() {
    if (Engine::Input::KeyWentDown(Engine::Key::Space) && Engine::DebugConsole::IsStarted()) {
        Engine::DebugConsole::Show();
    }
}

Engine::Ref<Quendel::PanelController> MasterUIRoot::OnReceivedPanelRequest(const std::string& panelTypeFullName,
                                                                           const std::any& /*value*/) {
    throw std::logic_error("Not implemented: MasterUIRoot cannot open " + panelTypeFullName + ".");
}

// Counts a tap on the side whose turn it is, and moves on once that step has enough. A tap on the
// other side clears all the counts and is not counted itself. With {2, 1, 1, 1}, the taps left,
// left, right, left, right start the console, while a third left in a row begins again from
// nothing. Required counts must be at least 1, because a count is raised before it is compared.
void MasterUIRoot::OnTriggerTapped(Side side) {
    // After the last step the index equals the size, and counting on would write past the array.
    if (m_triggerIndex >= m_tapSequence.size()) return;
    if (side != (m_triggerIndex % 2 == 0 ? Side::Left : Side::Right)) {
        m_triggerIndex = 0;
        m_curSequence = {};
    } else if (++m_curSequence[m_triggerIndex] == m_tapSequence[m_triggerIndex] &&
               ++m_triggerIndex == m_tapSequence.size()) {
        Engine::DebugConsole::Start();
        HideTriggers();
    }
}

void MasterUIRoot::HideTriggers() {
    m_btnTriggerLeft->GetNode().SetActive(false);
    m_btnTriggerRight->GetNode().SetActive(false);
}

}  // namespace Game
