/*
 * Filters parameters as they are appended, so those kept stay in the record's member order.
 */
#include "game/tracking/analytics_event.h"

namespace Game {

void AnalyticsEvent::Add(std::string_view name, const EventText& value) {
    const auto& text = value.Text();
    if (text && *text != "NONE") _parameters.push_back({std::string(name), *text});
}

}  // namespace Game
