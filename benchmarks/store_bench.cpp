// store-bench [--saves N] [--rounds N] [--folder DIR]: what a save costs the thread that makes it, each way that the
// preference store could keep it, side by side in one run. Each way has a folder of its own, filled with records of the
// sizes that a player's save has; the ways take turns, a few saves each, so that whatever else the machine does slows
// them alike. Saves are a little apart, as in play, so that a fold on a thread of its own is over before the next.
// Prints the median and the slowest tenth of a save, in milliseconds, and each median beside the store's plain commit,
// which outlasts a kill but not a power cut; then what the start that mends a damaged file takes, once a round.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <sqlite3.h>

#include "engine/storage/preference_store.h"
#include "platform/storage/sqlite_preference_store.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Engine::Durability;
using Engine::PreferenceChanges;

// The records of a player some levels in, by size in bytes; a save rewrites the player and the session.
const std::map<std::string, size_t> kRecords{{"JObjectDB", 120},    {"SessionData", 400}, {"Player", 6000},
                                             {"DailyReward", 900},  {"Settings", 80},     {"Quests", 1500},
                                             {"Competition", 5000}, {"Store", 3000}};

std::string Record(size_t size, int serial) {
    std::string text = fmt::format("{{\"serial\":{},\"pad\":\"", serial);
    text.resize(size - 2, 'x');
    return text + "\"}";
}

PreferenceChanges Save(int serial) {
    return {{"Player", Record(kRecords.at("Player"), serial)},
            {"SessionData", Record(kRecords.at("SessionData"), serial)}};
}

// One way to keep a save: it is filled first, then saves one at a time.
struct Way {
    std::string name;
    std::function<void(int)> save;
    std::function<void()> close;
    std::vector<double> milliseconds;
};

// Through the store, committed, then settled as the durability asks.
Way ThroughTheStore(const std::string& name, const fs::path& folder, std::optional<Durability> settle) {
    auto store = std::make_shared<Platform::SqlitePreferenceStore>(folder);
    store->Load();
    PreferenceChanges all;
    for (const auto& [key, size] : kRecords)
        all.emplace(key, Record(size, 0));
    store->Commit(all);
    store->Settle(Durability::PowerCut);
    return {name,
            [store, settle](int serial) {
                store->Commit(Save(serial));
                if (settle) store->Settle(*settle);
            },
            [store]() mutable { store.reset(); }};
}

// SQLite alone, in a journal mode and at a synchronous level of its own, for the ways the store does not take; with
// FOLD, the log is folded into the file and cut short after each save.
Way Raw(const std::string& name, const fs::path& folder, const std::string& journal, const std::string& synchronous,
        bool fold = false) {
    sqlite3* handle = nullptr;
    sqlite3_open((folder / "preferences.db").c_str(), &handle);
    std::shared_ptr<sqlite3> database(handle, &sqlite3_close);
    const auto run = [handle](const std::string& sql) { sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, nullptr); };
    run("PRAGMA journal_mode = " + journal);
    run("PRAGMA synchronous = " + synchronous);
    run("CREATE TABLE preferences(key TEXT PRIMARY KEY, value)");
    const auto write = [handle, fold](const PreferenceChanges& changes) {
        sqlite3_exec(handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(handle, "INSERT OR REPLACE INTO preferences(key, value) VALUES(?, ?)", -1, &statement,
                           nullptr);
        for (const auto& [key, value] : changes) {
            const std::string& text = std::get<std::string>(*value);
            sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_text(statement, 2, text.c_str(), static_cast<int>(text.size()), SQLITE_STATIC);
            sqlite3_step(statement);
            sqlite3_reset(statement);
        }
        sqlite3_finalize(statement);
        sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr);
        if (fold) sqlite3_wal_checkpoint_v2(handle, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    };
    PreferenceChanges all;
    for (const auto& [key, size] : kRecords)
        all.emplace(key, Record(size, 0));
    write(all);
    return {name, [write](int serial) { write(Save(serial)); }, [database]() mutable { database.reset(); }};
}

double Quantile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[std::min(values.size() - 1, static_cast<size_t>(share * values.size()))];
}

}  // namespace

int main(int argc, char** argv) {
    int saves = 20;
    int rounds = 5;
    int pause = 30;
    fs::path folder = fs::temp_directory_path() / "store-bench";
    CLI::App app("What a save costs, each way the store could keep it");
    app.add_option("--saves", saves, "Saves of each way in each round");
    app.add_option("--rounds", rounds, "Turns that the ways take");
    app.add_option("--pause", pause, "Milliseconds between two saves");
    app.add_option("--folder", folder, "Where the ways' folders go; on the disk that is to be measured");
    CLI11_PARSE(app, argc, argv);

    fs::remove_all(folder);
    const auto place = [&](const std::string& name) {
        fs::create_directories(folder / name);
        return folder / name;
    };
    std::vector<Way> ways;
    ways.push_back(ThroughTheStore("commit alone (outlasts a kill)", place("commit"), std::nullopt));
    ways.push_back(ThroughTheStore("commit, folded on a thread (progress)", place("settled"), Durability::PowerCut));
    ways.push_back(ThroughTheStore("commit, folded at once (a payment)", place("confirmed"), Durability::Confirmed));
    ways.push_back(Raw("log synced at each commit", place("full"), "WAL", "FULL"));
    ways.push_back(Raw("rollback journal, synced", place("rollback"), "DELETE", "FULL"));
    ways.push_back(Raw("log folded in and cut short", place("truncated"), "WAL", "NORMAL", true));

    int serial = 0;
    for (int round = 0; round < rounds; ++round) {
        for (Way& way : ways) {
            for (int i = 0; i < saves; ++i) {
                const auto start = Clock::now();
                way.save(++serial);
                way.milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
                std::this_thread::sleep_for(std::chrono::milliseconds(pause));
            }
        }
    }
    const double plain = Quantile(ways.front().milliseconds, 0.5);
    for (Way& way : ways) {
        const double median = Quantile(way.milliseconds, 0.5);
        fmt::print("{:<40} median {:7.3f} ms, slowest tenth from {:7.3f} ms, {:6.1f} times the commit alone\n",
                   way.name, median, Quantile(way.milliseconds, 0.9), median / plain);
        way.close();
    }
    // A file cut short by a page, which SQLite finds damaged, so that the start mends it.
    std::vector<double> mends;
    for (int round = 0; round < rounds; ++round) {
        const fs::path damaged = place(fmt::format("mended-{}", round));
        ThroughTheStore("", damaged, std::nullopt).close();
        fs::resize_file(damaged / "preferences.db", fs::file_size(damaged / "preferences.db") - 4096);
        const auto start = Clock::now();
        Platform::SqlitePreferenceStore(damaged).Load();
        mends.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    fmt::print("{:<40} median {:7.3f} ms, slowest tenth from {:7.3f} ms\n", "a start that mends a damaged file",
               Quantile(mends, 0.5), Quantile(mends, 0.9));
    fs::remove_all(folder);
    return 0;
}
