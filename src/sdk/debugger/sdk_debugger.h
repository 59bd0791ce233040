// The way in to the developer overlay that shows whether the SDK is wired up.
#pragma once

namespace Nobrin::SdkDebugger {

void Show();

}  // namespace Nobrin::SdkDebugger
