/*
 * Checks what preferences, files and logs hold after writes that succeed and writes that are made
 * to fail. Prefs is shared by the whole process and works on the store installed last, so most of
 * its tests install one of their own, which fails on demand or counts what reaches it. The file
 * and log tests work in the real data folder and cause failures by putting folders, links or pipes
 * in the way.
 */
#include <csignal>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/runtime.h"
#include "engine/storage/files.h"
#include "engine/storage/log_file.h"
#include "engine/storage/preference_store.h"
#include "engine/storage/preferences.h"
#include "support/log_capture.h"

namespace Engine {
namespace {

TEST(Prefs, AValueOfAnotherTypeReadsAsTheFallback) {
    Prefs::SetInt("key", 5);
    // Nothing is converted: the whole number 5 is not read as a float, nor the text "5" as a
    // number.
    EXPECT_EQ(Prefs::GetFloat("key", -1), -1);
    Prefs::SetString("key", "5");
    EXPECT_EQ(Prefs::GetInt("key", -1), -1);
}

TEST(Prefs, AFailedSaveIsMadeGoodByTheNext) {
    const auto store = std::make_shared<MemoryPreferenceStore>();
    store->values = {{"old", 1}};
    Prefs::Install(store);
    Prefs::DeleteKey("old");
    Prefs::SetInt("coins", 40);
    store->failCommits = true;
    EXPECT_FALSE(Prefs::Save());

    store->failCommits = false;
    // The pause saves by itself. Both changes of the failed save, the deletion and the new value,
    // must have been kept for it.
    Runtime::Pause();
    EXPECT_EQ(store->values, (PreferenceValues{{"coins", 40}}));

    // This value is already saved, so there is nothing to commit: the count stays at 1, for the
    // one commit that succeeded.
    Prefs::SetInt("coins", 40);
    EXPECT_TRUE(Prefs::Save());
    EXPECT_EQ(store->commitCount, 1);
}

TEST(Prefs, AFailingDiskIsLoggedWhenItStartsToFailWhenItsCauseChangesAndWhenItRecovers) {
    struct Failing final : PreferenceStore {
        PreferenceValues Load() override { return {}; }
        void Commit(const PreferenceChanges&) override {
            if (cause) throw StoreError(StoreFault::Other, *cause);
        }
        std::optional<std::string> cause = "the disk is full";
    };
    const auto store = std::make_shared<Failing>();
    Prefs::Install(store);
    const Testing::LogCapture log;
    // Takes a new value each time, since saving an unchanged one would commit nothing and so could
    // not fail.
    const auto save = [](int value) {
        Prefs::SetInt("coins", value);
        return Prefs::Save();
    };
    for (int retry = 0; retry < 3; ++retry)
        EXPECT_FALSE(save(retry));
    store->cause = "the disk reports an error";
    EXPECT_FALSE(save(4));
    EXPECT_FALSE(save(5));
    store->cause.reset();
    EXPECT_TRUE(save(6));
    EXPECT_TRUE(save(7));
    EXPECT_EQ(log.Count("Could not save the preferences (the disk is full)"), 1);
    EXPECT_EQ(log.Count("Could not save the preferences (the disk reports an error)"), 1);
    EXPECT_EQ(log.Count("saved again"), 1);
    // Seven saves give three lines: one for each of the two causes and one for the recovery.
    EXPECT_EQ(log.Lines().size(), 3u);

    store->cause = "the disk is full";
    // After a recovery the same cause counts as new and is logged again.
    EXPECT_FALSE(save(8));
    EXPECT_EQ(log.Count("Could not save the preferences (the disk is full)"), 2);
}

// A store whose load already found that it cannot save: the failure is there to show before any save is tried.
TEST(Prefs, AStoreThatCannotSaveFromTheStartSaysSoAtOnce) {
    struct Unwritable final : PreferenceStore {
        PreferenceValues Load() override { return {{"coins", 3}}; }
        void Commit(const PreferenceChanges&) override { throw error; }
        const StoreError* CannotSave() const override { return &error; }
        StoreError error{StoreFault::ReadOnly, "the saved game is read-only"};
    };
    Prefs::Install(std::make_shared<Unwritable>());
    ASSERT_TRUE(Prefs::LastFailure());
    EXPECT_EQ(Prefs::LastFailure()->fault, StoreFault::ReadOnly);
    EXPECT_EQ(Prefs::GetInt("coins", 0), 3);
    Prefs::Install(std::make_shared<MemoryPreferenceStore>());
    EXPECT_FALSE(Prefs::LastFailure());
}

// Progress is settled to outlast a power cut, what a saver keeps for itself only a kill; a confirmed save is settled
// even with nothing new, since an earlier one may hold what is confirmed, and counts as saved only once it is.
TEST(Prefs, SettlesEachSaveAsFarAsWhatItHoldsNeeds) {
    const auto store = std::make_shared<MemoryPreferenceStore>();
    Prefs::Install(store);
    Prefs::SetInt("coins", 1);
    ASSERT_TRUE(Prefs::Save());
    {
        // The mark holds until the end of its block; the save within it commits but is not
        // settled.
        const Prefs::NotProgress notProgress;
        Prefs::SetFloat("playTime", 2);
        ASSERT_TRUE(Prefs::Save());
    }
    {
        const Prefs::ConfirmedSave confirmed;
        ASSERT_TRUE(Prefs::Save());
    }
    // Of the three saves, the first commits and settles, the second only commits, and the third
    // has nothing to commit and only settles.
    EXPECT_EQ(store->commitCount, 2);
    EXPECT_EQ(store->settled, (std::vector<Durability>{Durability::PowerCut, Durability::Confirmed}));

    struct Unsyncable final : PreferenceStore {
        PreferenceValues Load() override { return {}; }
        void Commit(const PreferenceChanges&) override {}
        void Settle(Durability durability) override {
            if (durability == Durability::Confirmed)
                throw StoreError(StoreFault::InputOutput, "the disk reports an error");
        }
    };
    Prefs::Install(std::make_shared<Unsyncable>());
    Prefs::SetInt("coins", 2);
    const Testing::LogCapture log;
    {
        const Prefs::ConfirmedSave confirmed;
        EXPECT_FALSE(Prefs::Save());
    }
    ASSERT_TRUE(Prefs::LastFailure());
    EXPECT_EQ(Prefs::LastFailure()->fault, StoreFault::InputOutput);
    EXPECT_TRUE(Prefs::ProgressUnsaved());
    // Outside the block a confirmed settling is no longer asked for, and that is the only kind
    // this store refuses.
    EXPECT_TRUE(Prefs::Save());
}

TEST(Files, AFailedWriteLeavesTheOldBytes) {
    ASSERT_TRUE(Files::Write("saves/a.bin", std::string("x\0", 2)));
    ASSERT_TRUE(Files::Append("saves/a.bin", "y"));
    // A folder under this name makes the write fail before it touches the file itself.
    std::filesystem::create_directory(Files::DataFolder() / "saves/a.bin.writing");

    const Testing::LogCapture log;
    EXPECT_FALSE(Files::Write("saves/a.bin", "new"));
    EXPECT_EQ(log.Count("Could not write"), 1);
    EXPECT_EQ(Files::Read("saves/a.bin"), std::string("x\0y", 3));
    EXPECT_FALSE(Files::Read("saves"));
}

TEST(LogFile, KeepsTheLastRunsAndWhatCameBeforeTheFolderWasKnown) {
    const std::filesystem::path folder = Files::DataFolder();
    // One run more than are kept, so the first one's file has to go. Each log is destroyed at the
    // end of its turn, before the next run opens its own.
    for (int run = 1; run <= LogFile::kRunsKept + 1; ++run) {
        LogFile log;
        Log::Info("run {}", run);
        ASSERT_TRUE(log.Open(folder));
        Log::Warning("late");
    }
    for (int runsAgo = 0; runsAgo < LogFile::kRunsKept; ++runsAgo) {
        EXPECT_EQ(Files::Read(LogFile::PathOf(folder, runsAgo)),
                  fmt::format("run {}\nwarning: late\n", LogFile::kRunsKept + 1 - runsAgo));
    }
    EXPECT_FALSE(Files::Exists(LogFile::PathOf(folder, LogFile::kRunsKept)));

    LogFile unwritable;
    EXPECT_FALSE(unwritable.Open(folder / "game.log"));
    Log::Error("dropped");
}

// The runs before cannot move on when folders stand in their places; what is then left as this run's file is written
// only when it is a file: not through a link to another, nor into a named pipe that nobody reads, which would hold
// the start up.
TEST(LogFile, WritesNoLinkOrPipeLeftInItsPlace) {
    const std::filesystem::path folder = Files::DataFolder() / "log-in-the-way";
    std::filesystem::remove_all(folder);
    // A folder with something in it can neither be replaced by a file nor removed by a plain
    // remove, so the older logs cannot make room.
    for (int runsAgo = 1; runsAgo < LogFile::kRunsKept; ++runsAgo) {
        std::filesystem::create_directories(LogFile::PathOf(folder, runsAgo) / "inside");
    }
    const std::filesystem::path other = folder / "other";
    ASSERT_TRUE(Files::Write(other, "kept"));
    std::filesystem::create_symlink(other, LogFile::PathOf(folder, 0));
    {
        LogFile log;
        EXPECT_FALSE(log.Open(folder));
        Log::Info("dropped");
    }
    EXPECT_EQ(Files::Read(other), "kept");

    std::filesystem::remove(LogFile::PathOf(folder, 0));
    ASSERT_EQ(mkfifo(LogFile::PathOf(folder, 0).c_str(), 0600), 0);
    // Opening a pipe for writing normally waits for a reader, so a child tries it, which can be
    // ended if it hangs. It exits with 0 when the log refused to open.
    const pid_t child = fork();
    if (child == 0) {
        LogFile log;
        std::_Exit(log.Open(folder) ? 1 : 0);
    }
    // This stays -1 while the child has not ended, and WIFEXITED does not take -1 for an exit.
    int status = -1;
    // Waits for up to about 200 * 10 ms = 2 seconds.
    for (int wait = 0; wait < 200 && waitpid(child, &status, WNOHANG) == 0; ++wait) {
        usleep(10'000);
    }
    if (!WIFEXITED(status)) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        ADD_FAILURE() << "the start waits on the pipe";
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
}  // namespace Engine
