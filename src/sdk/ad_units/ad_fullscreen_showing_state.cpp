/*
 * Keeps one flag, set by each displayed event and cleared by each hidden one, and passes every
 * change on to AdStatic; it is not a count, so a single hidden event clears it.
 */
#include "sdk/ad_units/ad_fullscreen_showing_state.h"

#include "engine/core/ref.h"
#include "sdk/ad_providers/ad_callback.h"
#include "sdk/core/ad_static.h"

namespace Nobrin::Advertisement::Max {

AdFullscreenShowingState::AdFullscreenShowingState() {
    AdCallback::RegisterOnAdDisplayedEvent(
        AdCallback::ANY_ID, Engine::WhileAlive(this, [this](EAdFormat, const Services::AdInfo&) { Set(true); }));
    AdCallback::RegisterOnAdHiddenEvent(
        AdCallback::ANY_ID, Engine::WhileAlive(this, [this](EAdFormat, const Services::AdInfo&) { Set(false); }));
}

void AdFullscreenShowingState::Set(bool showing) {
    _isShowing = showing;
    AdStatic::SetFullscreenAdsShowing(showing);
}

}  // namespace Nobrin::Advertisement::Max
