/*
 * Implements the changes to the player's wallet, boosters, timed grants and small histories. Lists
 * of key and amount go through Entry, which appends what is missing, so even some getters change
 * the data. An add computes the new amount with saturating arithmetic and goes on to the event;
 * currencies, boosters and power-ups are also reported to analytics. The plain setters of
 * boosters, power-ups and grants store the value as given and report nothing to analytics.
 */
#include "game/data/player/player_data.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <utility>

#include "engine/core/numbers.h"
#include "framework/data/store/j_object_binding.h"
#include "game/config/ab_test_manager.h"
#include "game/data/data_events.h"
#include "game/tracking/tracker.h"

// Instantiates the record's members here, where the binding header is included and PlayerData is
// complete.
template class Quendel::JObjectRecord<Game::PlayerData>;

namespace Game {
namespace {

using Engine::SaturatingAdd;

constexpr int kStartingBoosters = 1;
constexpr size_t kFinishTimeWindow = 10;
constexpr int kDefaultFinishSeconds = 60;

std::shared_ptr<const BalancingConfig> Balancing() {
    return ABTestManager::Instance().BalancingConfig().Value();
}

// Appends a missing entry. Events and analytics may append more, so the reference must not be kept across them.
template <class Key>
int& Entry(PlayerData::Amounts<Key>& amounts, Key key, int initial = 0) {
    const auto found = std::ranges::find(amounts, key, &Quendel::SerializableKeyValue<Key, int>::k);
    // `initial` counts only for a key that has no entry yet: a booster saved at 0 stays at 0 and
    // gets no new free amount.
    return found != amounts.end() ? found->v : amounts.emplace_back(key, initial).v;
}

template <class Record>
typename Record::ACTION_NAME Direction(int change) {
    return change > 0 ? Record::ACTION_NAME::_in : Record::ACTION_NAME::_out;
}

template <class Record>
void TrackCurrency(IDs::Currency currency, int change, std::string_view groupPlacement, std::string_view placement) {
    Record record;
    record.action_type = Record::ACTION_TYPE::_action;
    record.action_name = Direction<Record>(change);
    record.group_placement = groupPlacement;
    // Widened before the sign is dropped, because the lowest int has no positive counterpart. The
    // direction is carried by action_name.
    record.value = std::abs(int64_t{change});
    record.placement = placement;
    record.currency = currency;
    Tracker::LogEvent(record);
}

// Boosters and power-ups work alike. Gives the counts before and after.
template <class Key>
std::pair<int, int> AddAndTrack(PlayerData::Amounts<Key>& amounts, Key key, int change) {
    int& count = Entry(amounts, key);
    const int after = std::max(0, SaturatingAdd(count, change));
    // Stored before the event is logged, since `count` may dangle once analytics has appended an
    // entry. A count of 2 changed by -5 gives 2 before and 0 after, while the report below carries
    // the 5 that was asked for.
    const int before = std::exchange(count, after);
    if (change != 0) {
        Tracker::LogEvent(Feature_BOOSTER_TRACK{.value = std::abs(int64_t{change}),
                                                .action_type = Feature_BOOSTER_TRACK::ACTION_TYPE::_action,
                                                .booster_name = key,
                                                .action_name = Direction<Feature_BOOSTER_TRACK>(change),
                                                .placement = "_in_game"});
    }
    return {before, after};
}

}  // namespace

bool PlayerData::Load() {
    // The limits below are applied whether or not loading succeeded; the caller still gets the
    // result of the load.
    const bool loaded = JObjectData::Load();
    CurrentLevel = std::max(CurrentLevel, 1);
    // Coins never go below 0 in play, so a save that has them there was written by something else.
    CurrentCoins = std::max(CurrentCoins, 0);
    return loaded;
}

void PlayerData::SetCurrentLevel(int value) {
    if (value >= 1 && value == CurrentLevel) return;
    CurrentLevel = value;
    DispatchEvent(LevelChangedEvent{});
}

void PlayerData::AddCurrency(IDs::Currency currency, int value, std::string_view groupPlacement,
                             std::string_view placement) {
    if (value == 0) return;
    if (currency == IDs::Currency::c_Live) {
        // Analytics gets the amount that was asked for, before SetCurrency limits it.
        TrackCurrency<Feature_SOFT_CURRENCY>(currency, value, groupPlacement, placement);
    } else if (currency == IDs::Currency::c_Coin) {
        TrackCurrency<Feature_HARD_CURRENCY>(currency, value, groupPlacement, placement);
    }
    SetCurrency(currency, SaturatingAdd(GetCurrency(currency), value), placement);
}

void PlayerData::SetCurrency(IDs::Currency currency, int value, std::string_view placement) {
    const int before = GetCurrency(currency);
    const int amount = std::max(value, 0);
    if (currency == IDs::Currency::c_Live) {
        live = std::min(amount, Constants::MAX_LIVE);
        // Full lives need no countdown. Below the cap one is started only if none is running: with
        // 40 seconds to go, spending another life leaves the 40 as they are instead of starting
        // over.
        if (live == Constants::MAX_LIVE) {
            liveRegenTime = 0;
        } else if (liveRegenTime <= 0) {
            liveRegenTime = Balancing()->liveCooldownTime;
        }
    } else if (currency == IDs::Currency::c_Coin) {
        CurrentCoins = amount;
    }
    DispatchEvent(CurrencyChangedEvent{currency, before, amount, std::string(placement)});
}

int PlayerData::GetCurrency(IDs::Currency currency) const {
    if (currency == IDs::Currency::c_Live) return live;
    // Any other currency reads as 0, as this class holds no balance for it.
    return currency == IDs::Currency::c_Coin ? CurrentCoins : 0;
}

void PlayerData::AddBooster(IDs::Booster booster, int value, std::string_view placement) {
    const auto [before, after] = AddAndTrack(boosters, booster, value);
    DispatchEvent(BoosterChangedEvent{booster, before, after, std::string(placement)});
}

void PlayerData::SetBooster(IDs::Booster booster, int value, std::string_view placement) {
    // A missing entry is created at 0 here, so the event reports 0 as the old count and a later
    // first read grants nothing for free.
    const int before = std::exchange(Entry(boosters, booster), value);
    DispatchEvent(BoosterChangedEvent{booster, before, value, std::string(placement)});
}

int PlayerData::GetBooster(IDs::Booster booster) {
    // Not const, because the first read stores the free amount. It does so without an event or a
    // report.
    return Entry(boosters, booster, kStartingBoosters);
}

void PlayerData::AddPowerUp(IDs::PowerUp powerUp, int value, std::string_view placement) {
    const auto [before, after] = AddAndTrack(powerUps, powerUp, value);
    DispatchEvent(PowerUpChangedEvent{powerUp, before, after, std::string(placement)});
}

void PlayerData::SetPowerUp(IDs::PowerUp powerUp, int value, std::string_view placement) {
    const int before = std::exchange(Entry(powerUps, powerUp), value);
    DispatchEvent(PowerUpChangedEvent{powerUp, before, value, std::string(placement)});
}

int PlayerData::GetPowerUp(IDs::PowerUp powerUp) {
    // At least one is granted, even if the balancing asks for none.
    return Entry(powerUps, powerUp, std::max(1, Balancing()->unlockPowerUpFreeAmount));
}

void PlayerData::AddInfDuration(IDs::InfDuration type, int duration, std::string_view placement) {
    int& seconds = Entry(infDurations, type);
    seconds = SaturatingAdd(seconds, duration);
    if (type == IDs::InfDuration::inf_Live) {
        // The number of lives is the same before and after: the event only tells listeners that
        // the state of the lives has changed. The seconds are already stored, so a listener that
        // reads them sees the new total.
        DispatchEvent(CurrencyChangedEvent{IDs::Currency::c_Live, live, live, std::string(placement)});
    }
}

void PlayerData::SetInfDuration(IDs::InfDuration type, int duration, std::string_view /*placement*/) {
    Entry(infDurations, type) = duration;
}

int PlayerData::GetInfDuration(IDs::InfDuration type) const {
    // Searches by itself rather than through Entry, which would append to the list and so cannot
    // be used in a const method.
    const auto found = std::ranges::find_if(infDurations, [type](const auto& grant) { return grant.k == type; });
    const int seconds = found != infDurations.end() ? found->v : 0;
    // Seconds from older saves count too: 30 of them and 600 in the list read as 630.
    return type == IDs::InfDuration::inf_Live ? SaturatingAdd(infLiveTime, seconds) : seconds;
}

void PlayerData::AddLevelFinishTime(int seconds) {
    if (seconds < 1) return;
    levelFinishTimes.push_back(seconds);
    // Only the last ten times are kept: the eleventh pushes out the oldest, at the front.
    if (levelFinishTimes.size() > kFinishTimeWindow) levelFinishTimes.erase(levelFinishTimes.begin());
}

int PlayerData::GetAvrLevelFinishTime() const {
    if (levelFinishTimes.empty()) return kDefaultFinishSeconds;
    // Summed in 64 bits so that large times cannot overflow. The average drops its fraction: 30,
    // 45 and 50 give 125 / 3 = 41. The empty list has returned above, so the divisor is at least
    // 1.
    const int64_t total = std::accumulate(levelFinishTimes.begin(), levelFinishTimes.end(), int64_t{0});
    return static_cast<int>(total / std::ssize(levelFinishTimes));
}

bool PlayerData::CheckCanTrackScreenName(std::string_view screenName) {
    if (std::ranges::find(trackedScreenNames, screenName) != trackedScreenNames.end()) return false;
    // The list is part of the saved record, so once saved, a name stays known in later runs.
    trackedScreenNames.emplace_back(screenName);
    return true;
}

void PlayerData::AddLiveOpsAttemptNumber(LiveOpsType type) {
    // A first join goes from 0 to 1. If GetLiveOpsAttemptNumber was called before, it has stored a
    // 1 and the join makes it 2.
    int& attempt = Entry(liveOpsAttemptNumbers, type);
    attempt = SaturatingAdd(attempt, 1);
    Tracker::LogEventLiveOps({.action_name = Feature_EVENTS_TRACK::ACTION_NAME::_joined,
                              .event_liveops_name = type,
                              .attempt_number = attempt});
}

int PlayerData::GetLiveOpsAttemptNumber(LiveOpsType type) {
    return Entry(liveOpsAttemptNumbers, type, 1);
}

}  // namespace Game
