// Scrambles the numbers of difficulty curves, so that they cannot be read or edited at a glance. This is no cipher.
#pragma once

#include <cstdint>

#include <boost/describe/class.hpp>

#include "engine/core/math.h"

namespace Game {

// From assets/config/levels/Scrambler.json. After changing the integers, write every curve again.
struct ScramblerSettings {
    static const ScramblerSettings& Current();

    int32_t SecretKey = 0;
    int32_t OffsetValue = 0;
    // Turns the sum of a band's two ratings into its key multiplier.
    int32_t BandDivisor = 1;
    float KeyX = 1;
    float KeyY = 1;
    float KeyZ = 1;
    float TOTAL = 1;
};
BOOST_DESCRIBE_STRUCT(ScramblerSettings, (), (SecretKey, OffsetValue, BandDivisor, KeyX, KeyY, KeyZ, TOTAL))

namespace IntegerEncryptor {
int32_t Encode(int32_t value, int32_t keyMultiplier);
int32_t Decode(int32_t encoded, int32_t keyMultiplier);
}  // namespace IntegerEncryptor

namespace Vector3Encryptor {
Engine::Vec3 Encode(Engine::Vec3 value);
Engine::Vec3 Decode(Engine::Vec3 encoded);
}  // namespace Vector3Encryptor

}  // namespace Game
