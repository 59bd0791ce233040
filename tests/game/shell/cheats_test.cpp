/*
 * Drives the developers' tools as a person would, with taps on named nodes, key presses and typed
 * passwords, then reads the player's data, the visible texts and the log. It covers how the
 * console and the debug tools are reached, what the level and screenshot keys do, and how console
 * options behave before and after the save has loaded. Options are found by name and given their
 * values as text.
 */
#include <limits>

#include "engine/assets/assets.h"
#include "engine/core/time.h"
#include "engine/debug/debug_console.h"
#include "engine/scene/input.h"
#include "engine/storage/files.h"
#include "engine/ui/visible_texts.h"
#include "shell_fixture.h"
#include "support/log_capture.h"
#include "support/pointer.h"

namespace Game {
namespace {

namespace Console = Engine::DebugConsole;
using Engine::Key;
using Testing::PressKey;

class DevelopersAids : public Testing::ShellFixture {
protected:
    // A failed ASSERT leaves only this helper: the taps that remain are skipped, and the calling
    // test goes on, marked as failed.
    static void Tap(std::string_view name, int times = 1) {
        while (times-- > 0)
            ASSERT_TRUE(Testing::TapNamed(name)) << name;
    }

    // True means that the password was entered and confirmed, not that it was right; false means
    // that the field or the button could not be tapped. On the way it checks that no visible text
    // equals the password.
    static bool TryPassword(std::string_view password) {
        if (!Testing::TapNamed("PasswordField")) return false;
        Testing::Type(password);
        EXPECT_THAT(Engine::VisibleTexts(), testing::Not(testing::Contains(password)));
        return Testing::TapNamed("OkPasswordButton");
    }

    static void Set(std::string_view option, std::string_view value = {}) {
        // This has to be an ASSERT, because the next line uses the pointer.
        ASSERT_NE(Console::FindOption(option), nullptr) << option;
        EXPECT_TRUE(Console::FindOption(option)->Apply(value)) << option;
    }

    // The option must exist, as its pointer is used without a check.
    static std::string Read(std::string_view option) { return Console::FindOption(option)->read(); }
};

TEST_F(DevelopersAids, AnOrdinaryPlayerReachesNone) {
    BootShell();
    PressKey(Key::Up);
    PressKey(Key::Space);
    EXPECT_EQ(Player().CurrentLevel, 1);
    EXPECT_FALSE(Console::IsShown());
    EXPECT_FALSE(Testing::TapNamed("CheatTrigger"));
}

TEST_F(DevelopersAids, OnlyTheExactTapCodeStartsTheConsole) {
    BootShell();
    for (const int firstTaps : {7, 6}) {
        // Run at the top of each round, this also judges the round before: the entry with 7 left
        // taps must not have started the console. The entry with 6 then does, in the order right
        // 1, left 6, right 2, left 5, right 3, so a wrong entry does not spoil the next one.
        EXPECT_FALSE(Console::IsStarted());
        Tap("DebugTriggerRight");
        Tap("DebugTriggerLeft", firstTaps);
        Tap("DebugTriggerRight", 2);
        Tap("DebugTriggerLeft", 5);
        Tap("DebugTriggerRight", 3);
    }
    // Once the console has started, its trigger can no longer be tapped, and Space, which did
    // nothing for an ordinary player, shows it.
    EXPECT_FALSE(Testing::TapNamed("DebugTriggerLeft"));
    PressKey(Key::Space);
    EXPECT_TRUE(Console::IsShown());
}

TEST_F(DevelopersAids, ThePasswordOpensTheToolsAndTheLevelKeys) {
    Engine::Assets::OverrideText("config/DebugSettings", R"({"cheatTouchesCount": 3, "cheatPassword": "Open"})");
    BootShell();
    Tap("CheatTrigger", 3);
    // With a count of 3, three taps are not yet enough the first time; the fourth lets the
    // password be entered.
    EXPECT_FALSE(TryPassword("Open"));
    Tap("CheatTrigger");
    // The entry goes through but opens nothing, as upper and lower case count. Spaces around the
    // password do not, so " Open " is accepted below.
    EXPECT_TRUE(TryPassword("open"));
    EXPECT_FALSE(Engine::DebugTools::IsShown());
    Tap("CheatTrigger", 3);
    EXPECT_TRUE(TryPassword(" Open "));
    EXPECT_TRUE(Engine::DebugTools::IsShown());

    Engine::DebugTools::FindOption("_level")->Apply("9");
    Engine::DebugTools::FindOption("GoToLevel")->Apply();
    PressKey(Key::Escape);
    Play(0.1);
    PressKey(Key::Down);
    // The tools went to level 9, and the Down key takes one off, which gives 8.
    EXPECT_EQ(Player().CurrentLevel, 8);
    Local().SetCurrentLevel(std::numeric_limits<int>::max());
    // At the largest int the Up key must leave the level alone, since adding one would overflow.
    PressKey(Key::Up);
    EXPECT_EQ(Player().CurrentLevel, std::numeric_limits<int>::max());
}

TEST_F(DevelopersAids, LeftShiftAndSSaveAScreenshotInEveryScene) {
    const std::filesystem::path home = Engine::Files::DataFolder();
    // The expected folder is Downloads under HOME, so HOME is pointed at the test's data folder to
    // keep the user's own out of it.
    setenv("HOME", home.c_str(), 1);
    const std::filesystem::path folder = home / "Downloads" / "VarnuScreenshots";
    const Testing::LogCapture log;
    BootShell();
    for (const char* scene : {Game::SceneNames::kHome, Game::SceneNames::kGame}) {
        Engine::Scenes::Load(scene);
        Play(0.1);
        ASSERT_EQ(SceneName(), scene);
        // Shift is posted as held down around the S key and let go afterwards, so that the next
        // round starts with no key down.
        Engine::Input::PostKey(Key::LeftShift, true);
        PressKey(Key::S);
        Engine::Input::PostKey(Key::LeftShift, false);
        // Nothing draws here, so the picture is stood in for.
        const std::filesystem::path path =
            folder / (scene == Game::SceneNames::kHome ? "gameplay_screenshot.png" : "gameplay_screenshot(1).png");
        EXPECT_EQ(log.Count("Screenshot saved to: " + path.string()), 1) << scene;
        // The empty file takes up the name, which is why the second scene has to come out as
        // gameplay_screenshot(1).png.
        Engine::Files::Write(path, "");
    }
}

TEST_F(DevelopersAids, OptionsAreSafeBeforeTheSaveHasLoadedAndWithoutALevel) {
    // Used twice, once right after the launch and once after the curtain, so each option meets
    // both a save that is not loaded and one that is.
    const auto useThemAll = [] {
        for (const char* action :
             {"WinLevel", "LoseLevel", "CheckLevelIDs", "Add500Piggy", "Add500StarChest", "ResetCollection",
              "AddShoppingQuest", "LoseShoppingQuest", "EndWaitTimeShoppingQuest", "LoadInstallationID", "AddOneDay",
              "CheatActiveOffer", "SetOfferAlmostExpired"}) {
            Set(action);
        }
        for (const char* number : {"Level", "GroupID", "Coins", "Live", "InfWand", "P_Hammer", "B_Shuffle"}) {
            Set(number, "3");
        }
        Set("NoAds", "true");
    };
    LaunchShell();
    useThemAll();
    // The 3 set just before has not landed anywhere: without a loaded save the option takes the
    // value and coins still read 0.
    EXPECT_EQ(Read("Coins"), "0");
    PlayThroughCurtain();
    useThemAll();

    EXPECT_EQ(Player().CurrentLevel, 3);
    EXPECT_EQ(Player().CurrentCoins, 3);
    EXPECT_EQ(Player().GetBooster(IDs::Booster::b_Shuffle), 3);
    EXPECT_TRUE(Player().noAds);
    EXPECT_EQ(Engine::Log::FailureCount(), 0);
    Set("TimeScale", "12");
    // The scale is held between 0 and 8, so 12 becomes 8 and -1 becomes 0.
    EXPECT_EQ(Engine::Time::Scale(), 8);
    Set("TimeScale", "-1");
    EXPECT_EQ(Read("TimeScale"), "0");
}

}  // namespace
}  // namespace Game
