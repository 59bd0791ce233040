/*
 * Keeps a shelf's items in layers: _frontLayer is the row in play and _itemLayers the queue behind
 * it, next one first. AddItemToLayer fills the queue and InitFrontLayer takes out the first layer.
 * Later, ReCheckFrontLayersData moves the next layer up once the front one is empty. Both ways go
 * through TakeNextLayer, which also starts the fade of the new back row. When nothing is left to
 * move up, the shelf reports itself cleared, once until the next Init.
 */
#include "game/board/shelves/layered_shelf.h"

#include <algorithm>
#include <array>
#include <utility>

#include "game/board/board_art.h"
#include "game/board/board_layout.h"
#include "game/board/entities_manager.h"
#include "game/level/constant.h"

namespace Game {
namespace {

using namespace Engine;

constexpr float kFrontY = -1.68f;
constexpr float kBackY = -1.25f;
constexpr float kBackScale = 0.88f;
constexpr float kBackRowFadeSeconds = 1;
// Over the upper wall, and under the items that are already in the air.
constexpr int kDepartureOrder = 2998;

}  // namespace

Node& LayeredShelf::BuildBody() {
    return BoardArt::AddNode(GetNode(), "Body", {}, 1 / EntitiesManager::kShelfScale);
}

// The order matters: ShowAppearanceForPosition shows the first sprite on the left, the second in
// the middle and the third on the right.
void LayeredShelf::BuildAppearances(Node& body, std::span<const char* const, 3> sprites) {
    for (const char* key : sprites) {
        _shelfAppearanceObjects.push_back(BoardArt::AddSprite(body, "Frame", key, BoardArt::kShelfFrame).GetNode());
    }
}

// A layer's place number indexes both slot lists, so front and back places must be added in the
// same order, here from left to right.
void LayeredShelf::BuildThreePlaces(Node& body) {
    for (const float x : {-1.45f, 0.4f, 2.1f})
        BuildBackPlace(body, x);
    for (const float x : {-1.9f, 0.0f, 1.9f})
        BuildFrontPlace(body, x);
}

void LayeredShelf::BuildFrontPlace(Node& body, float x) {
    _frontItemSlots.push_back(BoardArt::AddNode(body, "FrontPlace", {x, kFrontY}, BoardLayout::kItemScale));
}

void LayeredShelf::BuildBackPlace(Node& body, float x) {
    _backItemSlots.push_back(BoardArt::AddNode(body, "BackPlace", {x, kBackY}, BoardLayout::kItemScale * kBackScale));
}

bool LayeredShelf::IsEmpty() const {
    return LayersLeft() == 0;
}

// The front layer counts only while it has items, but a queued layer counts even when empty, until
// CleanEmptyItemLayers removes it.
int LayeredShelf::LayersLeft() const {
    return int(_itemLayers.size()) + (_frontLayer && !_frontLayer->IsEmpty() ? 1 : 0);
}

ItemList LayeredShelf::FrontLayerItems() const {
    return _frontLayer ? _frontLayer->Items() : ItemList();
}

ItemList LayeredShelf::BackLayerItems() const {
    return HasBackRow() && !_itemLayers.empty() ? _itemLayers.front()->Items() : ItemList();
}

void LayeredShelf::Init() {
    _itemLayers.clear();
    _frontLayer.reset();
    // Lets a shelf that is set up again report that it is cleared once more.
    _hasReportedCleared = false;
    ShowAppearanceForPosition();
}

void LayeredShelf::ShowAppearanceForPosition() {
    constexpr float kThreshold = Constant::SHELF_SWITCH_APPEARANCE_X_THRESHOLD;
    const float x = GetNode().LocalPosition().x;
    const size_t shown = x < -kThreshold ? 0 : x > kThreshold ? 2 : 1;
    for (size_t i = 0; i < _shelfAppearanceObjects.size(); ++i)
        _shelfAppearanceObjects[i]->SetActive(i == shown);
}

bool LayeredShelf::AddItemToLayer(GoodsItem& item, int layerIndex) {
    // Any index past the end appends just one layer, so layers must be filled in order: index 5 on
    // a shelf with two layers creates the third. An item that its layer refuses is not given this
    // shelf.
    if (layerIndex >= std::ssize(_itemLayers)) {
        _itemLayers.push_back(std::make_unique<ShelfLayer>(PlacesPerLayer(), item));
    } else if (!_itemLayers.at(size_t(layerIndex))->AddItemToLayer(item)) {
        return false;
    }
    item.SetShelf(*this);
    return true;
}

void LayeredShelf::GenerateItemColorOnNextLayer() {
    ItemList blockers = FrontLayerItems();
    for (const auto& layer : _itemLayers) {
        // Colours one layer per call, the first without colours; the items of the front layer and
        // of the layers before it are passed as blockers.
        if (!layer->HasGeneratedColor()) return layer->GenerateItemColorsAndBlockList(blockers);
        std::ranges::copy(layer->Items(), std::back_inserter(blockers));
    }
}

// The queue must not be empty; both callers check that first.
void LayeredShelf::TakeNextLayer() {
    _frontLayer = std::move(_itemLayers.front());
    _itemLayers.pop_front();
    for (const auto& item : _frontLayer->Items()) {
        item->GetNode().SetParent(_frontItemSlots[*_frontLayer->PlaceOf(*item)].Get());
    }
    // Comes after the pop, so that it shows the layer that is now first in the queue.
    StartFlow(LoadBackLayer());
}

void LayeredShelf::InitFrontLayer() {
    if (_itemLayers.empty()) return;
    TakeNextLayer();
    for (const auto& item : FrontLayerItems())
        item->SetFrontRowItem();
}

// Not a coroutine itself: the call moves the items to their slots and starts the fades at once,
// and the task only waits for them. Without a back row there is nothing to wait for.
Task<> LayeredShelf::LoadBackLayer() {
    std::vector<Tween> fades;
    for (const auto& item : BackLayerItems()) {
        item->GetNode().SetParent(_backItemSlots[*_itemLayers.front()->PlaceOf(*item)].Get());
        fades.push_back(item->AppearInBackRow(kBackRowFadeSeconds));
    }
    return WhenAll(std::move(fades));
}

void LayeredShelf::BringForward(GoodsItem& item) {
    item.MoveToFrontAndLightUp(Constant::ITEM_MOVE_TO_FRONT_DURATION);
}

void LayeredShelf::LoadNextlayer() {
    if (_itemLayers.empty()) {
        OnLayersChanged();
        // The exchange lets the event out only the first time, however often an empty shelf is
        // checked.
        if (!std::exchange(_hasReportedCleared, true)) InvokeOnShelfClearedEvent();
        return;
    }
    TakeNextLayer();
    for (const auto& item : FrontLayerItems()) {
        // A layer that a booster uncovered may not have been shown yet.
        if (!item->GetNode().IsActive()) item->SetBackRowItem();
        BringForward(*item);
    }
    OnLayersChanged();
    GenerateItemColorOnNextLayer();
}

void LayeredShelf::ResetItemVisuals() {
    for (const auto& item : FrontLayerItems())
        item->SetFrontRowItem();
    for (const auto& item : BackLayerItems())
        item->SetBackRowItem();
}

void LayeredShelf::ReCheckFrontLayersData() {
    if (!_frontLayer || !_frontLayer->IsEmpty()) return;
    // A booster that is still at work may have emptied the next layer too.
    CleanEmptyItemLayers();
    LoadNextlayer();
}

void LayeredShelf::PrepareItemForDeparture(GoodsItem& item) {
    item.SetSortingOrderItemFlying(kDepartureOrder);
    const auto layer =
        std::ranges::find_if(_itemLayers, [&](const auto& each) { return each->PlaceOf(item).has_value(); });
    // An item of the front layer is not in the queue and already has its place, so it needs only
    // the sorting order.
    if (layer == _itemLayers.end()) return;

    // Items in the visible back row already stand in their slots. Those deeper down, or on a shelf
    // without a back row, are first put into the slot for their place and shown, so that they set
    // off from there.
    if (!HasBackRow() || layer != _itemLayers.begin()) {
        Node& node = item.GetNode();
        node.SetParent((HasBackRow() ? _backItemSlots : _frontItemSlots)[*(*layer)->PlaceOf(item)].Get());
        node.SetLocalPosition(Vec3(0));
        node.SetLocalScale(1);
        node.SetActive(true);
    }
    item.LightUp(0.1f);
}

Task<> LayeredShelf::ReCheckItemLayersData() {
    const std::vector<int> removed = CleanEmptyItemLayers();
    OnLayersChanged();
    // Indices are collected from high to low, so a removed first layer is last in the list: {3, 0}
    // ends in 0. Then the visible back row has changed, and the new one fades in before it can be
    // moved to the front.
    if (!removed.empty() && removed.back() == 0) co_await LoadBackLayer();
    ReCheckFrontLayersData();
}

std::vector<int> LayeredShelf::CleanEmptyItemLayers() {
    std::vector<int> removed;
    // Runs backwards, so that erasing a layer does not shift the indices still to be visited.
    for (int i = int(_itemLayers.size()) - 1; i >= 0; --i) {
        if (!_itemLayers[size_t(i)]->IsEmpty()) continue;
        _itemLayers.erase(_itemLayers.begin() + i);
        removed.push_back(i);
        GenerateItemColorOnNextLayer();
    }
    return removed;
}

void LayeredShelf::OnDispose() {
    // Layers are disposed before they are dropped, and the base class comes last.
    if (_frontLayer) _frontLayer->Dispose();
    for (const auto& layer : _itemLayers)
        layer->Dispose();
    _frontLayer.reset();
    _itemLayers.clear();
    Shelf::OnDispose();
}

}  // namespace Game
