// Test equipment: a power cut, as SQLite's own crash tests make one. Once it follows the files, the file layers hand it
// each write, truncation and sync of the files whose lasting matters (the preferences' database and its log, and the
// files written whole by Engine::Files::Write), and each rename of one into place with the sync of its folder; at the
// cut, what each file was given since its last sync is dropped, or kept in its order up to a random sector that is
// torn, or written back out of order a page at a time (each page whole or not at all, as a page cache writes them),
// the renames that no sync of their folder made lasting are undone from the last (all of them, or those after a random
// first few), and the process ends. Off, it costs the file layers one check.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Engine::PowerCut {

// From now on the file layers report to it: what a file held when it was first written counts as on the disk for
// good. SEED makes the cut's choices.
void Follow(uint64_t seed);
bool Following();

// The power goes in place of the STEPS-th write, truncation, sync or rename from now (1: the next one). Needs Follow.
// AS_KILL ends the process there as a kill does instead: all that the files were given stays.
void CutAt(int64_t steps, bool asKill = false);
// Drops, tears or scatters what each file has not synced, says so on standard error, and ends the process with status
// 0.
[[noreturn]] void Cut();

// Each runs the call, which does what it says to the file open as DESCRIPTOR and gives the file layer's result; or,
// when the power goes at this step, cuts instead. The writes of other threads wait meanwhile.
int Write(int descriptor, int64_t offset, int64_t length, const std::function<int()>& write);
int Truncate(int descriptor, int64_t size, const std::function<int()>& truncate);
// A result of 0 counts as synced.
int Sync(int descriptor, const std::function<int()>& sync);
// A rename of the file FROM over TO, both in one folder, which stays to be undone until that folder is synced: the
// file that TO named then comes back, as it was, and the renamed one goes back to FROM. A result of 0 counts as done.
int Rename(const std::string& from, const std::string& to, const std::function<int()>& rename);
// A sync of the folder open as DESCRIPTOR: the renames in it so far are on the disk for good once it gives 0.
int SyncFolder(int descriptor, const std::function<int()>& sync);

}  // namespace Engine::PowerCut
