// Shows short messages above everything else, one at a time: `ToastManager::Show("Not enough Coins!")`.
#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/scene/prefab.h"
#include "engine/task/task.h"
#include "framework/common/singleton/mono_singleton.h"
#include "game/kit/toast.h"

namespace Game {

class ToastManager final : public Quendel::MonoSingleton<ToastManager> {
public:
    // Every scene has one, on a root of its own: `ToastManager::Build(Node::Create("Toasts"))`. The toasts show low on
    // the screen, or, where the scene keeps its foot's controls there, just above `above` while no popup is open.
    static ToastManager& Build(Engine::Node& root, Engine::Node* above = nullptr);

    // Replaces the message on screen. Does nothing in a scene that has no manager.
    static void Show(std::string toastContent);
    Engine::Task<> LoadToastAsync(std::string toastContent);
    void ReturnPool(Toast& toast);

private:
    struct ToastQueue {
        Engine::Prefab prefab;
        // The idle toasts, oldest first.
        std::deque<Engine::Ref<Toast>> queue;
    };

    Toast& Take(ToastQueue& toasts);

    Engine::Ref<Engine::Node> _textPositionTransform;
    Engine::Ref<Engine::Node> _above;
    std::map<ToastVisualType, ToastQueue> _toastQueuesDictionary;
    std::map<ToastVisualType, Engine::Ref<Toast>> _activeToastDictionary;
};

}  // namespace Game
