/*
 * Hides integers behind a mask and an offset, and vectors behind a scale for each axis, with
 * settings that are loaded once on first use. Encode and Decode are inverses only while the key
 * multiplier and the settings stay the same.
 */
#include "game/level/difficulty/scrambler.h"

#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/core/numbers.h"

namespace Game {

using Engine::WrappingAdd;
using Engine::WrappingSub;

namespace {

int32_t Mask(int32_t keyMultiplier) {
    return Engine::WrappingMul(keyMultiplier, ScramblerSettings::Current().SecretKey);
}

Engine::Vec3 AxisKeys() {
    const auto& settings = ScramblerSettings::Current();
    return {settings.KeyX, settings.KeyY, settings.KeyZ};
}

}  // namespace

const ScramblerSettings& ScramblerSettings::Current() {
    static const ScramblerSettings settings = [] {
        // A throw leaves the static unset, so the next call loads again. The divisor is checked
        // here because the curves divide by it unchecked.
        const auto loaded = Engine::Assets::LoadConfig<ScramblerSettings>("levels/Scrambler");
        if (!loaded || loaded->BandDivisor < 1) throw std::runtime_error("The scrambler's settings cannot be used.");
        return *loaded;
    }();
    return settings;
}

int32_t IntegerEncryptor::Encode(int32_t value, int32_t keyMultiplier) {
    const int32_t mask = Mask(keyMultiplier);
    // With a mask of 12 and an offset of 5, 7 becomes 7 + 12 - 5 = 14, and 14 ^ 12 = 2. Decode
    // goes back: 2 ^ 12 = 14, and 5 + 14 - 12 = 7. Wrapping arithmetic keeps this exact for values
    // that overflow.
    return mask ^ WrappingSub(WrappingAdd(value, mask), ScramblerSettings::Current().OffsetValue);
}

int32_t IntegerEncryptor::Decode(int32_t encoded, int32_t keyMultiplier) {
    const int32_t mask = Mask(keyMultiplier);
    return WrappingSub(WrappingAdd(ScramblerSettings::Current().OffsetValue, encoded ^ mask), mask);
}

Engine::Vec3 Vector3Encryptor::Encode(Engine::Vec3 value) {
    return AxisKeys() * value / ScramblerSettings::Current().TOTAL;
}

Engine::Vec3 Vector3Encryptor::Decode(Engine::Vec3 encoded) {
    return ScramblerSettings::Current().TOTAL * encoded / AxisKeys();
}

}  // namespace Game
