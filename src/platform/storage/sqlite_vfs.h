// The file layer that the preference store opens its database through: the system's own, with four additions.
// It takes a file named through the data folder's descriptor (/proc/self/fd/N/NAME) as it is, so that a folder whose
// path is longer than SQLite's limit still opens. It keeps, beside each write-ahead log, a record of how far its last
// sync reached (WriteAheadLog), so that a start can tell what a power cut may have left unwritten from damage. It can
// be told to fail, as a full or damaged disk would, so that tests and soak runs can try the store's faults under the
// real database. And while Engine::PowerCut follows the files, it hands that each write, truncation and sync, so that
// a power cut leaves the files as a disk would.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform::SqliteVfs {

// Registers it on first use.
const char* Name();

// A name for the file LEAF in the folder open as DESCRIPTOR, short whatever the folder's path.
std::string ThroughDescriptor(int descriptor, std::string_view leaf);

enum class FaultKind {
    DiskFull,
    // Writes are refused as on a read-only file; at opening, the file is opened read-only.
    ReadOnly,
    InputOutput,
    // At opening, permission is refused; later, writes are.
    Refused,
    // Reads and writes find the file damaged, as SQLite says of a file it cannot make sense of.
    Damaged,
};

// Which calls fail: opening a database (not its logs), reading, or writing (which takes in truncating and syncing).
enum class FaultStep { Open, Read, Write };

struct Fault {
    FaultKind kind = FaultKind::InputOutput;
    FaultStep step = FaultStep::Write;
    // Calls of that step that still succeed before the faults start.
    int passing = 0;
    // How many fail then; below 0, all that follow.
    int failing = -1;
};

// Replaces the fault to come, counting from now; nothing stops them. Safe from any thread.
void Inject(std::optional<Fault> fault);
// The calls failed since the last Inject.
int Injected();

// Reads "KIND[:STEP][@PASSING][xFAILING]", such as "full", "io:read", "readonly:open" or "io@3x1" (the fourth write
// fails, once). Kinds: full, readonly, io, refused, damaged; steps: open, read, write (the default).
std::optional<Fault> ParseFault(std::string_view text);

}  // namespace Platform::SqliteVfs
