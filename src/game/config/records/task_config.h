// The definitions of quest tasks. No feature uses them yet.
#pragma once

#include <string>

#include "game/config/records/reward_config.h"

namespace Game {

// Holds what a task asks for and the text that describes it. Two types build on the records by
// inheritance: a task that also carries points, and a set of rewards with the points it requires.
struct TaskConfig {
    int32_t id = 0;
    std::string desc;
    std::string descLocalizedIdString;
    IDs::TaskType taskType{};
    int32_t targetId = 0;
    int32_t targetNumber = 0;
    int32_t targetNumberCap = 0;

    int32_t LocalizedDescriptionId() const { return _localizedDescriptionId; }
    void SetLocalizedDescriptionId(int32_t textId) { _localizedDescriptionId = textId; }

private:
    // Stays -1 until SetLocalizedDescriptionId is called. It is not among the described members,
    // so code that walks those does not see it.
    int32_t _localizedDescriptionId = -1;
};
BOOST_DESCRIBE_STRUCT(TaskConfig, (),
                      (id, desc, descLocalizedIdString, taskType, targetId, targetNumber, targetNumberCap))

struct PointBasedTaskConfig : TaskConfig {
    int32_t point = 0;
};
BOOST_DESCRIBE_STRUCT(PointBasedTaskConfig, (TaskConfig), (point))

struct PointBasedTaskRewardConfig : RewardsConfig {
    int32_t pointRequired = 0;
};
BOOST_DESCRIBE_STRUCT(PointBasedTaskRewardConfig, (RewardsConfig), (pointRequired))

}  // namespace Game
