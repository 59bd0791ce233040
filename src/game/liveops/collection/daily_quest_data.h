// The saved state of daily quests. No feature uses it yet.
#pragma once

#include <vector>

#include "game/config/ids.h"

namespace Game {

struct TaskData {
    int id = 0;
    IDs::TaskType taskType{};
    int targetId = 0;
    int targetNumber = 0;
    int point = 0;
    int progress = 0;

    bool IsCompleted() const { return progress >= targetNumber; }
};
BOOST_DESCRIBE_STRUCT(TaskData, (), (id, taskType, targetId, targetNumber, point, progress))

struct DailyQuestData {
    std::vector<TaskData> tasks;
    std::vector<int> claimedRewards;
    std::vector<int> finishedTasks;
};
BOOST_DESCRIBE_STRUCT(DailyQuestData, (), (tasks, claimedRewards, finishedTasks))

}  // namespace Game
