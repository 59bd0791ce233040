// Shows a one-line message on top of any screen. A new message cuts the last one short.
#pragma once

#include <string>
#include <utility>

#include "engine/task/task.h"
#include "framework/common/singleton/mono_singleton.h"

namespace Game {

class ToastManager final : public Quendel::MonoSingleton<ToastManager> {
public:
    // Does nothing in a scene that has no manager.
    static void Show(std::string toastContent) {
        if (const auto manager = Instance()) manager->StartFlow(manager->LoadToastAsync(std::move(toastContent)));
    }

    Engine::Task<> LoadToastAsync(std::string toastContent);
};

}  // namespace Game
