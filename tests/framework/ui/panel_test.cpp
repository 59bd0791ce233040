/*
 * Runs panels through a root's stack and queue and checks which are open once their transitions
 * end. The probe panels count their hooks and mostly take five frames to show or hide, so a test
 * can act in the middle of a transition or let it finish with Settle. Calls made one after another
 * without running frames all fall into the same moment. The last test mixes random operations and
 * checks the rules that must hold at rest.
 */
#include <random>

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/task/wait.h"
#include "framework/common/debug.h"
#include "support/log_capture.h"
#include "support/panel_screen.h"

namespace Quendel {
namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

// Takes five frames each way, and counts its hooks.
template <class Self>
struct Probe : PanelController {
    // Probe is a template on the panel type, so P, Q and the others each have a count of their
    // own.
    static inline int built = 0;

    static Self& Build(Node& root) {
        ++built;
        auto& panel = root.Add<Self>();
        panel.enableFXTransition = true;
        return panel;
    }

    void Init() override { ++inits; }
    void OnReshow() override { ++reshows; }
    Task<> IE_ShowFX() override { co_await Frames(5); }
    Task<> IE_HideFX() override { co_await Frames(5); }

    int inits = 0;
    int reshows = 0;
};
struct P : Probe<P> {};
struct Q : Probe<Q> {};
struct R : Probe<R> {};
// Shown and hidden in a frame.
struct Quick : Probe<Quick> {
    Task<> IE_ShowFX() override { co_return; }
    Task<> IE_HideFX() override { co_return; }
};
struct Once : Probe<Once> {
    Once() { useOnce = true; }
};
struct Faulty : Probe<Faulty> {
    void BeforeShowing() override { throw std::runtime_error("no data"); }
};

class PanelTest : public testing::Test {
protected:
    static void Settle() { RunSeconds(1); }
    static auto Open() { return PanelRoot::OpenPanelNames(); }
    Node& Dimmer() const { return root.m_dimmerOverlay->GetNode(); }

    PanelScreen& root = PanelScreen::Create();
    PanelTemplate<P> p;
    PanelTemplate<Q> q;
    PanelTemplate<R> r;
};

TEST_F(PanelTest, ATemplateIsBuiltWhenNeededAndMakesOneInstanceUnlessItIsOnceUsed) {
    // The count is static and outlives a test, so only its change from here on means anything.
    const int built = P::built;
    root.RegisterPanel(p);
    EXPECT_EQ(P::built, built) << "registering builds nothing";
    const Ref<P> first = PanelRoot::PushInternalPanel<PanelScreen, P>();
    Settle();
    first->Back();
    Settle();
    EXPECT_EQ(&root.Open<P>(), first.Get());
    EXPECT_EQ(first->inits, 1);

    const Ref<Once> copy = root.Open<Once>();
    EXPECT_EQ(root.GetCachedPanel(Ref(Prototype<Once>())), copy);
    copy->Back();
    Settle();
    // The reference turns false once its panel is destroyed, which shows that the copy was not
    // kept for the next opening.
    EXPECT_FALSE(copy);
    EXPECT_TRUE(root.Open<Once>().Displayed());
}

TEST_F(PanelTest, AReplacementWaitsIfAskedKeepsTheOldTopIfAskedAndCoversALockedOne) {
    P& below = root.Open<P>();
    // With these arguments Q does not show at once, and P stays in the stack below it, hidden, to
    // be shown again when Q is popped.
    const Ref<Q> above = root.PushPanel(q.Get(), true, true, false);
    EXPECT_FALSE(above->Displayed());
    EXPECT_EQ(above->ParentPanel(), &root) << "it belongs to the stack while it waits";
    Settle();
    EXPECT_THAT(Open(), ElementsAre("Q"));
    EXPECT_EQ(below.Index(), 1);
    EXPECT_EQ(above->DisplayOrder(), 2);

    root.PopPanel();
    Settle();
    EXPECT_THAT(Open(), ElementsAre("P"));
    EXPECT_EQ(below.reshows, 1);

    below.Lock(true);
    // The same replacement without keeping the old top would drop P, but P is locked and stays
    // open under Q.
    root.PushPanel(q.Get(), false);
    Settle();
    EXPECT_THAT(Open(), ElementsAre("P", "Q"));
}

// Its hide is the panel's on screen to report: a queued panel waits for that one, not for an entry popped unseen.
TEST_F(PanelTest, PoppingAnEntryThatIsNotOnScreenReportsNoHide) {
    P& below = root.Open<P>();
    root.PushPanel(q.Get(), true, true, false);
    Settle();
    ASSERT_FALSE(below.Displayed());
    const Ref<PanelController> queued = root.CreatePanel(r.Get());
    root.AddPanelToQueue(queued.Get());

    // By now Q is on screen and P lies hidden below it. The first pop starts Q's hide of five
    // frames; the second takes P, which has nothing to hide. The stack is empty at once, yet R
    // must wait and the dimmer must stay until Q has gone.
    root.PopPanel(false);
    root.PopPanel(false);
    EXPECT_EQ(root.StackCount(), 0);
    EXPECT_FALSE(queued->Displayed());
    EXPECT_TRUE(Dimmer().IsActive());
    Settle();
    EXPECT_THAT(Open(), ElementsAre("R"));
}

TEST_F(PanelTest, ClearingLeavesLockedPanelsInOrder) {
    root.Open<P>().Lock(true);
    root.Open<Q>();
    root.Open<R>().Lock(true);
    root.PopAllPanels();
    // R is locked and on top, so going back must leave it as well.
    root.BackOnTopPanel();
    Settle();
    EXPECT_THAT(Open(), ElementsAre("P", "R"));
    EXPECT_EQ(root.StackCount(), 2);
}

TEST_F(PanelTest, BackClosesAChildFirstAndTheDimmerLiesBelowTheHighestPanel) {
    P& parent = root.Open<P>();
    const Ref<Q> child = parent.PushPanelToTop(q.Get(), false);
    Settle();
    EXPECT_EQ(Dimmer().Parent(), &parent.GetNode());
    // One sibling index lower puts the dimmer directly behind the child, and so in front of
    // whatever else the parent holds before it.
    EXPECT_EQ(Dimmer().SiblingIndex(), child->GetNode().SiblingIndex() - 1);

    parent.Back();
    Settle();
    EXPECT_THAT(Open(), ElementsAre("P"));
    EXPECT_EQ(Dimmer().Parent(), &root.GetNode());
    parent.Back();
    Settle();
    EXPECT_FALSE(Dimmer().IsActive());
}

TEST_F(PanelTest, AQueuedPanelShowsOnceWhenTheRootIsIdleAndNotBlocked) {
    root.Open<P>();
    const Ref<Q> queued = PanelRoot::PushOuterPanel<PanelScreen>(q.Get(), PushMode::Queued);
    // Queues the same template a second time. A single pop at the end must leave the root idle
    // with the queue counted, which it would not be if Q had been entered twice.
    root.AddPanelToQueue(q.Get());
    root.m_blockQueue = true;
    root.PopPanel();
    Settle();
    // With false the waiting queue is left out of the answer, with true it counts.
    EXPECT_FALSE(root.IsBusy(false));
    EXPECT_TRUE(root.IsBusy(true));

    root.m_blockQueue = false;
    root.Open<P>().Back();
    EXPECT_FALSE(queued->Displayed());
    Settle();
    EXPECT_THAT(Open(), ElementsAre("Q"));
    root.PopPanel();
    Settle();
    EXPECT_FALSE(root.IsBusy(true));
}

TEST_F(PanelTest, EventsReachOnlyAnEnabledRootThatKnowsTheType) {
    Debug::SetEnabled(true);
    LogCapture log;
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument in two.
    EXPECT_FALSE((PanelRoot::PushInternalPanel<PanelScreen, Q>()));
    EXPECT_EQ(log.Count("Property or field of type " + FullTypeName<Q>() + " not found in PanelScreen."), 1);

    P& open = root.Open<P>();
    EXPECT_EQ((PanelRoot::RequestPanel<PanelScreen, P>()).Get(), &open);
    root.SetEnabled(false);
    EXPECT_FALSE(PanelRoot::PushOuterPanel<PanelScreen>(q.Get()));
}

TEST_F(PanelTest, APanelCaughtInMidTransitionTurnsRound) {
    P& panel = root.Open<P>();
    root.PopAllPanels();
    // No frame has run since the pop, so P is still in transition when it is pushed again, and it
    // has to end up shown.
    root.PushPanelToTop(&panel);
    Settle();
    EXPECT_TRUE(panel.IsActiveAndEnabled());

    const Ref<Q> showing = root.PushPanelToTop(q.Get(), false);
    root.PopAllPanels();
    Settle();
    EXPECT_FALSE(showing->IsActiveAndEnabled());
}

// Only a panel that would be stranded turns round; the stack's other requests of a panel in transition are ignored.
TEST_F(PanelTest, PushingTheTopAgainOrReplacingAboveAPanelInTransitionLeavesItInIt) {
    P& top = root.Open<P>();
    // Hides P directly rather than through the root, so it stays in the stack. Pushing it again
    // while it hides changes nothing: it ends hidden, with the stack count still 1.
    top.Hide();
    root.PushPanelToTop(&top);
    Settle();
    EXPECT_FALSE(top.Displayed());
    EXPECT_EQ(root.StackCount(), 1);
    root.PopPanel();

    const Ref<Q> below = root.PushPanelToTop(q.Get(), false);
    RunFrames(1);
    // Quick covers Q when Q has had one of its five frames. Replacing Quick with R then happens
    // above a panel in transition, and Q must finish showing undisturbed.
    root.Open<Quick>();
    ASSERT_TRUE(below->Transiting());
    root.PushPanel(r.Get(), false);
    Settle();
    EXPECT_THAT(Open(), ElementsAre("Q", "R"));
}

TEST_F(PanelTest, AFailingHookLeavesAPanelThatCanBeClosed) {
    root.Open<Faulty>().Back();
    Settle();
    EXPECT_EQ(Log::FailureCount(), 1);
    EXPECT_FALSE(root.IsBusy());
}

TEST_F(PanelTest, AnyRunOfOperationsEndsWithTheDimmerBelowAVisibleTopAndNoStrayPanel) {
    const std::vector<Ref<PanelController>> panels{root.CreatePanel(p.Get()), root.CreatePanel(q.Get()),
                                                   root.CreatePanel(r.Get())};
    // The fixed seed gives the same operations on every run, so a round number in a failure can be
    // reached again.
    std::mt19937 chance(7);
    for (int round = 0; round < 400; ++round) {
        for (int step = 0; step < 6; ++step) {
            Ref<PanelController> panel = panels[chance() % panels.size()];
            const bool flag = chance() % 2 == 0;
            // Values 7 and 8 both fall to the default, so a plain pop comes up twice as often as
            // any other case.
            switch (chance() % 9) {
                case 0: root.PushPanelToTop(panel.Get()); break;
                case 1: root.PushPanel(panel, flag, true, chance() % 2 == 0); break;
                case 2: root.AddPanelToQueue(panel); break;
                case 3: root.PopAllPanels(); break;
                case 4: root.PopTillOneLeft(); break;
                case 5: flag ? root.PopTillPanel(panel) : root.PopTillNoPanel(panel); break;
                case 6: root.PopAllThenPush(panel); break;
                default: root.PopPanel(flag);
            }
            // Waits 0 to 4 frames, fewer than the five of a transition, so the next operation
            // often meets a panel halfway.
            RunFrames(int(chance() % 5));
        }
        RunFrames(40);
        ASSERT_EQ(Dimmer().IsActive(), root.IsBusy()) << round;
        // The top panel is looked at only when the root is busy, since an idle root need not have
        // one.
        ASSERT_TRUE(!root.IsBusy() || root.TopPanel()->IsActiveAndEnabled()) << round;
        for (const auto& panel : panels) {
            ASSERT_TRUE(root.Contains(panel) || !panel->IsActiveAndEnabled()) << round;
        }
    }
    EXPECT_EQ(Log::FailureCount(), 0);
}

}  // namespace
}  // namespace Quendel
