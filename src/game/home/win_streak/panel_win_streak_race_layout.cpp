#include "engine/ui/canvas_group.h"
#include "engine/ui/picture_cache.h"
#include "engine/ui/rect_clip.h"
#include "framework/ui/buttons/just_button.h"
#include "game/home/effects/move_ui_background.h"
#include "game/home/popups/popup_introduction.h"
#include "game/home/top/avatar_view.h"
#include "game/home/win_streak/panel_win_streak_race.h"
#include "game/home/win_streak/sink_avatar.h"
#include "game/home/win_streak/win_streak_race_spots.h"
#include "game/kit/kit.h"

namespace Game {
namespace {

using Engine::Node;
using Engine::Vec2;
namespace At = Kit::At;

constexpr int kRows = 8;
constexpr int kStonesPerRow = 5;
constexpr float kAvatarSize = 88;
constexpr Vec2 kStoneSize{196, 96};
constexpr float kStoneSpacing = 206;
constexpr float kSpotOffset = 46;
// The board, between the header and the status line.
constexpr float kBoardTop = 420;
constexpr float kBoardBottom = 230;
constexpr int kPoolsPerGap = 4;
constexpr Vec2 kPoolSize{128, 64};
constexpr float kSinkDepth = 110;
constexpr int kTutorialAvatars = 10;

// The middle stone first, so that the player, who stands on spot 0, is always in the middle of a row.
constexpr int kStoneOrder[kStonesPerRow] = {2, 1, 3, 0, 4};

WinStreakRaceSpots& BuildRow(Node& board, int index) {
    Node& row = Kit::Pin(Kit::Box(board, "Row_" + std::to_string(index), {kStoneSpacing * kStonesPerRow, 150}),
                         {0.5f, (float(index) + 0.5f) / float(kRows)});
    auto& spots = row.Add<WinStreakRaceSpots>();
    const bool end = index == 0 || index == kRows - 1;
    for (int stone = 0; stone < kStonesPerRow; ++stone) {
        const float x = (float(stone) - 2) * kStoneSpacing;
        const float sway = (stone % 2 == 0 ? -1.0f : 1.0f) * (index % 2 == 0 ? 8.0f : -8.0f);
        Kit::Pin(Kit::Plate(row, "Stone", end ? "lava/island" : "lava/stone", kStoneSize), At::kCenter,
                 {x, -30 + sway});
    }
    for (int stone : kStoneOrder) {
        const float x = (float(stone) - 2) * kStoneSpacing;
        const float sway = (stone % 2 == 0 ? -1.0f : 1.0f) * (index % 2 == 0 ? 8.0f : -8.0f);
        for (float side : {-1.0f, 1.0f}) {
            Node& spot = Kit::Pin(Kit::Box(row, "Spot", {kAvatarSize, kAvatarSize}), At::kCenter,
                                  {x + side * kSpotOffset, 6 + sway});
            spots.m_spots.emplace_back(spot);
        }
    }
    return spots;
}

SinkAvatar& BuildPool(Node& board, Vec2 point, Vec2 offset) {
    Node& pool = Kit::Pin(Kit::Plate(board, "LavaSpot", "lava/pool", kPoolSize).GetNode(), point, offset);
    auto& sink = pool.Add<SinkAvatar>();
    // The avatar shows only above the lava's surface.
    Node& clip = Kit::Pin(Kit::Box(pool, "Surface", {kAvatarSize + 40, 200}), At::kCenter, {0, 100});
    clip.Add<Engine::RectClip>();
    Node& holder = Kit::Pin(Kit::Box(clip, "Holder", {kAvatarSize, kAvatarSize}), At::kBottom);
    sink.m_holder = holder;
    Node& effect = Kit::Box(pool, "Effect", kPoolSize);
    Kit::Pin(Kit::Plate(effect, "Splash", "lava/splash", {150, 122}), At::kCenter, {0, 40});
    Kit::Pin(Kit::Icon(effect, "Bubble", "lava/bubble", 30), At::kCenter, {-40, 30});
    Kit::Pin(Kit::Icon(effect, "Bubble", "lava/bubble", 22), At::kCenter, {44, 46});
    Kit::Particles(effect, "Sparks", Kit::Effects::Puff(120));
    sink.m_effect = effect;
    sink.m_fromY = holder.LocalPosition().y;
    sink.m_toY = sink.m_fromY - kSinkDepth;
    sink.m_duration = 0.9f;
    return sink;
}

Engine::Label& InfoTag(Node& parent, std::string name, Kit::Art icon, std::string_view text, float width) {
    Node& plate = Kit::Plate(parent, std::move(name), "ui/pill", {width, 88}).GetNode();
    Kit::MakeRow(plate, {.gap = Kit::Space::kTight, .padding = {.left = 16, .right = 24}});
    Kit::Icon(plate, "Icon", icon, 72);
    return Kit::Text(plate, "Value", text, Kit::Type::kCaption, width - 120);
}

}  // namespace

PanelWinStreakRace& PanelWinStreakRace::Build(Node& root) {
    auto& panel = root.Add<PanelWinStreakRace>();
    panel.enableFXTransition = true;
    root.Stretch();
    // The lava drifts slowly under the stones, between its rocky banks.
    Engine::Image& lava = Kit::Pin(Kit::Plate(root, "Lava", "lava/background", {1680, 2646}), At::kCenter);
    lava.SetRaycastTarget(true);
    // Once the board has come in, nothing of the home screen below it is painted.
    lava.SetOpaque(true);
    auto& drift = root.Add<MoveUIBackground>();
    drift.background = lava.GetNode();
    drift.moveSpeed = 12;
    drift.moveRange = 60;
    // It covers the screen, which each of its moves repaints with all that lies over it: it moves on five times a
    // second, a couple of pixels at a time, a rate that divides the kit's, so that other motions on the board pose in
    // the same frames as its own.
    drift.poses = 5;
    Node& safeArea = Kit::SafeArea(root);

    Node& board =
        Kit::Fill(Kit::Box(safeArea, "Board"), {.left = 0, .right = 0, .top = kBoardTop, .bottom = kBoardBottom});
    panel.BuildBoard(board);
    panel.BuildHeader(safeArea);

    Node& status = Kit::Dock(Kit::Box(safeArea, "Status", {1000, 180}), At::kBottom, {0, 40});
    // The header and the status are many layers of plates and outlined text that stand still over the moving lava:
    // each is painted once into a picture and shown as one layer at each of the lava's moves.
    status.Add<Engine::PictureCache>();
    panel.m_goOn = Kit::Fill(Kit::Column(status, "GoOn", {.gap = 4}));
    Kit::Text(*panel.m_goOn, "Title", "Keep the streak alive!", Kit::Type::kHeading, 960);
    Kit::Text(*panel.m_goOn, "Hint", "Win 7 levels in a row to share the treasure", Kit::Type::Outlined(40), 960);
    panel.m_failed = Kit::Hidden(Kit::Fill(Kit::Column(status, "Failed", {.gap = 4})));
    Kit::Text(*panel.m_failed, "Title", "You fell into the lava!", Kit::Type::Outlined(64, Kit::Palette::kGold), 960);
    Kit::Text(*panel.m_failed, "Hint", "A new race opens soon", Kit::Type::Outlined(40), 960);

    panel.BuildTutorial(root);
    return panel;
}

void PanelWinStreakRace::BuildHeader(Node& safeArea) {
    Node& header = Kit::Dock(Kit::Box(safeArea, "Header", {1080, 400}), At::kTop);
    // One picture over the moving lava, as the status is; in the race's last hour its timer has it painted again each
    // second.
    header.Add<Engine::PictureCache>();
    Kit::Pin(Kit::TitlePlate(header, "Title", "Lava Quest", Kit::Hue::Red, {640, 160}), At::kTop, {0, -90});
    btnBack = Kit::Pin(Kit::CloseButton(header), At::kTopRight, {-80, -90});
    m_popupWinStreakRaceInfo = Quendel::PanelTemplate<PopupIntroduction>(
        PopupIntroduction::Variant("PopupWinStreakRaceIntro", "Lava Quest",
                                   {{"lava/stone", "Win levels in a row to hop from stone to stone"},
                                    {"lava/pool", "Lose a level and you fall into the lava"},
                                    {"lava/treasure", "Reach the treasure to share the grand prize"}},
                                   true));
    m_btnInfo = Kit::Pin(Kit::IconButton<Quendel::JustButton>(header, "InfoButton", "icons/info", {.round = true}),
                         At::kTopLeft, {80, -90});

    Node& tags = Kit::Pin(Kit::Row(header, "Tags", {.gap = Kit::Space::kTight}), At::kTop, {0, -220});
    m_txtDuration = InfoTag(tags, "Duration", "icons/clock", "", 270);
    m_txtLevel = InfoTag(tags, "Level", "icons/flame", "0/7", 220);
    m_txtPlayerCount = InfoTag(tags, "Players", "icons/crown", "100", 220);
    m_txtGrandPrize = InfoTag(tags, "GrandPrize", "icons/coin", "", 280);
}

void PanelWinStreakRace::BuildBoard(Node& board) {
    // The treasure waits behind the goal row, in a glow. It stands still: the glow is the same all round, so that a
    // turn shows nothing new, and would only repaint it and the lava under it at each pose.
    Engine::Image& glow = Kit::Pin(Kit::Icon(board, "Glow", "fx/glow", 460), At::kTop, {0, 30});
    glow.SetColor(Kit::Palette::kGold.WithAlpha(0.7f));
    Kit::Pin(Kit::Plate(board, "Treasure", "lava/treasure", {300, 250}), At::kTop, {0, 20});
    for (int gap = 0; gap + 1 < kRows; ++gap) {
        const Vec2 point{0.5f, float(gap + 1) / float(kRows)};
        for (int i = 0; i < kPoolsPerGap; ++i) {
            const float x = (float(i) - 1.5f) * 250 + (gap % 2 == 0 ? 60.0f : -60.0f);
            m_sinkAvatars.emplace_back(BuildPool(board, point, {x, -6}));
        }
    }
    for (int i = 0; i < kRows; ++i)
        m_rtLevels.emplace_back(BuildRow(board, i));

    Node& avatars = Kit::Layer(board, "Avatars");
    for (int i = 0; i < kBoardOpponents + 1; ++i) {
        m_playerAvatars.emplace_back(
            Kit::Hidden(AvatarView::Make(Kit::Box(avatars, "Avatar", {kAvatarSize, kAvatarSize}), false)));
    }
}

void PanelWinStreakRace::BuildTutorial(Node& root) {
    Node& overlay = Kit::Hidden(Kit::Layer(root, "Tutorial"));
    m_tutorial = overlay;
    overlay.Add<Engine::CanvasGroup>();
    Kit::Backdrop(overlay, "Shade", Kit::Palette::kDimmer);
    Node& stage = Kit::Pin(Kit::Column(overlay, "Stage", {.gap = Kit::Space::kWide}), At::kCenter);

    Node& card = Kit::Card(stage, "Card", 940);
    Kit::TitlePlate(card, "Title", "How to play", Kit::Hue::Orange, {560, 140});
    Node& crowd = Kit::Grid(card, "Crowd", 5, {120, 120}, Kit::Space::kTight);
    for (int i = 0; i < kTutorialAvatars; ++i)
        m_tutAvatars.emplace_back(AvatarView::Make(Kit::Box(crowd, "Avatar", {110, 110}), false));

    Node& pages = Kit::Box(card, "Pages", {860, 220});
    const std::string_view texts[] = {
        "You and 99 other players race to win 7 levels in a row.",
        "Lose a level and you fall into the lava: the run is over for you.",
        "Everyone who reaches the treasure shares the grand prize!",
    };
    for (std::string_view text : texts) {
        m_steps.emplace_back(Kit::TextBox(pages, "Page", text, Kit::Type::kLead, {860, 220}).GetNode());
    }
    m_btnNextTutorial = Kit::Button(stage, "NextButton", "Next", {.size = {420, 156}});
}

}  // namespace Game
