// The declaration that makes a class a known module: its key, and whether and when it is created unasked.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace Quendel::ModulePattern {

struct ModuleOptions {
    bool AutoCreate = true;
    // Lower goes first.
    int32_t LoadOrder = 0;
};

class ModuleAttribute : public ModuleOptions {
public:
    explicit ModuleAttribute(std::string key, ModuleOptions options = {})
        : ModuleOptions(options), _key(std::move(key)) {
        if (_key.empty()) throw std::invalid_argument("Module key cannot be null or empty.");
    }

    const std::string& Key() const { return _key; }

private:
    std::string _key;
};

}  // namespace Quendel::ModulePattern
