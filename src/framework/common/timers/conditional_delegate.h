// A condition that a timer host tests once a frame.
#pragma once

#include <functional>

namespace Quendel {

using ConditionalDelegate = std::function<bool()>;

}  // namespace Quendel
