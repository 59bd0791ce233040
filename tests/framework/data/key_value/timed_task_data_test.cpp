/*
 * Follows one countdown task through frames, app restarts and device restarts. Start, Stop and
 * AddSeconds change the task, frames run it down, and a finish calls the callback with the
 * overshoot, which the fixture collects in finishes. Launch drops what is in memory, reads the
 * task from collection "c" and lets it work out the time left. Time while closed can be told by
 * the seconds since boot or by the UTC time, and some tests move them apart to see which one
 * counts.
 */
#include "framework/data/key_value/timed_task_data.h"

#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "framework/data/key_value/key_value_db.h"
#include "support/frames.h"
#include "support/key_value_device.h"

namespace Quendel::Data::KeyValue {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using Testing::RunSeconds;

class Countdowns : public Testing::KeyValueDevice {
protected:
    // High enough that a later 5 reads as a device that has started anew.
    Countdowns() { clock->SetSecondsSinceBoot(1000); }

    // A task as a run finds it on the device, loaded and past its PostLoad.
    std::shared_ptr<TimedTaskData> Launch() {
        Restart();
        const auto collection = KeyValueDB::CreateCollection("c");
        auto task = std::make_shared<TimedTaskData>(1);
        // Has to be in place before PostLoad, since a task that ran out while closed finishes
        // there.
        task->SetOnFinished([this](float overshoot) { finishes.push_back(overshoot); });
        task->Load("", "c");
        task->PostLoad();
        return task;
    }
    static void Save(TimedTaskData& task) {
        // Stage fills the collection and Save writes it; without both, the next Launch would not
        // find the change.
        task.Stage();
        task.KeyValueCollection()->Save(false);
    }
    std::vector<std::string> Children() const {
        std::vector<std::string> values;
        for (const auto& pair : KeyValueDB::GetCollectionKeys("c")) {
            values.push_back(pair.v);
        }
        return values;
    }

    std::shared_ptr<Engine::VirtualClock> clock = Engine::Clock::InstallVirtual({2026, 3, 7, 12});
    std::vector<float> finishes;
};

TEST_F(Countdowns, ATaskGoesOnAfterARestartWithTheTimeLeft) {
    auto task = Launch();
    task->Start(0);
    task->Start(-5);
    EXPECT_FALSE(task->IsRunning());
    task->Start(100);
    EXPECT_TRUE(task->IsRunning());
    Save(*task);

    clock->AdvanceSeconds(30);
    task = Launch();
    EXPECT_THAT(task->RemainSeconds(), FloatNear(70, 0.01));
    RunSeconds(69.9);
    EXPECT_TRUE(finishes.empty());
    RunSeconds(0.2);
    // The frames run to 70.1, yet the overshoot is near 0: it is taken at the frame that passes
    // 70.
    EXPECT_THAT(finishes, ElementsAre(FloatNear(0, 0.02)));
    EXPECT_FALSE(task->IsRunning());
}

TEST_F(Countdowns, ATaskThatRanOutWhileClosedFinishesAtLoad) {
    auto task = Launch();
    task->Start(100);
    Save(*task);

    clock->AdvanceSeconds(130);
    task = Launch();
    // 130 seconds gone of 100 leave -30, so the overshoot is handed over as a negative remainder.
    EXPECT_THAT(finishes, ElementsAre(-30));
    Save(*task);
    EXPECT_THAT(Children(), ElementsAre("0", "0", "0"));
}

TEST_F(Countdowns, AfterADeviceRestartTheWallClockCounts) {
    auto task = Launch();
    task->Start(100);
    Save(*task);

    // Less than the 1000 at the save, so the boot count cannot give the time between. The wall
    // clock gives 40 and leaves 60.
    clock->SetSecondsSinceBoot(5);
    clock->SetUtcNow(clock->UtcNow().AddSeconds(40));
    task = Launch();
    EXPECT_THAT(task->RemainSeconds(), FloatNear(60, 0.01));
}

TEST_F(Countdowns, AClockSetBackAcrossADeviceRestartAddsNoTime) {
    auto task = Launch();
    task->Start(100);
    Save(*task);

    clock->SetSecondsSinceBoot(5);
    // The wall clock now gives minus one day, which counts as no time gone: 100 seconds are left,
    // not a day more.
    clock->SetUtcNow(clock->UtcNow().AddDays(-1));
    task = Launch();
    EXPECT_THAT(task->RemainSeconds(), FloatNear(100, 0.01));
    RunSeconds(100.1);
    EXPECT_EQ(finishes.size(), 1u);
}

TEST_F(Countdowns, ATaskGivenMoreTimeAndSavedALeafAFrameGoesOnWithWhatItHadLeft) {
    auto task = Launch();
    task->Start(100);
    RunSeconds(50);
    // Keeps the clock in step with the frames just run. The time left is then 100 - 50 + 10 = 60.
    clock->AdvanceSeconds(50);
    task->AddSeconds(10);
    bool saved = false;
    task->SaveAsync([&] { saved = true; });
    ASSERT_TRUE(Testing::RunUntil([&] { return saved; }));

    task = Launch();
    EXPECT_THAT(task->RemainSeconds(), FloatNear(60, 0.2));
}

TEST_F(Countdowns, ACallbackThatStartsAgainIsNotCutShort) {
    auto task = Launch();
    task->SetOnFinished([&](float overshoot) {
        finishes.push_back(overshoot);
        // Only the first finish starts the task again. The finishes fall at 5 and 15 seconds, and
        // the checks at 5.1, 14.9 and 15.2.
        if (finishes.size() == 1) task->Start(10);
    });
    task->Start(5);
    RunSeconds(5.1);
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_TRUE(task->IsRunning());
    RunSeconds(9.8);
    EXPECT_EQ(finishes.size(), 1u);
    RunSeconds(0.3);
    EXPECT_EQ(finishes.size(), 2u);
    EXPECT_FALSE(task->IsRunning());
}

TEST_F(Countdowns, AStopFinishesOnceAtTheNextTickAndAStartAfterItRunsInFull) {
    auto task = Launch();
    task->Start(50);
    RunSeconds(1);
    task->Stop();
    EXPECT_FALSE(task->IsRunning());
    RunSeconds(0.1);
    EXPECT_EQ(finishes.size(), 1u);
    RunSeconds(1);
    EXPECT_EQ(finishes.size(), 1u);

    task->Start(20);
    // No frame runs between these calls, so the second Start does away with the finish the Stop
    // had pending: the count stays at 1 until the 8 seconds are over.
    task->Stop();
    task->Start(8);
    RunSeconds(7.9);
    EXPECT_EQ(finishes.size(), 1u);
    EXPECT_THAT(task->RemainSeconds(), FloatNear(0.1, 0.05));
    RunSeconds(0.2);
    EXPECT_EQ(finishes.size(), 2u);
}

}  // namespace
}  // namespace Quendel::Data::KeyValue
