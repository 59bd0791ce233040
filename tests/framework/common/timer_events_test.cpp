#include <thread>

#include <gmock/gmock.h>

#include "framework/common/events/event_dispatcher.h"
#include "framework/common/start_up.h"
#include "framework/common/timers/timed_action.h"
#include "framework/common/timers/timer_events_global.h"
#include "framework/common/timers/timer_events_in_scene.h"
#include "support/frames.h"

namespace Quendel {
namespace {

using Testing::RunFrames;
using Testing::RunSeconds;

class Timers : public testing::Test {
protected:
    std::shared_ptr<CountdownEvent> Countdown(int id, float seconds, char mark) {
        auto countdown = std::make_shared<CountdownEvent>(id);
        countdown->waitTime = seconds;
        countdown->onTimeOut = [this, mark](float) { fired += mark; };
        return host.WaitForSeconds(countdown);
    }

    TimerEvents& host = TimerEventsInScene::Instance();
    std::string fired;
};

TEST_F(Timers, FireLastToFirstAndAnIdReplacesInPlace) {
    Countdown(7, 0, 'x');
    host.WaitForSeconds(Countdown(0, 0, 'a'));
    Countdown(7, 0, 'b');
    Countdown(0, 100, 'c')->Stop();
    Countdown(0, 0, 'y')->breakCondition = [] { return true; };
    RunFrames(2);
    EXPECT_EQ(fired, "cab");
    EXPECT_FALSE(host.IsEnabled());

    Countdown(0, 0.95f, 'r')->autoRestart = true;
    RunSeconds(3);
    EXPECT_EQ(fired, "cabrrr");
}

TEST_F(Timers, CallbackMayRemoveOthersAndRegisterUnderItsOwnId) {
    Countdown(1, 0, 'a');
    Countdown(2, 0, 'x');
    Countdown(3, 0, 'x')->onTimeOut = [this](float) {
        host.RemoveCountdownEvent(2);
        Countdown(3, 0, 'b');
    };
    RunFrames();
    EXPECT_EQ(fired, "a");
    RunFrames();
    EXPECT_EQ(fired, "ab");

    Countdown(0, 0, 'x');
    host.WaitForSeconds(0, [this] { host.Clear(); });
    RunFrames(2);
    EXPECT_EQ(fired, "ab");
}

TEST_F(Timers, CallbackThatThrowsStaysRegistered) {
    host.WaitForSeconds(0, [this] {
        if ((fired += 'a').size() < 2) throw std::runtime_error("once");
    });
    RunFrames(4);
    EXPECT_EQ(fired, "aa");
}

TEST_F(Timers, PauseCountsOnceAndOnlyForUnscaledCountdownsThatWerePending) {
    float overshoot = 0;
    host.WaitForSeconds(10, true, [&](float seconds) { overshoot = seconds; });
    Countdown(0, 10, 's');
    Engine::Runtime::Pause();
    Engine::Runtime::Resume(30);
    Countdown(0, 10, 'u')->unscaledTime = true;
    RunFrames(2);
    EXPECT_NEAR(overshoot, 20, 0.1);
    EXPECT_EQ(fired, "");
}

TEST_F(Timers, ConditionUpdatesUntilItHoldsAndTriggersOnce) {
    const auto condition = host.WaitForCondition([this] { return fired.size() >= 2; }, [this] { fired += 'T'; });
    condition->onUpdate = [this] { fired += 'u'; };
    RunFrames(5);
    EXPECT_EQ(fired, "uuT");
}

TEST_F(Timers, NewerDelayedEventReplacesThePendingOneEvenFromItsListener) {
    struct Ping {
        char mark;
    };
    EventDispatcher::AddListener<Ping>([this](const Ping& ping) {
        fired += ping.mark;
        if (ping.mark == 'b') host.AddDelayableEvent({Ping{'c'}, 0});
    });
    host.AddDelayableEvent({Ping{'a'}, 1});
    RunSeconds(0.5);
    host.AddDelayableEvent({Ping{'b'}, 1});
    RunSeconds(0.9);
    EXPECT_EQ(fired, "");
    RunSeconds(0.3);
    EXPECT_EQ(fired, "bc");
}

TEST(MainThreadQueue, RunsWorkersActionsOnTheMainThreadAndResumesAfterAFailure) {
    StartUp();
    RunFrames(2);
    std::thread::id ranOn;
    std::thread([&] {
        TimerEventsGlobal::Enqueue([] { throw std::runtime_error("broken"); });
        TimerEventsGlobal::Enqueue([&] { ranOn = std::this_thread::get_id(); });
    }).join();
    RunFrames();
    EXPECT_EQ(ranOn, std::thread::id());
    RunFrames();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(TimedAction, FinishesOnceAndNeverForATargetOfZero) {
    int finished = 0;
    TimedAction action;
    action.onFinished = [&] { ++finished; };
    action.Start(0);
    action.Update(1);
    EXPECT_EQ(finished, 0);

    action.Start(2);
    for (int i = 0; i < 3; ++i) {
        action.Update(1.5f);
    }
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(action.RemainTime(), 0);
}

}  // namespace
}  // namespace Quendel
