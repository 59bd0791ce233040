// Counts down in a label, in real time, and turns to a warning colour when little is left.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/task/task.h"
#include "engine/ui/label.h"
#include "game/common/utilities/time_utility.h"

namespace Game {

struct TimeRemainLook {
    bool changeColorOnTimeAlmostRunOut = true;
    // Takes the two colours below in place of the defaults; an empty one stands for red or green.
    bool useCustomColor = false;
    std::string warningColorHex;
    std::string normalColorHex;
    std::string textTitleColor;
    // {0} is the time and {1} the title colour.
    std::optional<std::string> formatKeyString;
};

class TimeRemainElement final : public Engine::Component {
public:
    using Callback = std::function<void()>;

    static constexpr char DEFAULT_NORMAL_COLOR_HEX[] = "#ffffff";
    static constexpr char DEFAULT_WARNING_COLOR_HEX[] = "#FF361C";
    static constexpr int WARNING_HOURS = 24;

    // The label may be absent.
    explicit TimeRemainElement(Engine::Ref<Engine::Label> timeRemainText = {}, TimeRemainLook look = {})
        : _timeRemainText(timeRemainText), _look(std::move(look)) {}

    bool HasInitialized() const { return _hasInitialized; }
    // Call it before SetTimeRemain.
    void Initialize();
    // Ends the countdown without calling its callback.
    void Dispose();

    // The end is in TimeManager's seconds, or a duration. A countdown that is running goes on too, so Dispose first.
    void SetTimeRemain(int64_t endTimeInSeconds, TimeFormatType formatType, bool relativeToNow,
                       Callback onFinishTimeRemain = {});
    // Shows a count of seconds that something else keeps, such as the wait for the next life, on the frame it changes,
    // so that every view of the same count reads the same. It runs until Dispose; call Initialize first.
    void FollowTimeRemain(std::function<int64_t()> secondsLeft, TimeFormatType formatType);
    std::string GetTextRemain(int64_t timeRemain, TimeFormatType formatType) const;

private:
    void OnDestroy() override { Dispose(); }
    Engine::Task<> StartCountdown(int64_t end, TimeFormatType formatType, Callback onFinish);
    Engine::Task<> FinishAfter(float seconds, Callback onFinish);
    Engine::Task<> Follow(std::function<int64_t()> secondsLeft, TimeFormatType formatType);
    void Show(int64_t timeRemain, TimeFormatType formatType);
    std::string ColorFor(bool warning) const;

    Engine::Ref<Engine::Label> _timeRemainText;
    TimeRemainLook _look;
    Engine::CancelSource _timeRemainCancellationTokenSource;
    bool _hasInitialized = false;
};

}  // namespace Game
