// The fly-ins to the collection bar and through the single-reward popup.
#include "engine/ui/image.h"
#include "game/config/ab_test_manager.h"
#include "game/config/assets_collection.h"
#include "game/data/data_manager.h"
#include "game/home/chests/popup_tween_reward.h"
#include "game/home/collection/collection_item_progress_bar.h"
#include "game/home/fx/tween_fx_manager.h"
#include "game/liveops/collection/quests_model.h"
#include "game/tracking/firebase_manager.h"

namespace Game {

void TweenFXManager::TweenCollection() {
    const auto operations = ABTestManager::Instance().LiveOpsOperation().Value();
    if (!operations->collection.enabled || !DataManager::Transitioned().HasWonLastLevel) return;
    CollectionItemProgressBar* bar = GetCollectionProgressBar();
    if (bar == nullptr || !m_collectionItemCollect) return;
    const QuestsModel& quests = DataManager::Local().QuestsModel();
    const int earned = DataManager::Transitioned().GoldenItemsEarnedInCurrentLevel;
    const int real = quests.GetCollectionProgress().collected;
    const int fake = quests.GetFakeCollectionProgress(earned).collected;
    if (real < fake) bar->SetValue(real);
    if (fake >= real) return;
    Engine::Node& target = bar->ImgArchivedItem().GetNode();
    TweenFXMoveItem::Config config;
    config.moveFrom = m_defaultStartPoint;
    config.moveTo = target;
    config.icon = AssetsCollection::Instance().GetCollectionItemIcon(quests.Data().collection.itemIdx);
    config.displayValue = "x" + std::to_string(real - fake);
    const Engine::Ref<CollectionItemProgressBar> landing(bar);
    config.onFinished = [this, landing, gain = real - fake](int) {
        if (!landing) return;
        landing->AddValue(gain);
        ReachTarget(&landing->ImgArchivedItem().GetNode());
    };
    // The flights queued after this one wait until the bar is done with what the items bring, the popup of a milestone
    // reached included. Were the bar asked only while the items are still on their way, it would not be busy yet, and
    // the chests' flights would cross the milestone's popup over its dimmer.
    const TweenItemCollectEntityPtr flight = QueueItemCollect(*m_collectionItemCollect, std::move(config), {}, true);
    flight->endCondition = [landing, entity = std::weak_ptr(flight)] {
        const TweenItemCollectEntityPtr held = entity.lock();
        const bool flying = held && held->instance && held->instance->GetNode().IsActive();
        return !landing || (!flying && !landing->Processing());
    };
}

void TweenFXManager::ShowPopupTweenReward(const RewardConfig& reward, Engine::Node& widget,
                                          std::function<void()> onCompleted, bool canDouble) {
    Engine::Node* target = TweenRewardTarget(reward);
    if (target == nullptr || !m_popupTweenReward) return;
    m_popupTweenReward->Init(reward, widget, *target, std::move(onCompleted), canDouble);
}

}  // namespace Game
