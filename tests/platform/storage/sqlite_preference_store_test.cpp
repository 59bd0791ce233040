#include "platform/storage/sqlite_preference_store.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/local_setup.h"
#include "engine/storage/files.h"
#include "engine/storage/power_cut.h"
#include "engine/storage/preferences.h"
#include "platform/storage/sqlite_vfs.h"
#include "support/log_capture.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;
namespace Files = Engine::Files;
namespace Vfs = SqliteVfs;
using Engine::PreferenceValues;
using Engine::StoreError;
using Engine::StoreFault;

// Each test has a folder of its own, so that the binary also passes run whole.
class SqlitePreferenceStoreTest : public testing::Test {
protected:
    SqlitePreferenceStoreTest()
        : folder(Files::DataFolder() / testing::UnitTest::GetInstance()->current_test_info()->name()) {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~SqlitePreferenceStoreTest() override { Vfs::Inject(std::nullopt); }

    fs::path File() const { return folder / "preferences.db"; }

    // The names that the store has moved aside.
    std::vector<std::string> SetAside() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename();
            if (name.find(".unreadable") != name.npos || name.find(".replaced") != name.npos) names.push_back(name);
        }
        std::ranges::sort(names);
        return names;
    }

    PreferenceValues Restart() const { return SqlitePreferenceStore(folder).Load(); }

    fs::path folder;
};

// A connection of SQLite's own, past the store, for what a player's machine might do to the file.
struct Raw {
    explicit Raw(const fs::path& file) { sqlite3_open(file.c_str(), &handle); }
    ~Raw() { sqlite3_close(handle); }
    Raw(const Raw&) = delete;
    Raw& operator=(const Raw&) = delete;

    void Run(const std::string& sql) const {
        ASSERT_EQ(sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }
    std::vector<std::string> Column(const std::string& sql) const {
        std::vector<std::string> rows;
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        }
        sqlite3_finalize(statement);
        return rows;
    }

    sqlite3* handle = nullptr;
};

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Overwrite(const fs::path& file, int64_t offset, const std::string& bytes) {
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(offset);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A run that commits saves 1 to SAVES, each a page of its own in the log, settling those up to SETTLED, and is then
// killed, so that no close folds the log into the file. With SYNCED, another program reads the file from the first
// save on, so that the log is not folded in, and save SYNCED is confirmed: synced in the log with all before it.
void KilledAfterSaves(const fs::path& folder, int saves, int settled = 0, int synced = 0) {
    const pid_t child = fork();
    if (child == 0) {
        SqlitePreferenceStore store(folder);
        store.Load();
        std::optional<Raw> reader;
        for (int save = 1; save <= saves; ++save) {
            store.Commit({{"level", save}, {"Player", std::string(3000, static_cast<char>('a' + save % 26))}});
            if (save <= settled) store.Settle(Engine::Durability::PowerCut);
            if (synced > 0 && save == 1) {
                reader.emplace(folder / "preferences.db");
                reader->Run("BEGIN");
                reader->Column("SELECT value FROM preferences");
            }
            if (save == synced) store.Settle(Engine::Durability::Confirmed);
        }
        std::raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
}

int32_t LevelIn(const PreferenceValues& values) {
    const auto found = values.find("level");
    return found == values.end() ? 0 : std::get<int32_t>(found->second);
}

TEST_F(SqlitePreferenceStoreTest, KeepsValuesAndTheirTypesOverARestart) {
    const std::string odd("'; é\0x", 7);
    SqlitePreferenceStore(folder).Commit(
        {{"int", -5}, {"float", 2.0f}, {"digits", "12"}, {"empty", ""}, {odd, odd}, {"gone", 1}});
    SqlitePreferenceStore(folder).Commit({{"gone", std::nullopt}});
    EXPECT_EQ(Restart(), (PreferenceValues{{"int", -5}, {"float", 2.0f}, {"digits", "12"}, {"empty", ""}, {odd, odd}}));
}

TEST_F(SqlitePreferenceStoreTest, AKillKeepsWhatWasCommitted) {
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
    EXPECT_EQ(Restart(), (PreferenceValues{{"coins", 2}, {"lives", 5}}));
}

// The store's file layer hands its writes to the power cut: whatever the cut leaves of the commits that were not
// synced (the later one's pages on the disk and not all of the earlier one's, too), the next start reads what was
// saved before them and perhaps some of them, says nothing of damage and sets nothing aside.
TEST_F(SqlitePreferenceStoreTest, APowerCutLeavesWhatWasSavedBeforeAndSetsNothingAside) {
    const std::vector<PreferenceValues> allowed = {
        {{"level", 3}}, {{"level", 3}, {"coins", 1}}, {{"level", 4}, {"coins", 2}, {"lives", 5}}};
    for (uint64_t seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE(seed);
        fs::remove_all(folder);
        fs::create_directories(folder);
        SqlitePreferenceStore(folder).Commit({{"level", 3}});
        const fs::path said = folder / "said";
        const pid_t child = fork();
        if (child == 0) {
            dup2(open(said.c_str(), O_WRONLY | O_CREAT, 0644), STDERR_FILENO);
            Engine::PowerCut::Follow(seed);
            SqlitePreferenceStore store(folder);
            store.Load();
            store.Commit({{"coins", 1}, {"Player", std::string(6000, 'p')}});
            store.Commit({{"level", 4}, {"coins", 2}, {"lives", 5}});
            Engine::PowerCut::Cut();
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_THAT(Bytes(said), testing::HasSubstr("; preferences.db-wal: "));
        const Testing::LogCapture log;
        PreferenceValues values = Restart();
        values.erase("Player");
        EXPECT_THAT(allowed, testing::Contains(values));
        EXPECT_EQ(log.Count("damaged"), 0) << Bytes(said);
        EXPECT_EQ(SetAside(), std::vector<std::string>{});
    }
}

TEST_F(SqlitePreferenceStoreTest, MovesEachUnreadableFileAsideUnderANameOfItsOwn) {
    for (const char* name : {"preferences.db.unreadable", "preferences.db.unreadable-2"}) {
        // A store that lives on writes to the file that took the unreadable one's place, so each start has its own.
        SqlitePreferenceStore store(folder);
        const Testing::LogCapture log;
        std::ofstream(File()) << name;
        EXPECT_TRUE(store.Load().empty());
        EXPECT_EQ(Bytes(folder / name), name);
        EXPECT_EQ(store.KeptAside(), std::vector<std::string>{name});
        EXPECT_EQ(log.Count(name), 1);
    }
}

TEST_F(SqlitePreferenceStoreTest, AFullDiskLeavesTheLastGoodSave) {
    SqlitePreferenceStore store(folder);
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

TEST_F(SqlitePreferenceStoreTest, RefusesASecondCopy) {
    const SqlitePreferenceStore first(folder);
    EXPECT_THROW(SqlitePreferenceStore{folder}, std::runtime_error);
}

// Faults of the disk, played under the real database. None loses a save or moves a healthy file aside.
TEST_F(SqlitePreferenceStoreTest, TellsFaultsApartAndKeepsTheFile) {
    const PreferenceValues saved{{"coins", 7}, {"Player", std::string(20000, 'p')}};
    struct Case {
        const char* fault;
        // What a commit throws, or else the line that loading stops with.
        std::optional<StoreFault> commit;
        const char* line = nullptr;
    };
    const Case cases[] = {
        {"io@2x1", StoreFault::InputOutput},  // the third write fails, and only that one
        {"full", StoreFault::DiskFull},
        {"readonly", StoreFault::ReadOnly},
        {"refused", StoreFault::Refused},
        {"readonly:open", StoreFault::ReadOnly},  // a read-only file still loads
        {"io:read", {}, "the saved game cannot be read: the disk reports an error"},
        {"refused:open", {}, "the saved game cannot be read: permission to use the saved game is refused"},
        {"full:open", {}, "the saved game cannot be read: the disk is full"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.fault);
        fs::remove_all(folder);
        SqlitePreferenceStore(folder).Commit({saved.begin(), saved.end()});
        const auto fault = Vfs::ParseFault(test.fault);
        ASSERT_TRUE(fault);
        PreferenceValues expected = saved;
        {
            SqlitePreferenceStore store(folder);
            if (fault->step != Vfs::FaultStep::Write) Vfs::Inject(fault);
            if (test.line) {
                const std::string line = FolderLine(fs::absolute(folder), test.line, "");
                try {
                    store.Load();
                    ADD_FAILURE() << "loaded";
                } catch (const std::runtime_error& error) {
                    EXPECT_THAT(error.what(), testing::StartsWith(line));
                }
            } else {
                EXPECT_EQ(store.Load(), saved);
                if (fault->step == Vfs::FaultStep::Write) {
                    // The commit that opens the file for writing works.
                    store.Commit({{"lives", 1}});
                    expected["lives"] = 1;
                    Vfs::Inject(fault);
                }
                try {
                    store.Commit({{"coins", 8}, {"Player", std::string(20000, 'q')}});
                    ADD_FAILURE() << "saved";
                } catch (const StoreError& error) {
                    EXPECT_EQ(error.fault, *test.commit) << error.what();
                }
                if (fault->failing < 0) EXPECT_THROW(store.Commit({{"coins", 8}}), StoreError) << "still failing";
                EXPECT_GT(Vfs::Injected(), 0);
                // Once the fault is gone, the same store saves again.
                Vfs::Inject(std::nullopt);
                store.Commit({{"coins", 9}});
                expected["coins"] = 9;
            }
            Vfs::Inject(std::nullopt);
        }
        EXPECT_EQ(SetAside(), std::vector<std::string>{});
        EXPECT_EQ(Restart(), expected);
    }
}

TEST_F(SqlitePreferenceStoreTest, MendsAStaleKeyIndexAndTheNewestRowWins) {
    SqlitePreferenceStore(folder).Commit({{"A", 1}, {"B", 1}});
    const int size = std::stoi(Raw(File()).Column("PRAGMA page_size").at(0));
    const int64_t index =
        (std::stoi(Raw(File()).Column("SELECT rootpage FROM sqlite_master WHERE type = 'index'").at(0)) - 1) * size;
    const std::string stale = Bytes(File()).substr(index, size);
    SqlitePreferenceStore(folder).Commit({{"C", 1}});
    // The index forgets C, so that a writer that trusts it adds a second row for C.
    Overwrite(File(), index, stale);
    Raw(File()).Run("INSERT OR REPLACE INTO preferences VALUES('C', 2), ('A', 2)");
    ASSERT_EQ(Raw(File()).Column("SELECT count(*) FROM preferences NOT INDEXED WHERE key = 'C'"),
              std::vector<std::string>{"2"});

    const Testing::LogCapture log;
    EXPECT_EQ(Restart(), (PreferenceValues{{"A", 2}, {"B", 1}, {"C", 2}}));
    EXPECT_EQ(log.Count("damaged"), 1);
    EXPECT_EQ(Raw(File()).Column("PRAGMA integrity_check"), std::vector<std::string>{"ok"});
    EXPECT_EQ(SetAside(), std::vector<std::string>{});
}

// A file cut at each page, or with its key index zeroed: every row on a page that is left is carried into a new file,
// and the damaged one is kept whole.
TEST_F(SqlitePreferenceStoreTest, CarriesWhatCanBeReadOfADamagedFile) {
    // A row takes a page of its own, as a large record does.
    PreferenceValues saved;
    for (char name = 'a'; name < 'i'; ++name) {
        saved.emplace(std::string(1, name), std::string(3000, name));
    }
    SqlitePreferenceStore(folder).Commit({saved.begin(), saved.end()});
    const std::string whole = Bytes(File());
    const Raw stats(File());
    const int size = std::stoi(stats.Column("PRAGMA page_size").at(0));
    std::vector<int> rowPages;
    for (const std::string& page :
         stats.Column("SELECT pageno FROM dbstat WHERE name = 'preferences' AND pagetype = 'leaf'")) {
        rowPages.push_back(std::stoi(page));
    }
    ASSERT_EQ(rowPages.size(), saved.size());

    struct Damage {
        std::string bytes;
        size_t lost;
    };
    std::vector<Damage> damages;
    for (int pages = 1; pages * size < static_cast<int>(whole.size()); ++pages) {
        damages.push_back({whole.substr(0, pages * size), static_cast<size_t>(std::ranges::count_if(
                                                              rowPages, [&](int page) { return page > pages; }))});
    }
    for (const std::string& page : stats.Column("SELECT pageno FROM dbstat WHERE name LIKE 'sqlite_autoindex%'")) {
        std::string zeroed = whole;
        zeroed.replace((std::stoi(page) - 1) * size, size, size, '\0');
        damages.push_back({zeroed, 0});
    }
    for (const Damage& damage : damages) {
        SCOPED_TRACE(fmt::format("{} bytes, {} rows lost", damage.bytes.size(), damage.lost));
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::ofstream(File(), std::ios::binary) << damage.bytes;
        const PreferenceValues loaded = Restart();
        for (const auto& [key, value] : loaded) {
            EXPECT_EQ(saved.at(key), value) << key;
        }
        EXPECT_GE(loaded.size(), saved.size() - damage.lost);
        EXPECT_EQ(Restart(), loaded);
        EXPECT_EQ(Raw(File()).Column("PRAGMA integrity_check"), std::vector<std::string>{"ok"});
        for (const std::string& name : SetAside()) {
            EXPECT_EQ(Bytes(folder / name), damage.bytes);
        }
    }
}

// A damaged file is replaced in three steps: the new file written beside it, the damaged one linked to its name aside,
// the new one renamed over it. A kill after either of the first two leaves a state that the next start mends again.
TEST_F(SqlitePreferenceStoreTest, AKillWhileADamagedFileIsReplacedLosesNothing) {
    const PreferenceValues saved{{"coins", 3}, {"Player", "p"}};
    SqlitePreferenceStore(folder).Commit({saved.begin(), saved.end()});
    // Cut before its last page, the key index, and so no longer as long as its header says.
    const std::string whole = Bytes(File());
    const std::string damaged = whole.substr(0, whole.size() - std::stoi(Raw(File()).Column("PRAGMA page_size").at(0)));
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "killed after the link" : "killed after the new file was written");
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::ofstream(File(), std::ios::binary) << damaged;
        std::ofstream(folder / "preferences.db.mending") << "cut short";
        if (linked) fs::create_hard_link(File(), folder / "preferences.db.unreadable");
        EXPECT_EQ(Restart(), saved);
        EXPECT_FALSE(fs::exists(folder / "preferences.db.mending"));
        std::vector<std::string> aside{"preferences.db.unreadable"};
        if (linked) aside.emplace_back("preferences.db.unreadable-2");
        EXPECT_EQ(SetAside(), aside);
        for (const std::string& name : SetAside()) {
            EXPECT_EQ(Bytes(folder / name), damaged);
        }
        EXPECT_EQ(Restart(), saved);
    }
}

// Once a damaged file is mended, the mended one stays in its place over a power cut, whatever the cut does with what
// was not synced: the next start reads it, and mends nothing again.
TEST_F(SqlitePreferenceStoreTest, AMendedFileOutlastsAPowerCut) {
    const PreferenceValues saved{{"coins", 3}, {"Player", "p"}};
    SqlitePreferenceStore(folder).Commit({saved.begin(), saved.end()});
    const std::string whole = Bytes(File());
    const std::string damaged = whole.substr(0, whole.size() - std::stoi(Raw(File()).Column("PRAGMA page_size").at(0)));
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::ofstream(File(), std::ios::binary) << damaged;
        const pid_t child = fork();
        if (child == 0) {
            dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
            Engine::PowerCut::Follow(seed);
            SqlitePreferenceStore store(folder);
            if (store.Load() == saved) Engine::PowerCut::Cut();
            std::_Exit(1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        EXPECT_EQ(Restart(), saved);
        EXPECT_EQ(SetAside(), std::vector<std::string>{"preferences.db.unreadable"});
    }
}

TEST_F(SqlitePreferenceStoreTest, AFileDeletedOrReplacedInPlayGetsEveryValue) {
    {
        SqlitePreferenceStore store(folder);
        store.Load();
        store.Commit({{"coins", 1}, {"Player", "p"}});
        fs::remove(File());
        store.Commit({{"coins", 2}});
        EXPECT_EQ(Raw(File()).Column("SELECT value FROM preferences WHERE key = 'Player'"),
                  std::vector<std::string>{"p"});

        Raw(folder / "other.db")
            .Run("CREATE TABLE preferences(key TEXT PRIMARY KEY, value); INSERT INTO preferences VALUES('coins', 100)");
        fs::rename(folder / "other.db", File());
        store.Commit({{"lives", 3}});
    }
    EXPECT_EQ(Restart(), (PreferenceValues{{"coins", 2}, {"Player", "p"}, {"lives", 3}}));
    EXPECT_EQ(SetAside(), std::vector<std::string>{"preferences.db.replaced"});
    EXPECT_EQ(Raw(folder / "preferences.db.replaced").Column("SELECT value FROM preferences"),
              std::vector<std::string>{"100"});
}

// The data folder deleted or moved away in play, or another put in its place: the next save makes it again where the
// next start looks and writes every value there; a save that the other folder held is kept aside.
TEST_F(SqlitePreferenceStoreTest, AFolderDeletedOrSwappedInPlayGetsEveryValue) {
    const fs::path moved = folder.string() + ".moved";
    const struct {
        const char* name;
        std::function<void()> change;
        std::vector<std::string> aside;
    } cases[] = {
        {"deleted", [&] { fs::remove_all(folder); }, {}},
        {"moved away", [&] { fs::rename(folder, moved); }, {}},
        {"swapped for another",
         [&] {
             fs::rename(folder, moved);
             fs::create_directories(folder);
             SqlitePreferenceStore(folder).Commit({{"coins", 100}});
         },
         {"preferences.db.replaced"}},
    };
    for (const auto& [name, change, aside] : cases) {
        SCOPED_TRACE(name);
        fs::remove_all(moved);
        fs::remove_all(folder);
        fs::create_directories(folder);
        {
            SqlitePreferenceStore store(folder);
            store.Load();
            store.Commit({{"coins", 1}, {"Player", "p"}});
            store.Settle(Engine::Durability::PowerCut);
            // The fold goes on on a thread, and then reads the file at its path: over before the change, it cannot
            // hold the other folder's log open as that folder's own save closes, which would leave it there.
            store.Settle(Engine::Durability::Confirmed);
            change();
            EXPECT_NO_THROW(store.Commit({{"coins", 2}}));
        }
        EXPECT_EQ(Restart(), (PreferenceValues{{"coins", 2}, {"Player", "p"}}));
        EXPECT_EQ(SetAside(), aside);
    }
    fs::remove_all(moved);
}

// The file, or its log alone, deleted after the last save: the next save, such as the quit's with nothing new to write,
// writes every value again where the next start reads it, even when no close folds the log in first.
TEST_F(SqlitePreferenceStoreTest, ASaveWithNothingNewRewritesAFileOrLogDeletedSinceTheLastOne) {
    for (const std::vector<std::string>& deleted : {std::vector<std::string>{"", "-wal", "-shm"}, {"-wal"}}) {
        SCOPED_TRACE(deleted.size());
        fs::remove_all(folder);
        fs::create_directories(folder);
        SqlitePreferenceStore(folder).Commit({{"coins", 1}, {"Player", "p1"}});
        const pid_t child = fork();
        if (child == 0) {
            Engine::Prefs::Install(std::make_shared<SqlitePreferenceStore>(folder));
            Engine::Prefs::SetString("Player", "p2");
            Engine::Prefs::Save();
            for (const std::string& suffix : deleted) {
                fs::remove(folder / ("preferences.db" + suffix));
            }
            Engine::Prefs::Save();
            std::raise(SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(Restart(), (PreferenceValues{{"coins", 1}, {"Player", "p2"}}));
        EXPECT_EQ(SetAside(), std::vector<std::string>{});
    }
}

// A file deleted and not written again holds none of what was saved, so the quit must not call it saved.
TEST_F(SqlitePreferenceStoreTest, ADeletedFileThatCannotBeWrittenAgainIsUnsavedProgress) {
    Engine::Prefs::Install(std::make_shared<SqlitePreferenceStore>(folder));
    Engine::Prefs::SetInt("coins", 1);
    ASSERT_TRUE(Engine::Prefs::Save());
    EXPECT_FALSE(Engine::Prefs::ProgressUnsaved());
    fs::remove(File());
    Vfs::Inject(Vfs::ParseFault("full"));
    EXPECT_FALSE(Engine::Prefs::Save());
    ASSERT_TRUE(Engine::Prefs::LastFailure());
    EXPECT_EQ(Engine::Prefs::LastFailure()->fault, StoreFault::DiskFull);
    EXPECT_TRUE(Engine::Prefs::ProgressUnsaved());

    Vfs::Inject(std::nullopt);
    EXPECT_TRUE(Engine::Prefs::Save());
    EXPECT_FALSE(Engine::Prefs::ProgressUnsaved());
    Engine::Prefs::Install(nullptr);
    EXPECT_EQ(Restart(), (PreferenceValues{{"coins", 1}}));
}

TEST_F(SqlitePreferenceStoreTest, AFileFoundDamagedInPlayIsKeptAsideAndEveryValueGoesIntoANewOne) {
    {
        SqlitePreferenceStore store(folder);
        store.Load();
        store.Commit({{"coins", 1}, {"Player", "p"}});
        Vfs::Inject(Vfs::ParseFault("damaged@1x1"));
        store.Commit({{"coins", 2}});
        EXPECT_EQ(Vfs::Injected(), 1);
        EXPECT_EQ(store.KeptAside(), std::vector<std::string>{"preferences.db.unreadable"});
    }
    EXPECT_EQ(Restart(), (PreferenceValues{{"coins", 2}, {"Player", "p"}}));
    EXPECT_EQ(SetAside(), std::vector<std::string>{"preferences.db.unreadable"});
}

TEST_F(SqlitePreferenceStoreTest, OpensAFolderWithALongPath) {
    fs::path deep = folder;
    while (deep.native().size() < 600)
        deep /= std::string(100, 'd');
    {
        SqlitePreferenceStore store(deep);
        store.Load();
        store.Commit({{"coins", 5}});
        store.Commit({{"lives", 2}});
    }
    EXPECT_EQ(SqlitePreferenceStore(deep).Load(), (PreferenceValues{{"coins", 5}, {"lives", 2}}));
    EXPECT_EQ(std::ranges::distance(fs::directory_iterator(deep)), 1);

    std::ofstream(deep / "preferences.db") << "damaged";
    EXPECT_TRUE(SqlitePreferenceStore(deep).Load().empty());
    EXPECT_EQ(Bytes(deep / "preferences.db.unreadable"), "damaged");
}

// The real disk, filled up: needs the right to mount a small one.
TEST_F(SqlitePreferenceStoreTest, AFilledDiskKeepsTheLastSave) {
    if (mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=256k") != 0) GTEST_SKIP() << "cannot mount a tmpfs";
    const std::unique_ptr<const char, void (*)(const char*)> unmount(
        folder.c_str(), [](const char* path) { umount2(path, MNT_DETACH); });
    const PreferenceValues saved{{"coins", 1}, {"Player", std::string(50000, 'p')}};
    const Engine::PreferenceChanges next{{"coins", 2}, {"Player", std::string(200000, 'q')}};
    {
        SqlitePreferenceStore store(folder);
        store.Load();
        store.Commit({saved.begin(), saved.end()});
        try {
            store.Commit(next);
            ADD_FAILURE() << "saved";
        } catch (const StoreError& error) {
            EXPECT_EQ(error.fault, StoreFault::DiskFull);
        }
    }
    // Full as it is, the disk still lets the game start with the last save.
    EXPECT_EQ(Restart(), saved);
    {
        SqlitePreferenceStore store(folder);
        store.Load();
        EXPECT_THROW(store.Commit(next), StoreError);
    }
    EXPECT_EQ(SetAside(), std::vector<std::string>{});
    EXPECT_EQ(Restart(), saved);
}

// A folder that cannot be written, or a full disk, from the start (when the last run left no log): the last save
// loads, and each save says why it fails. Root writes past a folder's mode, so a read-only mount stands in for it.
TEST_F(SqlitePreferenceStoreTest, AnUnwritableFolderAtTheStartLoadsTheSaveAndRefusesToSave) {
    const bool root = geteuid() == 0;
    const PreferenceValues saved{{"coins", 3}, {"Player", std::string(20000, 'p')}};
    for (const StoreFault fault : {StoreFault::ReadOnly, StoreFault::DiskFull}) {
        SCOPED_TRACE(static_cast<int>(fault));
        fs::remove_all(folder);
        fs::create_directories(folder);
        const bool mounted = mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=256k") == 0;
        if (!mounted && (root || fault == StoreFault::DiskFull)) continue;
        const std::unique_ptr<const char, void (*)(const char*)> unmount(
            mounted ? folder.c_str() : nullptr, [](const char* path) { umount2(path, MNT_DETACH); });
        SqlitePreferenceStore(folder).Commit({saved.begin(), saved.end()});
        ASSERT_FALSE(fs::exists(folder / "preferences.db-wal"));
        if (fault == StoreFault::DiskFull) {
            std::ofstream filler(folder / "filler");
            while (filler << std::string(4096, 'f')) {
            }
        } else if (mounted) {
            ASSERT_EQ(mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
        } else {
            fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        }
        {
            SqlitePreferenceStore store(folder);
            EXPECT_EQ(store.Load(), saved);
            ASSERT_NE(store.CannotSave(), nullptr);
            EXPECT_EQ(store.CannotSave()->fault, fault);
            try {
                store.Commit({{"coins", 4}});
                ADD_FAILURE() << "saved";
            } catch (const StoreError& error) {
                EXPECT_EQ(error.fault, fault) << error.what();
            }
        }
        if (fault == StoreFault::DiskFull) {
            fs::remove(folder / "filler");
        } else if (mounted) {
            ASSERT_EQ(mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT, nullptr), 0);
        } else {
            fs::permissions(folder, fs::perms::owner_all);
        }
        EXPECT_EQ(SetAside(), std::vector<std::string>{});
        SqlitePreferenceStore store(folder);
        EXPECT_EQ(store.Load(), saved);
        EXPECT_EQ(store.CannotSave(), nullptr);
    }
}

}  // namespace
}  // namespace Platform

namespace Platform {
namespace {

// A bad sector in what the log held synced: SQLite reads the log up to it and drops every commit after it, so that
// without a copy the next commits overwrite the saves it held. Past the log's last sync, a frame that does not hold is
// what a power cut leaves (its pages go to the disk in any order), and no damage, whatever follows it; so is a commit
// cut short. Saves 1 to 16 of 24 are synced.
TEST_F(SqlitePreferenceStoreTest, ALogThatWouldDropSyncedCommitsIsKeptAsideAndTheRestLoads) {
    const fs::path log = folder / "preferences.db-wal";
    const auto harm = [&](double share) {
        Overwrite(log, static_cast<int64_t>(static_cast<double>(fs::file_size(log)) * share), std::string(16, '\x5a'));
    };
    struct Case {
        const char* harm;
        std::function<void()> apply;
        bool keptAside;
        int32_t fromLevel, toLevel;
    };
    const Case cases[] = {
        {"16 bytes a quarter in", [&] { harm(0.25); }, true, 2, 8},
        {"16 bytes half way", [&] { harm(0.5); }, true, 8, 14},
        {"16 bytes past the sync, with commits after", [&] { harm(0.85); }, false, 18, 22},
        {"the last commit torn",
         [&] { Overwrite(log, static_cast<int64_t>(fs::file_size(log)) - 2000, std::string(2000, '\0')); }, false, 23,
         23},
        {"the last commit cut short", [&] { fs::resize_file(log, fs::file_size(log) - 100); }, false, 23, 23},
    };
    std::vector<std::string> keptAside;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.harm);
        fs::remove(File());
        KilledAfterSaves(folder, 24, 0, 16);
        ASSERT_GT(fs::file_size(log), 90000u);
        each.apply();
        const std::string damaged = Bytes(log);
        const Testing::LogCapture capture;
        SqlitePreferenceStore store(folder);
        const int32_t level = LevelIn(store.Load());
        EXPECT_GE(level, each.fromLevel);
        EXPECT_LE(level, each.toLevel);
        if (!each.keptAside) {
            EXPECT_THAT(store.KeptAside(), testing::IsEmpty());
            EXPECT_EQ(capture.Count("damaged"), 0);
            continue;
        }
        const std::string name = keptAside.empty() ? "preferences.db.unreadable" : "preferences.db.unreadable-2";
        keptAside.push_back(name);
        EXPECT_EQ(store.KeptAside(), std::vector<std::string>{name});
        EXPECT_EQ(capture.Count(name), 1);
        // What SQLite drops is still there, to be read past the damage by hand.
        EXPECT_EQ(Bytes(folder / (name + "-wal")), damaged);
    }
    EXPECT_EQ(SetAside(),
              (std::vector<std::string>{"preferences.db.unreadable", "preferences.db.unreadable-2",
                                        "preferences.db.unreadable-2-wal", "preferences.db.unreadable-wal"}));
}

// A damaged log that cannot be copied aside, for a full disk, is not dropped either: the start stops with the line,
// and leaves the log as it is for a start with room.
TEST_F(SqlitePreferenceStoreTest, ADamagedLogThatCannotBeKeptAsideStopsTheStart) {
    if (mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=512k") != 0) GTEST_SKIP() << "cannot mount a tmpfs";
    const std::unique_ptr<const char, void (*)(const char*)> unmount(
        folder.c_str(), [](const char* path) { umount2(path, MNT_DETACH); });
    const fs::path log = folder / "preferences.db-wal";
    KilledAfterSaves(folder, 24, 0, 16);
    Overwrite(log, static_cast<int64_t>(fs::file_size(log) / 4), std::string(16, '\x5a'));
    const std::string damaged = Bytes(log);
    {
        std::ofstream filler(folder / "filler");
        while (filler << std::string(4096, 'f')) {
        }
    }
    try {
        SqlitePreferenceStore(folder).Load();
        ADD_FAILURE() << "loaded";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("the disk is full"));
    }
    EXPECT_TRUE(Bytes(log) == damaged);
    EXPECT_THAT(SetAside(), testing::IsEmpty());
    fs::remove(folder / "filler");
    SqlitePreferenceStore store(folder);
    const int32_t level = LevelIn(store.Load());
    EXPECT_GT(level, 1);
    EXPECT_LT(level, 20);
    EXPECT_EQ(store.KeptAside(), std::vector<std::string>{"preferences.db.unreadable"});
    EXPECT_TRUE(Bytes(folder / "preferences.db.unreadable-wal") == damaged);
}

// Another program that writes the file while the game starts can leave a frame half written under the check, with
// whole commits after it by the time they are read: that log is healthy, and nothing may be set aside for it.
TEST_F(SqlitePreferenceStoreTest, ALogThatAnotherProgramWritesAtTheStartIsNoDamage) {
    SqlitePreferenceStore(folder).Commit({{"level", 1}});
    const pid_t writer = fork();
    if (writer == 0) {
        const Raw other(File());
        sqlite3_busy_timeout(other.handle, 1000);
        sqlite3_exec(other.handle, "CREATE TABLE IF NOT EXISTS other(x)", nullptr, nullptr, nullptr);
        for (;;) {
            sqlite3_exec(other.handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            for (int row = 0; row < 30; ++row) {
                sqlite3_exec(other.handle, "INSERT INTO other VALUES(randomblob(3000))", nullptr, nullptr, nullptr);
            }
            sqlite3_exec(other.handle, "COMMIT", nullptr, nullptr, nullptr);
        }
    }
    int starts = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (std::chrono::steady_clock::now() < end) {
        SqlitePreferenceStore store(folder);
        try {
            store.Load();
        } catch (const std::runtime_error&) {
            // The other program kept the file past the wait: a start that says so, not damage.
            continue;
        }
        ++starts;
        ASSERT_THAT(store.KeptAside(), testing::IsEmpty()) << "start " << starts;
    }
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    EXPECT_GT(starts, 10);
    EXPECT_THAT(SetAside(), testing::IsEmpty());
}

// Settled saves are in the file, synced, so that a log lost whole (a bad sector, a power cut) costs only what came
// after the last of them; a later start does not mistake the log's earlier use for damage.
TEST_F(SqlitePreferenceStoreTest, ASettledSaveOutlivesItsLog) {
    KilledAfterSaves(folder, 6, 5);
    const std::string log = Bytes(folder / "preferences.db-wal");
    EXPECT_EQ(LevelIn(Restart()), 6);
    EXPECT_THAT(SetAside(), testing::IsEmpty());

    KilledAfterSaves(folder, 6, 5);
    std::ofstream(folder / "preferences.db-wal", std::ios::binary) << std::string(log.size(), '\x5a');
    EXPECT_EQ(LevelIn(Restart()), 5);
}

// A confirmed save outlasts a power cut right after it, and one that holds progress once its fold is over, whatever
// the cut does with what was not synced.
TEST_F(SqlitePreferenceStoreTest, AConfirmedOrFoldedSaveOutlastsAPowerCut) {
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        for (const Engine::Durability durability : {Engine::Durability::Confirmed, Engine::Durability::PowerCut}) {
            SCOPED_TRACE(fmt::format("seed {}, durability {}", seed, static_cast<int>(durability)));
            fs::remove_all(folder);
            fs::create_directories(folder);
            SqlitePreferenceStore(folder).Commit({{"level", 3}});
            const pid_t child = fork();
            if (child == 0) {
                dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
                Engine::PowerCut::Follow(seed);
                SqlitePreferenceStore store(folder);
                store.Load();
                store.Commit({{"level", 4}, {"Player", std::string(6000, 'p')}});
                store.Settle(durability);
                // Waits for a fold on its own thread.
                if (durability == Engine::Durability::PowerCut) store.Commit({});
                Engine::PowerCut::Cut();
            }
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_EQ(LevelIn(Restart()), 4);
            EXPECT_THAT(SetAside(), testing::IsEmpty());
        }
    }
}

// Another program reading the file keeps the log from being folded in; waiting for it would hold the game up, so a
// confirmed save is synced in the log instead, and one that cannot be synced is not reported as saved.
TEST_F(SqlitePreferenceStoreTest, AConfirmedSaveIsSyncedWhereverItIsOrFails) {
    SqlitePreferenceStore store(folder);
    store.Load();
    store.Commit({{"coins", 1}});
    {
        const Raw reader(File());
        reader.Run("BEGIN");
        reader.Column("SELECT value FROM preferences");
        store.Commit({{"coins", 2}});
        const Testing::LogCapture log;
        store.Settle(Engine::Durability::PowerCut);
        store.Settle(Engine::Durability::Confirmed);
        EXPECT_EQ(log.Count("could not be folded"), 1);
    }
    store.Commit({{"coins", 3}});
    Vfs::Inject(Vfs::ParseFault("io"));
    try {
        store.Settle(Engine::Durability::Confirmed);
        ADD_FAILURE() << "confirmed";
    } catch (const StoreError& error) {
        EXPECT_EQ(error.fault, StoreFault::InputOutput);
    }
    Vfs::Inject(std::nullopt);
    store.Settle(Engine::Durability::Confirmed);
    EXPECT_EQ(Raw(File()).Column("PRAGMA wal_checkpoint"), std::vector<std::string>{"0"});
}

// A folder in the place of the file, its log or the log's index: SQLite only says that it cannot open the file, so the
// line names what stands in the way, at the start and in play, and the save is read again once it is moved away.
TEST_F(SqlitePreferenceStoreTest, AFolderInThePlaceOfTheFileOrItsLogIsNamed) {
    for (const char* name : {"preferences.db-wal", "preferences.db"}) {
        SCOPED_TRACE(name);
        fs::remove_all(folder);
        SqlitePreferenceStore(folder).Commit({{"level", 3}});
        const fs::path moved = folder.parent_path() / "moved";
        fs::remove_all(moved);
        if (fs::exists(folder / name)) fs::rename(folder / name, moved);
        fs::create_directories(folder / name / "inside");
        try {
            Restart();
            ADD_FAILURE() << "loaded";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(fmt::format("{} is a folder, not a file", name)));
        }
        fs::remove_all(folder / name);
        if (fs::exists(moved)) fs::rename(moved, folder / name);
        EXPECT_EQ(LevelIn(Restart()), 3);
        EXPECT_THAT(SetAside(), testing::IsEmpty());
    }
    SqlitePreferenceStore store(folder);
    store.Load();
    store.Commit({{"level", 4}});
    fs::remove(folder / "preferences.db-wal");
    fs::create_directory(folder / "preferences.db-wal");
    try {
        store.Commit({{"level", 5}});
        ADD_FAILURE() << "saved";
    } catch (const StoreError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("preferences.db-wal is a folder, not a file"));
    }
    EXPECT_TRUE(store.Lost());
}

// Bytes of the file changed or cut off under the game go unseen by its commits, which touch only what changed: read
// again after a fold that holds progress, and at the quit, the file is given every value once more, so that neither a
// quit nor a kill after the next save leaves the next start short of values that the game held all along.
TEST_F(SqlitePreferenceStoreTest, AFileHarmedInPlayIsGivenEveryValueAgain) {
    // Large enough for pages of its own, which no later commit writes.
    const std::string kept(20000, 'k');
    const auto harms = std::to_array<std::pair<const char*, std::function<void()>>>({
        {"a kept value's bytes changed",
         [&] {
             // Overflow pages split the value: a page's share of it is found.
             const size_t at = Bytes(File()).find(kept.substr(0, 4000));
             // The run below is a child of its own, whose failures its status tells.
             if (at == std::string::npos) std::_Exit(2);
             Overwrite(File(), static_cast<int64_t>(at) + 1000, std::string(16, 'x'));
         }},
        {"the file cut short", [&] { fs::resize_file(File(), fs::file_size(File()) / 3); }},
    });
    for (const auto& [harm, apply] : harms) {
        for (const bool killed : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, {}", harm, killed ? "killed after the next save" : "then a quit"));
            fs::remove_all(folder);
            fs::create_directories(folder);
            const pid_t child = fork();
            if (child == 0) {
                dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
                {
                    SqlitePreferenceStore store(folder);
                    store.Load();
                    store.Commit({{"kept", kept}, {"other", std::string(3000, 'o')}, {"level", 1}});
                    store.Settle(Engine::Durability::PowerCut);
                    store.Commit({{"level", 2}});
                    apply();
                    store.Commit({{"level", 3}});
                    if (killed) {
                        store.Settle(Engine::Durability::PowerCut);
                        store.Commit({{"level", 4}});
                        std::raise(SIGKILL);
                    }
                }
                std::_Exit(0);
            }
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            ASSERT_TRUE(killed ? WIFSIGNALED(status) : WIFEXITED(status) && WEXITSTATUS(status) == 0);
            EXPECT_EQ(Restart(),
                      (PreferenceValues{{"kept", kept}, {"other", std::string(3000, 'o')}, {"level", killed ? 4 : 3}}));
        }
    }
}

// The quit reads the file once more, after its save: one harmed since is given every value by one more save, and when
// that fails too, the quit says that progress is lost, as for any save that fails there.
TEST_F(SqlitePreferenceStoreTest, AFileHarmedBeforeTheQuitIsSavedAgainOrTheQuitSaysProgressIsLost) {
    const std::string kept(20000, 'k');
    for (const bool full : {false, true}) {
        SCOPED_TRACE(full ? "a full disk at the quit" : "a disk with room");
        fs::remove_all(folder);
        Engine::Prefs::Install(std::make_shared<SqlitePreferenceStore>(folder));
        Engine::Prefs::SetString("kept", kept);
        Engine::Prefs::SetInt("level", 1);
        ASSERT_TRUE(Engine::Prefs::Save());
        {
            // Waits for the fold of the save before, whose read finds the file whole.
            const Engine::Prefs::NotProgress routine;
            Engine::Prefs::SetInt("sessions", 2);
            ASSERT_TRUE(Engine::Prefs::Save());
        }
        const size_t at = Bytes(File()).find(kept.substr(0, 4000));
        ASSERT_NE(at, std::string::npos);
        Overwrite(File(), static_cast<int64_t>(at) + 1000, std::string(16, 'x'));
        if (full) Vfs::Inject(Vfs::ParseFault("full"));
        const std::optional<std::string> line = App::Close();
        Vfs::Inject(std::nullopt);
        if (full) {
            EXPECT_THAT(line.value_or(""), testing::HasSubstr("(the disk is full) and is lost"));
        } else {
            EXPECT_EQ(line, std::nullopt);
            EXPECT_EQ(Restart(), (PreferenceValues{{"kept", kept}, {"level", 1}, {"sessions", 2}}));
        }
    }
}

}  // namespace
}  // namespace Platform
