// Where things stand on the board, in world units. The board is laid out for a 9:16 view. A wider window shows more
// wall at the sides; a taller one shows more above the ledge, since the booster bar keeps to the bottom of the window:
// so the board keeps its place above the bar, and what passes under the bar or the ledge stays out of sight.
#pragma once

#include "engine/core/math.h"

namespace Game::BoardLayout {

// 45 canvas units to a world unit at 9:16. The width is just enough for four boxes.
inline constexpr Engine::Vec2 kCameraDesignSize{22.4f, 1920.0f / 45};
inline constexpr Engine::Vec3 kCameraPosition{0, 22.5f - kCameraDesignSize.y / 2, -10};
inline constexpr Engine::Vec2 kCameraDesignAnchor{0.5f, 0};

// Where the level's container stands. Grid rows 6 down to -10 (five shelves, 4 rows apart) fit between the ledge and
// the booster bar, and grid columns -9 to 3 across. A falling column stands on row -10: five of its floors show, and
// the eighth is the first above y = 18, the edge of play. No flight arcs that high.
inline constexpr Engine::Vec3 kLevelOrigin{0, 5.5f, 0};
inline constexpr Engine::Vec3 kVortexCenter{0, -2.5f, 0};

inline constexpr float kLedgeTop = 9.8f;
inline constexpr Engine::Vec3 kCacheRowPosition{0, kLedgeTop - 0.35f, 0};
inline constexpr float kParkedCartX = 9.7f;
// The cart drives from one side to the other, out of sight at both ends in the widest window.
inline constexpr float kCartDriveReach = 19;

// The box row follows a marker on the canvas, between the HUD and the ledge: y = 15 at 9:16. It keeps its distance
// from the middle of the view, so that a taller window shares the room above the ledge out on both sides of it.
inline constexpr Engine::Vec2 kBoxRowAnchor{0.5f, 0.5f};
inline constexpr Engine::Vec2 kBoxRowCanvasOffset{0, 622.6f};
// The peek button's middle, a little above the ledge: 466 canvas units over the middle of a 9:16 view.
inline constexpr float kPeekButtonY = kCameraPosition.y + 466.0f / 45;
inline constexpr float kPreviewBoxX = -8.1f;

// The size of an item on a shelf or in the cache, as a fraction of its picture's.
inline constexpr float kItemScale = 0.8f;

}  // namespace Game::BoardLayout
