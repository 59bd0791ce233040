// The way in to the developer overlay that shows whether the SDK is wired up: a status for every check, and a panel for
// every debugger category.
#pragma once

#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/debug/debug_option.h"
#include "sdk/debugger/debugger_category.h"
#include "sdk/debugger/validator.h"

namespace Nobrin::SdkDebugger {

inline constexpr Engine::Color kValidColor{0, 1, 0, 1};
inline constexpr Engine::Color kInvalidColor{1, 0, 0, 1};
inline constexpr Engine::Color kWarningColor{1, 235.f / 255, 4.f / 255, 1};
inline constexpr Engine::Color kNoneColor{1, 1, 1, 1};

void Show();

// The colour of a failing check.
Engine::Color ColorForLevel(EValidatorLevel level);

// A check's answer as it was when the overlay opened.
class FrozenValidator final : public IValidator {
public:
    explicit FrozenValidator(const IValidator& validator)
        : _level(validator.Level()), _name(validator.Name()), _valid(validator.IsValid()) {}

    EValidatorLevel Level() const override { return _level; }
    std::string Name() const override { return _name; }
    bool IsValid() const override { return _valid; }

private:
    EValidatorLevel _level;
    std::string _name;
    bool _valid;
};

// What the overlay shows. A category that fails to draw is left out, and reported once into `failed`.
std::vector<Engine::DebugCategory> Draw(std::span<const std::unique_ptr<IValidator>> validators,
                                        std::span<const std::shared_ptr<IDebuggerCategory>> categories,
                                        std::set<std::string>* failed = nullptr);

}  // namespace Nobrin::SdkDebugger
