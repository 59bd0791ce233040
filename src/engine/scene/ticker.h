// Calls the start and per-frame hooks. It lists only the components that use them, so idle nodes cost nothing.
#pragma once

#include "engine/scene/component.h"

namespace Engine {

class Ticker {
public:
    static void Enlist(Component& component);

    static void RunStarts();
    static void RunFixedUpdates();
    static void RunUpdates();
    static void RunLateUpdates();

    static void SendPause(bool paused);
    static void SendFocus(bool focused);
    static void SendQuit();

private:
    static void Run(Component::Tick tick, void (Component::*hook)());
    template <class Hook>
    static void Broadcast(Hook hook);
};

}  // namespace Engine
