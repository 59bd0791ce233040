// The translated titles and bodies of notifications. They take the name of the product or of an event.
#pragma once

#include "game/shell/localization/localization_table.h"

namespace Game {

// Gives the notification table its name, its ids and the key of each id, for LocalizationTable to
// inherit. An id is at once a place in idString and a place in the loaded list of texts, so the
// enum, the keys and the translated files must keep one order. A new id goes into all of them at
// the same place.
struct NotifTextIds {
    static constexpr std::string_view kTableName = "LocalizationNotif";

    // The order is that of the files.
    enum ID : int32_t {
        // Matches the -1 that GetIndex gives for an unknown key, and makes the first real id 0.
        NONE = -1,
        notif_title_daily_1,
        notif_title_daily_2,
        notif_title_daily_3,
        notif_title_daily_4,
        notif_title_daily_5,
        notif_title_daily_6,
        notif_title_daily_7,
        notif_title_for_inactive_1,
        notif_title_for_inactive_2,
        notif_title_for_inactive_3,
        notif_title_for_inactive_4,
        notif_title_for_event_1,
        notif_title_for_event_2,
        notif_title_for_event_3,
        notif_title_for_event_4,
        notif_title_for_event_5,
        notif_title_for_event_6,
        // The distance from a title to a body is not fixed: notif_title_daily_1 is 0 and
        // notif_body_daily_1 is 17, but notif_title_for_event_1 is 11 and notif_body_for_event_1
        // is 25.
        notif_body_daily_1,
        notif_body_daily_2,
        notif_body_daily_3,
        notif_body_daily_4,
        notif_body_daily_5,
        notif_body_daily_6,
        notif_body_daily_7,
        // One body stands beside four titles for inactive players, so these have no matching
        // numbers.
        notif_body_for_inactive,
        notif_body_for_event_1,
        notif_body_for_event_2,
        notif_body_for_event_3,
        notif_body_for_event_4,
        notif_body_for_event_5,
        notif_body_for_event_6,
    };

    // The size comes from the last id, here 30 + 1 = 31. An id added after that one must take its
    // place in this bound. Too many keys do not compile, but too few do, and leave empty keys at
    // the end.
    static constexpr std::array<std::string_view, notif_body_for_event_6 + 1> idString = {
        "notif_title_daily_1",        "notif_title_daily_2",        "notif_title_daily_3",
        "notif_title_daily_4",        "notif_title_daily_5",        "notif_title_daily_6",
        "notif_title_daily_7",        "notif_title_for_inactive_1", "notif_title_for_inactive_2",
        "notif_title_for_inactive_3", "notif_title_for_inactive_4", "notif_title_for_event_1",
        "notif_title_for_event_2",    "notif_title_for_event_3",    "notif_title_for_event_4",
        "notif_title_for_event_5",    "notif_title_for_event_6",    "notif_body_daily_1",
        "notif_body_daily_2",         "notif_body_daily_3",         "notif_body_daily_4",
        "notif_body_daily_5",         "notif_body_daily_6",         "notif_body_daily_7",
        "notif_body_for_inactive",    "notif_body_for_event_1",     "notif_body_for_event_2",
        "notif_body_for_event_3",     "notif_body_for_event_4",     "notif_body_for_event_5",
        "notif_body_for_event_6"};
};

using LocalizationNotif = LocalizationTable<NotifTextIds>;

}  // namespace Game
