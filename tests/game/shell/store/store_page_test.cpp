/*
 * Shows the store page panel without launching the game, and checks that each review request is
 * answered exactly once, however it ends. Requests go in through StorePageScreens, while the tests
 * watch and tap the panel that PurchaseSheetRoot holds. A probe beneath counts the back presses
 * that the panel lets through.
 */
#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/scene/input.h"
#include "engine/scene/node.h"
#include "engine/scene/screen.h"
#include "engine/ui/controls/button.h"
#include "game/kit/screen.h"
#include "game/shell/store/purchase_sheet_root.h"
#include "game/shell/store/store_page_panel.h"
#include "game/shell/store/store_page_screens.h"
#include "support/frames.h"
#include "support/pointer.h"
#include "support/screenshot.h"

namespace Game {
namespace {

using Testing::RunFrames;
using Testing::RunUntil;

// Counts the back presses that reach the screens beneath the overlays.
class BackKeyProbe final : public Engine::Component {
public:
    int presses = 0;

private:
    void OnUpdate() override {
        if (Engine::Input::KeyWentDown(Engine::Key::Escape)) ++presses;
    }
};

// Press and release are posted with frames between them, so the press is seen before it is undone
// and the next one starts from a released key.
void PressBack() {
    Engine::Input::PostKey(Engine::Key::Escape, true);
    RunFrames();
    Engine::Input::PostKey(Engine::Key::Escape, false);
    RunFrames();
}

class StorePageTest : public testing::Test {
protected:
    StorePageTest() {
        Engine::Screen::SetWindowSize(Engine::Screen::kReferenceSize);
        Kit::SceneCamera(Kit::Palette::kBlue);
    }
    // A failure in the log fails the test even when its own expectations held.
    void TearDown() override { EXPECT_EQ(Engine::Log::FailureCount(), 0); }

    static StorePagePanel& Panel() { return PurchaseSheetRoot::Instance().StorePage(); }
    // Waits up to 3 seconds for the panel to be shown or hidden as asked and to stop moving. Gives
    // false when the time runs out, so callers can assert on it.
    static bool Settled(bool shown) {
        return RunUntil([shown] { return Panel().Displayed() == shown && !Panel().Transiting(); }, 3);
    }
    // A control that can be tapped now.
    static const Engine::Button* Find(std::string_view name) {
        // An inactive button counts as absent, which is how the tests show that the review has no
        // OkButton and the notice no Star1.
        for (const Engine::Button* button : Panel().GetNode().GetAllInChildren<Engine::Button>()) {
            if (button->GetNode().Name() == name && button->GetNode().IsActiveInHierarchy()) return button;
        }
        return nullptr;
    }

    StorePageScreens screens;
    BackKeyProbe& beneath = Engine::Node::Create("Beneath").Add<BackKeyProbe>();
};

TEST_F(StorePageTest, TheReviewAnswersOnceWhicheverWayThePlayerLeaves) {
    // The four ways run one after another on the same panel, so anything a round leaves behind
    // would upset the next.
    for (const std::string_view way : {"SubmitButton", "LaterButton", "CloseButton", "Escape"}) {
        SCOPED_TRACE(way);
        int answers = 0;
        screens.AskForReview([&] { ++answers; });
        ASSERT_TRUE(Settled(true));
        EXPECT_EQ(Find("OkButton"), nullptr);
        if (way == "SubmitButton") {
            // Not before a star is lit.
            Testing::Tap(*Find("SubmitButton"));
            // Time enough for a wrong close to begin before the panel is checked.
            RunFrames(30);
            EXPECT_TRUE(Panel().Displayed());
            Testing::Tap(*Find("Star4"));
            Testing::RunSeconds(0.3);
            // The fourth star stands for a rating of 4, not for one lit star.
            EXPECT_EQ(Panel().Stars(), 4);
            Testing::OfferScreenshot("store_review");
        }
        // Escape is a key and not a button, so Find would give null for it.
        if (way == "Escape") {
            PressBack();
        } else {
            Testing::Tap(*Find(way));
        }
        ASSERT_TRUE(Settled(false));
        // An answer repeated after the panel has hidden would make the count 2.
        RunFrames(30);
        EXPECT_EQ(answers, 1);
    }
    // The sheet kept the key to itself; with nothing open it goes to the screen beneath.
    EXPECT_EQ(beneath.presses, 0);
    PressBack();
    EXPECT_EQ(beneath.presses, 1);
}

TEST_F(StorePageTest, AnotherRequestAnswersTheOneStillOpen) {
    std::vector<int> answers;
    screens.AskForReview([&] { answers.push_back(1); });
    ASSERT_TRUE(Settled(true));
    screens.AskForReview([&] { answers.push_back(2); });
    // No frame runs between the second request and this check, so the first caller is answered
    // inside that call.
    EXPECT_THAT(answers, testing::ElementsAre(1));
    // A notice replaces an open review just as another review does, so the second caller is
    // answered here.
    screens.ShowStorePage("market://details?id=com.parcelpantry.game");
    EXPECT_THAT(answers, testing::ElementsAre(1, 2));

    // The notice has the link and an OK, and no stars.
    ASSERT_TRUE(Settled(true));
    EXPECT_EQ(Find("Star1"), nullptr);
    Testing::OfferScreenshot("store_page");
    Testing::Tap(*Find("OkButton"));
    EXPECT_TRUE(Settled(false));
}

}  // namespace
}  // namespace Game
