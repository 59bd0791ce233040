// Runs the collection event: golden items count toward a chain of milestones, which starts again with another item
// every Monday, UTC. Only a milestone's reward asks for a save: the reward model's grant asks for the next batched one,
// which holds the next milestone too.
#pragma once

#include <optional>
#include <vector>

#include "framework/common/prefs/q_player_pref_scalars.h"
#include "framework/data/models/j_object_model.h"
#include "game/config/records/reward_rows.h"
#include "game/liveops/collection/quest_data.h"

namespace Game {

struct CollectionProgress {
    // Can be more than is needed; the rest carries over to the next milestone.
    int collected = 0;
    int needed = 0;

    bool operator==(const CollectionProgress&) const = default;
};

class QuestsModel final : public Quendel::JObjectModel<QuestData> {
public:
    // There from Init on. No feature uses it yet.
    std::optional<Quendel::QPlayerPrefFloat> speedUp;

    void AddCollectionItem(int count);
    // 0 of 1 while the event is not active, and after the last milestone.
    CollectionProgress GetCollectionProgress() const { return GetFakeCollectionProgress(0); }
    // As it stood that many items ago.
    CollectionProgress GetFakeCollectionProgress(int difference) const;
    std::optional<CollectionMilestoneConfig> GetCurCollectionMilestone() const;
    // None until the milestone is complete.
    std::optional<std::vector<RewardConfig>> ClaimCollectionReward();

    // Starts a new week if this one has ended.
    void ValidateCollection();
    // Starts afresh at once. That week has no end time, so the next validation replaces it again.
    void ResetCollection();

    void Init() override;
    void OnPostLoad(int utcNowTimestamp, int offlineSeconds) override;
    void OnPause(bool pause, int utcNowTimestamp, int offlineSeconds) override;
};

}  // namespace Game
