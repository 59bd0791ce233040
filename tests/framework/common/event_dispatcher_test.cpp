/*
 * Covers how events reach listeners, at once through Raise or after a quiet period through
 * RaiseDeBounce. Listeners are looked up by the event's actual type and can be tied to an owning
 * object. The tests share one static dispatcher, so delivery is checked through what the listeners
 * record.
 */
#include "framework/common/events/event_dispatcher.h"

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "support/frames.h"

namespace Quendel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Scored {
    int points = 0;
};

struct Request : BaseEvent {};
struct Question : Request {
    int answer = 0;
};

struct Tally : Engine::Object {
    Tally() { EventDispatcher::AddListener(this, &Tally::OnScored); }
    void OnScored(const Scored& event) { heard.push_back(event.points); }
    std::vector<int> heard;
};

TEST(EventDispatcher, ListenerIsKnownByObjectAndMemberFunction) {
    Tally tally;
    // The constructor has already added this same pair. Adding it again must change nothing, so
    // the first event is heard once.
    EventDispatcher::AddListener(&tally, &Tally::OnScored);
    EXPECT_EQ(EventDispatcher::DelegateLookupCount(), 1);

    const Scored first{1};
    EventDispatcher::Raise(first);
    EventDispatcher::RemoveListener(&tally, &Tally::OnScored);
    EventDispatcher::Raise(Scored{2});
    EXPECT_THAT(tally.heard, ElementsAre(1));
    EXPECT_EQ(EventDispatcher::DelegateLookupCount(), 0);
}

TEST(EventDispatcher, ListenerDestroyedDuringARaiseIsSkipped) {
    auto owner = std::make_unique<Engine::Object>();
    EventDispatcher::AddListener<Scored>([&](const auto&) { owner.reset(); });
    // The listener before this one destroys the owner in the middle of the raise, so this one must
    // not be called.
    EventDispatcher::AddListener<Scored>(owner.get(), [](const auto&) { ADD_FAILURE(); });
    EventDispatcher::Raise(Scored{});
}

TEST(EventDispatcher, DeliversByActualTypeAndCarriesResultsBack) {
    EventDispatcher::AddListener<Question>([](Question& question) { ++question.answer; });
    const auto question = std::make_shared<Question>();
    const std::shared_ptr<Request> request = question;
    // The static type is Request, but the listener for Question must be found. It takes a mutable
    // reference and so writes into the caller's object.
    EventDispatcher::Raise(*request);
    // The delayed event is shared and not copied, which brings the same answer to 2.
    EventDispatcher::RaiseDeBounce(request, 0);
    Testing::RunFrames(2);
    EXPECT_EQ(question->answer, 2);
}

TEST(EventDispatcher, DebounceDeliversTheLastEventOnScaledTime) {
    Tally tally;
    for (const int points : {1, 2, 3}) {
        // Each call replaces the waiting event and starts the 0.5 s again. The last is raised at
        // 0.2 s and is due at 0.7 s.
        EventDispatcher::RaiseDeBounce(Scored{points}, 0.5f);
        Testing::RunSeconds(0.1);
    }
    // Another event type has its own wait and must not displace the pending Scored.
    EventDispatcher::RaiseDeBounce(Question{}, 0.5f);
    Testing::RunSeconds(0.3);
    Engine::Time::SetScale(0);
    Testing::RunSeconds(2);
    EXPECT_THAT(tally.heard, IsEmpty());

    Engine::Time::SetScale(1);
    // Scaled time stood at 0.6 s during the pause. This takes it to 0.8 s, past the due time.
    Testing::RunSeconds(0.2);
    EXPECT_THAT(tally.heard, ElementsAre(3));
}

}  // namespace
}  // namespace Quendel
