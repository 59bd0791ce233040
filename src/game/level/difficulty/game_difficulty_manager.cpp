/*
 * Keeps count of a level's goods and decides which kind the next box collects. SetLevelDataAsync
 * resets the counters and loads the tiers; the item handlers then move goods through the counts as
 * they spawn, reach a box and complete. GetRandomBoxColor draws on that state: it may serve the
 * cache row first, and otherwise sets a point target from the progress, scores each kind in play
 * and leaves the pick to BoxChoice. Initialize must come first, as it supplies the boxes and the
 * cache row.
 */
#include "game/level/difficulty/game_difficulty_manager.h"

#include <algorithm>
#include <set>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "game/board/boxes/box.h"
#include "game/board/boxes/boxes_container.h"
#include "game/board/cache/cache_holes.h"
#include "game/board/entities_manager.h"
#include "game/board/shelves/shelf.h"
#include "game/config/ab_test_manager.h"
#include "game/data/data_manager.h"
#include "game/level/config/config_data_manager.h"
#include "game/level/difficulty/box_choice.h"
#include "game/level/director/level_analytics.h"
#include "game/level/game_director.h"
#include "game/level/tools/live_stats_display.h"
#include "game/tracking/firebase_manager.h"

namespace Game {

using namespace Engine;
using BoxChoice::kMaxHoles;

namespace {

int ShelfPoint(const Shelf& shelf) {
    // Locked turns count only while the shelf is locked.
    return GameDifficultyManager::PointsOfShelf(shelf.MoveType() == ShelfMoveType::Falling, shelf.CurrentFloor(),
                                                shelf.IsLocked() ? shelf.LockedTurns() : 0);
}

// Either remote switch turns on the capped choice; without a FirebaseManager the plain one is
// used.
bool IsChoiceCapped() {
    const auto remote = FirebaseManager::Instance();
    return remote && (remote->UseNewEnsureMatch3() || remote->UseKribbleBoxLogic());
}

}  // namespace

void GameDifficultyManager::Initialize(CancelToken token) {
    BaseManager::Initialize(std::move(token));
    _boxesContainer = GameDirector::BoxesContainer();
    _cacheHoles = GameDirector::CacheHoles();
}

Task<> GameDifficultyManager::SetLevelDataAsync() {
    // Every item of the level starts as remaining, and GetAndSetItemColor moves them one by one to
    // the spawned side. This reset therefore has to run before the first of those calls.
    _totalScrew = _screwRemaining = int(GameDirector::EntitiesManager().GoodsItems().size());
    _screwSpawned = _screwMoved = 0;
    _activeGoodsItems.clear();
    // The last level may have been left in the middle of a shuffle.
    _shuffleEffectVortexCenter->SetLocalRotation(kNoRotation);
    // Forgets the last level's tier, so that TrackLevelProgressChange doesn't compare it with the
    // first tier of this level.
    _currentProgressConfigInfo = {};
    _currentDataLevel = DataManager::Local().DataCurrentLevel();

    _levelDifficultConfig = co_await DataManager::Config().GetLevelDifficultAsync(_currentDataLevel);
    _currentDifficultyType = _levelDifficultConfig->DifficultTypeString();
    LiveStatsDisplay::Instance().RegisterDifficultyManager(*this);
}

void GameDifficultyManager::GetAndSetItemColor(GoodsItem& item) {
    _activeGoodsItems.emplace_back(item);
    --_screwRemaining;
    ++_screwSpawned;
}

void GameDifficultyManager::HandleItemMoveOnBox(GoodsItem& /*item*/) {
    ++_screwMoved;
    LevelAnalytics::ItemMoved(WholePercent());
}

// Moving onto a box only raises the moved count; an item stays in the active list until it
// completes.
void GameDifficultyManager::HandleItemCompleted(GoodsItem& item) {
    std::erase(_activeGoodsItems, Ref(item));
}

float GameDifficultyManager::LevelProgress() const {
    // An empty level divides by 1 instead of 0 and reports no progress.
    return float(_screwMoved) * 100 / float(std::max(_totalScrew, 1));
}

int GameDifficultyManager::WholePercent() const {
    // Multiplied before the whole-number division: 7 of 9 gives 77, whereas dividing first would
    // give 0.
    return _screwMoved * 100 / std::max(_totalScrew, 1);
}

// Goods still to be completed or spawned, less the full size of the active boxes: 10 active and 5
// remaining with two boxes of 3 leave 9.
int GameDifficultyManager::GetHoleNeed() const {
    int need = int(_activeGoodsItems.size()) + _screwRemaining;
    for (const auto& box : ActiveBoxes()) {
        need -= box->SlotCount();
    }
    return need;
}

BoxList GameDifficultyManager::ActiveBoxes() const {
    // Without a container the list is empty, so callers can loop over it at any time.
    // ActiveBoxColors and ActiveBoxColorsAndAmount read the container directly and need Initialize
    // to have run.
    return _boxesContainer ? _boxesContainer->ActiveBoxes() : BoxList{};
}

bool GameDifficultyManager::IsActiveBoxesContainColor(int itemId) const {
    return std::ranges::any_of(ActiveBoxes(), [itemId](const auto& box) { return box->ID() == itemId; });
}

std::vector<int> GameDifficultyManager::ActiveBoxColors() const {
    std::vector<int> ids;
    for (const auto& box : _boxesContainer->VisiblePlayingBoxes()) {
        if (std::ranges::count(ids, box->ID()) == 0) ids.push_back(box->ID());
    }
    return ids;
}

// One entry per box, so a kind with two boxes appears twice here, though only once in
// ActiveBoxColors.
std::vector<std::pair<int, int>> GameDifficultyManager::ActiveBoxColorsAndAmount() const {
    std::vector<std::pair<int, int>> boxes;
    for (const auto& box : _boxesContainer->VisiblePlayingBoxes()) {
        boxes.emplace_back(box->ID(), box->AvailableSlotCount());
    }
    return boxes;
}

OrderedMap<int, int> GameDifficultyManager::ItemColorDicts() const {
    OrderedMap<int, int> counts;
    for (const auto& item : _activeGoodsItems) {
        // Goods above the playable height don't count, so a kind that has only such goods is no
        // candidate for a box.
        if (item->Position().y <= kPlayableHeight) ++counts[item->ID()];
    }
    return counts;
}

ItemList GameDifficultyManager::ItemsInPlay(int itemId) const {
    ItemList items;
    std::ranges::copy_if(_activeGoodsItems, std::back_inserter(items),
                         [itemId](const auto& item) { return item->ID() == itemId; });
    return items;
}

// Scores how hard it is to reach the easiest few goods of a kind: the points of their shelves plus
// the number of goods in their way. Shelves and blockers count once, even if shared. Three items
// on two shelves worth 2 and 1, blocked by A and B, by B and C, and by none, score 3 + 3 = 6. A
// kind without goods scores 0.
int GameDifficultyManager::GetColorPoint(int itemId, int maxNumOfItems) const {
    ItemList easiest = ItemsInPlay(itemId);
    std::ranges::stable_sort(easiest, {}, [this](const auto& item) {
        // On a falling level the shelf's floor decides what is easy; an item without a shelf ranks
        // as floor 0.
        if (!_isFallingLevel) return item->ScrewPoint();
        return item->Shelf() != nullptr ? item->Shelf()->CurrentFloor() : 0;
    });
    // A negative limit counts as 0, which would otherwise turn into a huge size.
    easiest.resize(std::min(easiest.size(), size_t(std::max(maxNumOfItems, 0))));

    std::set<const GoodsItem*> blockers;
    std::set<const Shelf*> shelves;
    int shelfPoints = 0;
    for (const auto& item : easiest) {
        for (const auto& blocker : item->BlockingItems()) {
            blockers.insert(blocker.Get());
        }
        // The insertion succeeds only for a shelf not met before, which keeps its points from
        // being added twice.
        if (item->Shelf() != nullptr && shelves.insert(item->Shelf()).second) shelfPoints += ShelfPoint(*item->Shelf());
    }
    return shelfPoints + int(blockers.size());
}

int GameDifficultyManager::GetColorMaxPoint(int itemId) const {
    int most = 0;
    for (const auto& item : ItemsInPlay(itemId)) {
        most = std::max(most, item->ScrewPoint());
    }
    return most;
}

ItemList GameDifficultyManager::GetActiveItemsInShelfWithColor(int itemId) const {
    ItemList items = ItemsInPlay(itemId);
    std::erase_if(items, [](const auto& item) { return item->State() != eScrewState::InShelf; });
    return items;
}

float GameDifficultyManager::StressLevel() const {
    const TransitionedData& run = DataManager::Transitioned();
    const LevelPlayResultRating attempt{.amountBoosterUsed = run.AmountBoosterUsedInLevel,
                                        .amountReviveOrBoxUsed = run.AmountAddBoxOrRetryUsedInLevel};
    return attempt.StressLevel();
}

std::string GameDifficultyManager::StatsString() const {
    std::string text;
    for (const auto& [id, count] : ItemColorDicts()) {
        text += Format("{0}: {1} - Point :{2}\n", id, count, GetColorPoint(id, kMaxHoles));
    }
    text += Format("\nDifficult Type: {0}\nTarget Point: {1}\nLast Box Point: {2}\n", _currentDifficultyType,
                   _targetPoint, _lastBoxPoint);
    text += Format("\nScrew Moved: {0}\nScrew Total: {1}\nScrew Moved Converted: {2}\nScrew Remaining: {3}\n",
                   _screwMoved, _totalScrew, float(_screwMoved), _screwRemaining);
    const DifficultConfig& tier = _currentProgressConfigInfo;
    text += Format("\nConfig: {0}\nMin Random Point: {1}\nMax Random Point: {2}\n", tier.lppValue, tier.mnbpValue,
                   tier.mxbpValue);
    return text + Format("\nPlay: {0}%\nStress Level: {1}%", LevelProgress(), StressLevel());
}

void GameDifficultyManager::TrackLevelProgressChange(int newProgress, int minBoxValue, int maxBoxValue) {
    // Tiers are told apart by lppValue alone. Every point draw calls this, so the early return
    // limits the report to real changes of tier.
    if (newProgress == _currentProgressConfigInfo.lppValue) return;
    _currentProgressConfigInfo = {newProgress, minBoxValue, maxBoxValue};
    LevelAnalytics::TierChanged(_currentProgressConfigInfo, WholePercent());
}

// Returns the kind for the next box. The result may be kNoKind: the capped choice can find
// nothing, which is accepted while other boxes are active, and the plain one finds nothing when
// there are no candidates.
int GameDifficultyManager::GetRandomBoxColor() {
    if (DrawRescueBox()) {
        const std::vector<int> collected = ActiveBoxColors();
        // If the cache row has nothing to offer beyond the kinds already collected, the ordinary
        // choice below takes over.
        if (!_cacheHoles->IsCacheEmpty(collected)) return _cacheHoles->GetMostColor(collected);
    }

    const bool isCapped = IsChoiceCapped();
    // Has to run before either choice, because it sets the _lastBoxPoint that both take as their
    // target.
    DrawPointTarget(isCapped);
    const auto candidates = BoxCandidates();
    if (isCapped) {
        const int kind = BoxChoice::ChooseCapped(candidates, _lastBoxPoint);
        // Only a box that leaves brings the next, so an empty row cannot afford to be choosy.
        if (kind != BoxChoice::kNoKind || !ActiveBoxes().empty()) return kind;
    }
    return BoxChoice::ChoosePlain(candidates, _lastBoxPoint);
}

int GameDifficultyManager::GetHoleNeedForBox(int itemId) const {
    std::vector<int> standingSizes;
    for (const auto& box : ActiveBoxes()) {
        if (box->ID() == itemId) standingSizes.push_back(box->SlotCount());
    }
    const auto counts = ItemColorDicts();
    const int* count = counts.Find(itemId);
    // A kind with no goods at playable height isn't in the counts and enters as 0.
    return BoxChoice::BoxSize(itemId, count != nullptr ? *count : 0, standingSizes);
}

// By chance, the likelier the fuller the cache row is; or else because a booster has earned one.
bool GameDifficultyManager::DrawRescueBox() {
    // Once all goods have spawned, no rescue box is drawn.
    if (_screwRemaining < 1) return false;
    // A lucky draw leaves the owed boxes untouched. With an empty cache row the chance is 0.
    if (Random::Value() < kRescueChancePerCachedItem * float(_cacheHoles->LinkedHolesCount())) return true;

    // A reference into the shared run data, so the decrement below lasts beyond this call. While
    // the test setting is off, the debt stays as it is.
    int& owed = DataManager::Transitioned().SpawnRescueBoxCount;
    if (owed < 1 || !ABTestManager::Instance().EnableSpawnRescueBoxAfterBoosters().Value()) return false;
    --owed;
    return true;
}

void GameDifficultyManager::DrawPointTarget(bool isCapped) {
    const DifficultConfig tier = _levelDifficultConfig->GetCurrentConfig(LevelProgress());
    TrackLevelProgressChange(tier.lppValue, tier.mnbpValue, tier.mxbpValue);

    const int freeHoles = _cacheHoles->FreeHolesCount();
    int standingPoints = 0;
    for (const auto& box : ActiveBoxes()) {
        const int point = GetColorPoint(box->ID(), kMaxHoles);
        // In the capped mode no box weighs more than the free cache holes: with 4 free, boxes of 6
        // and 3 points add up to 7 instead of 9.
        standingPoints += isCapped ? std::min(point, freeHoles) : point;
    }

    // The + 1 lets mxbpValue itself be drawn.
    _targetPoint = Random::Range(tier.mnbpValue, tier.mxbpValue + 1);
    const int wanted = _targetPoint - standingPoints;
    // The old _lastBoxPoint is read before it is replaced, so each call builds on the one before;
    // an extra call would shift the next target. With limits 5 to 9, a draw of 8 and 5 standing
    // points, wanted is 3: the plain target rises to 5, while the capped one, with 4 free holes
    // and a last point of 2, stays 3.
    _lastBoxPoint = isCapped ? BoxChoice::CappedPointTarget(wanted, freeHoles, _lastBoxPoint)
                             : BoxChoice::PlainPointTarget(wanted, tier);
}

// Collected kinds stay in the list, only marked, since the plain choice may fall back on them.
std::vector<BoxChoice::Candidate> GameDifficultyManager::BoxCandidates() const {
    const ItemList cached = _cacheHoles->ItemsInCache();
    std::vector<BoxChoice::Candidate> candidates;
    for (const auto& [kind, count] : ItemColorDicts()) {
        candidates.push_back({.kind = kind,
                              .point = GetColorPoint(kind, kMaxHoles),
                              .boxSize = std::min(count, kMaxHoles),
                              .isCollected = IsActiveBoxesContainColor(kind),
                              .isCached = std::ranges::count(cached, kind, &GoodsItem::ID) > 0});
    }
    return candidates;
}

}  // namespace Game
