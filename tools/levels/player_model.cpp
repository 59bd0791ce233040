/*
 * Plays one level through on a model whose goods and shelves refer to each other by index. Build
 * lays out shelves, goods, locks, columns and the first boxes; Play then repeats Choose, Tap and
 * Advance until the level is won, the cache row is full or nothing more can be done. A tap puts
 * one item into a box or the cache row, may bring up the next layer, and ends in Settle, which
 * replaces full boxes. New boxes are chosen from the goods in play, so those lists must be current
 * first. Locks, box choices and ties share one seeded generator.
 */
#include "player_model.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "engine/core/random.h"
#include "game/board/boxes/boxes_container.h"
#include "game/board/entities_manager.h"
#include "game/board/shelves/normal_moving_shelf.h"
#include "game/board/shelves/single_moving_shelf.h"
#include "game/level/difficulty/box_choice.h"
#include "game/level/difficulty/game_difficulty_manager.h"
#include "game/level/loading/board_builder.h"
#include "game/level/loading/cell_placement.h"
#include "game/level/loading/item_id_limiter.h"
#include "game/level/loading/level_loader.h"

namespace Levels {
namespace {

using Game::BoxChoice::Candidate;

// The fifth item left in the cache row loses the level: Play checks this after Tap has settled the
// boxes, so an item that a new box takes at once does not count.
constexpr int kCachePlaces = 5;
// The game's own rules.
constexpr int kBoxSlots = Game::BoxesContainer::kOpenSlots;
constexpr int kLayersInPlay = Game::LevelLoader::kLayersInPlay;
constexpr int kLockTurns = Game::BoardBuilder::kLockTurns;
constexpr int kMostLocks = Game::BoardBuilder::kMaxLocks;
constexpr int kLockSeeds = Game::BoardBuilder::kLockSeeds;
constexpr float kRescueChancePerCachedItem = Game::GameDifficultyManager::kRescueChancePerCachedItem;
constexpr int kHighestFloorInReach = Game::EntitiesManager::kHighestFloorInReach;
// A careful player's pace, which moves the conveyors on between taps.
constexpr float kSecondsPerTap = 1.5f;
// What the camera shows of the shelf container, with a shelf's half width and height to spare.
constexpr float kViewHalfWidth = 9.0f;
constexpr float kViewTop = 0.6f;
constexpr float kViewBottom = -19.5f;
constexpr float kFloorHeight = 4 * 1.08f;
// How long a careful player watches the conveyors for something that fits a box, in taps' time (12 s).
constexpr int kPatientSteps = 8;
constexpr int kMostTaps = 2000;
// Bounds the wait when nothing in view can be tapped: 200 steps of 1.5 s are 300 s of conveyor
// travel.
constexpr int kMostIdleSteps = 200;

// One piece of goods. It goes from OnShelf to InBox, directly or by way of InCache, and is Done
// when its box leaves. The blockers are indexes of goods in the layers in front of it on the same
// shelf; every tap removes the tapped item from them.
struct Item {
    int id = 0;
    int shelf = -1;
    std::vector<int> blockers;
    enum class State { OnShelf, InCache, InBox, Done } state = State::OnShelf;
};

// A shelf's index in _shelves is its identity, so a cleared shelf is marked gone rather than
// erased. For a falling shelf the height comes from columnBase and floor, and position.y serves
// only to sort the column at the start.
struct Shelf {
    int places = 3;
    bool isNormal = false;
    // Front first; the first `generated` are in play.
    std::vector<std::vector<int>> layers;
    int generated = 0;
    bool locked = false;
    int turns = 0;
    bool falling = false;
    int floor = 0;
    float columnBase = 0;
    Engine::Vec2 position{};
    Engine::Vec2 velocity{};
    bool gone = false;
};

// A slot or the preview with id -1 holds no box. A box does not record which goods are in it, only
// how many.
struct Box {
    int id = -1;
    int size = 0;
    int filled = 0;
    bool Exists() const { return id != -1; }
};

class Model {
public:
    // The curve is kept by reference, so it must outlive the model.
    Model(const Game::LevelInfo& level, const Game::LevelDifficultConfig& curve, uint64_t seed)
        : _curve(curve), _chance(int64_t(seed)) {
        Build(level);
    }

    // Returns with neither won nor stuck set when the cache row is full, which is a loss. The win
    // test comes first and needs _active empty, so goods still in the cache row or in an
    // unfinished box hold it off.
    PlayResult Play() {
        PlayResult result;
        int idle = 0;
        int waited = 0;
        while (result.taps < kMostTaps) {
            if (std::ranges::all_of(_shelves, [](const Shelf& s) { return s.gone; }) && _active.empty()) {
                result.won = true;
                return result;
            }
            if (int(_cache.size()) >= kCachePlaces) return result;
            const int choice = Choose();
            if (choice < 0) {
                // Conveyors may bring something into view.
                if (!HasConveyors() || ++idle > kMostIdleSteps) {
                    result.stuck = true;
                    return result;
                }
                Advance();
                continue;
            }
            idle = 0;
            // With nothing that fits in view, a conveyor may bring something round: wait a while before caching.
            if (FreeBox(_items[size_t(choice)].id) == nullptr && HasConveyors() && waited < kPatientSteps) {
                ++waited;
                Advance();
                continue;
            }
            waited = 0;
            Tap(choice);
            ++result.taps;
            Advance();
        }
        result.stuck = true;
        return result;
    }

private:
    // Building, as the loader does it.
    void Build(const Game::LevelInfo& level) {
        // Runs parallel to _shelves: entry s is the cell that shelf s came from. Cells without a
        // placement are left out of both, which keeps the indexes in step.
        std::vector<const Game::CellInfo*> cells;
        for (const Game::CellInfo& cell : level.cells) {
            const auto placement = Game::CellPlacement::Of(cell);
            if (!placement) continue;
            Shelf shelf;
            shelf.places =
                placement->type == Game::ShelfType::Single || placement->type == Game::ShelfType::SingleMove ? 1 : 3;
            shelf.isNormal = placement->type == Game::ShelfType::Normal;
            shelf.falling = placement->isFalling;
            shelf.position = placement->position;
            const bool moves =
                placement->type == Game::ShelfType::NormalMove || placement->type == Game::ShelfType::SingleMove;
            if (moves) {
                const auto move = cell.MoveType();
                using M = Game::ShelfMoveType;
                const Engine::Vec2 direction = move == M::LeftToRight   ? Engine::Vec2{1, 0}
                                               : move == M::RightToLeft ? Engine::Vec2{-1, 0}
                                               : move == M::Up          ? Engine::Vec2{0, 1}
                                               : move == M::Down        ? Engine::Vec2{0, -1}
                                                                        : Engine::Vec2{0, 0};
                shelf.velocity = direction * cell.speed;
                WidenLoop(shelf);
            }
            _shelves.push_back(shelf);
            cells.push_back(&cell);
        }
        Game::ItemIdLimiter ids(Game::ItemIdLimiter::Rule::Cycle, level.maxUniqueColors);
        size_t layerCount = 0;
        for (const auto* cell : cells)
            layerCount = std::max(layerCount, cell->itemsLayer.size());
        // Goods are added one layer at a time across all shelves, so with two shelves the order is
        // first layer of shelf 0, first layer of shelf 1, then their second layers. The id limiter
        // meets the entries in this order, and item indexes follow it.
        for (size_t layer = 0; layer < layerCount; ++layer) {
            for (size_t s = 0; s < cells.size(); ++s) {
                if (layer >= cells[s]->itemsLayer.size()) continue;
                for (const int entry : cells[s]->itemsLayer[layer].items) {
                    if (!Game::ItemsInLayerCell::IsGoods(entry)) continue;
                    AddItem(int(s), int(layer), ids.Map(entry));
                }
            }
        }
        for (Shelf& shelf : _shelves)
            shelf.gone = shelf.layers.empty();
        _total = _remaining = int(_items.size());

        // Locks, before the columns are known, as the loader does it.
        std::vector<int> normal;
        for (size_t s = 0; s < _shelves.size(); ++s) {
            if (_shelves[s].isNormal && !_shelves[s].gone) normal.push_back(int(s));
        }
        if (level.numberCellLock >= 1) {
            // One draw seeds a separate generator for the shuffle, so the shuffle's length does
            // not shift the later draws of _chance. The number locked is the least of the level's
            // wish, the game's limit and the normal shelves that hold goods.
            Engine::RandomGenerator order(_chance.Range(0, kLockSeeds));
            Engine::Shuffle(normal, order);
            for (size_t i = 0; i < std::min(normal.size(), size_t(std::min(level.numberCellLock, kMostLocks))); ++i) {
                _shelves[size_t(normal[i])].locked = true;
                _shelves[size_t(normal[i])].turns = kLockTurns;
            }
        }
        // Falling columns: floors counted from the bottom.
        std::map<float, std::vector<int>> columns;
        for (size_t s = 0; s < _shelves.size(); ++s) {
            if (_shelves[s].falling && !_shelves[s].gone) columns[_shelves[s].position.x].push_back(int(s));
        }
        for (auto& [x, column] : columns) {
            // Sorted from the lowest up, so a shelf's floor equals its place in the column.
            // NextLayer keeps this true as shelves are cleared.
            std::ranges::sort(column, {}, [&](int s) { return _shelves[size_t(s)].position.y; });
            for (size_t f = 0; f < column.size(); ++f) {
                _shelves[size_t(column[f])].floor = int(f);
                _shelves[size_t(column[f])].columnBase = _shelves[size_t(column.front())].position.y;
            }
            _columns.push_back(column);
        }
        // Must be set before the first CreateBox, because ColorPoint ranks goods differently on a
        // falling level.
        _isFallingLevel = !_columns.empty();

        // All front layers enter play before any second layer. This fixes the order of _active,
        // which decides ties in ColorPoint and the order of the candidates for a box.
        for (int pass = 0; pass < kLayersInPlay; ++pass) {
            for (Shelf& shelf : _shelves)
                GenerateNext(shelf);
        }
        // Boxes are made one after another, since each choice weighs the boxes already standing.
        // The preview comes last, and only when some goods have no place in a box yet.
        for (int slot = 0; slot < kBoxSlots; ++slot)
            _slots[size_t(slot)] = CreateBox();
        if (HoleNeed() >= 1) _preview = CreateBox();
    }

    void AddItem(int shelfIndex, int layer, int id) {
        Shelf& shelf = _shelves[size_t(shelfIndex)];
        const int index = int(_items.size());
        if (layer >= int(shelf.layers.size())) {
            shelf.layers.push_back({index});
        } else if (int(shelf.layers[size_t(layer)].size()) < shelf.places) {
            shelf.layers[size_t(layer)].push_back(index);
        } else {
            // Goods beyond the shelf's places are dropped before they get an index, so they count
            // neither in _total nor towards a win.
            return;
        }
        _items.push_back({.id = id, .shelf = shelfIndex});
    }

    // Stretches the loop shared by all conveyor shelves of the same axis and number of places,
    // with x as the low end and y as the high end. A shelf centred at 5 with an extent of 2 pushes
    // the high end to at least 6.
    void WidenLoop(const Shelf& shelf) {
        const bool sideways = shelf.velocity.x != 0;
        auto& limits = sideways ? _horizontal[shelf.places] : _vertical[shelf.places];
        const Engine::Vec2 extent =
            shelf.places == 1 ? Game::SingleMovingShelf::kExtent : Game::NormalMovingShelf::kExtent;
        const float center = sideways ? shelf.position.x : shelf.position.y;
        const float half = (sideways ? extent.x : extent.y) / 2;
        limits = {std::min(limits.x, center - half), std::max(limits.y, center + half)};
    }

    // Brings the shelf's next layer into play and moves its goods from _remaining to _active. With
    // items 0 and 1 in front and item 2 behind them, item 2 is blocked by {0, 1}, and a third
    // layer by {0, 1, 2}. Does nothing when no layer is left.
    void GenerateNext(Shelf& shelf) {
        if (shelf.generated >= int(shelf.layers.size())) return;
        std::vector<int> blockers;
        for (int l = 0; l < shelf.generated; ++l) {
            for (const int item : shelf.layers[size_t(l)])
                blockers.push_back(item);
        }
        for (const int item : shelf.layers[size_t(shelf.generated)]) {
            _items[size_t(item)].blockers = blockers;
            _active.push_back(item);
            --_remaining;
        }
        ++shelf.generated;
    }

    // Time passes: the conveyors move on.
    void Advance() {
        for (Shelf& shelf : _shelves) {
            if (shelf.velocity == Engine::Vec2{0, 0}) continue;
            const bool sideways = shelf.velocity.x != 0;
            float& coordinate = sideways ? shelf.position.x : shelf.position.y;
            const float speed = sideways ? shelf.velocity.x : shelf.velocity.y;
            const Engine::Vec2 limits = sideways ? _horizontal[shelf.places] : _vertical[shelf.places];
            coordinate += speed * kSecondsPerTap;
            // Going round subtracts the whole span instead of jumping to the other end, which
            // keeps the gaps between shelves. In a loop from -10 to 10, a shelf at 9 with speed 2
            // goes to 12 and comes round to -8.
            const float span = limits.y - limits.x;
            while (coordinate > limits.y)
                coordinate -= span;
            while (coordinate < limits.x)
                coordinate += span;
        }
    }

    bool HasConveyors() const {
        return std::ranges::any_of(_shelves,
                                   [](const Shelf& s) { return !s.gone && s.velocity != Engine::Vec2{0, 0}; });
    }

    float ShelfY(const Shelf& shelf) const {
        // A falling shelf drops as soon as its floor number does: with a base of -15, floor 2
        // stands at -6.36 and floor 1 at -10.68.
        return shelf.falling ? shelf.columnBase + kFloorHeight * float(shelf.floor) : shelf.position.y;
    }

    bool InView(const Shelf& shelf) const {
        if (shelf.gone) return false;
        const float y = ShelfY(shelf);
        return std::abs(shelf.position.x) <= kViewHalfWidth && y <= kViewTop && y >= kViewBottom;
    }

    // The difficulty manager's books.
    std::vector<int> ActiveBoxIds() const {
        // A kind with two boxes is listed twice on purpose of the sum in RandomBoxColor, where
        // each box adds its points.
        std::vector<int> ids;
        if (_preview.Exists()) ids.push_back(_preview.id);
        for (const Box& box : _slots) {
            if (box.Exists()) ids.push_back(box.id);
        }
        return ids;
    }

    int HoleNeed() const {
        // Counts the goods that no box has a place for. Goods in a box stay in _active until it
        // leaves, so the whole size is taken off, not just the free places: 12 goods with boxes of
        // 3, 3 and a preview of 3 leave 3.
        int need = int(_active.size()) + _remaining;
        if (_preview.Exists()) need -= _preview.size;
        for (const Box& box : _slots)
            need -= box.Exists() ? box.size : 0;
        return need;
    }

    bool Counted(int item) const {
        const Item& it = _items[size_t(item)];
        return it.state != Item::State::OnShelf || _shelves[size_t(it.shelf)].floor <= kHighestFloorInReach;
    }

    // Pairs of kind and count for goods in play, in order of first appearance in _active. Cached
    // and boxed goods are included; those on floors too high to reach are not.
    std::vector<std::pair<int, int>> KindCounts() const {
        std::vector<std::pair<int, int>> counts;
        for (const int item : _active) {
            if (!Counted(item)) continue;
            const int id = _items[size_t(item)].id;
            const auto entry = std::ranges::find(counts, id, &std::pair<int, int>::first);
            if (entry == counts.end())
                counts.emplace_back(id, 1);
            else
                ++entry->second;
        }
        return counts;
    }

    int ShelfPoint(const Shelf& shelf) const {
        return Game::GameDifficultyManager::PointsOfShelf(shelf.falling, shelf.floor, shelf.locked ? shelf.turns : 0);
    }

    // Rates how hard a kind is to collect by its three easiest goods. Shelves and blockers are
    // sets, so what the goods share counts once: blockers {4, 5}, {5, 6} and {} add 3, not 4.
    // Goods in the cache row or a box have no blockers and no shelf to add, and so cost nothing.
    int ColorPoint(int id) const {
        std::vector<int> easiest;
        for (const int item : _active) {
            if (_items[size_t(item)].id == id) easiest.push_back(item);
        }
        std::ranges::stable_sort(easiest, {}, [&](int item) {
            const Item& it = _items[size_t(item)];
            if (!_isFallingLevel) return int(it.blockers.size());
            return it.state == Item::State::OnShelf ? _shelves[size_t(it.shelf)].floor : 0;
        });
        easiest.resize(std::min<size_t>(easiest.size(), 3));
        std::set<int> blockers;
        std::set<int> shelves;
        int points = 0;
        for (const int item : easiest) {
            const Item& it = _items[size_t(item)];
            blockers.insert(it.blockers.begin(), it.blockers.end());
            if (it.state == Item::State::OnShelf && shelves.insert(it.shelf).second) {
                points += ShelfPoint(_shelves[size_t(it.shelf)]);
            }
        }
        return points + int(blockers.size());
    }

    int RandomBoxColor() {
        // The chance of a rescue grows with each cached item. While goods remain outside play, it
        // may give a box to the commonest cached kind that has none yet.
        if (_remaining >= 1 && _chance.Value() < kRescueChancePerCachedItem * float(_cache.size())) {
            std::vector<int> collected;
            for (const Box& box : _slots) {
                if (box.Exists()) collected.push_back(box.id);
            }
            if (_preview.Exists()) collected.push_back(_preview.id);
            std::map<int, int> counts;
            int best = -1;
            for (const int item : _cache) {
                const int id = _items[size_t(item)].id;
                if (std::ranges::count(collected, id) > 0) continue;
                // Only a strictly higher count takes the lead, so the kind that reaches it first
                // wins a tie: A, B, B, A gives B.
                if (++counts[id] > (best == -1 ? 0 : counts[best])) best = id;
            }
            if (best != -1) return best;
        }
        // Progress is the percentage of goods that have gone into boxes, so 30 of 120 gives 25;
        // max avoids a division by zero on a level without goods.
        const float progress = float(_moved) * 100 / float(std::max(_total, 1));
        const Game::DifficultConfig tier = _curve.GetCurrentConfig(progress);
        int standing = 0;
        for (const int id : ActiveBoxIds())
            standing += ColorPoint(id);
        const int target = _chance.Range(tier.mnbpValue, tier.mxbpValue + 1);
        // The target covers all boxes together, so the points of those standing come off first: a
        // target of 12 with boxes worth 5 and 4 leaves 3 for the new one.
        _lastBoxPoint = Game::BoxChoice::PlainPointTarget(target - standing, tier);

        const std::vector<int> boxes = ActiveBoxIds();
        std::vector<Candidate> candidates;
        for (const auto& [id, count] : KindCounts()) {
            candidates.push_back({.kind = id,
                                  .point = ColorPoint(id),
                                  .boxSize = std::min(count, 3),
                                  .isCollected = std::ranges::count(boxes, id) > 0});
        }
        return Game::BoxChoice::ChoosePlain(candidates, _lastBoxPoint);
    }

    Box CreateBox() {
        const int id = RandomBoxColor();
        if (id == Game::BoxChoice::kNoKind) return {};
        std::vector<int> standing;
        if (_preview.Exists() && _preview.id == id) standing.push_back(_preview.size);
        for (const Box& box : _slots) {
            if (box.Exists() && box.id == id) standing.push_back(box.size);
        }
        int count = 0;
        for (const auto& [kind, n] : KindCounts()) {
            if (kind == id) count = n;
        }
        for (const int size : standing)
            count -= size;
        // Sized by the goods of this kind that no standing box has claimed, so that a box can be
        // filled from them. With 7 counted and a box of 3 standing, 4 are left and the size is 3;
        // with 4 counted it is 1. With none left the result is an empty slot.
        const int size = std::clamp(count, 0, 3);
        if (size <= 0) return {};
        return {.id = id, .size = size};
    }

    // A tap, and everything that follows from it.
    void Tap(int itemIndex) {
        // The item must be in the front layer of an unlocked shelf, which is all that Choose
        // offers.
        Item& item = _items[size_t(itemIndex)];
        Shelf& shelf = _shelves[size_t(item.shelf)];
        auto& front = shelf.layers.front();
        std::erase(front, itemIndex);
        for (Item& other : _items)
            std::erase(other.blockers, itemIndex);
        for (Shelf& each : _shelves) {
            if (!each.locked || each.gone) continue;
            if (--each.turns <= 0) each.locked = false;
            // Only the first locked shelf in _shelves counts down on a tap, wherever the tap was.
            // The next lock starts its own count once that one has opened.
            break;
        }
        if (Box* box = FreeBox(item.id)) {
            ++box->filled;
            item.state = Item::State::InBox;
            ++_moved;
        } else {
            item.state = Item::State::InCache;
            _cache.push_back(itemIndex);
        }
        if (front.empty()) NextLayer(item.shelf);
        // Comes after the next layer is in play, so that new boxes are chosen with its goods in
        // the count.
        Settle();
    }

    // Finds the first standing box of this kind with room, or null. The preview takes no goods
    // until it has moved into the row.
    Box* FreeBox(int id) {
        for (Box& box : _slots) {
            if (box.Exists() && box.id == id && box.filled < box.size) return &box;
        }
        return nullptr;
    }

    void NextLayer(int shelfIndex) {
        Shelf& shelf = _shelves[size_t(shelfIndex)];
        shelf.layers.erase(shelf.layers.begin());
        // Erasing the front shifts the layers by one, so the count must drop too before
        // GenerateNext uses it as the index of the first layer not in play.
        --shelf.generated;
        if (!shelf.layers.empty()) {
            GenerateNext(shelf);
            return;
        }
        shelf.gone = true;
        if (!shelf.falling) return;
        for (auto& column : _columns) {
            const auto cleared = std::ranges::find(column, shelfIndex);
            if (cleared == column.end()) continue;
            // Everything above comes down one floor: with floors 0, 1 and 2, clearing the middle
            // shelf moves only the top one, from 2 to 1. The cleared shelf then leaves the column,
            // so later clearings find the right neighbours.
            for (auto above = std::next(cleared); above != column.end(); ++above)
                --_shelves[size_t(*above)].floor;
            column.erase(cleared);
        }
    }

    // Full boxes leave, the preview's box moves into the row, and the cache row offers its goods.
    void Settle() {
        for (bool changed = true; changed;) {
            changed = false;
            for (Box& box : _slots) {
                if (!box.Exists() || box.filled < box.size) continue;
                for (const int item : _active) {
                    Item& it = _items[size_t(item)];
                    // Goods are matched by kind, and filled counts down as they go, so a second
                    // box of the same kind keeps its own: with A at 3 of 3 and A at 1 of 3, three
                    // leave and one stays.
                    if (it.state == Item::State::InBox && it.id == box.id && box.filled > 0) {
                        it.state = Item::State::Done;
                        --box.filled;
                    }
                }
                std::erase_if(_active, [&](int item) { return _items[size_t(item)].state == Item::State::Done; });
                // The slot is emptied and its goods dropped from _active before the next choice,
                // or CreateBox would still count them as standing.
                box = {};
                if (_preview.Exists()) {
                    // The exchange empties the preview first, so CreateBox sees the moved box
                    // once, in its slot, when it picks the new preview.
                    box = std::exchange(_preview, {});
                    _preview = CreateBox();
                    OfferCache();
                } else if (HoleNeed() > 0) {
                    box = CreateBox();
                    OfferCache();
                }
                // A new box may be filled from the cache row at once, so the slots are gone
                // through again until none is full.
                changed = true;
            }
            // With no box standing, the row keeps trying.
            if (std::ranges::none_of(_slots, &Box::Exists) && HoleNeed() > 0) {
                for (Box& box : _slots) {
                    if (!box.Exists()) box = CreateBox();
                }
                if (std::ranges::any_of(_slots, &Box::Exists)) {
                    OfferCache();
                    changed = true;
                }
            }
        }
    }

    void OfferCache() {
        for (size_t i = 0; i < _cache.size();) {
            Item& item = _items[size_t(_cache[i])];
            if (Box* box = FreeBox(item.id)) {
                ++box->filled;
                item.state = Item::State::InBox;
                ++_moved;
                // The next item slides into place i, so the index moves on only when nothing was
                // taken. Older cached goods get the first claim on a box.
                _cache.erase(_cache.begin() + long(i));
            } else {
                ++i;
            }
        }
    }

    // The careful player: what fits a box first; otherwise what keeps the cache row safest.
    int Choose() {
        std::vector<int> front;
        std::vector<int> back;
        for (const Shelf& shelf : _shelves) {
            if (!InView(shelf)) continue;
            if (!shelf.locked) front.insert(front.end(), shelf.layers.front().begin(), shelf.layers.front().end());
            if (shelf.places == 3 && shelf.layers.size() > 1) {
                back.insert(back.end(), shelf.layers[1].begin(), shelf.layers[1].end());
            }
        }
        if (front.empty()) return -1;
        const auto seen = [&](int id) {
            int count = 0;
            for (const int item : front)
                count += _items[size_t(item)].id == id;
            for (const int item : back)
                count += _items[size_t(item)].id == id;
            for (const int item : _cache)
                count += _items[size_t(item)].id == id;
            return count;
        };
        const auto fits = [&](int id) {
            for (const Box& box : _slots) {
                if (box.Exists() && box.id == id && box.filled < box.size) return true;
            }
            return false;
        };
        float bestScore = -1e9f;
        std::vector<int> best;
        for (const int itemIndex : front) {
            const Item& item = _items[size_t(itemIndex)];
            const Shelf& shelf = _shelves[size_t(item.shelf)];
            float score = 0;
            // Digging: what the shelf's back row holds for the boxes, the sooner the nearer it is.
            if (shelf.layers.size() > 1) {
                float useful = 0;
                for (const int next : shelf.layers[1]) {
                    const int id = _items[size_t(next)].id;
                    if (fits(id))
                        useful += 8;
                    else if (_preview.Exists() && _preview.id == id)
                        useful += 3;
                }
                // The gain is shared among the goods still in front, as all of them must go first.
                // Two fitting goods and one for the preview behind two items give (8 + 8 + 3) / 2
                // = 9.5; behind one item they give 19 + 2 = 21.
                score += useful / float(shelf.layers.front().size()) + (shelf.layers.front().size() == 1 ? 2 : 0);
            }
            if (fits(item.id)) {
                score += 1000;
                for (const Box& box : _slots) {
                    // Finishing a box ranks above merely adding to one, since it brings the next
                    // box sooner.
                    if (box.Exists() && box.id == item.id && box.filled + 1 == box.size) score += 50;
                }
            } else {
                const int free = kCachePlaces - int(_cache.size());
                // With one place free, caching would fill the row and lose, so such a tap is taken
                // only when nothing better is on offer.
                if (free <= 1) score -= 2000;
                if (_preview.Exists() && _preview.id == item.id) score += 40;
                int cached = 0;
                for (const int c : _cache)
                    cached += _items[size_t(c)].id == item.id;
                // Favours kinds that are already gathered or plentiful in sight. With two items
                // cached, one of this kind, and four seen in all, the score is 15 + 16 - 20 = 11,
                // or 51 if the preview matches too.
                score += 15 * float(cached) + 4 * float(seen(item.id)) - 10 * float(_cache.size());
            }
            if (score > bestScore + 1e-3f) {
                bestScore = score;
                best = {itemIndex};
            } else if (std::abs(score - bestScore) <= 1e-3f) {
                best.push_back(itemIndex);
            }
        }
        // Never empty here: front has an item, and its score is far above the starting -1e9.
        return best[_chance.Index(best.size())];
    }

    const Game::LevelDifficultConfig& _curve;
    // Shared by locks, box choices and ties, so an added or moved draw changes the rest of the
    // game for the same seed.
    Engine::RandomGenerator _chance;
    // Never shrinks after Build, which keeps the indexes in layers, blockers, _active and _cache
    // valid.
    std::vector<Item> _items;
    std::vector<Shelf> _shelves;
    std::vector<std::vector<int>> _columns;
    std::map<int, Engine::Vec2> _horizontal;
    std::map<int, Engine::Vec2> _vertical;
    bool _isFallingLevel = false;
    // Goods from the layers brought into play, kept here through the cache row and the box until
    // that box leaves.
    std::vector<int> _active;
    std::vector<int> _cache;
    std::array<Box, kBoxSlots> _slots{};
    Box _preview;
    int _total = 0;
    // Goods in layers not yet in play; together with _active these are all the goods not Done.
    int _remaining = 0;
    int _moved = 0;
    int _lastBoxPoint = 0;
};

}  // namespace

// Each call builds its own model, so nothing carries over from one game to the next.
PlayResult PlayLevel(const Game::LevelInfo& level, const Game::LevelDifficultConfig& curve, uint64_t seed) {
    return Model(level, curve, seed).Play();
}

}  // namespace Levels
