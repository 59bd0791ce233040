// Starts the whole game as a host does, on a virtual clock, preferences in memory and the local services.
#pragma once

#include <functional>
#include <string>

#include "support/saved_game.h"

namespace Testing {

// Adjust the clock, the device, the services or the preferences first; then call Boot or BootIntoLevel, once.
class WholeGame : public SavedGame {
protected:
    // Through the splash, until the curtain has opened: on the first level, or from level 2 on, at home. `prepare` may
    // change the player's data just after it has loaded.
    void Boot(int level = 1, const std::function<void()>& prepare = {});
    // The same, but straight into that level.
    void BootIntoLevel(int level, const std::function<void()>& prepare = {});

    // The first part of both: only until the data has loaded, with the splash still showing.
    void LaunchAt(int level, const std::function<void()>& prepare = {});

    // Runs frames, and the wall clock with them. False when the condition has not come true within `seconds`.
    bool PlayUntil(const std::function<bool()>& condition, double seconds = 30);
    // Until the curtain has shown, if it is not showing yet, and opened again. Throws when it does not.
    void PlayThroughCurtain();

    static bool IsCurtainShown();
    static std::string SceneName();
    // That parameter of every such event that analytics has been sent.
    static std::vector<std::string> Sent(std::string_view event, std::string_view parameter);
};

}  // namespace Testing
