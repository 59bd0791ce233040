/*
 * Turns a compiler's type symbol into a dotted name and keeps the full and short forms for each
 * type. The symbol is demangled on the first request for a type; later requests find the stored
 * strings under one mutex.
 */
#include "engine/core/type_name.h"

#include <cstdlib>
#include <memory>
#include <mutex>
#include <unordered_map>

#include <cxxabi.h>

#include "engine/core/immortal.h"
#include "engine/core/strings.h"

namespace Engine {
namespace {

struct Names {
    std::string full;
    std::string brief;
};

struct NameCache {
    std::mutex mutex;
    std::unordered_map<std::type_index, Names> names;
};

std::string Demangle(const char* symbol) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                           &std::free);
    // The demangler gives null for a symbol it can't read, and the raw symbol then serves as the
    // name.
    return name ? name.get() : symbol;
}

// Skips all that stands within angle brackets before looking for the last dot:
// "Game.Pool<Game.Popup>" gives "Pool", not "Popup>". With no dot, npos + 1 wraps to 0 and the
// whole name is kept.
std::string LastName(std::string_view fullName) {
    std::string name;
    int depth = 0;
    for (const char c : fullName) {
        if (c == '<') ++depth;
        if (depth == 0) name += c;
        if (c == '>') --depth;
    }
    return name.substr(name.rfind('.') + 1);
}

const Names& NamesOf(std::type_index type) {
    auto& cache = Permanent<NameCache>();
    const std::scoped_lock lock(cache.mutex);
    const auto [entry, isNew] = cache.names.try_emplace(type);
    Names& names = entry->second;
    if (isNew) {
        names.full =
            Strings::Replace(Strings::Replace(Demangle(type.name()), "(anonymous namespace)::", ""), "::", ".");
        names.brief = LastName(names.full);
    }
    // The reference outlives the lock: a rehash doesn't move the map's elements, and an entry
    // isn't changed once filled.
    return names;
}

}  // namespace

const std::string& FullTypeName(std::type_index type) {
    return NamesOf(type).full;
}

const std::string& ShortTypeName(std::type_index type) {
    return NamesOf(type).brief;
}

}  // namespace Engine
