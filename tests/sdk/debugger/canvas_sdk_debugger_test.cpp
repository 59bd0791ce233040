/*
 * Builds the debugger overlay and reads it back through its categories and options, as a user
 * would see it. The first category holds the close control and a row for each check, and the
 * panels follow. Checks are evaluated when the overlay is built and panels are drawn when it is
 * shown, so the tests hide, show and destroy the overlay to tell the two apart. The last test
 * covers how the instances behind such lists are made.
 */
#include "sdk/debugger/canvas_sdk_debugger.h"

#include <gmock/gmock.h>

#include "engine/debug/debug_console.h"
#include "engine/scene/scene.h"
#include "sdk/core/start_up.h"
#include "sdk/debugger/ad_validators.h"
#include "sdk/debugger/sdk_debugger.h"
#include "support/frames.h"
#include "support/log_capture.h"

namespace Nobrin {
namespace {

using testing::ElementsAre;

class BiddingIds final : public IAdmobBiddingIdsProvider {
public:
    std::vector<std::string> Ids() override { return {}; }
    bool ContainsId(std::string_view) override { return false; }
};

class Counted final : public DebuggerCategoryT<Counted> {
public:
    // The first button has no action, to show that pressing it does no harm.
    std::vector<DebuggerButton> Buttons() const override {
        return {{"Nothing", {}}, {"Tap", [] { ++taps; }}};
    }
    // Returns a higher number on each call, so the value in a panel tells how often it has been
    // drawn.
    std::vector<DebuggerField> Fields() const override { return {{"Draws", std::to_string(++draws)}}; }

    static inline int draws = 0;
    static inline int taps = 0;
};

class Broken final : public DebuggerCategoryT<Broken> {
public:
    std::vector<DebuggerButton> Buttons() const override { return {}; }
    std::vector<DebuggerField> Fields() const override { throw std::runtime_error("no fields"); }
};

// Looks the overlay up again on each call, so it also finds one that was rebuilt. There must be
// one in the scenes.
CanvasSdkDebugger& Shown() {
    return *Engine::Scenes::FindFirst<CanvasSdkDebugger>();
}

std::vector<std::string> Names(const Engine::DebugCategory& category) {
    std::vector<std::string> names;
    for (const auto& option : category.options) {
        names.push_back(option.name);
    }
    return names;
}

TEST(SdkDebugger, ListsEveryCheckOnceWithTheStatusItHadWhenBuilt) {
    StartUp();
    const Testing::LogCapture log;
    // Static because it is registered by reference and has to outlive the registration.
    static BiddingIds ids;
    const auto statuses = [] {
        std::vector<std::string> rows;
        const auto categories = Shown().Categories();
        for (const auto& option : categories.front().options) {
            // The close control shares the category with the checks and is not a status.
            if (option.name == "Close") continue;
            const Engine::Color color = option.readColor();
            // Level and result are separate: a missing optional service is Invalid but yellow, a
            // missing required one is red.
            rows.push_back(option.name + " " + option.read() +
                           (color == ValidatorElement::ValidColor     ? " green"
                            : color == ValidatorElement::WarningColor ? " yellow"
                                                                      : " red"));
        }
        return rows;
    };

    SdkDebugger::Show();
    EXPECT_EQ(Engine::DebugPanels::ShownTitle(), "CanvasSdkDebugger");
    EXPECT_THAT(statuses(),
                ElementsAre("IAdmobBiddingIdsProvider Invalid red", "NobrinSetting Valid green",
                            "IAdService Invalid red", "IRemoveAdsStatus Invalid yellow",
                            "IAdInterstitialLoadPermission Invalid yellow", "IAdRewardedLoadPermission Invalid yellow",
                            "IFirebaseTracking Invalid red", "IRemoteConfig Invalid red"));
    // With no ad service its panel cannot be drawn, and only the other one is shown.
    EXPECT_EQ(log.Count("Failed to create category element for AdService"), 1);
    const auto panels = Shown().Categories();
    // Fatal, because the next line reads the second panel.
    ASSERT_EQ(panels.size(), 2u);
    EXPECT_EQ(panels[1].name, "Ad Max Debugger");

    // Showing again reuses the overlay, whose checks stay as they were.
    IAdmobBiddingIdsProvider::Register(ids);
    CanvasSdkDebugger* overlay = &Shown();
    SdkDebugger::Show();
    EXPECT_EQ(&Shown(), overlay);
    // The ids are registered by now, but the row still tells what was found when the overlay was
    // built.
    EXPECT_EQ(statuses().front(), "IAdmobBiddingIdsProvider Invalid red");

    // Its close control hides it, and a destroyed overlay is built afresh.
    Shown().Categories().front().options.front().Apply();
    EXPECT_EQ(Engine::DebugPanels::ShownTitle(), "");
    // Destroyed at once, so the next Show finds no overlay and runs the checks again, which now
    // find the ids.
    overlay->GetNode().DestroyNow();
    SdkDebugger::Show();
    EXPECT_EQ(statuses().front(), "IAdmobBiddingIdsProvider Valid green");
}

TEST(SdkDebugger, CategoryPanelsRedrawOnlyWhenShownAgainAndAFailingOneIsLeftOut) {
    const Testing::LogCapture log;
    auto& overlay = Engine::Node::Create("Overlay").Add<CanvasSdkDebugger>();
    Counted counted;
    Broken broken;
    overlay.CreateCategoryElement(&broken);
    overlay.CreateCategoryElement(&counted);
    EXPECT_EQ(log.Count("Failed to create category element for Broken: no fields"), 1);

    // The failing panel added nothing, so the last category is the one of Counted.
    const auto panel = overlay.Categories().back();
    EXPECT_EQ(panel.name, "Counted");
    // Fields come before buttons: index 0 is the draw count, and 1 and 2 are the buttons pressed
    // below.
    EXPECT_THAT(Names(panel), ElementsAre("Draws", "Nothing", "Tap"));
    EXPECT_EQ(panel.options[0].read(), "1");
    panel.options[1].Apply();
    panel.options[2].Apply();
    EXPECT_EQ(Counted::taps, 1);

    Testing::RunFrames();
    // Neither a frame nor reading the option draws the panel again.
    EXPECT_EQ(overlay.Categories().back().options[0].read(), "1");
    overlay.Close();
    // Becoming active again after Close is what redraws the panel, so the count goes from 1 to 2.
    overlay.GetNode().SetActive(true);
    EXPECT_EQ(overlay.Categories().back().options[0].read(), "2");
}

// Without a default constructor it cannot be made by the finder, which passes over it without a
// log line.
struct NeedsAnArgument final : IValidator {
    explicit NeedsAnArgument(int) {}
    EValidatorLevel Level() const override { return EValidatorLevel::None; }
    std::string Name() const override { return "needs"; }
    bool IsValid() const override { return false; }
};

// It can be constructed by type, but its constructor fails. That is logged with the exception's
// text, and the result is null as well.
struct Throws final : IValidator {
    Throws() { throw std::runtime_error("refused"); }
    EValidatorLevel Level() const override { return EValidatorLevel::None; }
    std::string Name() const override { return "throws"; }
    bool IsValid() const override { return false; }
};

TEST(InterfaceInheritorFinder, LeavesOutWhatCannotBeMade) {
    const Testing::LogCapture log;
    EXPECT_EQ(InterfaceInheritorFinder::CreateInstance(InheritorType<IValidator>::Of<NeedsAnArgument>()), nullptr);
    EXPECT_EQ(log.Lines().size(), 0u);
    EXPECT_EQ(InterfaceInheritorFinder::CreateInstance(InheritorType<IValidator>::Of<Throws>()), nullptr);
    EXPECT_EQ(log.Count("Could not create instance of Throws: refused"), 1);
    // The same number as the rows of checks in the first test.
    EXPECT_EQ(InterfaceInheritorFinder::CreateInstancesOfAllInheritors<IValidator>().size(), 8u);
    EXPECT_EQ(ValidatorElement::GetColorForLevel(EValidatorLevel::None), ValidatorElement::NoneColor);
}

}  // namespace
}  // namespace Nobrin
