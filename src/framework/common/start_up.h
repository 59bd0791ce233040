// The framework's steps before the first scene loads.
#pragma once

namespace Quendel {

void StartUp();

}  // namespace Quendel
