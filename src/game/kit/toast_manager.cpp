#include "game/kit/toast_manager.h"

namespace Game {

using namespace Engine;

void ToastManager::Show(std::string toastContent) {
    if (const auto manager = Instance()) manager->StartFlow(manager->LoadToastAsync(std::move(toastContent)));
}

}  // namespace Game
