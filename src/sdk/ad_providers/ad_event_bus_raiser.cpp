/*
 * Constructing the object registers four handlers under ANY_ID, and each one copies what its event
 * needs out of the mediation callback and raises it on the EventBus for that event type. The
 * object keeps no state of its own. It serves as the lifetime that WhileAlive ties the handlers
 * to, so its owner has to keep it for as long as the events are wanted.
 */
#include "sdk/ad_providers/ad_event_bus_raiser.h"

#include "engine/core/ref.h"
#include "sdk/ad_providers/ad_callback.h"
#include "sdk/core/ad_static.h"
#include "sdk/core/event_bus/event_bus.h"

namespace Nobrin::Advertisement::Max {

AdEventBusRaiser::AdEventBusRaiser() {
    using Info = const Services::AdInfo&;
    AdCallback::RegisterOnAdLoadedEvent(AdCallback::ANY_ID, Engine::WhileAlive(this, [](EAdFormat format, Info info) {
                                            AdLoadedEvent event;
                                            event.AdUnit = info.unitId;
                                            event.Format = format;
                                            EventBus<AdLoadedEvent>::Raise(event);
                                        }));
    AdCallback::RegisterOnAdDisplayedEvent(AdCallback::ANY_ID,
                                           Engine::WhileAlive(this, [](EAdFormat format, Info info) {
                                               AdImpressionEvent event;
                                               event.AdUnit = info.unitId;
                                               event.Format = format;
                                               // The position is not part of the callback's data;
                                               // it is read from AdStatic at the moment the display
                                               // is reported, not when the show was requested.
                                               event.Position = AdStatic::GetAdsPosition();
                                               EventBus<AdImpressionEvent>::Raise(event);
                                           }));
    AdCallback::RegisterOnAdRevenuePaidEvent(AdCallback::ANY_ID,
                                             Engine::WhileAlive(this, [](EAdFormat format, Info info) {
                                                 // Only format and revenue are filled in, so a
                                                 // listener can add up revenue per format but not per
                                                 // unit.
                                                 AdPaidEvent event;
                                                 event.Format = format;
                                                 event.Revenue = info.revenue;
                                                 EventBus<AdPaidEvent>::Raise(event);
                                             }));
    AdCallback::RegisterOnAdClickedEvent(AdCallback::ANY_ID, Engine::WhileAlive(this, [](EAdFormat format, Info) {
                                             AdClickEvent event;
                                             event.Format = format;
                                             EventBus<AdClickEvent>::Raise(event);
                                         }));
}

}  // namespace Nobrin::Advertisement::Max
