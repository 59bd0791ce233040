/*
 * Holds two sets of key and value pairs: one from a file next to the data folder, the other from a
 * text asset built into the program. Both are read on first use and again by Load, through the
 * same parser. The TryParse methods look only at the built-in set; the file's set is reached
 * through variables() and the log.
 */
#include "framework/data/env.h"

#include <cstdlib>

#include "engine/assets/assets.h"
#include "engine/core/format.h"
#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/storage/files.h"

namespace Quendel {
namespace {

namespace Strings = Engine::Strings;

struct State {
    Env::Variables variables;
    std::optional<Env::Variables> builtIn;
};

void ReadInto(State& state) {
    state.variables.clear();
    if (const auto text = Engine::Files::Read(Env::EnvPath())) state.variables = Env::ParseEnvironmentFile(*text);
    // The two sets differ on a reload: a file that cannot be read leaves its set empty, while an
    // asset that cannot be loaded leaves the earlier built-in set in place.
    if (const auto text = Engine::Assets::LoadText("env")) state.builtIn = Env::ParseEnvironmentFile(*text);
}

State& Loaded() {
    // Reading in the constructor ties it to the creation of the state, so the accessors need no
    // separate loading step.
    struct Read {
        Read() { ReadInto(state); }
        State state;
    };
    return Engine::Immortal<Read>().state;
}

const std::string* BuiltIn(std::string_view key) {
    const auto& builtIn = Loaded().builtIn;
    return builtIn ? builtIn->Find(key) : nullptr;
}

template <class T, class Parse>
bool TryParseAs(std::string_view key, T& value, Parse parse) {
    // The value is reset before the lookup, so a default that the caller put there is lost; on
    // failure it holds zero or false. A missing key and a text that does not parse both return
    // false.
    value = T{};
    const std::string* text = BuiltIn(key);
    if (text == nullptr) return false;
    const auto parsed = parse(*text);
    if (parsed) value = *parsed;
    return parsed.has_value();
}

}  // namespace

std::filesystem::path Env::EnvPath() {
    return Engine::Files::DataFolder() / "../" / ".env";
}

std::filesystem::path Env::ResourcesDirPath() {
    return Engine::Files::DataFolder() / "Resources";
}

std::filesystem::path Env::BuiltInEnvPath() {
    return ResourcesDirPath() / "env.txt";
}

void Env::Load() {
    ReadInto(Loaded());
}

Env::Variables Env::ParseEnvironmentFile(std::string_view contents) {
    Variables parsed;
    for (const auto& line : Strings::SplitLines(Strings::Trim(contents))) {
        const size_t equals = line.find('=');
        // Only a # as the very first character marks a comment. The split is at the first equals
        // sign, so later ones belong to the value.
        if (Strings::IsBlank(line) || line.starts_with('#') || equals == line.npos) continue;
        const std::string key = Strings::ToUpper(Strings::Trim(std::string_view(line).substr(0, equals)));
        // Spaces go first so that the quotes are at the ends, and spaces inside the quotes
        // survive. The line name = "a=b" stores a=b under NAME. A key that occurs twice keeps its
        // last value.
        parsed.insert_or_assign(key, Strings::Trim(Strings::Trim(std::string_view(line).substr(equals + 1)), "\"'"));
    }
    return parsed;
}

bool Env::TryParse(std::string_view key, std::string& value) {
    value.clear();
    const std::string* text = BuiltIn(key);
    if (text != nullptr) value = *text;
    return text != nullptr;
}

bool Env::TryParse(std::string_view key, bool& value) {
    return TryParseAs(key, value, Engine::ParseBool);
}

bool Env::TryParse(std::string_view key, double& value) {
    return TryParseAs(key, value, Engine::ParseDouble);
}

bool Env::TryParse(std::string_view key, float& value) {
    return TryParseAs(key, value, Engine::ParseFloat);
}

bool Env::TryParse(std::string_view key, int32_t& value) {
    return TryParseAs(key, value, Engine::ParseInt);
}

void Env::SetSystemVariable(std::string_view key, std::string_view value) {
    const std::string name(key);
    const char* current = std::getenv(name.c_str());
    // A variable that already has text wins. The overwrite flag is needed for one that exists but
    // is empty, which would otherwise stay empty.
    if (current == nullptr || *current == '\0') setenv(name.c_str(), std::string(value).c_str(), 1);
}

void Env::LogEnv() {
    for (const auto& [key, value] : Loaded().variables) {
        Engine::Log::Info("[.env] " + key + " " + value);
    }
    if (const auto& builtIn = Loaded().builtIn) {
        for (const auto& [key, value] : *builtIn) {
            Engine::Log::Info("[builtIn env]" + key + " " + value);
        }
    }
}

// The reference stays valid across Load, which replaces the contents in place, but pointers to
// single entries do not.
const Env::Variables& Env::variables() {
    return Loaded().variables;
}

const std::optional<Env::Variables>& Env::builtInVariables() {
    return Loaded().builtIn;
}

}  // namespace Quendel
