// Kept apart from bitmap.cpp, which the atlas tool builds without the rest of the engine.
#include <fstream>

#include <stb_image_write.h>

#include "engine/core/log.h"
#include "engine/render/bitmap.h"

namespace Engine {

bool Bitmap::SavePng(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary);
    const auto write = [](void* stream, void* bytes, int count) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
    };
    // Trying every row filter takes several times as long, for files that are hardly smaller.
    constexpr int kFilterUp = 2;
    stbi_write_force_png_filter = kFilterUp;
    if (out && stbi_write_png_to_func(write, &out, width, height, 4, pixels.data(), 0) != 0 && out.flush()) return true;
    Log::Error("Cannot write {}", file.string());
    return false;
}

}  // namespace Engine
