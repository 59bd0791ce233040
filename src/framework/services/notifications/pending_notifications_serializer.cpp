/*
 * Turns the list into bytes and back, and keeps those bytes in one file. Encode and Decode work on
 * memory alone, while Serialize and Deserialize add the file access and the logging. Both
 * directions must handle the fields in the same order, since the format has no field names. Put
 * and PutText are mirrored by Reader's Get and GetText.
 */
#include "framework/services/notifications/pending_notifications_serializer.h"

#include <bit>
#include <cstring>

#include "engine/storage/files.h"
#include "framework/common/debug.h"

namespace Quendel {

namespace {

constexpr int32_t kVersion = 1;
// has-id, three empty texts, badge and ticks.
constexpr size_t kSmallestRecord = 1 + 3 + 4 + 8;

// Works on the unsigned form, so negative values shift without sign bits coming in. As int32_t, 1
// gives 01 00 00 00 and -2 gives FE FF FF FF.
template <class Int>
void Put(std::string& out, Int value) {
    using Unsigned = std::make_unsigned_t<Int>;
    auto bits = static_cast<Unsigned>(value);
    for (size_t i = 0; i < sizeof(Int); ++i) {
        out.push_back(static_cast<char>(bits & 0xff));
        bits = static_cast<Unsigned>(bits >> 8);
    }
}

// A length of 300 becomes AC 02: the low seven bits, 44, with the high bit set, then 300 >> 7 = 2.
void PutText(std::string& out, std::string_view text) {
    auto length = static_cast<uint32_t>(text.size());
    while (length >= 0x80) {
        out.push_back(static_cast<char>((length & 0x7f) | 0x80));
        length >>= 7;
    }
    out.push_back(static_cast<char>(length));
    out.append(text);
}

// A cursor over bytes that it does not own, so they must outlive it. _at never passes the end,
// which keeps the subtraction in Left from wrapping.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _bytes(bytes) {}

    size_t Left() const { return _bytes.size() - _at; }

    template <class Int>
    std::optional<Int> Get() {
        if (Left() < sizeof(Int)) return std::nullopt;
        std::make_unsigned_t<Int> bits = 0;
        for (size_t i = 0; i < sizeof(Int); ++i) {
            // Widened before the shift, since a 64-bit value moves its last byte by 56 bits, too
            // far for an int.
            bits |= static_cast<std::make_unsigned_t<Int>>(static_cast<uint8_t>(_bytes[_at + i])) << (8 * i);
        }
        _at += sizeof(Int);
        return static_cast<Int>(bits);
    }

    std::optional<std::string> GetText() {
        uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            // Five groups hold any 32-bit length.
            if (shift > 28 || Left() == 0) return std::nullopt;
            const auto byte = static_cast<uint8_t>(_bytes[_at++]);
            length |= static_cast<uint32_t>(byte & 0x7f) << shift;
            if ((byte & 0x80) == 0) break;
        }
        // Checked before the copy, because substr would silently return a shorter text.
        if (length > Left()) return std::nullopt;
        std::string text(_bytes.substr(_at, length));
        _at += length;
        return text;
    }

private:
    std::string_view _bytes;
    size_t _at = 0;
};

}  // namespace

// Scheduled and Reschedule are not written, so they have to be set again after loading.
std::string DefaultSerializer::Encode(const PendingNotifications& notifications) {
    std::string out;
    Put<int32_t>(out, kVersion);
    Put<int32_t>(out, static_cast<int32_t>(notifications.size()));
    for (const auto& pending : notifications) {
        const GameNotification& notification = *pending->Notification;
        out.push_back(notification.Id() ? 1 : 0);
        if (notification.Id()) Put<int32_t>(out, *notification.Id());
        PutText(out, notification.Title());
        PutText(out, notification.Body());
        PutText(out, notification.Data());
        Put<int32_t>(out, notification.BadgeNumber());
        Put<int64_t>(out, pending->DeliveryTime.Ticks());
    }
    return out;
}

std::optional<PendingNotifications> DefaultSerializer::Decode(std::string_view bytes, std::string* error) {
    const auto fail = [&](const char* why) -> std::optional<PendingNotifications> {
        if (error) *error = why;
        return std::nullopt;
    };
    Reader reader(bytes);
    const auto version = reader.Get<int32_t>();
    const auto count = reader.Get<int32_t>();
    if (!version || !count) return fail("the header is cut short");
    // Bounds the count before reserve allocates for it. With 40 bytes left, 40 / 16 allows 2
    // records, and a count of 3 is refused. The negative test comes first, as the cast would turn
    // -1 into a huge size.
    if (*count < 0 || size_t(*count) > reader.Left() / kSmallestRecord) return fail("the count exceeds the file");

    PendingNotifications notifications;
    notifications.reserve(size_t(*count));
    for (int32_t i = 0; i < *count; ++i) {
        auto notification = std::make_shared<GameNotification>();
        const auto hasId = reader.Get<uint8_t>();
        if (!hasId) return fail("a record is cut short");
        if (*hasId != 0) {
            const auto id = reader.Get<int32_t>();
            if (!id) return fail("a record is cut short");
            notification->SetId(id);
        }
        auto title = reader.GetText();
        auto body = reader.GetText();
        if (!title || !body) return fail("a text runs past the end");
        notification->SetTitle(std::move(*title));
        notification->SetBody(std::move(*body));
        // Version 0 records have no data text; reading one would consume the badge bytes as a
        // length.
        if (*version != 0) {
            auto data = reader.GetText();
            if (!data) return fail("a text runs past the end");
            notification->SetData(std::move(*data));
        }
        const auto badge = reader.Get<int32_t>();
        const auto ticks = reader.Get<int64_t>();
        if (!badge || !ticks) return fail("a record is cut short");
        if (*ticks < 0 || *ticks > Engine::DateTime::MaxValue().Ticks()) return fail("a date is out of range");
        notification->SetBadgeNumber(*badge);
        // Starts as unscheduled, so a queued entry is handed to the centre again by
        // OnBackgrounding.
        notifications.push_back(
            std::make_shared<PendingNotification>(std::move(notification), Engine::DateTime::FromTicks(*ticks)));
    }
    return notifications;
}

void DefaultSerializer::Serialize(const PendingNotifications& notifications) {
    // A failed write is only logged, and the caller carries on.
    if (!Engine::Files::Write(_path, Encode(notifications))) {
        Debug::LogError("The notifications cannot be saved to " + _path.string());
    }
}

std::optional<PendingNotifications> DefaultSerializer::Deserialize(NotificationsPlatform& /*platform*/) {
    // A missing file is normal before the first save, so it is not logged, unlike an unreadable or
    // damaged one.
    if (!Engine::Files::Exists(_path)) return std::nullopt;
    const auto bytes = Engine::Files::Read(_path);
    if (!bytes) {
        Debug::LogError("The notifications cannot be read from " + _path.string());
        return std::nullopt;
    }
    std::string error;
    auto notifications = Decode(*bytes, &error);
    if (!notifications) Debug::LogError("The saved notifications are damaged, and are dropped: " + error);
    return notifications;
}

}  // namespace Quendel
