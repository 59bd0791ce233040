#include "engine/assets/assets.h"

namespace Engine::Assets {

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    return folder;
}

}  // namespace Engine::Assets
