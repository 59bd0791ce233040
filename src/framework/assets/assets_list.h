// A list of assets that answers with a default one, and an error line, when nothing fits.
#pragma once

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/strings.h"
#include "engine/core/type_name.h"
#include "framework/common/debug.h"

namespace Quendel {

// T is a handle such as Engine::Sprite: it has a Name, and tests false when it is absent.
template <class T>
class AssetsList {
public:
    // Shared with whoever gave it, so later additions are seen.
    using Source = std::shared_ptr<std::vector<T>>;

    AssetsList() = default;
    explicit AssetsList(Source assets, T fallback = {}) { Init(std::move(assets), std::move(fallback)); }

    AssetsList& Init(Source assets, T fallback = {}) {
        source = std::move(assets);
        defaultAsset = std::move(fallback);
        return *this;
    }

    T operator[](int index) const { return GetAsset(index); }
    // Throws std::out_of_range outside the list.
    void Set(int index, T asset) { source->at(size_t(index)) = std::move(asset); }

    T GetAsset(int index) const {
        if (index >= 0 && index < std::ssize(*source)) return (*source)[size_t(index)];
        Debug::LogError(Engine::Format("Index {0} {1} is invalid!", index, Engine::ShortTypeName<T>()));
        return defaultAsset;
    }

    // The first whose name equals this one or, with `contain`, holds it, in any case.
    T GetAsset(std::string_view name, bool contain = false) const {
        const int index =
            Search(name, contain ? Engine::Strings::ContainsIgnoreCase : Engine::Strings::EqualsIgnoreCase);
        return index >= 0 ? GetAsset(index) : defaultAsset;
    }

    // By the exact name; -1 when there is none.
    int GetAssetIndex(std::string_view name) const { return Search(name, std::equal_to<>()); }

    Source source = std::make_shared<std::vector<T>>();
    T defaultAsset{};

private:
    template <class Fits>
    int Search(std::string_view name, Fits fits) const {
        const auto found =
            std::ranges::find_if(*source, [&](const T& asset) { return asset && fits(asset.Name(), name); });
        if (found != source->end()) return int(found - source->begin());
        Debug::LogError(Engine::Format("Not found {0} with name {1}", Engine::ShortTypeName<T>(), name));
        return -1;
    }
};

}  // namespace Quendel
