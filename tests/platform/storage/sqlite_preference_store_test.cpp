#include "platform/storage/sqlite_preference_store.h"

#include <csignal>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/files.h"
#include "support/log_capture.h"

namespace Platform {
namespace {

namespace Files = Engine::Files;
using Engine::PreferenceValues;

TEST(SqlitePreferenceStore, KeepsValuesAndTheirTypesOverARestart) {
    const std::string odd("'; é\0x", 7);
    SqlitePreferenceStore(Files::DataFolder())
        .Commit({{"int", -5}, {"float", 2.0f}, {"digits", "12"}, {"empty", ""}, {odd, odd}, {"gone", 1}});
    SqlitePreferenceStore(Files::DataFolder()).Commit({{"gone", std::nullopt}});
    EXPECT_EQ(SqlitePreferenceStore(Files::DataFolder()).Load(),
              (PreferenceValues{{"int", -5}, {"float", 2.0f}, {"digits", "12"}, {"empty", ""}, {odd, odd}}));
}

TEST(SqlitePreferenceStore, AKillKeepsWhatWasCommitted) {
    const std::filesystem::path& folder = Files::DataFolder();
    const pid_t child = fork();
    if (child == 0) {
        SqlitePreferenceStore store(folder);
        store.Load();
        store.Commit({{"coins", 1}});
        store.Commit({{"coins", 2}, {"lives", 5}});
        std::raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(SqlitePreferenceStore(folder).Load(), (PreferenceValues{{"coins", 2}, {"lives", 5}}));
}

TEST(SqlitePreferenceStore, MovesEachUnreadableFileAside) {
    for (const char* name : {"preferences.db.unreadable", "preferences.db.unreadable-2"}) {
        // A store that lives on writes to the file that took the unreadable one's place, so each start has its own.
        SqlitePreferenceStore store(Files::DataFolder());
        const Testing::LogCapture log;
        Files::Write("preferences.db", name);
        EXPECT_TRUE(store.Load().empty());
        EXPECT_EQ(Files::Read(name), name);
        EXPECT_EQ(log.Count(name), 1);
    }
}

TEST(SqlitePreferenceStore, AFullDiskLeavesTheLastGoodSave) {
    SqlitePreferenceStore store(Files::DataFolder());
    store.Commit({{"coins", 1}});
    const Engine::PreferenceChanges changes{{"coins", 2}, {"large", std::string(1 << 20, 'x')}};

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{64 << 10, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    EXPECT_THROW(store.Commit(changes), std::runtime_error);
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(store.Load(), (PreferenceValues{{"coins", 1}}));
    store.Commit(changes);
    EXPECT_EQ(store.Load().size(), 2u);
}

TEST(SqlitePreferenceStore, RefusesASecondCopy) {
    const SqlitePreferenceStore first(Files::DataFolder());
    EXPECT_THROW(SqlitePreferenceStore{Files::DataFolder()}, std::runtime_error);
}

}  // namespace
}  // namespace Platform
