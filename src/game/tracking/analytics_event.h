// An analytics record in the form that the service takes: a name and its text parameters.
#pragma once

#include <concepts>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

#include "game/tracking/event_text.h"
#include "services/analytics_service.h"

namespace Game {

// A described struct whose members are the parameters of the event `eventName`, in the order they are sent.
template <class T>
concept AnalyticsRecord = requires {
    { T::eventName } -> std::convertible_to<std::string_view>;
};

class AnalyticsEvent {
public:
    template <AnalyticsRecord Record>
    AnalyticsEvent(const Record& record) : _name(Record::eventName) {
        using Members = boost::describe::describe_members<Record, boost::describe::mod_public>;
        boost::mp11::mp_for_each<Members>([&](auto member) { Add(member.name, record.*member.pointer); });
    }

    std::string_view Name() const { return _name; }
    const std::vector<Services::EventParameter>& Parameters() const { return _parameters; }

private:
    // Leaves out a value that is unset or reads "NONE".
    void Add(std::string_view name, const EventText& value);

    std::string_view _name;
    std::vector<Services::EventParameter> _parameters;
};

}  // namespace Game
