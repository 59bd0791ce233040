// How the player is sorted into a user segment, and moved between them.
#include <memory>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/task/task.h"
#include "framework/data/time/time_helper.h"
#include "game/config/ab_test_manager.h"
#include "game/data/local_data_manager.h"
#include "game/data/time/time_constant.h"
#include "game/data/user_segment.h"
#include "game/tracking/firebase_manager.h"
#include "services/attribution_service.h"
#include "services/registry.h"

namespace Game {
namespace {

// Puts the player into a segment and moves them to another when that no longer fits. In the first
// session StartUserSegment starts a coroutine that asks for the campaign, retries while there is
// no answer, waits for the remote configuration and then may give starting coins. In later
// sessions it keeps the purchase time in order and may move a blended player who has gone too long
// without buying. Both paths work on the saved player data and change the segment through
// SwitchUserSegmentGroupIndex.
constexpr int kCampaignRetries = 5;
constexpr float kCampaignRetrySeconds = 2;
constexpr double kRemoteConfigWaitSeconds = 10;
// Time for the fetched values to reach their tests.
constexpr float kRemoteConfigSettleSeconds = 1;

// An answer that comes after the call is dropped: the next try asks again.
std::optional<Services::Attribution> KnownAttribution() {
    // The callback shares ownership of the answer, so a call that comes after this function has
    // returned still writes to live memory.
    const auto answer = std::make_shared<std::optional<Services::Attribution>>();
    if (auto* service = Services::Find<Services::AttributionService>()) {
        service->GetAttribution([answer](const Services::Attribution& attribution) { *answer = attribution; });
    }
    return *answer;
}

bool IsRemoteConfigFetched() {
    const auto analytics = FirebaseManager::Instance();
    return analytics && analytics->IsDataFetched();
}

Engine::Task<> WaitForRemoteConfig() {
    if (IsRemoteConfigFetched()) co_return;
    const double deadline = Engine::Time::Scaled() + kRemoteConfigWaitSeconds;
    // The deadline lets the flow go on with the values at hand when the fetch fails or takes more
    // than ten seconds.
    co_await Engine::Until([deadline] { return IsRemoteConfigFetched() || Engine::Time::Scaled() >= deadline; });
    co_await Engine::Delay(kRemoteConfigSettleSeconds);
}

}  // namespace

bool LocalDataManager::IsUserSegmented() const {
    const auto analytics = FirebaseManager::Instance();
    return analytics && analytics->EnableUserSegmentation() && UserSegment::IsValid(CurrentUserSegmentConfigID());
}

std::optional<UserSegmentConfig> LocalDataManager::CurrentUserSegmentConfig() const {
    return ABTestManager::Instance().UserSegment().Value()->GetUserSegmentConfig(CurrentUserSegmentConfigID());
}

void LocalDataManager::SwitchUserSegmentGroupIndex(int index) {
    PlayerData().currentUserSegmentGroupIndex = index;
    if (index == UserSegment::kPurchaser) PlayerData().noIAPLevels = 0;
}

void LocalDataManager::SetUpOnPurchaseSucceed() {
    PlayerData().lastIAPTimestamp = Quendel::TimeHelper::GetNowTimestamp(true);
}

bool LocalDataManager::GetCampaignInfo() {
    const auto attribution = KnownAttribution();
    if (!attribution) {
        Engine::Log::Info("Campaign Info NULL");
        // The player has a segment even while there is no answer; a later try that succeeds
        // replaces it.
        SwitchUserSegmentGroupIndex(UserSegment::kAds);
        return false;
    }
    PlayerData().campaignId = attribution->campaign;
    SwitchUserSegmentGroupIndex(UserSegment::FromCampaign(attribution->campaign));
    return true;
}

void LocalDataManager::StartUserSegment() {
    if (SessionModel().Data().SessionsTotal() == 1) {
        StartFlow(IE_LoadCampaignInfo());
        return;
    }

    const int now = Quendel::TimeHelper::GetNowTimestamp(true);
    // A reference, so the correction below lands in the player data. It is made before the early
    // returns, so that it does not depend on the segment.
    int& lastPurchase = PlayerData().lastIAPTimestamp;
    // A purchase time that a clock far ahead left at the last second a timestamp holds is not known either, and the
    // days without a purchase count from now, once the clock is back.
    using Quendel::TimeHelper::IsPastRange;
    if (lastPurchase == 0 || (IsPastRange(lastPurchase) && !IsPastRange(now))) lastPurchase = now;
    if (CurrentUserSegmentConfigID() != UserSegment::kBlended) return;
    if (!ABTestManager::Instance().UserSegment().Value()->enableUserSegmentSwitchLogicNumber2) return;

    // Whole days, with the rest dropped: if day_active is 3, a player 3 days and 23 hours after
    // the purchase stays, and one at 4 days is moved.
    const int64_t daysWithoutPurchase = (int64_t{now} - lastPurchase) / TimeConstant::SECOND_OF_DAY;
    const auto segment = CurrentUserSegmentConfig();
    if (segment && segment->day_active > 0 && segment->day_active < daysWithoutPurchase) {
        SwitchUserSegmentGroupIndex(UserSegment::kBlendedAds);
    }
}

Engine::Task<> LocalDataManager::IE_LoadCampaignInfo() {
    // The call comes before the count is tested, so there are at most six tries with five waits of
    // two seconds between them.
    for (int retries = kCampaignRetries; !GetCampaignInfo() && retries > 0; --retries) {
        co_await Engine::Delay(kCampaignRetrySeconds);
    }
    if (!IsUserSegmented()) co_return;

    co_await WaitForRemoteConfig();
    // Read only after the wait, so that fetched values can decide the amount.
    const auto segment = CurrentUserSegmentConfig();
    if (segment && CurrentCoins() == 0) AddCurrentCoins(segment->start_coin, "starting_coin", "starting_coin");
}

}  // namespace Game
