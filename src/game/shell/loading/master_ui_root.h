// The one way to change scene or level: it owns the loading curtain, and lasts for the whole run. It also watches for
// the hidden gesture that starts the debug console.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "framework/ui/panel_root.h"

namespace Game {

class InitializerLoadingPanel;

class MasterUIRoot final : public Quendel::PanelRoot {
public:
    static MasterUIRoot& Build(Engine::Node& root);
    // Absent until the start scene has loaded.
    static Engine::Ref<MasterUIRoot> Instance() { return m_Instance; }

    // `onMiddleLoading` may be empty. It runs under cover, while the old scene is still there. `placement` is a screen
    // name for analytics; see placements.h.
    void StartLoadingScreenForNewScene(std::string sceneName, std::function<void()> onMiddleLoading,
                                       std::string placement);
    void StartLoadingScreenForNewLevel(std::function<void()> onMiddleLoading, std::string placement);

    InitializerLoadingPanel& Curtain() const;
    // The back key went down this frame, and no curtain covers the scene. Nothing under the curtain takes the key: a
    // panel that it opened or closed there would go unseen, and a pause would hold the curtain's clock.
    static bool BackKeyWentDown();

private:
    enum class Side { Left, Right };

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    Engine::Ref<Quendel::PanelController> OnReceivedPanelRequest(const std::string& panelTypeFullName,
                                                                 const std::any& value) override;
    void OnTriggerTapped(Side side);
    void HideTriggers();

    static inline Engine::Ref<MasterUIRoot> m_Instance;

    Engine::Ref<InitializerLoadingPanel> m_sceneTransitionScreen;
    Engine::Ref<Engine::Button> m_btnTriggerLeft;
    Engine::Ref<Engine::Button> m_btnTriggerRight;
    // Taps on the left, right, left and right trigger in turn: those required, and those counted.
    std::array<int32_t, 4> m_tapSequence{};
    std::array<int32_t, 4> m_curSequence{};
    size_t m_triggerIndex = 0;
};

}  // namespace Game
