// Matchers that several suites share.
#pragma once

#include <gmock/gmock.h>

#include "engine/core/math.h"

namespace Testing {

// For vectors.
MATCHER_P(IsNear, expected, "") {
    return glm::length(arg - expected) < 1e-3f;
}

}  // namespace Testing
