/*
 * Raises events on typed buses and checks which bindings hear them when a handler throws, when
 * handlers change the bus during a raise, and when buses are cleared by module. A binding hears
 * events once it has been passed to Listen.
 */
#include <gmock/gmock.h>

#include "sdk/core/event_bus/event_bus_util.h"
#include "support/log_capture.h"

namespace Nobrin {
namespace {

using namespace IEventExtension;
using Binding = EventBinding<PlayerEvent>;

struct Monitor : Engine::Object {
    void OnPlayer(const PlayerEvent& event) { health += event.health; }
    void OnAnything() { ++calls; }

    int health = 0;
    int calls = 0;
};

TEST(EventBus, FailingHandlerIsReportedAndTheRaiseGoesOn) {
    const Testing::LogCapture log;
    Monitor monitor;
    Binding failing([](const PlayerEvent&) { throw std::runtime_error("broken"); });
    // Shares its binding with the throwing handler and must still be called.
    failing.Add(&monitor, &Monitor::OnAnything);
    Binding later(&monitor, &Monitor::OnPlayer);
    Listen(failing);
    Listen(later);
    // Listening twice has no effect: health ends at 3, not 6.
    Listen(later);

    Raise(PlayerEvent{.health = 3});
    EXPECT_EQ(monitor.calls, 1);
    EXPECT_EQ(monitor.health, 3);
    EXPECT_THAT(log.Lines(), testing::ElementsAre(testing::StartsWith("Error in event handler for PlayerEvent: ")));
}

TEST(EventBus, HandlersMayChangeTheBusDuringARaise) {
    std::string calls;
    Binding dropped([&] { calls += 'd'; });
    Binding added([&] { calls += 'a'; });
    auto destroyed = std::make_unique<Binding>([&] { calls += 'x'; });
    Binding first([&] {
        calls += 'f';
        UnListen(dropped);
        Listen(added);
        destroyed.reset();
    });
    for (Binding* binding : {&first, &dropped, destroyed.get()}) {
        Listen(*binding);
    }
    Raise(PlayerEvent{});
    Raise(PlayerEvent{});
    // In the first raise the dropped and the destroyed binding are skipped before their turn, and
    // the added one has to wait. The second raise calls first and then added.
    EXPECT_EQ(calls, "ffa");
}

TEST(EventBus, OnlyTheBusesOfTheGamesModulesAreCleared) {
    PredefinedAssemblyUtil::RegisterModule("game", {TypeEntry::Event<PlayerEvent>()});
    PredefinedAssemblyUtil::RegisterModule("game-editor", {TypeEntry::Event<TestEvent>()});
    // Comes after the modules are registered, as it works from their event types.
    EventBusUtil::Initialize();
    std::string calls;
    Binding cleared([&] { calls += 'c'; });
    EventBinding<TestEvent> kept([&] { calls += 'k'; });
    Listen(cleared);
    Listen(kept);

    EventBusUtil::ClearAllBuses();
    Raise(PlayerEvent{});
    Raise(TestEvent{});
    EXPECT_EQ(calls, "k");
}

}  // namespace
}  // namespace Nobrin
