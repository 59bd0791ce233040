// The input module that the UI's tools can reach from anywhere, and ask which object lies under a pointer.
#pragma once

#include "engine/ui/pointer/input_module.h"

namespace Halvern::Features {

class CustomizedInputModule : public Engine::InputModule {
public:
    // The current module when it is one of these; otherwise null, with an error in the log at every such call.
    static CustomizedInputModule* Instance();

    // What that pointer's last event hit; null when it hit nothing or has sent no event yet.
    Engine::Node* ObjectUnderPointer(int pointerId) const;
};

}  // namespace Halvern::Features
