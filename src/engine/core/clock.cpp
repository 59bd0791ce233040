#include "engine/core/clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/core/immortal.h"

namespace Engine {
namespace {

struct ClockState {
    std::shared_ptr<ClockSource> source = std::make_shared<SystemClock>();
};

const ClockSource& Source() {
    return *Immortal<ClockState>().source;
}

}  // namespace

DateTime SystemClock::UtcNow() const {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpoch().AddTicks(std::chrono::duration_cast<Ticks>(sinceEpoch).count());
}

TimeSpan SystemClock::UtcOffset(DateTime utc) const {
    const std::time_t seconds = utc.ToUnixSeconds();
    std::tm local{};
    // The zone may have changed since the last call.
    tzset();
    return localtime_r(&seconds, &local) ? TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff)) : TimeSpan();
}

double SystemClock::SecondsSinceBoot() const {
    timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// The boot clock starts from the wall clock, so two runs on virtual clocks agree on the time that lies between them.
VirtualClock::VirtualClock(DateTime utcNow, std::optional<TimeSpan> utcOffset)
    : _utcNow(utcNow), _utcOffset(utcOffset), _sinceBoot(std::max(utcNow - DateTime(2020, 1, 1), TimeSpan(1, 0, 0))) {}

void VirtualClock::Advance(TimeSpan span) {
    _utcNow += span;
    _sinceBoot += span;
}

TimeSpan VirtualClock::UtcOffset(DateTime utc) const {
    return _utcOffset ? *_utcOffset : SystemClock().UtcOffset(utc);
}

namespace Clock {

void Install(std::shared_ptr<ClockSource> source) {
    Immortal<ClockState>().source = source ? std::move(source) : std::make_shared<SystemClock>();
}

std::shared_ptr<VirtualClock> InstallVirtual(DateTime utcNow) {
    auto clock = std::make_shared<VirtualClock>(utcNow);
    Install(clock);
    return clock;
}

DateTime UtcNow() {
    return Source().UtcNow();
}

DateTime Now() {
    return ToLocal(UtcNow());
}

TimeSpan UtcOffset() {
    return UtcOffset(UtcNow());
}

TimeSpan UtcOffset(DateTime utc) {
    return Source().UtcOffset(utc);
}

DateTime ToLocal(DateTime utc) {
    return utc + UtcOffset(utc);
}

DateTime ToUtc(DateTime local) {
    // The offsets a day before and a day after differ only around a clock change, and standard time has the lesser.
    const auto [standard, summer] = std::minmax({UtcOffset(local.AddDays(-1)), UtcOffset(local.AddDays(1))});
    const auto fits = [local](TimeSpan offset) { return UtcOffset(local - offset) == offset; };
    return local - (!fits(standard) && fits(summer) ? summer : standard);
}

double SecondsSinceBoot() {
    return Source().SecondsSinceBoot();
}

}  // namespace Clock
}  // namespace Engine
