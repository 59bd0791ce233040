#include "framework/common/events/stored_event.h"

#include "framework/common/events/event_dispatcher.h"

namespace Quendel {

void StoredEvent::Raise() const {
    // A listener may replace this very StoredEvent.
    const std::shared_ptr<void> event = _event;
    EventDispatcher::Deliver(_type, event.get());
}

}  // namespace Quendel
