// A panel root on a screen of its own, for trying a panel outside the game's scenes.
#pragma once

#include "engine/scene/screen.h"
#include "framework/ui/panel_root.h"
#include "game/kit/screen.h"
#include "support/frames.h"

namespace Testing {

class PanelScreen final : public Quendel::PanelRoot {
public:
    static PanelScreen& Create(Engine::Vec2 windowSize = Engine::Screen::kReferenceSize) {
        Engine::Screen::SetWindowSize(windowSize);
        Game::Kit::SceneCamera(Game::Kit::Palette::kBlue);
        auto& screen = Game::Kit::ScreenCanvas("Screen").Add<PanelScreen>();
        Game::Kit::Dimmer(screen);
        return screen;
    }

    // Pushes the template of T and waits until it has shown.
    template <class T>
    T& Open() {
        const Engine::Ref<T> panel = PushPanelToTop(Quendel::PanelTemplate<T>().Get(), false);
        RunUntil([panel] { return !panel->Transiting(); });
        return *panel;
    }

    using PanelRoot::m_blockQueue;
    using PanelRoot::m_dimmerOverlay;
    using PanelRoot::RegisterPanel;

private:
    Engine::Ref<Quendel::PanelController> OnReceivedPanelRequest(const std::string& /*type*/,
                                                                 const std::any& /*value*/) override {
        return TopPanel();
    }
};

}  // namespace Testing
