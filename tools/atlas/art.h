// One SVG of assets/art, rasterised, with what its root element says about it.
#pragma once

#include <filesystem>

#include "engine/render/atlas_format.h"
#include "engine/render/bitmap.h"

namespace Atlas {

struct Art {
    Engine::AtlasFormat::SpriteRecord record;
    Engine::Bitmap bitmap;
};

// Throws std::runtime_error when the file is not a usable drawing.
Art LoadArt(const std::filesystem::path& file, std::string key);

}  // namespace Atlas
