// The facades in this folder have no service behind them. They keep their operations, so that code written against the
// framework builds and runs, and each answers at once that it is not available.
#pragma once

#include <functional>
#include <utility>

namespace Quendel {

// Calls back, unless the caller gave no callback.
template <class... Params, class... Args>
void Notify(const std::function<void(Params...)>& callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace Quendel
