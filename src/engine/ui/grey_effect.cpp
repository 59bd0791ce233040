/*
 * Sets a paint's grey to full while switched on; while off it leaves the paint as it came, so grey
 * that is already in it survives.
 */
#include "engine/ui/grey_effect.h"

#include "engine/core/log.h"

namespace Engine {

void GreyEffect::LoadPreset(std::string_view name) {
    if (name == "Grayscale") {
        _grey = true;
    } else if (name == "Default") {
        _grey = false;
    } else {
        Log::Warning("There is no effect preset named \"{}\"", name);
    }
}

void GreyEffect::Tone(Paint& paint) const {
    if (_grey) paint.grey = 1;
}

void GreyEffect::CopyLookFrom(const Component& original) {
    _grey = static_cast<const GreyEffect&>(original)._grey;
}

}  // namespace Engine
