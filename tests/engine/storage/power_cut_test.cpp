#include "engine/storage/power_cut.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/files.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

class PowerCutTest : public testing::Test {
protected:
    PowerCutTest() : folder(Files::DataFolder() / testing::UnitTest::GetInstance()->current_test_info()->name()) {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }

    // Runs BODY in a process of its own, which the cut is to end; gives what it said on standard error.
    std::string InChild(const std::function<void()>& body) const {
        const fs::path said = folder / "said";
        const pid_t child = fork();
        if (child == 0) {
            const int out = open(said.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(out, STDERR_FILENO);
            body();
            std::_Exit(99);
        }
        int status = 0;
        EXPECT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        return Files::Read(said).value_or("");
    }

    // A write of the file through the cut, as a file layer makes it.
    static void Put(int descriptor, int64_t offset, const std::string& bytes) {
        PowerCut::Write(descriptor, offset, static_cast<int64_t>(bytes.size()), [&] {
            return pwrite(descriptor, bytes.data(), bytes.size(), offset) == ssize_t(bytes.size()) ? 0 : -1;
        });
    }

    fs::path folder;
};

// A file written whole and synced, then changed twice in place and at its end without a sync. Whatever the seed, the
// cut leaves the synced bytes wherever nothing was written since, and of the writes since: none; or a first part in
// their order, up to garbage within one sector of one of them; or any of the pages they wrote, each whole, in any
// order, with zeros past the synced end where a page before the last one that arrived did not.
TEST_F(PowerCutTest, WhatWasNotSyncedIsDroppedTornOrScattered) {
    const std::string synced(4000, 'a');
    std::string last = synced;
    last.replace(1000, 1500, std::string(1500, 'b'));
    last += std::string(2000, 'c');
    const struct {
        int64_t from, to;
    } writes[] = {{1000, 2500}, {4000, 6000}};
    int dropped = 0;
    int torn = 0;
    // By the pages that arrived: none, the first, the second, both.
    int scattered[4] = {};
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        const std::string said = InChild([&] {
            PowerCut::Follow(seed);
            Files::Write(folder / "file", synced);
            const int descriptor = open((folder / "file").c_str(), O_RDWR);
            Put(descriptor, 1000, std::string(1500, 'b'));
            Put(descriptor, 4000, std::string(2000, 'c'));
            PowerCut::Cut();
        });
        EXPECT_NE(said.find("The power was cut at step 7; file: "), std::string::npos) << said;
        const std::string left = Files::Read(folder / "file").value_or("");
        ASSERT_GE(left.size(), synced.size());
        ASSERT_LE(left.size(), last.size());
        if (said.find("out of order") != std::string::npos) {
            const bool first = left.substr(0, 4096) == last.substr(0, 4096);
            const bool second = left.size() == last.size() && left.substr(4096) == last.substr(4096);
            EXPECT_TRUE(first || left.substr(0, 4000) == synced) << said;
            EXPECT_TRUE(second || left.size() <= 4096) << said;
            if (second && !first) EXPECT_EQ(left.substr(4000, 96), std::string(96, '\0'));
            if (!second) EXPECT_EQ(left.size(), first ? 4096u : synced.size());
            ++scattered[(first ? 1 : 0) + (second ? 2 : 0)];
            continue;
        }
        if (left == synced) {
            ++dropped;
            continue;
        }
        ++torn;
        // Each byte is as synced or as last written, but for one stretch of garbage in one sector of one write.
        int64_t garbageFrom = -1;
        int64_t garbageTo = -1;
        for (int64_t at = 0; at < int64_t(left.size()); ++at) {
            const bool old = at < int64_t(synced.size()) && left[at] == synced[at];
            if (old || left[at] == last[at]) continue;
            if (garbageFrom < 0) garbageFrom = at;
            garbageTo = at + 1;
        }
        ASSERT_GE(garbageFrom, 0);
        EXPECT_EQ(garbageFrom / 512, (garbageTo - 1) / 512);
        EXPECT_TRUE(std::ranges::any_of(
            writes, [&](const auto& write) { return garbageFrom >= write.from && garbageTo <= write.to; }));
        // The later write arrived only when the earlier one had arrived whole.
        if (left.size() > synced.size() && left[4000] == 'c') {
            EXPECT_EQ(left.substr(1000, 1500), last.substr(1000, 1500));
        }
    }
    EXPECT_GT(dropped, 0);
    EXPECT_GT(torn, 0);
    for (const int count : scattered)
        EXPECT_GT(count, 0);
}

// A file cut short, or made longer, since its last sync has its synced length and bytes back.
TEST_F(PowerCutTest, ATruncationSinceTheLastSyncIsUndone) {
    for (const int64_t length : {1000, 6000}) {
        SCOPED_TRACE(length);
        InChild([&] {
            PowerCut::Follow(1);
            Files::Write(folder / "file", std::string(4000, 'a'));
            const int descriptor = open((folder / "file").c_str(), O_RDWR);
            PowerCut::Truncate(descriptor, length, [&] { return ftruncate(descriptor, length); });
            PowerCut::Cut();
        });
        EXPECT_EQ(Files::Read(folder / "file"), std::string(4000, 'a'));
    }
}

// The power goes in place of the step it was set for: what was synced before it stays, whatever the seed.
TEST_F(PowerCutTest, TheCutComesInPlaceOfItsStep) {
    const std::string said = InChild([&] {
        PowerCut::Follow(3);
        const int descriptor = open((folder / "file").c_str(), O_RDWR | O_CREAT, 0644);
        PowerCut::CutAt(3);
        Put(descriptor, 0, "synced");
        PowerCut::Sync(descriptor, [&] { return fsync(descriptor); });
        Put(descriptor, 0, "never!");
    });
    EXPECT_EQ(said, "The power was cut at step 3.\n");
    EXPECT_EQ(Files::Read(folder / "file"), "synced");
}

// A kill in place of the step leaves all that the file was given, synced or not.
TEST_F(PowerCutTest, AKillInPlaceOfAStepKeepsWhatWasWritten) {
    const std::string said = InChild([&] {
        PowerCut::Follow(3);
        const int descriptor = open((folder / "file").c_str(), O_RDWR | O_CREAT, 0644);
        PowerCut::CutAt(2, true);
        Put(descriptor, 0, "unsynced");
        Put(descriptor, 0, "never!");
    });
    EXPECT_EQ(said, "The process was killed at step 2.\n");
    EXPECT_EQ(Files::Read(folder / "file"), "unsynced");
}

// A rename that no sync of its folder made lasting is undone at the cut, and the file that it replaced is back as it
// was; once the folder is synced, the rename stays whatever the seed.
TEST_F(PowerCutTest, ARenameLastsOnlyOnceItsFolderIsSynced) {
    const fs::path file = folder / "file";
    const fs::path draft = folder / "draft";
    for (const bool folderSynced : {false, true}) {
        int undone = 0;
        for (uint64_t seed = 1; seed <= 8; ++seed) {
            SCOPED_TRACE(testing::Message() << "folder synced " << folderSynced << ", seed " << seed);
            InChild([&] {
                PowerCut::Follow(seed);
                Files::Write(file, "old");
                Files::Write(draft, "new");
                PowerCut::Rename(draft, file, [&] { return std::rename(draft.c_str(), file.c_str()); });
                if (folderSynced) {
                    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
                    PowerCut::SyncFolder(descriptor, [&] { return fsync(descriptor); });
                }
                PowerCut::Cut();
            });
            if (Files::Read(file) == "old") {
                ++undone;
                EXPECT_EQ(Files::Read(draft), "new");
            } else {
                EXPECT_EQ(Files::Read(file), "new");
                EXPECT_FALSE(Files::Exists(draft));
            }
        }
        if (folderSynced) {
            EXPECT_EQ(undone, 0);
        } else {
            EXPECT_GT(undone, 0);
            EXPECT_LT(undone, 8);
        }
    }
}

// A file written whole holds the old bytes or the new ones at whichever step of its write the power goes, and once the
// write has returned, the new ones.
TEST_F(PowerCutTest, AFileWrittenWholeIsOldOrNewAtEveryStepAndNewOnceWritten) {
    const fs::path file = folder / "file";
    for (int64_t step = 1;; ++step) {
        SCOPED_TRACE(step);
        const std::string said = InChild([&] {
            PowerCut::Follow(static_cast<uint64_t>(step));
            Files::Write(file, "the old, longer bytes");
            PowerCut::CutAt(step);
            if (Files::Write(file, "new")) std::fputs("written\n", stderr);
            PowerCut::Cut();
        });
        const std::optional<std::string> left = Files::Read(file);
        const bool written = said.starts_with("written\n");
        if (written) {
            EXPECT_EQ(left, "new");
            break;
        }
        EXPECT_TRUE(left == "the old, longer bytes" || left == "new") << said;
        ASSERT_LT(step, 10) << said;
    }
}

}  // namespace
}  // namespace Engine
