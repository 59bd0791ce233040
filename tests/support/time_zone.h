// Puts the machine, and a virtual clock with it, in a time zone for as long as the object lives.
#pragma once

#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/clock.h"

namespace Testing {

class TimeZone {
public:
    // `zone` is a TZ value, such as "America/New_York".
    TimeZone(std::shared_ptr<Engine::VirtualClock> clock, const std::string& zone) : _clock(std::move(clock)) {
        if (const char* before = std::getenv("TZ")) _before = before;
        setenv("TZ", zone.c_str(), 1);
        tzset();
        _clock->SetUtcOffset(std::nullopt);
    }
    ~TimeZone() {
        if (_before) {
            setenv("TZ", _before->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
        _clock->SetUtcOffset(Engine::TimeSpan());
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

    // Sets the wall clock to that local time.
    void SetLocalNow(Engine::DateTime local) { _clock->SetUtcNow(Engine::Clock::ToUtc(local)); }

private:
    std::shared_ptr<Engine::VirtualClock> _clock;
    std::optional<std::string> _before;
};

}  // namespace Testing
