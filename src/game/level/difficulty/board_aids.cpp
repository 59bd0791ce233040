// The aids of GameDifficultyManager that change the goods on the shelves: hammer, magic wand and shuffle.
#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/tween/tweens.h"
#include "game/audio/audio_controller.h"
#include "game/board/board_prefabs.h"
#include "game/board/entities_manager.h"
#include "game/board/shelves/shelf.h"
#include "game/common/extensions/halvern_list_extensions.h"
#include "game/common/extensions/list_extensions.h"
#include "game/common/extensions/transform_extensions.h"
#include "game/common/pool/pool_manager.h"
#include "game/data/data_manager.h"
#include "game/level/constant.h"
#include "game/level/difficulty/game_difficulty_manager.h"
#include "game/level/game_director.h"

namespace Game {

using namespace Engine;

namespace {

constexpr int kItemsPerUse = 3;

constexpr float kHammerWindUp = 0.75f;
constexpr float kHammerFlight = 1.25f;
constexpr float kHammerStrikeDelay = 0.175f;
constexpr float kHammerRest = 0.25f;

constexpr Vec3 kSparkOffset{0, 1.11f, 0};

// An upper limit; a small board swaps fewer.
constexpr int kMaxSwaps = 6;
constexpr float kRevealSeconds = 0.4f;
constexpr float kVortexSeconds = 1;
// Beyond this distance the pull is quicker, up to the limit.
constexpr float kVortexReach = 50;
constexpr float kMaxPullSpeed = 99;

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::ranges::find(list, value) != list.end();
}

// Works on its own copy, so the caller's list stays whole, and the remaining items keep their
// order.
ItemList Without(ItemList items, const ItemList& excluded) {
    std::erase_if(items, [&](const auto& item) { return Contains(excluded, item); });
    return items;
}

ItemList WithoutKinds(ItemList items, const std::vector<int>& kinds) {
    std::erase_if(items, [&](const auto& item) { return Contains(kinds, item->ID()); });
    return items;
}

// Drops the items that carry kNoId, so that an aid neither picks them nor trades their ID.
ItemList GoodsOnly(ItemList items) {
    return WithoutKinds(std::move(items), {GoodsItem::kNoId});
}

// Appends from `more` until `items` is that long.
void FillUp(ItemList& items, const ItemList& more, int count) {
    // With 4 items, a count of 6 and 5 in `more`, 2 are taken. A list that is already long enough
    // gives a negative difference, which the clamp turns into 0. `more` must be another list than
    // `items`, since a vector can't insert a range of its own.
    const auto taken = std::clamp<ptrdiff_t>(count - std::ssize(items), 0, std::ssize(more));
    items.insert(items.end(), more.begin(), more.begin() + taken);
}

// Each item draws its key once, before the sort, so the comparisons stay consistent. Equal keys
// keep the incoming order: keys 2, 0, 2 for A, B, C give B, A, C. An empty list draws nothing, so
// a limit of 0 does no harm there.
ItemList ByRandomKey(const ItemList& items, size_t keyLimit) {
    std::vector<std::pair<size_t, Ref<GoodsItem>>> keyed;
    for (const auto& item : items) {
        keyed.emplace_back(Random::Index(keyLimit), item);
    }
    std::ranges::stable_sort(keyed, {}, [](const auto& entry) { return entry.first; });
    ItemList ordered;
    for (const auto& [key, item] : keyed) {
        ordered.push_back(item);
    }
    return ordered;
}

ItemList MostBlockedFirst(ItemList items) {
    // Items that have left the shelves are of no use here. The rest run from the highest
    // ScrewPoint down, and ties keep their order.
    std::erase_if(items, [](const auto& item) { return item->State() != eScrewState::InShelf; });
    std::ranges::stable_sort(items, std::greater(), &GoodsItem::ScrewPoint);
    return items;
}

// Whole kinds, from the back row first.
ItemList ChooseForHammer(const std::vector<int>& boxKinds, int count) {
    const EntitiesManager& entities = GameDirector::EntitiesManager();
    ItemList chosen;
    for (const ItemList& row : {entities.BackLayerItems(), entities.FrontLayerItems()}) {
        // What the back row could not supply is asked of the front row: with 6 wanted and 4 found,
        // 2 are missing. FillUp below holds the total to `count`, however many the group pick
        // returns.
        const int missing = count - int(chosen.size());
        const ItemList candidates = GoodsOnly(WithoutKinds(row, boxKinds));
        FillUp(chosen, ListExtensions::GetRandomElementsInGroups(candidates, missing, &GoodsItem::ID), count);
    }
    return chosen;
}

// From the front row first, and then in reading order. A golden item takes no kind, so it is not spent on one.
ItemList ChooseForWand(const std::vector<int>& boxKinds, int count) {
    const EntitiesManager& entities = GameDirector::EntitiesManager();
    // The front row is drawn from at random, while the back row fills the gap in its list order.
    ItemList chosen =
        ListExtensions::GetRandomElements(GoodsOnly(WithoutKinds(entities.FrontLayerItems(), boxKinds)), count);
    FillUp(chosen, GoodsOnly(WithoutKinds(entities.BackLayerItems(), boxKinds)), count);
    // The negated height puts higher items first, and x then orders a row from left to right:
    // (1,5), (0,5), (0,7) become (0,7), (0,5), (1,5).
    std::ranges::stable_sort(chosen, {},
                             [](const auto& item) { return std::pair(-item->Position().y, item->Position().x); });
    return chosen;
}

void PlaySparks(GoodsItem& item) {
    Node& sparks = PoolManager::Instance().Take(BoardPrefabs::kRainbowSparks, false);
    sparks.SetParent(&item.GetNode());
    sparks.SetLocalPosition(kSparkOffset);
    // Turned on last, when the parent and the offset are already set, so the sparks don't show
    // elsewhere first.
    sparks.SetActive(true);
}

}  // namespace

// Picks goods of kinds that no visible box collects, flies them to the vortex centre and completes
// them there. Interaction stays off from before the first wait until the last one ends, so the
// player can't move goods that are in flight.
Task<> GameDifficultyManager::HandleHammerPowerUpTriggered(int amount) {
    GameDirector::HasAllowLevelInteraction = false;
    co_await Delay(kHammerWindUp);

    // Chosen after the wind-up, so the choice rests on the board as it stands when the goods start
    // to move.
    const ItemList items = ChooseForHammer(ActiveBoxColors(), amount * kItemsPerUse);
    std::vector<Ref<Shelf>> shelves;
    std::vector<Tween> flights;
    for (const auto& item : items) {
        // The shelf is read before the item departs, and each shelf is noted once.
        // OnPostMagnetBoosterUse then runs a single time per shelf, after all its chosen items
        // have left.
        const Ref<Shelf> shelf = item->Shelf();
        if (!Contains(shelves, shelf)) shelves.push_back(shelf);
        shelf->PrepareItemForDeparture(*item);
        item->OnItemLeaveShelf.Raise(*item);
        item->GetNode().SetParent(_shuffleEffectVortexCenter.Get());
        // Local to the centre node; the spread of one unit each way keeps the goods from landing
        // on one spot.
        const Vec3 target{Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f), 0};
        flights.push_back(Tweens::LocalMove(item->GetNode(), target, kHammerFlight).SetEase(Ease::InBack));
    }
    for (const auto& shelf : shelves) {
        shelf->OnPostMagnetBoosterUse();
    }
    co_await WhenAll(std::move(flights));
    co_await Delay(kHammerStrikeDelay);

    for (const auto& item : items) {
        item->CompleteItem();
        // A star for each item, but below a single combo point for the whole strike.
        ++DataManager::Transitioned().StarsEarnedInCurrentLevel;
    }
    GameDirector::Instance()->AddComboPoint();
    co_await Delay(kHammerRest);
    GameDirector::HasAllowLevelInteraction = true;
}

// The wand's effect panel turns interaction on again when it closes.
Task<> GameDifficultyManager::HandleMagicWandPowerUpTriggered(int amount) {
    GameDirector::HasAllowLevelInteraction = false;
    const std::vector<int> kinds = ActiveBoxColors();
    const ItemList items = ChooseForWand(kinds, amount * kItemsPerUse);
    // The sorted items are split into as many runs as there are box kinds, and run i later takes
    // kind i.
    const auto runs = Halvern::ListExtensions::DivideEqually(items, int(kinds.size()));

    // The goods are already chosen, but keep their kinds until the wand on screen starts to move.
    co_await When([] { return GameDirector::IsWandWagging; });
    AudioController::Instance().PlaySoundEffect(Constant::AUDIO_BOOSTER_WAND);
    for (const auto& item : items) {
        PlaySparks(*item);
    }
    for (size_t i = 0; i < runs.size(); ++i) {
        for (const auto& item : runs[i]) {
            item->SetID(kinds[i], true);
        }
    }
}

Task<> GameDifficultyManager::HandleShuffleBoosterTriggered() {
    GameDirector::HasAllowLevelInteraction = false;
    // Half the items at most, since each swap needs two: 9 active items allow 4 swaps, 12 or more
    // allow 6, and a single one allows none.
    const int swapCount = std::min(kMaxSwaps, int(_activeGoodsItems.size()) / 2);
    const ItemList front = GoodsOnly(GameDirector::EntitiesManager().FrontLayerItems());
    const ItemList back = GoodsOnly(GameDirector::EntitiesManager().BackLayerItems());
    ItemList visible = front;
    visible.insert(visible.end(), back.begin(), back.end());

    // The plan is to trade the kinds of deeply blocked goods for those of visible goods that no
    // box wants, which brings wanted kinds within reach.
    const ItemList buried = MostBuriedItems(swapCount);
    ItemList exposed;
    // Leaving out the buried items keeps an item from standing on both sides of the trade. If too
    // few candidates remain, `exposed` is shorter than `buried` and fewer pairs are swapped.
    FillUp(exposed, ByRandomKey(Without(WithoutKinds(visible, ActiveBoxColors()), buried), visible.size()), swapCount);

    // The swaps wait for the vortex to end, because its fakes copy the IDs that the goods had
    // before.
    co_await RunVortexVisualAsync(visible);

    SwapItemIDs(exposed, buried);
    // The trade above comes first; these rows leave out the goods it exposed or dug up, and are
    // then mixed within themselves. The reordered copy holds the same items, so an item may be
    // paired with itself.
    for (const ItemList& row : {Without(front, exposed), Without(back, buried)}) {
        SwapItemIDs(row, ByRandomKey(row, row.size()));
    }

    std::vector<Tween> reveals;
    for (const auto& item : visible) {
        // RunVortexVisualAsync left the real goods inactive, so they must be turned on again here,
        // after their sprites are reset.
        item->ResetSprite();
        item->GetNode().SetActive(true);
        reveals.push_back(TransformExtensions::DOBouncyScale(item->GetNode(), kRevealSeconds));
    }
    co_await WhenAll(std::move(reveals));
    GameDirector::HasAllowLevelInteraction = true;
}

// Those that the boxes are waiting for come first.
ItemList GameDifficultyManager::MostBuriedItems(int count) const {
    ItemList buried;
    for (const auto& [kind, freeHoles] : ActiveBoxColorsAndAmount()) {
        // The limit grows box by box from what was really found: with a count of 6 and boxes of
        // two kinds with 2 and 3 free holes, it is 2 and then 5. The line after the loop fills the
        // last place from the other goods.
        FillUp(buried, MostBlockedFirst(ItemsInPlay(kind)), std::min(count, int(buried.size()) + freeHoles));
    }
    FillUp(buried, MostBlockedFirst(Without(_activeGoodsItems, buried)), count);
    return buried;
}

void GameDifficultyManager::SwapItemIDs(const Items& first, const Items& second) {
    // Pairs by index and stops at the shorter list; what is left of the longer one isn't touched.
    for (size_t i = 0; i < std::min(first.size(), second.size()); ++i) {
        first[i]->SwapColorsWith(second[i].Get());
    }
}

Task<> GameDifficultyManager::RunVortexVisualAsync(Items visibleItems) {
    const Ref<Node> center = _shuffleEffectVortexCenter;
    ItemList fakes;
    for (const auto& item : visibleItems) {
        const auto fake = co_await GameDirector::EntitiesManager().CreateFakeGoodsItem(nullptr, true);
        fake->GetNode().SetLocalScale(item->GetNode().WorldScale());
        fake->GetNode().SetParent(center.Get());
        fake->GetNode().SetPosition(Vec3(item->Position(), 0));
        fake->SetID(item->ID(), true);
        item->GetNode().SetActive(false);
        fakes.push_back(fake);
    }

    const Sequence vortex = Sequence(*center).Append(Tweens::Rotate(*center, 360, kVortexSeconds));
    for (const auto& fake : fakes) {
        Node& node = fake->GetNode();
        const float distance = glm::distance(node.Position(), center->Position());
        // A distance of 100 gives a pull of 2 and half a second; at 50 or nearer the pull is 1 and
        // the flight lasts the whole second. No flight outlasts the rotation, as the pull is never
        // below 1.
        const float seconds = kVortexSeconds / std::clamp(distance / kVortexReach, 1.f, kMaxPullSpeed);
        vortex.Join(Tweens::LocalMove(node, Vec3(0), seconds).SetEase(Ease::InQuad));
        vortex.Join(Tweens::Scale(node, 0.f, seconds).SetEase(Ease::InBack));
    }
    co_await vortex.SetToken(GameFlowCancellationToken()).OnUpdate([fakes] {
        // The goods circle the centre, but stay upright.
        for (const auto& fake : fakes) {
            fake->GetNode().SetRotation(kNoRotation);
        }
    });
    // The fakes are given back only after the vortex, whose tweens and update callback still use
    // their nodes.
    for (const auto& fake : fakes) {
        fake->Dispose();
    }
}

}  // namespace Game
