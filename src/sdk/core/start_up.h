// The steps of the SDK, and of the framework below it, before the first scene loads.
#pragma once

namespace Nobrin {

// Call it once, before any service is registered.
void StartUp();

}  // namespace Nobrin
