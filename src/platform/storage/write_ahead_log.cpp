#include "platform/storage/write_ahead_log.h"

#include <cstring>
#include <vector>

#include <fmt/core.h>
#include <unistd.h>

namespace Platform::WriteAheadLog {
namespace {

// A header, then frames of a page each. A frame holds while its salt is the header's and its checksum, which runs on
// from the frame before, holds; the log ends for SQLite at the first that does not, and so does every transaction
// after it.
constexpr size_t kHeader = 32;
constexpr size_t kFrameHeader = 24;
constexpr uint32_t kMagic = 0x377f0682;
// The record: the log's header, the synced end, and a checksum of both, so that a record torn by a power cut is none.
constexpr size_t kRecord = kHeader + 16;

uint32_t BigEndian(const unsigned char* bytes) {
    return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | uint32_t(bytes[3]);
}

void PutBigEndian(unsigned char* bytes, uint32_t value) {
    for (int at = 0; at < 4; ++at)
        bytes[at] = static_cast<unsigned char>(value >> (24 - 8 * at));
}

struct Sum {
    uint32_t first = 0;
    uint32_t second = 0;
    bool operator==(const Sum&) const = default;
};

// SQLite's checksum, over 32-bit words in the order that the log's magic number names.
Sum Summed(const unsigned char* bytes, size_t size, bool bigEndian, Sum sum) {
    const auto word = [bigEndian](const unsigned char* at) {
        return bigEndian ? BigEndian(at) : uint32_t(at[3]) << 24 | uint32_t(at[2]) << 16 | uint32_t(at[1]) << 8 | at[0];
    };
    for (size_t at = 0; at + 8 <= size; at += 8) {
        sum.first += word(bytes + at) + sum.second;
        sum.second += word(bytes + at + 4) + sum.first;
    }
    return sum;
}

// Walks the frames of a log, as SQLite reads them.
class Frames {
public:
    explicit Frames(int log) : _log(log) {
        _valid = pread(log, _header, kHeader, 0) == static_cast<ssize_t>(kHeader);
        const uint32_t magic = BigEndian(_header);
        uint32_t pageSize = BigEndian(_header + 8);
        if (pageSize == 1) pageSize = 65536;
        _valid = _valid && (magic & ~1u) == kMagic && pageSize >= 512 && pageSize <= 65536 &&
                 (pageSize & (pageSize - 1)) == 0;
        if (!_valid) return;
        _bigEndian = (magic & 1u) != 0;
        _sum = {BigEndian(_header + 24), BigEndian(_header + 28)};
        _headerHolds = Summed(_header, 24, _bigEndian, {}) == _sum;
        _frame.resize(kFrameHeader + pageSize);
    }

    // Whether the log has a header that SQLite could take for one, and whether its checksum holds.
    bool Valid() const { return _valid; }
    bool HeaderHolds() const { return _headerHolds; }
    std::string Header() const { return {reinterpret_cast<const char*>(_header), kHeader}; }
    // Where the frame that Next reads starts.
    int64_t At() const { return _at; }
    int64_t Size() const { return static_cast<int64_t>(_frame.size()); }

    // Reads the next frame; false at the log's end. HOLDS then says whether it holds on from the one before, COMMIT
    // whether it ends a transaction.
    bool Next(bool& holds, bool& commit) {
        _at += _read;
        _read = 0;
        if (pread(_log, _frame.data(), _frame.size(), _at) != static_cast<ssize_t>(_frame.size())) return false;
        _read = Size();
        const size_t pageSize = _frame.size() - kFrameHeader;
        const Sum sum =
            Summed(_frame.data() + kFrameHeader, pageSize, _bigEndian, Summed(_frame.data(), 8, _bigEndian, _sum));
        _sum = {BigEndian(_frame.data() + 16), BigEndian(_frame.data() + 20)};
        holds = BigEndian(_frame.data()) != 0 && std::memcmp(_frame.data() + 8, _header + 16, 8) == 0 && sum == _sum;
        commit = BigEndian(_frame.data() + 4) != 0;
        return true;
    }

private:
    int _log;
    unsigned char _header[kHeader]{};
    bool _valid = false;
    bool _headerHolds = false;
    bool _bigEndian = false;
    Sum _sum;
    std::vector<unsigned char> _frame;
    int64_t _at = kHeader;
    int64_t _read = 0;
};

// The synced end that the record gives for the log whose header is HEADER, or the header's end: the header is synced
// before any frame is written after it.
int64_t SyncedEnd(int record, const std::string& header) {
    unsigned char bytes[kRecord];
    if (record < 0 || pread(record, bytes, kRecord, 0) != static_cast<ssize_t>(kRecord)) return kHeader;
    const Sum sum = Summed(bytes, kHeader + 8, true, {});
    if (sum != Sum{BigEndian(bytes + kHeader + 8), BigEndian(bytes + kHeader + 12)} ||
        std::memcmp(bytes, header.data(), kHeader) != 0) {
        return kHeader;
    }
    return int64_t(BigEndian(bytes + kHeader)) << 32 | BigEndian(bytes + kHeader + 4);
}

}  // namespace

std::string RecordOf(std::string_view log) {
    return fmt::format("{}-synced", log);
}

Reach Reached(int descriptor) {
    Frames frames(descriptor);
    if (!frames.Valid() || !frames.HeaderHolds()) return {};
    Reach reach{frames.Header(), static_cast<int64_t>(kHeader)};
    for (bool holds = false, commit = false; frames.Next(holds, commit) && holds;) {
        if (commit) reach.committedEnd = frames.At() + frames.Size();
    }
    return reach;
}

std::string Record(const Reach& reach) {
    unsigned char bytes[kRecord];
    std::memcpy(bytes, reach.header.data(), kHeader);
    PutBigEndian(bytes + kHeader, static_cast<uint32_t>(static_cast<uint64_t>(reach.committedEnd) >> 32));
    PutBigEndian(bytes + kHeader + 4, static_cast<uint32_t>(reach.committedEnd));
    const Sum sum = Summed(bytes, kHeader + 8, true, {});
    PutBigEndian(bytes + kHeader + 8, sum.first);
    PutBigEndian(bytes + kHeader + 12, sum.second);
    return {reinterpret_cast<const char*>(bytes), kRecord};
}

bool DropsSyncedCommits(int log, int record) {
    Frames frames(log);
    if (!frames.Valid()) return false;
    bool holds = false;
    bool commit = false;
    if (!frames.HeaderHolds()) {
        // A header that a power cut tore has no frame written after it: one that holds, of a whole transaction, was
        // written after the header was synced.
        while (frames.Next(holds, commit)) {
            if (holds && commit) return true;
        }
        return false;
    }
    const int64_t synced = SyncedEnd(record, frames.Header());
    while (frames.Next(holds, commit)) {
        if (!holds) return frames.At() < synced;
    }
    // A log that ends before what was synced of it was cut short.
    return frames.At() < synced;
}

}  // namespace Platform::WriteAheadLog
