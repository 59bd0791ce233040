// The queue of layers that every shelf has, and how they come forward. A layer is in play from when it is third in
// line, and shows dimmed from when it is second.
#pragma once

#include <deque>
#include <memory>
#include <span>
#include <vector>

#include "game/board/shelves/shelf.h"
#include "game/board/shelves/shelf_layer.h"

namespace Game {

class LayeredShelf : public Shelf {
public:
    bool IsEmpty() const override;
    ItemList FrontLayerItems() const override;
    ItemList BackLayerItems() const override;

    void Init() override;
    bool AddItemToLayer(GoodsItem& item, int layerIndex) override;
    void GenerateItemColorOnNextLayer() override;
    void InitFrontLayer() override;
    void ResetItemVisuals() override;

    void ReCheckFrontLayersData() override;
    void PrepareItemForDeparture(GoodsItem& item) override;
    Engine::Task<> ReCheckItemLayersData() override;
    // Drops the queued layers that are empty, and gives their indexes from the highest down.
    std::vector<int> CleanEmptyItemLayers();

protected:
    // For the builders. The body undoes the scale that the factory gives a shelf, so art is laid out in world units.
    Engine::Node& BuildBody();
    void BuildAppearances(Engine::Node& body, std::span<const char* const, 3> sprites);
    void BuildThreePlaces(Engine::Node& body);
    void BuildFrontPlace(Engine::Node& body, float x);
    void BuildBackPlace(Engine::Node& body, float x);

    void OnDispose() override;
    // The entrance of an item whose layer has just become the front one.
    virtual void BringForward(GoodsItem& item);
    // The number of layers has changed.
    virtual void OnLayersChanged() {}

    size_t PlacesPerLayer() const { return _frontItemSlots.size(); }
    // The queued layers, and the front one unless it is empty.
    int LayersLeft() const;

private:
    using Places = std::vector<Engine::Ref<Engine::Node>>;

    bool HasBackRow() const { return !_backItemSlots.empty(); }
    void ShowAppearanceForPosition();
    void TakeNextLayer();
    void LoadNextlayer();
    Engine::Task<> LoadBackLayer();

    std::deque<std::unique_ptr<ShelfLayer>> _itemLayers;
    std::unique_ptr<ShelfLayer> _frontLayer;
    Places _frontItemSlots;
    Places _backItemSlots;
    // Left, middle and right; or none for a shelf with one look.
    Places _shelfAppearanceObjects;
    bool _hasReportedCleared = false;
};

}  // namespace Game
