/*
 * Makes a row from a single run of a check: Set stores the name, status text and colour, and Row
 * turns the stored values into a debug option.
 */
#include "sdk/debugger/validator_element.h"

#include <utility>

namespace Nobrin {

void ValidatorElement::Set(const IValidator* validator) {
    if (validator == nullptr) return;
    txtName = validator->Name();
    SetStatusDisplay(*validator);
}

void ValidatorElement::SetStatusDisplay(const IValidator& validator) {
    if (validator.IsValid()) {
        SetStatus("Valid", ValidColor);
    } else {
        // The level is consulted only on failure; a passing check is shown in ValidColor whatever
        // its level.
        SetStatus("Invalid", GetColorForLevel(validator.Level()));
    }
}

void ValidatorElement::SetStatus(std::string status, Engine::Color color) {
    txtStatus = std::move(status);
    statusColor = color;
}

Engine::Color ValidatorElement::GetColorForLevel(EValidatorLevel level) {
    switch (level) {
        case EValidatorLevel::None: return NoneColor;
        case EValidatorLevel::Warning: return WarningColor;
        // Covers Error and any value without a case of its own.
        default: return InvalidColor;
    }
}

Engine::DebugOption ValidatorElement::Row() const {
    // The status and colour are copied into the callbacks, so the option does not depend on this
    // element staying alive.
    Engine::DebugOption row = Engine::DebugOption::Text(txtName, [status = txtStatus] { return status; });
    row.readColor = [color = statusColor] { return color; };
    return row;
}

}  // namespace Nobrin
