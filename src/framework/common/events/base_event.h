// Any plain struct is an event as it stands. Derive from BaseEvent only when the event is raised through a reference to
// one of its bases, so that the dispatcher can find its actual type.
#pragma once

namespace Quendel {

class BaseEvent {
public:
    virtual ~BaseEvent() = default;

protected:
    BaseEvent() = default;
    BaseEvent(const BaseEvent&) = default;
    BaseEvent& operator=(const BaseEvent&) = default;
};

}  // namespace Quendel
