// Whether any fullscreen ad is on screen, kept from the router's displayed and hidden callbacks of every unit. An
// expanded banner counts too, and a failed display leaves the flag as it was.
#pragma once

#include "engine/core/object.h"
#include "sdk/core/ad_services.h"

namespace Nobrin::Advertisement::Max {

class AdFullscreenShowingState final : public Engine::Object, public IAdFullScreenShowingState {
public:
    AdFullscreenShowingState();

    bool IsShowing() const override { return _isShowing; }

private:
    void Set(bool showing);

    bool _isShowing = false;
};

}  // namespace Nobrin::Advertisement::Max
