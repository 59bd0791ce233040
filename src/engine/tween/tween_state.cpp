#include "engine/tween/tween_state.h"

#include <array>
#include <atomic>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/core/parallel.h"
#include "engine/core/prefetch.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace Engine {
namespace {

// Thirty frames of a sixtieth each must finish half a second.
constexpr double kRoundingSlack = 1e-5;
// Of a step, for a tween's time that has come to the shared clock's pose.
constexpr double kPoseSlack = 1e-3;
// Below this many tweens a pass runs on the caller alone: waking the other cores costs more than it saves.
constexpr size_t kParallelFrom = 2000;

[[gnu::hot]] const uint32_t* Generations() {
    return Permanent<Detail::ObjectTable>().generations.data();
}

constexpr uint64_t kUnknown = ~uint64_t(0);

[[gnu::hot]] uint64_t Retirements() {
    return Permanent<Detail::ObjectTable>().retirements;
}

// Counts what a step does beyond its own tween and its target's value: code of the game's (callbacks, reads, writes
// given as functions) and kills that reach other tweens. A pass that has worked out steps ahead works them out again
// after any of these, which may have changed what a later tween's step does. Only ever counted on the thread that
// runs the frame.
uint64_t outsideCalls = 0;

}  // namespace

// What a pass asks of every tween: its timing, and beside it what tells whether it is alive, so that a pass of one
// clock goes over the tweens of another without bringing them into the cache.
struct alignas(64) TweenState::Entry {
    Timing data;
    std::unique_ptr<TweenState> tween;
    Handle self;
    Handle target;

    // As TweenState::IsAlive.
    bool IsAlive() const { return self.IsAlive() && target.IsAlive() && (!data.hasToken || tween->IsAlive()); }
    // The same, with the object table's generations at hand.
    [[gnu::always_inline]] bool IsAlive(const uint32_t* generations) const {
        return generations[self.index] == self.generation && generations[target.index] == target.generation &&
               (!data.hasToken || tween->IsAlive());
    }
    // Asks for the entry's lines ahead of its step.
    [[gnu::always_inline]] void Prefetch() const { Engine::Prefetch<sizeof(Entry)>(this); }
};

struct TweenState::Registry {
    // In the order they were made. Dead tweens stay here until the pass is over, as a callback may kill the tween that
    // is calling it.
    std::vector<Entry> entries;
    // For each clock, how many entries a pass of it steps (those not nested, alive or not); and how many entries have
    // a token.
    std::array<size_t, 3> stepped{};
    size_t withTokens = 0;
    // The object table's count of retirements when every entry was last known alive, and whether a tween has been made
    // on a dead target since: a pass that has nothing to step and nothing to kill is then passed over.
    uint64_t allAliveAt = kUnknown;
    bool madeDead = false;
    size_t parallelFrom = kParallelFrom;
    // Whether a step that only moves its own time and writes its value is taken in one go; off, for tests, every step
    // is taken in full.
    bool plainSteps = true;

    size_t& Stepped(TweenClock clock) { return stepped[size_t(clock)]; }
};

TweenState::Timing& TweenState::Data(const TweenState& tween) {
    // A step of each of many tweens reads its entry and its node, and nothing else.
    static_assert(sizeof(Entry) == 128);
    return tween._registry->entries[tween._slot].data;
}

struct TweenState::Pose {
    std::optional<double> time;
    // Whether the step poses afresh, and then at what count and lag.
    bool poses = false;
    int64_t posedAt = 0;
    double stepsLag = 0;
};

struct TweenState::Sample {
    float progress = 0;
    float eased = 0;
};

struct TweenState::StepPlan {
    enum class Kind : uint8_t {
        // Nothing happens to the tween in this pass.
        Skip,
        // Stepped on the caller, in its turn.
        Caller,
        // The tween's own time moves, and it may write a value to its target.
        Step,
    };

    Kind kind = Kind::Skip;
    bool poses = false;
    bool seeks = false;
    bool writes = false;
    Reach reach = Reach::Anything;
    double elapsed = 0;
    double position = 0;
    int64_t loop = 0;
    int64_t posedAt = 0;
    double stepsLag = 0;
    Vec4 value{};
    void* place = nullptr;
};

// A pass over many tweens, in rounds. A round works out, on all cores and reading only, what each tween's step from
// the first unstepped one on will do, and counts for each object how many of those steps write to it. Then the
// stepping goes on in order: the steps between two that need the caller are carried out on all cores, and each of the
// others on the caller. A step that runs code of the game's, or kills other tweens, may have changed what later steps
// do, so a new round begins after it.
struct TweenState::ParallelPass {
    struct Chunk {
        // The tweens to step on the caller, in order.
        std::vector<uint32_t> callers;
        size_t steps = 0;
    };

    // The tweens that one core takes at least.
    static constexpr size_t kGrain = 64;
    // A stretch of fewer tweens is carried out on the caller.
    static constexpr size_t kStretchOnCaller = 128;
    // So many nodes below a node written in parallel are looked at; a node with more below it is written on the
    // caller.
    static constexpr size_t kMostBelow = 16;
    // Rounds may work out at most this many times the pass's tweens; then the rest is stepped on the caller.
    static constexpr size_t kMostRounds = 3;

    std::vector<StepPlan> plans;
    std::vector<Chunk> chunks;
    // For each range of a stretch, the writes that must wait for the caller, in order.
    std::vector<std::vector<uint32_t>> later;
    // For each place in the object table, the round that last counted writes to it and how many (two for more).
    std::unique_ptr<std::atomic<uint64_t>[]> claims;
    size_t claimPlaces = 0;
    uint64_t round = 0;
    TweenClock clock = TweenClock::Scaled;
    float seconds = 0;
    // A pass begun by a callback inside one runs on the caller alone.
    bool running = false;

    static ParallelPass& Get() { return Immortal<ParallelPass>(); }

    // True if any tween was found dead.
    bool Run(TweenClock passClock, float passSeconds, size_t count) {
        if (running) return StepEach(0, count, passClock, passSeconds);
        running = true;
        struct Leave {
            bool& running;
            ~Leave() { running = false; }
        } leave{running};
        clock = passClock;
        seconds = passSeconds;
        if (plans.size() < count) plans.resize(count);
        bool anyDead = false;
        size_t next = 0;
        size_t planned = 0;
        const size_t parallelFrom = Immortal<TweenState::Registry>().parallelFrom;
        while (next < count) {
            // Tests that split every pass plan again as often as it takes.
            if (count - next < parallelFrom || (parallelFrom > 1 && planned > kMostRounds * count)) {
                return StepEach(next, count, clock, seconds) || anyDead;
            }
            PlanRound(next, count);
            planned += count - next;
            bool again = false;
            for (size_t chunk = 0; chunk < chunks.size() && !again; ++chunk) {
                for (const uint32_t caller : chunks[chunk].callers) {
                    Carry(next, caller);
                    const uint64_t outside = outsideCalls;
                    anyDead = StepAt(caller, clock, seconds) || anyDead;
                    next = caller + 1;
                    if (outsideCalls != outside) {
                        again = true;
                        break;
                    }
                }
            }
            if (again) continue;
            Carry(next, count);
            next = count;
        }
        return anyDead;
    }

    void PlanRound(size_t begin, size_t end) {
        ++round;
        const size_t places = Permanent<Detail::ObjectTable>().generations.size();
        if (claimPlaces < places) {
            claimPlaces = std::max(places, claimPlaces * 2);
            claims = std::make_unique<std::atomic<uint64_t>[]>(claimPlaces);
        }
        chunks.resize(Parallel::Chunks(end - begin, kGrain));
        // Captures no more than fit in the pass's function, which then makes no allocation.
        Parallel::For(end - begin, kGrain, [this, begin](size_t chunk, size_t from, size_t to) {
            Plan(chunks[chunk], begin + from, begin + to);
        });
    }

    void Plan(Chunk& chunk, size_t begin, size_t end) {
        constexpr size_t kAhead = 8;
        chunk.callers.clear();
        // Counted here rather than in the chunk, which shares its cache line with another core's.
        size_t steps = 0;
        const auto& entries = Immortal<TweenState::Registry>().entries;
        const uint32_t* generations = Generations();
        for (size_t i = begin; i < end; ++i) {
            if (i + kAhead < end) entries[i + kAhead].Prefetch();
            const Entry& entry = entries[i];
            StepPlan& plan = plans[i];
            if (!entry.IsAlive(generations)) {
                plan.kind = StepPlan::Kind::Caller;
            } else if (entry.data.clock != clock || entry.data.nested || entry.data.paused) {
                plan.kind = StepPlan::Kind::Skip;
            } else {
                plan = entry.tween->Plan(entry.data, seconds);
            }
            if (plan.kind == StepPlan::Kind::Caller) {
                chunk.callers.push_back(uint32_t(i));
            } else if (plan.kind == StepPlan::Kind::Step) {
                ++steps;
                if (plan.writes) Claim(entry.target.index);
            }
        }
        chunk.steps = steps;
    }

    void Claim(uint32_t place) {
        std::atomic<uint64_t>& claim = claims[place];
        uint64_t seen = claim.load(std::memory_order_relaxed);
        while (true) {
            const uint64_t count = seen >> 2 == round ? std::min<uint64_t>((seen & 3) + 1, 2) : 1;
            const uint64_t claimed = round << 2 | count;
            if (claimed == seen || claim.compare_exchange_weak(seen, claimed, std::memory_order_relaxed)) return;
        }
    }

    uint64_t Claims(uint32_t place) const {
        if (place >= claimPlaces) return 0;
        const uint64_t claim = claims[place].load(std::memory_order_relaxed);
        return claim >> 2 == round ? claim & 3 : 0;
    }

    bool AnySteps() const {
        for (const Chunk& chunk : chunks) {
            if (chunk.steps != 0) return true;
        }
        return false;
    }

    // Carries out the planned steps in [begin, end), all of which are steps or skips.
    void Carry(size_t begin, size_t end) {
        if (begin >= end || !AnySteps()) return;
        auto& registry = Immortal<TweenState::Registry>();
        auto& entries = registry.entries;
        // Tests that make every pass parallel make every stretch so too.
        if (end - begin < std::min(kStretchOnCaller, registry.parallelFrom)) {
            for (size_t i = begin; i < end; ++i) {
                if (plans[i].kind != StepPlan::Kind::Step) continue;
                Entry& entry = entries[i];
                entry.tween->Apply(entry.data, plans[i]);
                if (plans[i].writes) entry.data.write(plans[i].place, plans[i].value);
            }
            return;
        }
        const size_t parts = Parallel::Chunks(end - begin, kGrain);
        if (later.size() < parts) later.resize(parts);
        Parallel::For(end - begin, kGrain, [this, begin](size_t chunk, size_t from, size_t to) {
            CarryPart(later[chunk], begin + from, begin + to);
        });
        for (size_t part = 0; part < parts; ++part) {
            for (const uint32_t i : later[part]) {
                entries[i].data.write(plans[i].place, plans[i].value);
            }
        }
    }

    void CarryPart(std::vector<uint32_t>& writesLater, size_t begin, size_t end) {
        constexpr size_t kAhead = 8;
        writesLater.clear();
        auto& entries = Immortal<TweenState::Registry>().entries;
        for (size_t i = begin; i < end; ++i) {
            if (i + kAhead < end && plans[i + kAhead].kind == StepPlan::Kind::Step) {
                entries[i + kAhead].Prefetch();
                if (plans[i + kAhead].writes) Node::AskForMovingLines(plans[i + kAhead].place);
            }
            const StepPlan& plan = plans[i];
            if (plan.kind != StepPlan::Kind::Step) continue;
            Entry& entry = entries[i];
            entry.tween->Apply(entry.data, plan);
            if (!plan.writes) continue;
            if (plan.reach == Reach::NodeField &&
                MayWriteNow(*static_cast<const Node*>(plan.place), entry.target.index)) {
                entry.data.write(plan.place, plan.value);
            } else {
                writesLater.push_back(uint32_t(i));
            }
        }
    }

    // A node may be written while others are if no other step of the round writes to it, above it or below it, and
    // its parent's size is known.
    bool MayWriteNow(const Node& node, uint32_t place) const {
        if (Claims(place) != 1) return false;
        for (const Node* above = node.Parent(); above != nullptr; above = above->Parent()) {
            if (Claims(above->GetHandle().index) != 0) return false;
        }
        // Nothing above is written in this round, so nothing changes the parent's staleness while this is written.
        if (node.Parent() != nullptr && !node.Parent()->IsUpToDate()) return false;
        if (!node.HasChildren()) return true;
        const Node* below[kMostBelow];
        size_t found = 0;
        for (size_t looked = 0;; ++looked) {
            const Node& at = looked == 0 ? node : *below[looked - 1];
            for (const Node* child : at.Children()) {
                if (found == kMostBelow || Claims(child->GetHandle().index) != 0) return false;
                below[found++] = child;
            }
            if (looked == found) return true;
        }
    }
};

TweenState& TweenState::Create(const Object& target, double duration) {
    auto& registry = Immortal<TweenState::Registry>();
    Entry& entry = registry.entries.emplace_back(Entry{.tween = std::make_unique<TweenState>()});
    TweenState& state = *entry.tween;
    state._registry = &registry;
    state._slot = registry.entries.size() - 1;
    state.target = target.GetHandle();
    entry.data.duration = duration > 0 ? duration : 0;
    entry.self = state.GetHandle();
    entry.target = state.target;
    ++registry.Stepped(entry.data.clock);
    if (!state.target.IsAlive()) registry.madeDead = true;
    return state;
}

[[gnu::hot]] void TweenState::StepAll(TweenClock clock, float seconds) {
    auto& registry = Immortal<TweenState::Registry>();
    const uint64_t retirements = Retirements();
    if (registry.Stepped(clock) == 0 && registry.withTokens == 0 && !registry.madeDead &&
        registry.allAliveAt == retirements) {
        return;
    }
    registry.madeDead = false;
    const size_t count = registry.entries.size();
    // A pass that steps nothing only looks for the dead, which the caller does fastest.
    const bool anyDead = count >= registry.parallelFrom && registry.Stepped(clock) != 0 && Parallel::Threads() > 1
                             ? ParallelPass::Get().Run(clock, seconds, count)
                             : StepEach(0, count, clock, seconds);
    // Every tween was alive when it was looked at; if nothing has been retired since, all still are.
    registry.allAliveAt = Retirements() == retirements ? retirements : kUnknown;
    if (!anyDead) return;
    // The dead are destroyed once the living have their new places, so that whatever their destruction does finds the
    // registry whole.
    auto& entries = registry.entries;
    std::vector<std::unique_ptr<TweenState>> dead;
    size_t kept = 0;
    for (size_t i = 0, count = entries.size(); i < count; ++i) {
        Entry& entry = entries[i];
        if (!entry.self.IsAlive()) {
            if (!entry.data.nested) --registry.Stepped(entry.data.clock);
            if (entry.data.hasToken) --registry.withTokens;
            dead.push_back(std::move(entry.tween));
            continue;
        }
        if (kept != i) entries[kept] = std::move(entry);
        entries[kept].tween->_slot = kept;
        ++kept;
    }
    entries.resize(kept);
    dead.clear();
}

void TweenState::SetParallelFrom(size_t count) {
    Immortal<TweenState::Registry>().parallelFrom = count;
}

void TweenState::SetPlainSteps(bool on) {
    Immortal<TweenState::Registry>().plainSteps = on;
}

[[gnu::hot]] bool TweenState::StepEach(size_t begin, size_t end, TweenClock clock, float seconds) {
    // A pass over many tweens waits mostly for memory: each is asked for some tweens ahead of its step, and its target
    // once the tween has come.
    constexpr size_t kAhead = 12;
    constexpr size_t kTargetAhead = 6;
    Registry& registry = Immortal<TweenState::Registry>();
    auto& entries = registry.entries;
    const uint32_t* generations = Generations();
    bool plainSteps = registry.plainSteps;
    bool anyDead = false;
    for (size_t i = begin; i < end; ++i) {
        if (i + kAhead < end) entries[i + kAhead].Prefetch();
        if (i + kTargetAhead < end) {
            const Timing& ahead = entries[i + kTargetAhead].data;
            if (ahead.clock == clock && ahead.reach != Reach::Anything) Node::AskForMovingLines(ahead.place);
        }
        Entry& entry = entries[i];
        if (!entry.IsAlive(generations)) {
            entry.tween->Kill(KillAt::Current);
            anyDead = true;
            continue;
        }
        if (entry.data.clock != clock || entry.data.nested || entry.data.paused) continue;
        // Most steps of most tweens.
        if (plainSteps && entry.tween->StepWithin(entry.data, seconds)) continue;
        anyDead = StepOther(i, seconds) || anyDead;
        // Code of the game's may have made objects, which moves the table.
        generations = Generations();
        plainSteps = registry.plainSteps;
    }
    return anyDead;
}

[[gnu::hot]] bool TweenState::StepOther(size_t index, float seconds) {
    Entry& entry = Immortal<TweenState::Registry>().entries[index];
    if (Immortal<TweenState::Registry>().plainSteps) {
        // The same step as Step takes, in one go, for most of the steps left.
        const StepPlan plan = entry.tween->Plan(entry.data, seconds);
        if (plan.kind == StepPlan::Kind::Step) {
            entry.tween->Apply(entry.data, plan);
            if (plan.writes) entry.data.write(plan.place, plan.value);
            return false;
        }
    }
    return StepLive(index, seconds);
}

bool TweenState::StepAt(size_t index, TweenClock clock, float seconds) {
    const Entry& entry = Immortal<TweenState::Registry>().entries[index];
    if (!entry.IsAlive()) {
        entry.tween->Kill(KillAt::Current);
        return true;
    }
    if (entry.data.clock != clock || entry.data.nested || entry.data.paused) return false;
    return StepLive(index, seconds);
}

[[gnu::hot]] bool TweenState::StepLive(size_t index, float seconds) {
    const auto& entries = Immortal<TweenState::Registry>().entries;
    TweenState& tween = *entries[index].tween;
    const uint64_t outside = outsideCalls;
    tween.Step(seconds);
    // Only code of the game's can make tweens, which moves the entries, or end this one otherwise than by its own kill.
    if (outsideCalls == outside ? entries[index].self.IsAlive() : entries[index].IsAlive()) return false;
    tween.Kill(KillAt::Current);
    return true;
}

void TweenState::ForEach(const std::function<void(TweenState&)>& visit) {
    const auto& entries = Immortal<TweenState::Registry>().entries;
    for (size_t i = 0, count = entries.size(); i < count; ++i) {
        if (entries[i].IsAlive()) visit(*entries[i].tween);
    }
}

void TweenState::Reserve(size_t count) {
    Immortal<TweenState::Registry>().entries.reserve(count);
}

void TweenState::Adopt(TweenState& member, double start) {
    // A nested tween is stepped by its sequence, not by a pass.
    Timing& memberData = member.Data();
    if (!memberData.nested) --_registry->Stepped(memberData.clock);
    memberData.nested = true;
    _members.push_back({member, start + member.Data().delay});
    Data().hasMembers = true;
    Data().duration = std::max(Data().duration, _members.back().start + member.TotalDuration());
}

void TweenState::Restart() {
    Rewind();
    Data().elapsed = 0;
    Data().paused = false;
}

void TweenState::Kill(KillAt where) {
    if (where == KillAt::End || Data().hasMembers) ++outsideCalls;
    if (where == KillAt::End && !Data().completed && IsAlive()) {
        if (Data().loops == Tween::kEndless) Data().loops = int(Data().loop + 1);
        Log::Guarded([this] { Seek(TotalDuration()); });
    }
    for (const Member& member : _members) {
        if (member.tween) member.tween->Kill(KillAt::Current);
    }
    Retire();
}

void TweenState::SetClock(TweenClock clock) {
    Timing& data = Data();
    if (!data.nested) {
        --_registry->Stepped(data.clock);
        ++_registry->Stepped(clock);
    }
    data.clock = clock;
}

void TweenState::SetToken(CancelToken token) {
    _token = std::move(token);
    if (!Data().hasToken) ++_registry->withTokens;
    Data().hasToken = true;
}

void TweenState::SetWrite(WriteFunction write, void* place, Reach reach) {
    _writeFunction = nullptr;
    Timing& data = Data();
    data.write = write;
    data.place = place;
    data.reach = reach;
}

void TweenState::SetWrite(std::function<void(Vec4)> write) {
    _writeFunction = std::move(write);
    if (!_writeFunction) return SetWrite(nullptr, nullptr);
    Timing& data = Data();
    data.write = [](void* function, Vec4 value) {
        ++outsideCalls;
        (*static_cast<std::function<void(Vec4)>*>(function))(value);
    };
    data.place = &_writeFunction;
    data.reach = Reach::Anything;
}

void TweenState::SetEaseCurve(Curve curve) {
    _easeCurve = std::move(curve);
    Data().hasCurve = !_easeCurve.IsEmpty();
}

void TweenState::SetOnUpdate(Tween::Callback callback) {
    _onUpdate = std::move(callback);
    Data().hasUpdate = bool(_onUpdate);
}

void TweenState::SetDetour(std::function<Vec4(float eased)> detour) {
    _detour = std::move(detour);
    Data().hasDetour = bool(_detour);
}

// Code of the game's may make tweens, which moves the registry's entries: Data() is asked again after each call that
// may run some.
[[gnu::hot]] void TweenState::Step(float seconds) {
    Timing& data = Data();
    data.elapsed += seconds;
    if (data.elapsed + kRoundingSlack < data.delay) return;
    const std::optional<double> time = Posed(std::max(0.0, data.elapsed - data.delay));
    if (!time) return;
    try {
        Seek(*time);
    } catch (...) {
        Log::Failure(std::current_exception(), "a tween");
        return Kill(KillAt::Current);
    }
    if (!Data().completed) return;
    Data().paused = true;
    if (!keepAlive) Kill(KillAt::Current);
}

TweenState::StepPlan TweenState::Plan(const Timing& data, float seconds) const {
    // Step, Posed, Seek and SeekWithinLoop, as far as they go without the caller; anything else is left to Step.
    StepPlan plan{.kind = StepPlan::Kind::Step};
    plan.elapsed = data.elapsed + seconds;
    if (plan.elapsed + kRoundingSlack < data.delay) return plan;
    const Pose pose = PoseAt(data, std::max(0.0, plan.elapsed - data.delay));
    plan.poses = pose.poses;
    plan.posedAt = pose.posedAt;
    plan.stepsLag = pose.stepsLag;
    if (!pose.time) return plan;
    const double time = *pose.time;

    const StepPlan onCaller{.kind = StepPlan::Kind::Caller};
    if (Arrives(data, time)) return onCaller;
    if (time == data.position) return plan;
    if (!RunsOnItsOwn(data) || (data.write && !WritesOnItsOwn(data))) return onCaller;
    plan.seeks = true;
    plan.position = time;
    double within = 0;
    plan.loop = LoopAt(data, time, within);
    if (!data.write) return plan;
    plan.writes = true;
    plan.reach = data.reach;
    plan.place = data.place;
    plan.value = ValueAt(data, SampleAt(data, within));
    return plan;
}

[[gnu::hot]] bool TweenState::StepWithin(Timing& data, float seconds) {
    // As Plan and Apply and the write take it, for a tween without steps.
    const double elapsed = data.elapsed + seconds;
    if (elapsed + kRoundingSlack < data.delay) {
        data.elapsed = elapsed;
        return true;
    }
    if (data.steps > 0) return false;
    const double time = std::max(0.0, elapsed - data.delay);
    if (Arrives(data, time)) return false;
    if (time == data.position) {
        data.elapsed = elapsed;
        return true;
    }
    if (!RunsOnItsOwn(data) || !WritesOnItsOwn(data)) return false;
    double within = 0;
    data.loop = LoopAt(data, time, within);
    data.elapsed = elapsed;
    data.position = time;
    data.write(data.place, ValueAt(data, SampleAt(data, within)));
    return true;
}

bool TweenState::Arrives(const Timing& data, double time) {
    const bool endless = data.loops == Tween::kEndless && data.duration > 0;
    return data.completed || (!endless && time + kRoundingSlack >= data.duration * std::max(data.loops, 1));
}

int64_t TweenState::LoopAt(const Timing& data, double time, double& within) {
    // Mostly the loop of the last step, found without the division that the step would otherwise wait for. Where the
    // time lies this far inside that loop, so does the quotient: the start times 1 + 2^-50, however rounded, is above
    // the loop's exact start, and the end times 1 - 2^-50 is below its exact end by more than the quotient's rounding
    // there. That holds for loops below 2^52, which doubles count exactly, and for bounds that neither underflow nor
    // overflow: a duration is at least a float's least, and a time is a sum of frames.
    constexpr double kInside = 0x1p-50;
    const double duration = data.duration;
    int64_t loop = data.loop;
    double start = double(loop) * duration;
    const bool inside = loop < (int64_t(1) << 52) && time >= start * (1 + kInside) &&
                        time < (double(loop) + 1) * duration * (1 - kInside);
    if (!inside) {
        loop = int64_t(time / duration);
        start = double(loop) * duration;
    }
    within = time - start;
    if (data.loopType == LoopType::Yoyo && loop % 2 == 1) within = duration - within;
    return loop;
}

void TweenState::Apply(Timing& data, const StepPlan& plan) {
    data.elapsed = plan.elapsed;
    if (plan.poses) {
        _posedAt = plan.posedAt;
        _stepsLag = plan.stepsLag;
    }
    if (plan.seeks) {
        data.position = plan.position;
        data.loop = plan.loop;
    }
}

[[gnu::hot]] std::optional<double> TweenState::Posed(double time) {
    const Pose pose = PoseAt(Data(), time);
    if (pose.poses) {
        _posedAt = pose.posedAt;
        _stepsLag = pose.stepsLag;
    }
    return pose.time;
}

TweenState::Pose TweenState::PoseAt(const Timing& data, double time) const {
    const bool endless = data.loops == Tween::kEndless && data.duration > 0;
    if (data.steps <= 0 || (!endless && time + kRoundingSlack >= data.duration * std::max(data.loops, 1))) {
        return {time};
    }
    const double steps = data.steps;
    const int64_t pose = Time::PoseCount(data.steps);
    if (data.position < 0) {
        // Its own poses count from the first that the shared clock has due after its start, so that they fall in the
        // clock's frames and still show whole steps of its time: a tap at 0.4 s shows pressed.
        const double start = Time::Unscaled() - time;
        return {0.0, true, pose, std::ceil(start * steps) / steps - start};
    }
    if (pose == _posedAt) return {std::nullopt};
    return {std::max(0.0, std::floor((time - _stepsLag) * steps + kPoseSlack) / steps), true, pose, _stepsLag};
}

[[gnu::hot]] void TweenState::Seek(double time) {
    const Timing& data = Data();
    const bool endless = data.loops == Tween::kEndless && !data.nested && data.duration > 0;
    const bool atEnd = !endless && time + kRoundingSlack >= TotalDuration();
    if (atEnd) time = TotalDuration();
    if (time == Data().position) return;
    Data().position = time;

    // Nothing since the caller found the tween alive can have ended it until a callback, a read or a member runs.
    bool mayHaveEnded = false;
    if (!Data().started) {
        Data().started = true;
        Call(onStart);
        if (!IsAlive()) return;
        if (read && !Data().hasFrom) {
            ++outsideCalls;
            const Vec4 from = read();
            SetFrom(from);
            mayHaveEnded = true;
        }
        if (relative && Data().hasFrom) Data().to += Data().from;
    }

    const double duration = Data().duration;
    const int64_t loop = atEnd ? std::max(Data().loops, 1) - 1 : int64_t(time / duration);
    const bool yoyo = Data().loopType == LoopType::Yoyo;
    // A sequence plays out the loop that it leaves, so that none of its callbacks is skipped.
    if (loop > Data().loop && Data().hasMembers) {
        SeekWithinLoop(yoyo && Data().loop % 2 == 1 ? 0 : duration, mayHaveEnded);
        if (!yoyo) SeekMembers(-1);
        mayHaveEnded = true;
    }
    Data().loop = loop;
    const double within = atEnd ? duration : time - double(loop) * duration;
    SeekWithinLoop(yoyo && loop % 2 == 1 ? duration - within : within, mayHaveEnded);

    if (Data().hasUpdate) Call(_onUpdate);
    const bool arrived = atEnd && !Data().completed;
    Data().completed = atEnd;
    if (arrived) Call(onComplete);
}

[[gnu::hot]] void TweenState::SeekWithinLoop(double time, bool mayHaveEnded) {
    if (mayHaveEnded && !IsAlive()) return;
    const Sample sample = SampleAt(Data(), time);
    if (Data().hasMembers) {
        SeekMembers(sample.eased == sample.progress ? time : std::max(0.0, sample.eased * Data().duration));
    }
    const Timing& data = Data();
    if (!data.write) return;
    data.write(data.place, ValueAt(data, sample));
}

TweenState::Sample TweenState::SampleAt(const Timing& data, double time) const {
    const float progress = data.duration > 0 ? float(time / data.duration) : 1;
    float eased = progress;
    if (progress > 0 && progress < 1) {
        eased = data.hasCurve ? _easeCurve.Evaluate(progress) : Evaluate(data.ease, progress, data.overshoot);
    } else if (data.hasCurve) {
        eased = _easeCurve.Evaluate(progress);
    }
    return {progress, eased};
}

Vec4 TweenState::ValueAt(const Timing& data, const Sample& sample) const {
    // LerpUnclamped, written out: a pass over many tweens would otherwise make a call for each.
    const Vec4 straight = sample.eased == 1 ? data.to : data.from + (data.to - data.from) * sample.eased;
    return data.hasDetour && sample.progress < 1 ? straight + _detour(sample.eased) : straight;
}

void TweenState::SeekMembers(double time) {
    // Going back, later members are undone first, so that the earliest has the last word.
    const bool backwards = time < std::exchange(_membersTime, time);
    for (size_t i = 0; i < _members.size() && IsAlive(); ++i) {
        const Member member = _members[backwards ? _members.size() - 1 - i : i];
        if (!member.tween || !member.tween->IsAlive()) continue;
        if (time + kRoundingSlack >= member.start) {
            member.tween->Seek(std::max(0.0, time - member.start));
        } else {
            member.tween->Rewind();
        }
    }
}

void TweenState::Rewind() {
    if (Data().position < 0) return;
    if (Data().hasMembers) SeekMembers(-1);
    // A sequence, or a callback in one, has no value of its own to put back.
    if (Data().hasFrom) Write(Data().from);
    Data().position = -1;
    Data().loop = 0;
    Data().completed = false;
}

void TweenState::Call(const Tween::Callback& callback) const {
    if (!callback || !IsAlive()) return;
    ++outsideCalls;
    callback();
}

}  // namespace Engine
