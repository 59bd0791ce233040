// One row of the SDK debugger: a check's name and whether it passed, in a colour that says how serious a failure is.
#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/debug/debug_option.h"
#include "sdk/debugger/validator.h"

namespace Nobrin {

class ValidatorElement {
public:
    static constexpr Engine::Color ValidColor{0, 1, 0, 1};
    static constexpr Engine::Color InvalidColor{1, 0, 0, 1};
    static constexpr Engine::Color WarningColor{1, 235.f / 255, 4.f / 255, 1};
    static constexpr Engine::Color NoneColor{1, 1, 1, 1};

    std::string txtName;
    std::string txtStatus;
    Engine::Color statusColor = NoneColor;

    // The check is made now, and the row keeps its answer. A null validator changes nothing.
    void Set(const IValidator* validator);
    void SetStatusDisplay(const IValidator& validator);
    void SetStatus(std::string status, Engine::Color color);
    static Engine::Color GetColorForLevel(EValidatorLevel level);

    Engine::DebugOption Row() const;
};

}  // namespace Nobrin
