// SQLite's write-ahead log as a start reads it, and a record beside it of how far it was synced. A power cut can leave
// any frame written since the log's last sync unwritten, whatever came after it (a page cache writes a file's pages
// back in any order), but none before: the record tells the two apart, so that only damage to what was synced counts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform::WriteAheadLog {

// The record of the log named LOG, beside it.
std::string RecordOf(std::string_view log);

// What the log open as DESCRIPTOR holds for SQLite now: its header, and where the last whole transaction that follows
// it ends. Read before a sync, it says what the sync makes lasting.
struct Reach {
    std::string header;
    // 0 for a log without a header that holds.
    int64_t committedEnd = 0;
};
Reach Reached(int descriptor);

// The bytes of the record, once the sync of the log that REACH was read from went through.
std::string Record(const Reach& reach);

// Whether SQLite, reading the log open as LOG, drops a transaction that the log held synced: the first frame that does
// not hold lies within what the record open as RECORD (-1 for none) says was synced; or the header does not hold, with
// a whole transaction after it. Past the synced end, frames that a power cut left unwritten are no damage.
bool DropsSyncedCommits(int log, int record);

}  // namespace Platform::WriteAheadLog
