// The base of the framework's toggles: a change made by a tap sounds, while one made by code does not.
#pragma once

#include <string>

#include "engine/ui/controls/toggle.h"

namespace Quendel {

class SoundingToggle : public Engine::Toggle {
public:
    // For turning on and for turning off; empty for silence.
    std::string sfxClip = "button";
    std::string sfxClipOff = "button";

    // Shows the present state at once.
    virtual void Refresh() = 0;

    void OnPointerClick(const Engine::PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void ShowChange() { Refresh(); }

    static void SetAllActive(const std::vector<Engine::Ref<Engine::Node>>& nodes, bool active);

private:
    void OnValueChanged(bool on);

    bool m_clicked = false;
};

}  // namespace Quendel
