// The product's name and version, and the kind of build that is running.
#pragma once

#include <string>

namespace Engine {

struct AppInfo {
    std::string productName = "Parcel Pantry";
    std::string identifier = "com.parcelpantry.game";
    std::string version = "1.0.0";
    int buildNumber = 1;
    // Turns on the checks and extra log lines that are meant for developers.
    bool isDebugBuild = false;
    // True inside authoring tools, never in the game.
    bool isEditor = false;

    static const AppInfo& Current();
    static void Install(AppInfo info);
};

}  // namespace Engine
