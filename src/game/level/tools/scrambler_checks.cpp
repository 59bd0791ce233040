/*
 * Tries out both scramblers when the components start, within the limits given to their
 * constructors, and reports only to the log. Integers are tested over a whole symmetric range,
 * first for decoding back to themselves and then for distinct codes. Vectors are drawn at random
 * and judged by how far the decoded one lies from the original.
 */
#include "game/level/tools/scrambler_checks.h"

#include <unordered_set>

#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/level/difficulty/scrambler.h"

namespace Game {

using namespace Engine;

namespace {

void LogVector(std::string_view stage, Vec3 vector) {
    Log::Warning("{} Vector: ({:.2f}, {:.2f}, {:.2f})", stage, vector.x, vector.y, vector.z);
}

}  // namespace

void IntegerEncryptorCheck::OnStart() {
    CheckRoundTrips();
    CheckCollisions();
}

void IntegerEncryptorCheck::CheckRoundTrips() const {
    // Both ends of each range count, so the default limits give one key and 20001 values.
    for (int key = 1; key <= _maxLevel; ++key) {
        for (int value = -_maxIntegerNumber; value <= _maxIntegerNumber; ++value) {
            const int32_t code = IntegerEncryptor::Encode(value, key);
            if (IntegerEncryptor::Decode(code, key) != value) Log::Warning("Encryption is wrong");
        }
    }
}

// Only the highest key is tried. A failed insert means that an earlier value already gave this
// code; the log names the later value of the pair.
void IntegerEncryptorCheck::CheckCollisions() const {
    std::unordered_set<int32_t> codes;
    bool collided = false;
    for (int value = -_maxIntegerNumber; value <= _maxIntegerNumber; ++value) {
        const int32_t code = IntegerEncryptor::Encode(value, _maxLevel);
        if (codes.insert(code).second) continue;
        Log::Warning("Collision found: Encode({0}) = {1}", value, code);
        collided = true;
    }
    // Success is logged as a warning too, so a warning alone does not mean failure.
    if (!collided) Log::Warning("No collisions found.");
}

void Vector3EncryptorCheck::OnStart() {
    const auto draw = [this] { return Random::Range(-_maxFloatNumber, _maxFloatNumber); };
    for (int pass = 0; pass < _checkTimes; ++pass) {
        const Vec3 original{draw(), draw(), draw()};
        const Vec3 encoded = Vector3Encryptor::Encode(original);
        const Vec3 decoded = Vector3Encryptor::Decode(encoded);
        LogVector("Original", original);
        LogVector("Encoded", encoded);
        LogVector("Decoded", decoded);
        // The distance joins all three axes: an error of 0.006 on each makes about 0.0104, which
        // exceeds the default limit of 0.01.
        if (glm::distance(original, decoded) > _acceptableDeviationThreshold) {
            Log::Warning("Can not accept this encryption!");
        }
        Log::Warning("-----------------------------------------");
    }
}

}  // namespace Game
