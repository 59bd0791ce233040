// An effect that plays for a lifetime and may then hide itself. Subclasses say what playing, stopping and clearing
// mean, and work out the natural lifetime.
#pragma once

#include <functional>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/scene/node.h"

namespace Quendel {

class FX_Component : public Engine::Component {
public:
    // Validate has run.
    bool initialized = false;
    // When a play that hides itself ends.
    std::function<void()> onHidden;
    // Whose sorting order SetSortingOrder sets.
    std::vector<Engine::Ref<Engine::Drawable>> renderers;
    // Seconds; Validate works it out.
    float lifeTime = 0;

    // Validates, the first time only.
    virtual void Initialize();
    virtual float GetLifeTime();
    // With `p_pAutoDeactivate` the effect clears, stops and hides its node once the lifetime has passed in scaled
    // time; a lifetime of 0 or less is the natural one.
    virtual void Play(bool p_pAutoDeactivate, float p_pCustomLifeTime);
    virtual void Stop() = 0;
    virtual void Clear() = 0;
    virtual void SetSortingOrder(int p_pValue);
    virtual void Validate() = 0;

protected:
    void OnStart() override;
    void EnsureInitialized() {
        if (!initialized) Initialize();
    }

    bool m_autoDeactivate = false;
    float m_elapsedTime = 0;
    float m_customLifeTime = 0;

private:
    // Runs only while a play is to hide itself; otherwise it switches the component off.
    void OnUpdate() override;
};

}  // namespace Quendel
