/*
 * Spaces the active children evenly about the node's x, at once or by tween. Both animated paths
 * first stop the grid's earlier moves of those children, then record the new ones through Track,
 * so that a later call can find them in _moves. RepositionNow neither stops nor records a move.
 */
#include "game/board/layout/horizontal_grid.h"

#include <algorithm>

#include "engine/tween/tweens.h"

namespace Game {
namespace {

using namespace Engine;

constexpr float kSlideSeconds = 0.2f;
constexpr float kEntranceDistance = 15;
constexpr float kEntranceSeconds = 0.3f;
constexpr float kEntranceDelay = 0.5f;
constexpr float kEntranceStagger = 0.05f;

}  // namespace

std::vector<Node*> HorizontalGrid::GetActiveChilds() const {
    std::vector<Node*> shown;
    std::ranges::copy_if(GetNode().Children(), std::back_inserter(shown), &Node::IsActive);
    return shown;
}

float HorizontalGrid::PlaceX(size_t index, size_t count) const {
    return GetNode().Position().x + space * (float(index) - float(count - 1) / 2);
}

void HorizontalGrid::RepositionNow() {
    const auto row = GetActiveChilds();
    for (size_t i = 0; i < row.size(); ++i)
        row[i]->SetLocalPosition({PlaceX(i, row.size()), 0, GetNode().Position().z});
}

void HorizontalGrid::StopMoves(const std::vector<Node*>& children) {
    std::erase_if(_moves, [&](const GridMove& move) {
        // Finished moves are dropped whichever child they belong to, which keeps the list from
        // growing.
        if (!move.tween.IsAlive()) return true;
        if (std::ranges::find(children, move.child.Get()) == children.end()) return false;
        move.tween.Kill();
        return true;
    });
}

Tween HorizontalGrid::Track(Node& child, Tween tween) {
    _moves.push_back({child, tween});
    return tween;
}

Sequence HorizontalGrid::RepositionSmooth() {
    const auto row = GetActiveChilds();
    StopMoves(row);
    const Sequence slide(*this);
    for (size_t i = 0; i < row.size(); ++i) {
        // Inserted at 0, so all children slide together.
        slide.Insert(0, Track(*row[i], Tweens::LocalMoveX(*row[i], PlaceX(i, row.size()), kSlideSeconds)));
    }
    return slide;
}

Sequence HorizontalGrid::SetSpaceAndRepositionSmooth(float newSpace) {
    space = newSpace;
    return RepositionSmooth();
}

Task<> HorizontalGrid::SetSpaceAndPlayStartLevelAnimation(float newSpace) {
    space = newSpace;
    RepositionNow();
    co_await Frames(2);

    // Read again, as the row may have changed during the two frames.
    const auto row = GetActiveChilds();
    StopMoves(row);
    std::vector<Tween> entrances;
    for (size_t i = 0; i < row.size(); ++i) {
        Node* child = row[i];
        // Hidden until its own tween starts. GetActiveChilds skips hidden children, so the row is
        // taken once, before the loop. The third child waits 0.5 + 2 * 0.05 = 0.6 seconds.
        child->SetActive(false);
        const float x = PlaceX(i, row.size());
        entrances.push_back(Track(*child, Tweens::LocalMoveX(*child, x, kEntranceSeconds)
                                              .From(x + kEntranceDistance)
                                              .SetEase(Ease::OutCubic)
                                              .SetDelay(kEntranceDelay + kEntranceStagger * float(i))
                                              .OnStart([child] { child->SetActive(true); })));
    }
    co_await WhenAll(entrances);
}

}  // namespace Game
