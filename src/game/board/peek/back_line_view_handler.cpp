/*
 * Runs a button that must be held to look behind the front items, and the hand that hints at it.
 * The pointer handlers set _isButtonHeld; OnUpdate measures the hold and starts or ends the peek.
 * The start groups the front items into diagonal lines, and Fade uses the same lines to hide them
 * and to bring them back. Level interaction is off between start and end. Game events raise
 * _hintWanted, while OnLateUpdate decides whether the hand is shown.
 */
#include "game/board/peek/back_line_view_handler.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/board/board_art.h"
#include "game/board/board_layout.h"
#include "game/board/cache/cache_holes.h"
#include "game/board/entities_manager.h"
#include "game/config/ab_test_manager.h"
#include "game/data/data_manager.h"
#include "game/kit/motion.h"
#include "game/kit/toast_manager.h"
#include "game/level/game_director.h"
#include "game/level/tutorial/tutorial_manager.h"

namespace Game {
namespace {

using namespace Engine;

// From the middle of the canvas.
constexpr float kButtonX = -468;
constexpr float kHoldThreshold = 0.1f;
constexpr float kFadeSeconds = 0.2f;
constexpr float kFadedAlpha = 0.2f;
constexpr float kLineThickness = 0.2f;
// The lines share one budget of delay, within limits for each.
constexpr float kDelayPool = 0.3f;
constexpr float kShortestStep = 0.001f;
constexpr float kLongestStep = 0.01f;
constexpr float kBackRowDelay = 0.1f;

constexpr int kHintLevel = 3;
constexpr int kHintFreePlaces = 2;
constexpr int kHintMostUses = 6;

bool IsHintEnabled() {
    return ABTestManager::Instance().BalancingConfig().Value()->enableBacklineViewTutorial;
}

Image& AddImage(Node& parent, const char* name, const char* key, Vec2 size, Vec2 position = {}) {
    Node& node = BoardArt::AddNode(parent, name, position);
    node.SetSize(size);
    auto& image = node.Add<Image>(Sprite::Find(key));
    // Pictures let the pointer through unless the caller turns this on, as Build does for the
    // face. Otherwise the hand, which lies over the button, could take its presses.
    image.SetRaycastTarget(false);
    return image;
}

}  // namespace

BackLineViewHandler& BackLineViewHandler::Build(Node& root) {
    auto& handler = root.Add<BackLineViewHandler>();
    root.SetAnchoredPosition({kButtonX, 0});
    handler.StandOnTheLedge();

    Image& button = AddImage(root, "Face", "ui/button_round_purple", Vec2(112));
    button.SetRaycastTarget(true);
    button.SetTouchMargin(Vec2(14));
    handler._face = button.GetNode();
    AddImage(*handler._face, "Eye", "icons/eye", Vec2(76), {0, 6});

    Image& hand = AddImage(root, "Hand", "board/hand", {115, 151}, {14, -14});
    handler._handObj = hand.GetNode();
    handler._handObj->SetPivot(hand.GetSprite().Pivot());
    handler._handObj->SetLocalAngle(30);
    handler._handObj->SetActive(false);
    return handler;
}

float BackLineViewHandler::GetDiagonalLineCFromAPoint(Vec2 point) {
    return point.y + point.x;
}

// The difference in c divided by the square root of 2 is the perpendicular distance. For c = 5 and
// the point (2, 2) it is 1 / 1.414, about 0.71.
float BackLineViewHandler::DistanceFromAPointToTheDiagonalLine(float c, Vec2 point) {
    return std::abs(c - GetDiagonalLineCFromAPoint(point)) / std::numbers::sqrt2_v<float>;
}

void BackLineViewHandler::OnStart() {
    GameDirector::EventDispatcher()->GameActionProceeded.Add(this, &BackLineViewHandler::OnGameActionProceeded);
    GameDirector::CacheHoles().OnFreeCacheHoleCountChanged.Add(this, &BackLineViewHandler::OnFreeCacheHoleCountChanged);
    // Runs from the start, also while the hand is hidden, so showing the hand takes no more than
    // SetActive.
    Tweens::Scale(*_handObj, 0.84f, 0.5f)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::kEndless, LoopType::Yoyo)
        .SetSteps(Kit::kEyePoses);
}

void BackLineViewHandler::OnGameActionProceeded(GameActionType gameActionType) {
    if (gameActionType != GameActionType::LevelStarted) return;
    // Assigned, not just raised, so the start of any other level clears a hint left over from
    // before.
    _hintWanted = DataManager::Local().RealCurrentLevel() == kHintLevel && IsHintEnabled();
}

void BackLineViewHandler::OnFreeCacheHoleCountChanged(int freeCacheHoleCount) {
    // Both limits are inclusive: the hint is still raised with two free places and after six uses.
    // More free places do not take it back; a peek or a level start does.
    if (freeCacheHoleCount <= kHintFreePlaces &&
        DataManager::Local().PlayerData().backlineViewUseAmount <= kHintMostUses && IsHintEnabled()) {
        _hintWanted = true;
    }
}

void BackLineViewHandler::OnPointerDown(const PointerEvent& /*event*/) {
    if (!GameDirector::HasAllowLevelInteraction) return;
    _isButtonHeld = true;
    Tweens::Scale(*_face, 0.88f, 0.08f).Unscaled();
}

void BackLineViewHandler::OnPointerUp(const PointerEvent& /*event*/) {
    // Does not ask for HasAllowLevelInteraction, which the peek itself has turned off; with that
    // test the button would stay held. A release without an accepted press is ignored.
    if (!std::exchange(_isButtonHeld, false)) return;
    Tweens::Scale(*_face, 1.0f, 0.2f).SetEase(Ease::OutBack).Unscaled();
}

void BackLineViewHandler::StandOnTheLedge() {
    const Rect view = Camera::MainView();
    // _fittedView starts empty, so the call in Build places the button; later calls do nothing
    // until the view changes.
    if (view == _fittedView) return;
    _fittedView = view;
    // With a canvas 1920 units high and a view of 20 world units, one world unit is 96 canvas
    // units, so a height 2 below the view's centre becomes -192.
    const float canvasUnitsPerWorldUnit = Canvas::ScreenSize().y / view.height;
    GetNode().SetAnchoredPosition({kButtonX, (BoardLayout::kPeekButtonY - view.Center().y) * canvasUnitsPerWorldUnit});
}

void BackLineViewHandler::OnUpdate() {
    StandOnTheLedge();
    if (_isButtonHeld) {
        // Tested before this frame's time is added, so the peek starts on the frame after the
        // total has reached the threshold.
        if (_buttonHeldElapsedTime >= kHoldThreshold && !_isActivated) StartBacklineView();
        _buttonHeldElapsedTime += Time::Delta();
    } else {
        if (_isActivated) EndBacklineView();
        // A press let go before it became a hold only tells how the button works.
        if (_buttonHeldElapsedTime > 0 && _buttonHeldElapsedTime < kHoldThreshold) {
            ToastManager::Show("Hold the button to view items in the back!");
        }
        _buttonHeldElapsedTime = 0;
    }
}

// After the flows of the frame, in which a tutorial starts and shows its hand: one hand on the screen is enough, and a
// tutorial that runs has a hand of its own. A full cache row leaves no tap that a peek could guide, and an ended level
// none at all, so the hand waits meanwhile; it comes back when a place is freed or the level is revived.
void BackLineViewHandler::OnLateUpdate() {
    const bool showHint = _hintWanted && !GameDirector::IsGameEnded &&
                          GameDirector::CacheHoles().FreeHolesCount() > 0 &&
                          TutorialManager::Instance().ActiveTutorialHandler() == nullptr;
    if (_handObj->IsActive() != showHint) _handObj->SetActive(showHint);
}

void BackLineViewHandler::StartBacklineView() {
    _isActivated = true;
    _hintWanted = false;
    _handObj->SetActive(false);
    // Counts peeks, not presses; OnFreeCacheHoleCountChanged compares this number with its limit.
    ++DataManager::Local().PlayerData().backlineViewUseAmount;
    GameDirector::HasAllowLevelInteraction = false;
    // Must come before Fade, which walks the lines. They are not rebuilt at the end of the peek.
    GroupIntoLines(GameDirector::EntitiesManager().FrontLayerItems());
    Log::Warning("Diagonal lines count: {}", _diagonalLines.size());
    Fade(kFadedAlpha, &GoodsItem::LightUp);
}

void BackLineViewHandler::EndBacklineView() {
    _isActivated = false;
    // Interaction returns at once, while the items are still fading back.
    GameDirector::HasAllowLevelInteraction = true;
    Fade(1, &GoodsItem::Darken);
}

void BackLineViewHandler::GroupIntoLines(const ItemList& items) {
    _diagonalLines.clear();
    for (const auto& item : items) {
        const auto line = std::ranges::find_if(_diagonalLines, [&](const DiagonalLine& each) {
            // A line keeps the c of its first item. If that is 3.0, an item at 3.25 joins, being
            // about 0.18 away, but one at 3.4 is about 0.28 away and opens a new line.
            return DistanceFromAPointToTheDiagonalLine(each.c, item->Position()) <= kLineThickness;
        });
        if (line != _diagonalLines.end()) {
            line->items.push_back(item);
        } else {
            _diagonalLines.push_back({GetDiagonalLineCFromAPoint(item->Position()), {item}});
        }
    }
    // The largest c comes first, so the upper right line gets index 0 and fades without delay.
    std::ranges::stable_sort(_diagonalLines, std::greater(), &DiagonalLine::c);
}

void BackLineViewHandler::Fade(float frontAlpha, Tween (GoodsItem::*tintBackItem)(float)) {
    // Brings a fade that is still running to its end value, so that two tweens never work on the
    // same item when the button is pressed and released quickly.
    for (const Tween& tween : std::exchange(_itemTweens, {}))
        tween.Kill(KillAt::End);

    // Ten lines would get 0.03 seconds each, which is cut to 0.01; sixty lines get 0.005. The max
    // avoids a division by zero when there are no lines.
    const float step =
        std::clamp(kDelayPool / float(std::max<size_t>(_diagonalLines.size(), 1)), kShortestStep, kLongestStep);
    for (size_t i = 0; i < _diagonalLines.size(); ++i) {
        for (const auto& item : _diagonalLines[i].items) {
            _itemTweens.push_back(item->TweenAlpha(frontAlpha, kFadeSeconds).SetDelay(step * float(i)));
        }
    }
    // Back items are looked up anew on each call, unlike the front ones, which come from the
    // stored lines.
    for (const auto& item : GameDirector::EntitiesManager().BackLayerItems()) {
        _itemTweens.push_back((*item.*tintBackItem)(kFadeSeconds).SetDelay(kBackRowDelay));
    }
}

}  // namespace Game
