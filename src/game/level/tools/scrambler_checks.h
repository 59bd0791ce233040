// Self-tests of the two scramblers. Put one in a scene, and it reports to the log when it starts.
#pragma once

#include "engine/scene/component.h"

namespace Game {

class IntegerEncryptorCheck final : public Engine::Component {
public:
    explicit IntegerEncryptorCheck(int maxLevel = 1, int maxIntegerNumber = 10000)
        : _maxLevel(maxLevel), _maxIntegerNumber(maxIntegerNumber) {}

private:
    void OnStart() override;
    void CheckRoundTrips() const;
    void CheckCollisions() const;

    int _maxLevel;
    int _maxIntegerNumber;
};

class Vector3EncryptorCheck final : public Engine::Component {
public:
    explicit Vector3EncryptorCheck(int checkTimes = 0, float maxFloatNumber = 10000, float acceptableDeviation = 0.01f)
        : _checkTimes(checkTimes),
          _maxFloatNumber(maxFloatNumber),
          _acceptableDeviationThreshold(acceptableDeviation) {}

private:
    void OnStart() override;

    int _checkTimes;
    float _maxFloatNumber;
    float _acceptableDeviationThreshold;
};

}  // namespace Game
