/*
 * Checks the developers' file helpers on real files: CSV lines are appended, cleared and read
 * back, and a screenshot gets a name that is still free. Failures show as log lines and, for
 * reading, as nullopt.
 */
#include <gmock/gmock.h>

#include "engine/storage/files.h"
#include "game/shell/debug/csv_helper.h"
#include "game/shell/debug/screenshot_capture.h"
#include "support/log_capture.h"

namespace Game {
namespace {

using namespace CSVHelper;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;

TEST(CSVHelper, AppendsClearsAndReadsLines) {
    const auto file = GetPersistentPath("reports/levels.csv");
    const std::vector<std::string> lines{"b", ""};
    // Nothing has been written yet, and that reads as an empty list, not as a failure.
    EXPECT_THAT(ReadAllLinesFromCsv(file), Optional(IsEmpty()));
    AppendStringToCsv(file, "a");
    AppendMultipleLinesToCsv(file, lines);
    // Each entry gets a line break of its own, so the empty one leaves a bare "\n".
    EXPECT_EQ(Engine::Files::Read(file), "a\nb\n\n");

    ClearCsvContent(file);
    EXPECT_THAT(ReadAllLinesFromCsv(file), Optional(IsEmpty()));
    AppendMultipleLinesToCsv(file, lines);
    EXPECT_EQ(Engine::Files::Read(file),
              "\xEF\xBB\xBF"
              "b\n\n");
    // A cleared file begins with the UTF-8 byte order mark; reading drops it, or the first line
    // would not equal "b".
    EXPECT_THAT(ReadAllLinesFromCsv(file), Optional(ElementsAre("b", "")));
}

TEST(CSVHelper, LogsItsFailures) {
    const auto& folder = Engine::Files::DataFolder();
    const Testing::LogCapture log;
    // A folder can be neither appended to nor read as a file, so it makes both calls fail.
    AppendStringToCsv(folder, "a");
    EXPECT_EQ(ReadAllLinesFromCsv(folder), std::nullopt);
    EXPECT_EQ(log.Count("Error appending to CSV file '" + folder.string() + "': "), 1);
    EXPECT_EQ(log.Count("Error reading CSV file '"), 1);
}

TEST(ScreenshotCapture, NeverOverwritesAFile) {
    for (const char* expected : {"shot.png", "shot(1).png", "shot(2).png"}) {
        const auto path = ScreenshotCapture::GetUniqueFilePath(Engine::Files::DataFolder(), "shot.png");
        EXPECT_EQ(path.filename(), expected);
        // The empty file makes the name taken for the next round.
        Engine::Files::Write(path, "");
    }
}

}  // namespace
}  // namespace Game
