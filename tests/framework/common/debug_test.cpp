/*
 * Checks that Debug stays silent until it is switched on and that its helpers write lines in fixed
 * formats. Lines are captured and compared whole, so order and punctuation count.
 */
#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "framework/common/debug_json.h"
#include "support/log_capture.h"

namespace Quendel {
namespace {

struct Point {
    int x = 1;
};
// Describes the member x, from which the JSON text {"x":1} is made.
BOOST_DESCRIBE_STRUCT(Point, (), (x))

TEST(DebugLog, IsSilentUntilSwitchedOn) {
    const Testing::LogCapture log;
    Debug::LogError("hidden");
    Debug::WriteJsonObject(Point{}, "dump");
    EXPECT_THAT(log.Lines(), testing::IsEmpty());
    // Switching off affects the log alone: the file is still written.
    EXPECT_EQ(Engine::Files::Read("dump.txt"), R"({"x":1})");

    int changes = 0;
    Debug::OnEnabled().Add([&] { ++changes; });
    Debug::SetEnabled(true);
    // Setting the same state again must not notify listeners, so the count stays at 1.
    Debug::SetEnabled(true);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Engine::Prefs::GetInt("EnabledLog"), 1);
}

TEST(DebugLog, FormatsItsLines) {
    Debug::SetEnabled(true);
    // A fixed clock makes the timestamp predictable. The 5th of March comes out day first.
    Engine::Clock::InstallVirtual(Engine::DateTime(2024, 3, 5, 14, 7, 9));
    const Testing::LogCapture log;
    const std::vector<std::optional<std::string>> items{"a", std::nullopt, "c"};

    Debug::LogError("x", true);
    // A clear colour would be invisible, and the expected line shows yellow in its place.
    Debug::Log("hi", Engine::Color::Clear());
    Debug::LogArray(items, "A");
    // The same missing item is left blank here, while LogArray writes it as null.
    Debug::LogList(items);
    Debug::LogDictionary(std::map<std::string, int>{{"x", 1}, {"y", 2}});
    Debug::LogNull(1, std::optional<int>(), 2);
    // An empty optional writes no line, so eight calls give seven lines.
    Debug::LogJson(std::optional<Point>());
    Debug::LogJson(Point{}, Engine::Color::Red());
    EXPECT_THAT(log.Lines(), testing::ElementsAre("[05-03-2024 14:07:09] x", R"([H] <color="#FFEB04FF">hi</color>)",
                                                  "[H] A{a, null, c}", "[H] {a,,c}", "[H] {{x:1},{y:2}}", "[H] {1,,2}",
                                                  R"([H] <color="#FF0000FF">Quendel.Point</color>{"x":1})"));
}

}  // namespace
}  // namespace Quendel
