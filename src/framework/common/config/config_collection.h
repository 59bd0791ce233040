// The base of a settings asset that loads tables, each a bare JSON array, from a folder of the assets.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/common/serialization/json_helper.h"

namespace Quendel {

class ConfigCollection {
public:
    virtual ~ConfigCollection() = default;

    virtual void LoadData() = 0;

    // The file is named without its extension. None when it is missing or unreadable.
    template <class T>
    std::optional<std::vector<T>> LoadToList(std::string_view file) const {
        return JsonHelper::ToList<T>(LoadConfig(file).value_or(""));
    }
    template <class T>
    std::optional<std::vector<T>> LoadToArray(std::string_view file) const {
        return LoadToList<T>(file);
    }

protected:
    std::optional<std::string> LoadConfig(std::string_view file) const;

    // While this is off nothing is loaded.
    bool m_loadFromResources = true;
    // Inside the assets folder, such as "config/liveops".
    std::string m_loadFromFolder;

    BOOST_DESCRIBE_CLASS(ConfigCollection, (), (), (m_loadFromResources, m_loadFromFolder), ())
};

}  // namespace Quendel
