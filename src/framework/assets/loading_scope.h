// Keeps an object's loading flag set until the load is over, whether it succeeds, fails or is abandoned.
#pragma once

#include "engine/core/object.h"

namespace Quendel {

class LoadingScope {
public:
    LoadingScope(const Engine::Object& owner, bool& flag) : _owner(owner.GetHandle()), _flag(flag) { _flag = true; }
    // The waiting coroutine may outlive the owner.
    ~LoadingScope() {
        if (_owner.IsAlive()) _flag = false;
    }
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;

private:
    Engine::Handle _owner;
    bool& _flag;
};

}  // namespace Quendel
