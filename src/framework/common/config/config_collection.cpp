/*
 * Reads a table's text from the configured folder, giving none without touching the assets when
 * loading is off.
 */
#include "framework/common/config/config_collection.h"

#include "engine/assets/assets.h"

namespace Quendel {

std::optional<std::string> ConfigCollection::LoadConfig(std::string_view file) const {
    if (!m_loadFromResources) return std::nullopt;
    return Engine::Assets::LoadText(m_loadFromFolder + '/' + std::string(file));
}

}  // namespace Quendel
