// The helper library's list operations: dividing, extremes, cleaning and JSON text.
#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/json_binding.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace Halvern::ListExtensions {

// In order, the longer parts first: 10 into 3 gives 4, 3, 3. Logs and gives no parts when there is nothing to do.
template <class T>
std::vector<std::vector<T>> DivideEqually(const std::vector<T>& list, int numberOfSubLists) {
    if (list.empty()) {
        Engine::Log::Warning("Input list is empty. Nothing to divide.");
        return {};
    }
    if (numberOfSubLists <= 0) {
        Engine::Log::Error("Number of sub-lists must be greater than 0.");
        return {};
    }
    std::vector<std::vector<T>> parts;
    auto next = list.begin();
    for (int part = 0; part < numberOfSubLists; ++part) {
        const auto length = std::ssize(list) / numberOfSubLists + (part < std::ssize(list) % numberOfSubLists ? 1 : 0);
        parts.emplace_back(next, next + length);
        next += length;
    }
    Engine::Log::Info("Input list of {0} items divided into {1} sub-lists using sequential fill logic.", list.size(),
                      numberOfSubLists);
    return parts;
}

// The first element with the largest key; one keyed NaN only when all are. A default value for an empty list.
template <class T, class Selector>
T MaxBy(const std::vector<T>& source, Selector keySelector) {
    const T* best = nullptr;
    float bestKey = 0;
    for (const T& element : source) {
        const auto key = float(std::invoke(keySelector, element));
        if (best == nullptr || key > bestKey || (std::isnan(bestKey) && !std::isnan(key))) {
            best = &element;
            bestKey = key;
        }
    }
    return best != nullptr ? *best : T{};
}

template <class T, class Selector>
T MinBy(const std::vector<T>& source, Selector keySelector) {
    return MaxBy(source, [&](const T& element) { return -float(std::invoke(keySelector, element)); });
}

// Drops the absent objects and says how many there were.
template <class T>
int RemoveNullElements(std::vector<Engine::Ref<T>>& list, bool logResults = true) {
    const size_t removed = std::erase_if(list, [](const auto& element) { return !element; });
    if (removed > 0 && logResults) {
        Engine::Log::Info("Removed {} null/missing element{} from list. List now contains {} element{}.", removed,
                          removed == 1 ? "" : "s", list.size(), list.size() == 1 ? "" : "s");
    }
    return int(removed);
}

template <class T>
std::string ToJson(const std::vector<T>& list) {
    return Engine::ToJsonText(list);
}

}  // namespace Halvern::ListExtensions

namespace Halvern::ArrayExtensions {
using ListExtensions::ToJson;
}
