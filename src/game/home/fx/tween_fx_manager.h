// Makes granted rewards visible on the home screen: icons burst out and fly to the counter, button or bar where they
// belong, and each landing raises that target by its share. The saved data already holds the new values, so the
// manager keeps, per counter, the value shown and the value still on its way; a counter then climbs to the saved value
// and a second flight for it starts from the right place. Counter, chest and collection flights are queued, so that
// they arrive one after another.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/task/task.h"
#include "framework/common/pool/pools_container.h"
#include "game/config/ids.h"
#include "game/config/records/reward_config.h"
#include "game/home/fx/tween_fx_move_item.h"

namespace Quendel {
class PanelController;
}

namespace Engine {
class Image;
class ParticleSystem;
}  // namespace Engine

namespace Game {

class ChestButton;
class CollectionItemProgressBar;
class CurrencyView;
class LevelChestButton;
class PiggyButton;
class PopupTweenReward;
class StarChestButton;
class TweenItemFloatUp;
class TweenItemOnWayPoints;

// One requested flight. It stays valid after it has left the queue.
struct TweenItemCollectEntity {
    Engine::Ref<TweenFXMoveItem> moverTemplate;
    // Set when the flight starts.
    Engine::Ref<TweenFXMoveItem> instance;
    TweenFXMoveItem::Config config;
    // Must hold before the flight counts as finished; empty for none.
    std::function<bool()> endCondition;
};

using TweenItemCollectEntityPtr = std::shared_ptr<TweenItemCollectEntity>;

class TweenFXManager final : public Engine::Component {
public:
    // Fills `node`, a layer over the home screen, with the movers, flyers and bursts.
    static TweenFXManager& Build(Engine::Node& node);

    Engine::Ref<TweenFXMoveItem> m_coinTweenFX;
    // Lives, unlimited lives and boosters.
    Engine::Ref<TweenFXMoveItem> m_anyTweenFX;
    Engine::Ref<TweenFXMoveItem> m_starChestPointTweenFX;
    Engine::Ref<TweenFXMoveItem> m_piggyPointTweenFX;
    Engine::Ref<TweenFXMoveItem> m_levelChestPointTweenFX;
    // A claimed chest flying from its button to the start point.
    Engine::Ref<TweenFXMoveItem> m_chestTweenFX;
    Engine::Ref<TweenFXMoveItem> m_collectionItemCollect;
    Engine::Ref<TweenFXMoveItem> m_collectionRewardCollect;
    // The first of each pool is copied when more are needed.
    std::vector<Engine::Ref<TweenItemOnWayPoints>> m_itemOnWayPoints;
    std::vector<Engine::Ref<TweenItemFloatUp>> m_itemFloatUps;
    std::vector<Engine::Ref<Engine::ParticleSystem>> m_burstParticle;
    // Where flights without a start of their own begin, and where a claimed chest flies to.
    Engine::Ref<Engine::Node> m_defaultStartPoint;
    // The manager counts as busy while it is on.
    Engine::Ref<PopupTweenReward> m_popupTweenReward;

    // Counter flights. They read the saved values themselves; a null start is the default start point. Each gives the
    // queued flight, or null when nothing flies.
    TweenItemCollectEntityPtr TweenCurrency(IDs::Currency currency, Engine::Node* from = nullptr);
    TweenItemCollectEntityPtr TweenCurrencyFromFakeValue(IDs::Currency currency, Engine::Node* from, int difference);
    TweenItemCollectEntityPtr TweenFullLiveDuration(Engine::Node* from = nullptr);
    TweenItemCollectEntityPtr TweenBooster(IDs::Booster booster, Engine::Node* from = nullptr);
    // After a level: to the main page's chest buttons, piggy-bank button and collection bar.
    void TweenLevelChest();
    void TweenStarChest();
    void TweenPiggy();
    void TweenCollection();
    // The counter flights of a granted reward list; start `i` is `from[i % from.size()]`.
    void TweenRewards(const std::vector<RewardConfig>& rewards, const std::vector<Engine::Ref<Engine::Node>>& from);

    void ClaimLevelChest();
    void ClaimStarChest();
    void ClaimChest(ChestButton& button);

    // One icon beside the queue, to `to`.
    TweenItemCollectEntityPtr TweenCollectionItem(Engine::Sprite icon, Engine::Node& to,
                                                  std::function<void()> onFinished,
                                                  std::function<bool()> endCondition = {});
    TweenItemCollectEntityPtr TweenCollectionReward(Engine::Sprite icon, Engine::Node& to,
                                                    std::function<void()> onFinished, std::string displayValue,
                                                    std::function<bool()> endCondition = {});
    void ShowPopupTweenReward(const RewardConfig& reward, Engine::Node& widget, std::function<void()> onCompleted,
                              bool canDouble);
    // Where the single-reward popup lands a reward: its counter's icon, or the Play button. Null for none.
    static Engine::Node* TweenRewardTarget(const RewardConfig& reward);

    // Flights of a copy of a widget.
    void CloneAndTweenRewardOnWayPoint(Engine::Node& widget, Engine::Node& from, const RewardConfig& reward,
                                       std::function<void()> onCompleted);
    void CloneAndTweenItemOnWayPoint(Engine::Node& widget, Engine::Node& from, Engine::Node& to,
                                     std::function<void()> onCompleted);
    void CloneAndTweenItemFloatUp(Engine::Node& widget, Engine::Node& from, std::function<void()> onCompleted);

    // The landing punch and burst on a target; nothing for null.
    void ReachTarget(Engine::Node* target, std::string soundId = {});

    TweenItemCollectEntityPtr QueueItemCollect(TweenFXMoveItem& moverTemplate, TweenFXMoveItem::Config config,
                                               std::function<bool()> endCondition, bool queued);
    TweenFXMoveItem& SpawnItemCollect(TweenFXMoveItem& moverTemplate, const TweenFXMoveItem::Config& config);

    // Shows the saved coins and lives at once on counters that nothing is flying to, as after a grant that lands
    // without a flight of its own.
    void SettleCounters();

    // While anything is queued, flying or waiting on the single-reward popup.
    bool Processing() const;

    // The values that the counters show, for flights and for tests.
    int ShownCurrency(IDs::Currency currency) const;
    int PendingCurrency(IDs::Currency currency) const;

    // Targets, through the home UI root.
    static CurrencyView* GetCurrencyView(IDs::Currency currency);
    static int GetCurrencyValue(IDs::Currency currency);
    static LevelChestButton* GetLevelChestButton();
    static StarChestButton* GetStarChestButton();
    static PiggyButton* GetPiggyButton();
    static CollectionItemProgressBar* GetCollectionProgressBar();
    static Engine::Node* GetPlayButton();
    static Engine::Node* GetMainPageToggle();

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    TweenItemCollectEntityPtr FlyCurrency(IDs::Currency currency, Engine::Node* from, int gain);
    void OnCurrencyChanged(const struct CurrencyChangedEvent& event);
    Engine::Task<> RunQueue();
    Engine::Task<> RunUnqueued(TweenItemCollectEntityPtr entity);
    void Burst(Engine::Vec3 where, float seconds);
    Engine::Node& StartOf(Engine::Node* from) const;

    Quendel::PoolsContainer<TweenFXMoveItem> m_tweenFXsPools;
    std::map<IDs::Currency, int> m_currentCurrencies;
    std::map<IDs::Currency, int> m_processingCurrencies;
    std::map<IDs::Booster, int> m_currentBoosters;
    std::map<IDs::Booster, int> m_processingBoosters;
    int64_t m_currentInfLiveTime = 0;
    int64_t m_processingInfLiveTime = 0;
    // The unlimited lives as last read, to follow their running down.
    int64_t _savedInfLiveTime = 0;
    int m_currentPiggyPoint = 0;
    int m_processingLevelChestPoint = 0;
    int m_processingStarChestPoint = 0;
    std::vector<TweenItemCollectEntityPtr> m_tweenItemCollectEntities;
    bool m_runningQueue = false;
    int m_countSecondaryTweenItemCollect = 0;
    bool m_spawningRewards = false;
    // Currency flights under way, so that the last to land can settle its counter on the saved value.
    std::map<IDs::Currency, int> _currencyFlights;
    // The animators that arrivals have switched off, with whether each was on before the first of them.
    std::map<int32_t, bool> _animatorsBeforePunch;
};

}  // namespace Game
