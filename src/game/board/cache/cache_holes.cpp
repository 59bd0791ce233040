/*
 * Manages the row of trays that hold goods until a box takes them, and the shopping cart that can
 * clear them. Trays are built up front and opened by unlocking. When a box appears, the trays and
 * then the parked cart offer their goods to it. The cart booster sends goods straight to a parked
 * cart, or first drives a cart past the trays to fetch them. The longer flows switch off level
 * interaction while they run and switch it back on at the end.
 */
#include "game/board/cache/cache_holes.h"

#include <algorithm>
#include <utility>

#include "engine/tween/tweens.h"
#include "game/audio/audio_controller.h"
#include "game/board/board_art.h"
#include "game/board/board_layout.h"
#include "game/board/boxes/boxes_container.h"
#include "game/board/cache/shopping_cart.h"
#include "game/board/holes/hole_container.h"
#include "game/board/layout/horizontal_grid.h"
#include "game/level/constant.h"
#include "game/level/game_director.h"
#include "game/tracking/firebase_manager.h"

namespace Game {
namespace {

using namespace Engine;

constexpr int kPlaceCount = 7;
constexpr float kPlacePitch = 2.42f;
constexpr float kDriveSeconds = 1.25f;
constexpr float kBoardingInterval = 0.15f;
constexpr float kParkingPause = 0.15f;
constexpr float kRevivePause = 1;

Wait BoardSettled() {
    return Until([] { return !GameDirector::IsAnimationInProgress(); });
}

// Without a remote manager the number comes from a default-built RemoteFields.
int ItemsKeptByRevive() {
    const auto remote = FirebaseManager::Instance();
    return (remote ? remote->EnableClear3ItemsAfterRevive() : RemoteFields().EnableClear3ItemsAfterRevive()).second;
}

}  // namespace

CacheHoles& CacheHoles::Build(Node& root) {
    using namespace BoardArt;
    auto& cache = root.Add<CacheHoles>();
    root.SetPosition(BoardLayout::kCacheRowPosition);

    Node& row = root.AddChild("Places");
    cache._horizontalGrid = row.Add<HorizontalGrid>();
    cache._horizontalGrid->space = kPlacePitch;
    for (int i = 0; i < kPlaceCount; ++i)
        CacheHole::Build(row.AddChild("Hole"));

    cache._shoppingCart =
        ShoppingCart::Build(AddNode(root, "Parking", {BoardLayout::kParkedCartX, -0.1f}).AddChild("Cart"));
    cache._shoppingCartStartPoint = AddNode(root, "DriveStart", {-BoardLayout::kCartDriveReach, 0});
    cache._shoppingCartEndPoint = AddNode(root, "DriveEnd", {BoardLayout::kCartDriveReach, 0});
    cache._shoppingCartMoveVisual = AddNode(root, "DrivingCart", {0, -0.4f});
    ShoppingCart::BuildDrivingPicture(*cache._shoppingCartMoveVisual);
    cache._shoppingCartMoveVisual->SetActive(false);
    return cache;
}

// Counts open trays with nothing linked and does not look at MovingItem, unlike
// OccupiedHolesCount, which includes goods on their way.
int CacheHoles::FreeHolesCount() const {
    return int(std::ranges::count_if(_holes, [](const auto& hole) { return !hole->IsLocked() && !hole->IsLinked(); }));
}

int CacheHoles::OccupiedHolesCount() const {
    return int(std::ranges::count_if(_holes, [](const auto& hole) { return hole->IsLinked() || hole->MovingItem(); }));
}

int CacheHoles::LinkedHolesCount() const {
    return int(std::ranges::count_if(_holes, &Hole::IsLinked));
}

bool CacheHoles::IsHoleAnimating() const {
    return std::ranges::any_of(_holes, [](const auto& hole) { return !hole->IsLocked() && hole->MovingItem(); });
}

// InitHoleCount locks the tail of the row and AddMoreHole opens the first locked tray, so the open
// trays stay together at the front.
CacheHole* CacheHoles::NextLockedHole() const {
    const auto hole = std::ranges::find_if(_holes, &CacheHole::IsLocked);
    return hole != _holes.end() ? hole->Get() : nullptr;
}

CacheHole* CacheHoles::GetFreeHole() const {
    const auto hole =
        std::ranges::find_if(_holes, [](const auto& each) { return !each->IsLocked() && each->IsFree(); });
    return hole != _holes.end() ? hole->Get() : nullptr;
}

ItemList CacheHoles::ItemsInCache() const {
    ItemList items;
    for (const auto& hole : _holes) {
        if (hole->IsLinked() && hole->GetNode().IsActive()) items.push_back(hole->LinkingItem());
    }
    return items;
}

// Goods with excluded ids are ignored, so a row that holds nothing else counts as empty.
bool CacheHoles::IsCacheEmpty(std::span<const int32_t> excludedIds) const {
    return GetMostColor(excludedIds) == GoodsItem::kNoId;
}

// The comparison is strict, so on a tie the id found in the earlier tray wins: 4, 7, 7, 4 gives 4,
// or 7 when 4 is excluded. With nothing to count the result is kNoId.
int32_t CacheHoles::GetMostColor(std::span<const int32_t> excludedIds) const {
    const ItemList items = ItemsInCache();
    int32_t most = GoodsItem::kNoId;
    ptrdiff_t mostCount = 0;
    for (const auto& item : items) {
        const ptrdiff_t count = std::ranges::count(items, item->ID(), &GoodsItem::ID);
        if (count > mostCount && std::ranges::count(excludedIds, item->ID()) == 0) {
            most = item->ID();
            mostCount = count;
        }
    }
    return most;
}

void CacheHoles::Initialize(CancelToken cancellationToken) {
    BaseManager::Initialize(std::move(cancellationToken));
    IsShoppingCartReady = false;
    _holes = CollectHoles<CacheHole>(GetNode());
    for (const auto& hole : _holes)
        hole->OnCacheReceiveItem.Add(this, &CacheHoles::HandleOnCacheReceiveItem);
    GameDirector::AnimatingSystem().Register(*this);
}

void CacheHoles::ReinitializeByLevelLoad(CancelToken cancellationToken) {
    BaseManager::ReinitializeByLevelLoad(std::move(cancellationToken));
    // Again at every load, as the box row does: the registry forgets everything when a level ends, and a row left
    // out of it would let a replayed level count as settled while a tray still slides in.
    GameDirector::AnimatingSystem().Register(*this);
}

// With a count of 5, trays 0 to 4 open and 5 and 6 are locked; a count of 7 or more opens them
// all.
void CacheHoles::InitHoleCount(int count) {
    for (int i = 0; const auto& hole : _holes) {
        hole->InitCacheHole();
        hole->SetLockedStatus(i++ >= count);
        // A place that opens here has no pop-out to bring it back to size.
        hole->ResetHole();
    }
    _horizontalGrid->RepositionNow();
}

void CacheHoles::HandleLevelStarted() {
    _shoppingCart->HandleOnLevelStart();
}

// Flows stop before the tweens are killed, so none can resume and start another step. A flow cut
// off midway never reaches its own clean-up, so the flag and the driving cart are reset here.
void CacheHoles::HandleLevelDisposed() {
    StopFlows();
    Tweens::KillInside(GetNode());
    _isAnimating = false;
    _shoppingCartMoveVisual->SetActive(false);
    _shoppingCart->EndShoppingCart(true);
    for (const auto& hole : _holes)
        hole->ResetHole();
}

void CacheHoles::HandleOnCacheReceiveItem() {
    const int freeCount = FreeHolesCount();
    if (CacheHole* last = freeCount == 1 ? GetFreeHole() : nullptr) last->PlayWarningAnimation();
    OnFreeCacheHoleCountChanged.Raise(freeCount);
}

// Each tray finishes its check before the next begins, so earlier trays get the first chance at
// the new box, and the cart comes last. The index is safe to keep across the waits, where an
// iterator might not be.
Task<> CacheHoles::HandleOnNewBoxAppear() {
    for (size_t i = 0; i < _holes.size(); ++i)
        co_await _holes[i]->CheckMove();
    if (IsShoppingCartReady) _shoppingCart->CheckMove();
}

Task<> CacheHoles::AddMoreHole() {
    const Ref<CacheHole> hole = NextLockedHole();
    if (!hole) co_return;
    _isAnimating = true;
    GameDirector::HasAllowLevelInteraction = false;
    AudioController::Instance().PlaySoundEffect(Constant::AUDIO_BOOSTER_TRAY);
    hole->SetLockedStatus(false);
    co_await _horizontalGrid->RepositionSmooth();
    co_await hole->PlayPopOutAnimation();
    GameDirector::HasAllowLevelInteraction = true;
    _isAnimating = false;
}

Task<bool> CacheHoles::HandleShoppingCartBoosterTriggered(int itemAmount) {
    GameDirector::HasAllowLevelInteraction = false;
    // Goods still on their way to the trays count too: the last cached item may have left for a box meanwhile.
    if (OccupiedHolesCount() > 0) co_await BoardSettled();

    // Read only now: a box that arrived during the wait has taken its share.
    ItemList items = ItemsInCache();
    // Puts the last trays first, so a limited amount clears the row from its end: 2 out of five
    // goods takes the fifth, then the fourth. An amount of 0 or less takes everything.
    std::ranges::reverse(items);
    if (itemAmount > 0 && itemAmount < std::ssize(items)) items.resize(size_t(itemAmount));

    if (IsShoppingCartReady) {
        for (size_t turn = 0; turn < items.size(); ++turn)
            SendToCart(*items[turn], turn);
    } else if (!items.empty()) {
        _isAnimating = true;
        // The callee empties its own copy of the list; this one must stay intact for the result
        // below.
        co_await FetchWithCart(items);
        _isAnimating = false;
    }
    GameDirector::HasAllowLevelInteraction = true;
    co_return !items.empty();
}

Flow CacheHoles::SendToCart(GoodsItem& item, size_t turn) {
    return item.MoveToShoppingCartAsync(&_shoppingCart->NextFreeHole(), kBoardingInterval * float(turn),
                                        GameFlowCancellationToken());
}

Task<> CacheHoles::FetchWithCart(ItemList items) {
    const Ref<Node> cart = _shoppingCartMoveVisual;
    cart->SetActive(true);
    AudioController::Instance().PlaySoundEffect(Constant::AUDIO_BOOSTER_CART_ENTER);
    const Tween drive = Tweens::MoveX(*cart, _shoppingCartEndPoint->Position().x, kDriveSeconds)
                            .From(_shoppingCartStartPoint->Position().x)
                            .SetEase(Ease::Linear)
                            .SetClock(TweenClock::FixedStep);

    // The items run from right to left, so the cart passes the last one first.
    std::vector<Flow> moves;
    // The list is used up from its back, the leftmost item, as the cart overtakes each one. The
    // delay shrinks along the way: of five goods the first waits 4 * 0.15 = 0.6 and the last not
    // at all. An item that has left its tray meanwhile is dropped from the list without a move.
    while (drive.IsAlive()) {
        co_await NextFrame();
        for (; !items.empty() && items.back()->Position().x < cart->Position().x; items.pop_back()) {
            if (items.back()->State() == eScrewState::InCache)
                moves.push_back(SendToCart(*items.back(), items.size() - 1));
        }
    }
    cart->SetActive(false);
    // With nothing collected the cart does not park and IsShoppingCartReady stays false, so the
    // next use drives again.
    if (moves.empty()) co_return;

    co_await _shoppingCart->Park();
    co_await Delay(kParkingPause);
    // Set before the last goods have boarded: from here on, new boxes are offered the cart's goods
    // too.
    IsShoppingCartReady = true;
    co_await WhenAll(moves);
}

void CacheHoles::HandleLevelContinueBoxTrayType() {
    StartFlow(RunBoxAndClearRevive(), GameFlowCancellationToken());
}

Task<> CacheHoles::RunBoxAndClearRevive() {
    GameDirector::HasAllowLevelInteraction = false;
    // Shared and captured by value, so the condition stays valid even if it is asked after this
    // coroutine has ended. It holds back the next preview until the trays are cleared.
    const auto isOver = std::make_shared<bool>(false);
    GameDirector::BoxesContainer().AddMoreBox([isOver] { return *isOver; });
    co_await Delay(kRevivePause);
    co_await BoardSettled();
    // Counted after the new box has had time to take its share. With 5 trays occupied and 3 to
    // keep, 2 goods go to the cart. An excess of 0 or less must not be passed on, because the
    // booster would read it as everything.
    if (const int excess = OccupiedHolesCount() - ItemsKeptByRevive(); excess > 0) {
        co_await HandleShoppingCartBoosterTriggered(excess);
    }
    *isOver = true;
    GameDirector::HasAllowLevelInteraction = true;
}

}  // namespace Game
