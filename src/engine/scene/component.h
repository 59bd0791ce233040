// A piece of behaviour or looks attached to a node. Subclasses override the hooks they need.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace Engine {

class Node;

class Component : public Object {
public:
    // Not yet set while the constructor runs.
    Node& GetNode() const { return *_node; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on a node that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // A flow that also ends when the node is deactivated (though not when the component is merely disabled).
    Flow StartRoutine(Task<> task);
    void StopRoutines() { _routines.StopAll(); }

    // Removes this component, not its node, at the end of the frame.
    void Destroy();

protected:
    // Create, enable and disable run inside the call that causes them. An exception from any hook is logged.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Before the first update, and only if still active and enabled by then.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    // Only if OnCreate has run.
    virtual void OnDestroy() {}

    // These three reach disabled components too.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

    // When a live node is copied: take over what `original`, which is of the same type, shows (sprite, text, colour).
    virtual void CopyLookFrom(const Component& /*original*/) {}

private:
    friend class Node;
    friend class Prefab;
    friend class Ticker;

    enum Tick : uint8_t { kStart, kFixed, kUpdate, kLate, kTickCount };

    // Override these freely. They are private because their defaults take the component off that per-frame list.
    virtual void OnFixedUpdate() { _ignores[kFixed] = true; }
    virtual void OnUpdate() { _ignores[kUpdate] = true; }
    virtual void OnLateUpdate() { _ignores[kLate] = true; }

    void Create();
    // Runs whichever of the create, enable and disable hooks is due.
    void Synchronise();
    void Dismantle();

    Node* _node = nullptr;
    FlowList _routines;
    std::array<bool, kTickCount> _ignores{};
    std::array<bool, kTickCount> _listed{};
    bool _enabled = true;
    bool _created = false;
    bool _awake = false;
    bool _dismantled = false;
};

}  // namespace Engine
