// The wall clock and the time zone. They are the machine's own until a test or a host installs others.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/date_time.h"

namespace Engine {

class ClockSource {
public:
    virtual ~ClockSource() = default;

    virtual DateTime UtcNow() const = 0;
    // How far local time is ahead of UTC at that moment, daylight saving included.
    virtual TimeSpan UtcOffset(DateTime utc) const = 0;
    virtual double SecondsSinceBoot() const = 0;
};

class SystemClock final : public ClockSource {
public:
    DateTime UtcNow() const override;
    TimeSpan UtcOffset(DateTime utc) const override;
    double SecondsSinceBoot() const override;
};

// A clock that moves only when told to.
class VirtualClock final : public ClockSource {
public:
    // With no offset, the zone is the machine's (the TZ variable).
    explicit VirtualClock(DateTime utcNow, std::optional<TimeSpan> utcOffset = TimeSpan());

    // Time passes, for the wall clock and the boot clock alike.
    void Advance(TimeSpan span);
    void AdvanceSeconds(double seconds) { Advance(TimeSpan::FromSeconds(seconds)); }
    // The player sets the clock: the boot clock does not move.
    void SetUtcNow(DateTime utcNow) { _utcNow = utcNow; }
    void SetUtcOffset(std::optional<TimeSpan> utcOffset) { _utcOffset = utcOffset; }
    void SetSecondsSinceBoot(double seconds) { _sinceBoot = TimeSpan::FromSeconds(seconds); }

    DateTime UtcNow() const override { return _utcNow; }
    TimeSpan UtcOffset(DateTime utc) const override;
    double SecondsSinceBoot() const override { return _sinceBoot.TotalSeconds(); }

private:
    DateTime _utcNow;
    std::optional<TimeSpan> _utcOffset;
    TimeSpan _sinceBoot;
};

namespace Clock {

// Null brings the system clock back.
void Install(std::shared_ptr<ClockSource> source);
// Installs a new virtual clock in the UTC zone.
std::shared_ptr<VirtualClock> InstallVirtual(DateTime utcNow);

DateTime UtcNow();
// Local time.
DateTime Now();
TimeSpan UtcOffset();
TimeSpan UtcOffset(DateTime utc);
DateTime ToLocal(DateTime utc);
// A local time that a clock change skips or repeats is read as standard time.
DateTime ToUtc(DateTime local);

// Runs on while the machine sleeps and while the game is closed, and the player cannot set it.
double SecondsSinceBoot();

}  // namespace Clock
}  // namespace Engine
