// A key-framed curve. It holds its first and last values outside its keys, and is 0 everywhere when it has none.
#pragma once

#include <initializer_list>
#include <vector>

namespace Engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    // Slopes on either side. The default, flat, eases into and out of the key.
    float inTangent = 0;
    float outTangent = 0;
};

class Curve {
public:
    Curve() = default;
    // Keys are given in time order: `Curve{{0, 0}, {0.6f, 1.1f}, {1, 1}}`.
    Curve(std::initializer_list<Keyframe> keys) : _keys(keys) {}
    explicit Curve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {}

    // Straight lines between the keys; by default from (0, 0) to (1, 1).
    static Curve Linear(std::vector<Keyframe> keys = {{0, 0}, {1, 1}});

    float Evaluate(float time) const;
    const std::vector<Keyframe>& Keys() const { return _keys; }
    bool IsEmpty() const { return _keys.empty(); }
    float EndTime() const { return _keys.empty() ? 0 : _keys.back().time; }

private:
    std::vector<Keyframe> _keys;
};

}  // namespace Engine
