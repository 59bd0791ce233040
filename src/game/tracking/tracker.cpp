/*
 * Passes records to the Firebase manager, which each call looks up anew; without an instance the
 * call does nothing. The special senders first filter or complete their record and then go through
 * LogEvent, which sends it and refreshes the user properties. Milestones go straight to the
 * manager instead. HeldReports brackets a stretch of code with Hold and LetGo.
 */
#include "game/tracking/tracker.h"

#include "engine/core/device.h"
#include "engine/core/numbers.h"
#include "game/config/ab_test_manager.h"
#include "game/data/data_manager.h"
#include "game/tracking/firebase_manager.h"

namespace Game::Tracker {

namespace {

// Inclusive: level 20 still reports its screens, level 21 does not.
constexpr int kLastLevelWithScreenTracking = 20;

// "r_Boosterb_Magnet": the names of the type and of the id, with nothing between them.
std::string RewardName(const RewardConfig& reward) {
    const std::string type = Engine::EnumName(reward.type);
    // An id has a meaning only together with its type, so it is cast to the enum that belongs to
    // the type. Other types get the bare number: id 7 gives the type's name followed by "7".
    switch (reward.type) {
        case IDs::RwType::r_Currency: return type + Engine::EnumName(IDs::Currency(reward.id));
        case IDs::RwType::r_Booster: return type + Engine::EnumName(IDs::Booster(reward.id));
        case IDs::RwType::r_PowerUp: return type + Engine::EnumName(IDs::PowerUp(reward.id));
        case IDs::RwType::r_InfDuration: return type + Engine::EnumName(IDs::InfDuration(reward.id));
        default: return type + std::to_string(reward.id);
    }
}

// In coins.
float UnitPrice(const RewardConfig& reward) {
    const auto prices = ABTestManager::Instance().CoinInOutConfig().Value();
    switch (reward.type) {
        // A coin is worth itself; any other currency counts as 0, so its claim is still sent but
        // with a worth of 0.
        case IDs::RwType::r_Currency: return reward.id == IDs::c_Coin ? 1 : 0;
        case IDs::RwType::r_Booster: return float(prices->GetBoosterPrice(IDs::Booster(reward.id)));
        case IDs::RwType::r_PowerUp: return float(prices->GetPowerUpPrice(IDs::PowerUp(reward.id)));
        case IDs::RwType::r_InfDuration: return prices->GetInfDurationPrice();
        default: return 0;
    }
}

}  // namespace

// The properties are set after the record, so fresh values are in place for the next event.
// TrackUserProperties must not call LogEvent, or the two would recurse without end.
void LogEvent(const AnalyticsEvent& record) {
    if (const auto analytics = FirebaseManager::Instance()) {
        analytics->LogEvent(record);
        TrackUserProperties();
    }
}

void LogEventScreenTracking(const Feature_SCREEN_TRACK& record) {
    LocalDataManager& data = DataManager::Local();
    if (data.RealCurrentLevel() > kLastLevelWithScreenTracking) return;
    // An unset name is checked as an empty one.
    if (data.PlayerData().CheckCanTrackScreenName(record.screen_name.Text().value_or(""))) LogEvent(record);
}

void LogEventLevelAnalysis(const Feature_LEVEL_ANALYSIS& record) {
    const auto analytics = FirebaseManager::Instance();
    if (analytics && analytics->EnableTrackingLevelAnalysis()) LogEvent(record);
}

// Taken by value, so that setting the segment leaves the caller's record alone.
void LogEventLiveOps(Feature_EVENTS_TRACK record) {
    record.config_id = UserSegmentConfig::GetUserGroupName(DataManager::Local().CurrentUserSegmentConfigID());
    LogEvent(record);
}

void LogEventLiveOpsRewards(std::span<const RewardConfig> rewards, std::string_view liveOpsName,
                            std::string_view placement, std::string_view placementID, int32_t attemptNumber,
                            float eventDuration, float progressTime) {
    for (const RewardConfig& reward : rewards) {
        LogEventLiveOps({
            .action_name = Feature_EVENTS_TRACK::ACTION_NAME::_claim_reward,
            .event_liveops_name = liveOpsName,
            .progress_time = progressTime,
            .event_duration = eventDuration,
            .attempt_number = attemptNumber,
            .placement = placement,
            .placement_id = placementID,
            .reward_name = RewardName(reward),
            .reward_value = Engine::RoundToInt(reward.value * UnitPrice(reward)),
        });
    }
}

// Does not pass through LogEvent, so TrackUserProperties is not run from here.
void LogEventML(ML_EVENT_TYPE event) {
    if (const auto analytics = FirebaseManager::Instance()) analytics->LogEventML(Engine::EnumName(event));
}

void SetUserProperties(const USER_PROPERTIES& record) {
    if (const auto analytics = FirebaseManager::Instance()) analytics->SetUserProperties(record);
}

void TrackUserProperties() {
    using enum USER_PROPERTIES_TYPE;
    const LocalDataManager& data = DataManager::Local();
    const Engine::DeviceFacts& device = Engine::Device::Facts();
    SetUserProperties({unlock_level, data.RealCurrentLevel()});
    SetUserProperties({hard_currency_current, data.CurrentCoins()});
    SetUserProperties({soft_currency_current, data.CurrentLives()});
    SetUserProperties({status_internet, Engine::Device::InternetReachability()});
    SetUserProperties({device_ram, device.memoryMegabytes});
    SetUserProperties({device_chip, device.processor});
    SetUserProperties({device_capacity, "No Info"});
    SetUserProperties({device_dpi, device.dpi});
}

HeldReports::HeldReports() {
    FirebaseManager::Hold();
}

// Pairs with the one Hold of the constructor, as the class cannot be copied. The flag is true
// unless Unsaved was called.
HeldReports::~HeldReports() {
    FirebaseManager::LetGo(_saved);
}

void SendKeptReports() {
    FirebaseManager::SendKept();
}

void DropKeptReports() {
    FirebaseManager::DropKept();
}

}  // namespace Game::Tracker
