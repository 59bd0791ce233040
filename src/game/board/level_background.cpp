#include "game/board/level_background.h"

#include <cmath>

#include "engine/scene/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer/box_collider_2d.h"
#include "game/board/board_art.h"
#include "game/board/board_layout.h"

namespace Game {
namespace {

using namespace Engine;

// How far the awning hangs into the safe area, in canvas units.
constexpr float kAwningDrop = 172;
constexpr float kLedgeThickness = 1.3f;

// Stretches the sprite over that part of the world.
void Cover(SpriteRenderer& sprite, Rect area) {
    sprite.SetSize(area.Size());
    sprite.GetNode().SetPosition({area.Min() + area.Size() * sprite.Sprite().Pivot(), 0});
}

// Repeats the sprite across the area, about its middle, and stretches it to the area's height.
void CoverInStripes(SpriteRenderer& sprite, Rect area) {
    const Vec2 tile = sprite.Sprite().LocalRect().Size();
    if (tile.x <= 0) return;
    const float width = (2 * std::ceil(area.width / tile.x / 2) + 1) * tile.x;
    Cover(sprite, {area.Center().x - width / 2, area.y, width, area.height});
    sprite.SetDrawMode(SpriteDrawMode::Tiled);
    sprite.SetSize({width, tile.y});
    sprite.GetNode().SetLocalScale({1, area.height / tile.y, 1});
}

}  // namespace

LevelBackground& LevelBackground::Build(Node& root) {
    using namespace BoardArt;
    auto& background = root.Add<LevelBackground>();
    background._lowerWall = AddSprite(root, "LowerWall", "board/wall_cream", {SortingLayer::Background, 0});
    background._upperWall = AddSprite(root, "UpperWall", "board/wall_blue", kUpperWall);
    background._tapShield = background._upperWall->GetNode().Add<BoxCollider2D>();
    background._ledge = AddSprite(root, "Ledge", "board/ledge", OverWall(kUpperWall.order + 1));
    // Boxes leave by rising behind it.
    background._awning = AddSprite(root, "Awning", "board/awning", OverWall(kEffects.order - 1));
    return background;
}

void LevelBackground::OnCreate() {
    // A paused window that is resized shows the board at its new size before any frame runs.
    Screen::Changed().Add(this, &LevelBackground::FitIfMoved);
}

void LevelBackground::OnLateUpdate() {
    FitIfMoved();
}

void LevelBackground::FitIfMoved() {
    if (Camera::MainView() != _fittedView || Screen::SafeArea() != _fittedSafeArea) Fit();
}

void LevelBackground::Fit() {
    const Rect view = _fittedView = Camera::MainView();
    _fittedSafeArea = Screen::SafeArea();
    const Vec2 min = view.Min();
    const Vec2 max = view.Max();

    CoverInStripes(*_lowerWall, Rect::FromMinMax(min, {max.x, BoardLayout::kLedgeTop}));

    const Rect upper = Rect::FromMinMax({min.x, BoardLayout::kLedgeTop - kLedgeThickness}, max);
    Cover(*_upperWall, upper);
    _tapShield->SetSize(upper.Size());
    _tapShield->SetOffset(_upperWall->LocalRect().Center());

    const float ledgeHeight = _ledge->Size().y;
    Cover(*_ledge, {min.x, BoardLayout::kLedgeTop - ledgeHeight, view.width, ledgeHeight});

    const float awningBottom =
        ScreenToWorld(_fittedSafeArea.Max()).y - kAwningDrop * view.height / Canvas::ScreenSize().y;
    const float awningHeight = std::max(max.y - awningBottom, _awning->Sprite().LocalRect().height);
    CoverInStripes(*_awning, {min.x, awningBottom, view.width, awningHeight});
}

}  // namespace Game
