/*
 * Builds the race panel: a backdrop, a header with the back and info buttons, and a centred stage
 * with the banner, the countdown, five lanes between two kerbs and the message. BuildLane makes
 * one lane and gives its RaceLaneUI the sprites for the player as well as for an opponent, because
 * who drives in it is known only when Refresh passes a record. Until then a lane looks like an
 * opponent's, with its rank plate and reward hidden.
 */
#include "engine/ui/image.h"
#include "framework/ui/buttons/just_button.h"
#include "game/home/popups/popup_introduction.h"
#include "game/home/race/panel_race.h"
#include "game/home/race/race_lane_ui.h"
#include "game/kit/kit.h"

namespace Game {
namespace {

using Engine::Node;
using Engine::Vec2;
namespace At = Kit::At;

constexpr int kLanes = 5;
constexpr Vec2 kLaneSize{1040, 160};
constexpr float kInfoWidth = 250;
// The info box and the road are docked to opposite ends of the lane: 250 + 780 leaves 10 of its
// 1040 between them.
constexpr Vec2 kTrackSize{780, 140};
constexpr Vec2 kCarSize{170, 105};
// The opponents' cars, lane by lane; the player's is always yellow.
constexpr const char* kNpcCars[kLanes] = {"race/car_blue", "race/car_green", "race/car_red", "race/car_purple",
                                          "race/car_blue"};

}  // namespace

PanelRace& PanelRace::Build(Node& root) {
    auto& panel = root.Add<PanelRace>();
    panel.enableFXTransition = true;
    root.Stretch();
    // The sky takes the touches that hit no control, so that they do not fall through to what lies
    // behind the panel.
    Kit::Backdrop(root, "Sky", Engine::Color::Hex(0x7CC8F6)).SetRaycastTarget(true);
    Kit::Dock(Kit::Plate(root, "Hills", "home/hills", {1700, 700}), At::kBottom);
    // The sky and the hills hang on the root and reach the screen's edges; the header and the
    // stage go in here, clear of notches.
    Node& safeArea = Kit::SafeArea(root);

    Node& header = Kit::Dock(Kit::Box(safeArea, "Header", {1080, 200}), At::kTop);
    Kit::Pin(Kit::TitlePlate(header, "Title", "Grand Prix", Kit::Hue::Blue, {640, 160}), At::kTop, {0, -90});
    panel.btnBack = Kit::Pin(Kit::CloseButton(header), At::kTopRight, {-80, -90});
    panel.m_btnInfo =
        Kit::Pin(Kit::IconButton<Quendel::JustButton>(header, "InfoButton", "icons/info", {.round = true}),
                 At::kTopLeft, {80, -90});
    // The race's own rules. Its prize is a chest, so the prize labels, which name the lava quest's coins, stay hidden.
    panel.m_popupRaceIntro = Quendel::PanelTemplate<PopupIntroduction>(
        PopupIntroduction::Variant("PopupRaceIntro", "Grand Prix",
                                   {{"race/car_red", "Win levels to drive your car ahead"},
                                    {"race/finish_flag", "Race four other players to the finish"},
                                    {"icons/chest_race", "Cross the line first to win the Grand Prize"}},
                                   false));

    Node& stage = Kit::Pin(Kit::Column(safeArea, "Stage", {.gap = Kit::Space::kGap}), At::kCenter, {0, -80});
    Kit::Plate(stage, "Banner", "race/banner", {500, 288});

    const auto timer = Kit::CountdownTag(stage, "Timer", 280);
    Kit::Hidden(timer.node);
    // PanelRace switches the whole countdown through this label's parent, so the label has to stay
    // directly under the group that is hidden above.
    panel.m_txtDuration = timer.label;

    Node& track = Kit::Column(stage, "Track", {.gap = 6});
    Kit::Plate(track, "Kerb", "race/kerb", {kLaneSize.x, 24});
    // Refresh gives record i to lane i, so the order of building decides where each record stands.
    for (int i = 0; i < kLanes; ++i)
        panel.BuildLane(track, i);
    Kit::Plate(track, "Kerb", "race/kerb", {kLaneSize.x, 24});

    Node& note = Kit::Plate(stage, "Note", "ui/card", {960, 190}).GetNode();
    panel.m_txtMessage = Kit::TextBox(note, "Message", "", Kit::Type::kLead, {880, 150});
    // The messages carry gradient tags, which would otherwise appear as plain text.
    panel.m_txtMessage->SetRichText(true);
    return panel;
}

void PanelRace::BuildLane(Node& track, int index) {
    Node& lane = Kit::Box(track, "Lane_" + std::to_string(index + 1), kLaneSize);
    auto& ui = lane.Add<RaceLaneUI>();
    m_lanes.emplace_back(ui);
    ui.m_panelRace = this;

    Node& info = Kit::Dock(Kit::Box(lane, "Info", {kInfoWidth, kLaneSize.y}), At::kLeft);
    ui.m_sptNpcName = Engine::Sprite::Find("ui/pill");
    ui.m_sptPlayerName = Engine::Sprite::Find("ui/badge_green");
    ui.m_imgName = Kit::Dock(Kit::Plate(info, "NamePlate", ui.m_sptNpcName, {kInfoWidth, 70}), At::kTop, {0, 8});
    ui.m_txtPlayerName = Kit::Text(ui.m_imgName->GetNode(), "Name", "", Kit::Type::kSmall, kInfoWidth - 30);
    // The player's name is as typed, tags and all.
    ui.m_txtPlayerName->SetRichText(false);
    // Listed from first place to third. The order carries the rank, since the sprites themselves
    // have none.
    ui.m_sptRanks = {Engine::Sprite::Find("race/plate_gold"), Engine::Sprite::Find("race/plate_silver"),
                     Engine::Sprite::Find("race/plate_bronze")};
    ui.m_imgRank = Kit::Hidden(Kit::Dock(Kit::Icon(info, "Rank", "race/plate_gold", 70), At::kBottomLeft, {10, 6}));
    // The score below is 110 wide with an inset of 10, so it reaches 120 from the right edge. The
    // flag's inset of 130 leaves 10 between them.
    Kit::Dock(Kit::Icon(info, "Flag", "icons/flag", 50), At::kBottomRight, {130, 14});
    ui.m_txtScore = Kit::Dock(Kit::Text(info, "Score", "0", Kit::Type::kCaption, 110), At::kBottomRight, {10, 10});

    Node& road = Kit::Dock(Kit::Plate(lane, "Road", "race/track", kTrackSize).GetNode(), At::kRight);
    Kit::Dock(Kit::Plate(road, "Finish", "race/finish_line", {46, kTrackSize.y}), At::kRight, {40, 0});
    // Pinned by the centre: 170 / 2 + 10 = 95 from the left edge, which leaves 10 behind the car.
    // The car itself is pinned with the same sum below, and the two have to stay equal for it to
    // stand at its start.
    ui.m_carStartPoint = Kit::Pin(Kit::Box(road, "Start"), At::kLeft, {kCarSize.x / 2 + 10, 0});
    // The centre stops 85 + 60 = 145 from the right edge, so the nose is 60 from it. The finish
    // line covers 40 to 86 from that edge, so a car at the goal has its nose on the line.
    ui.m_carGoalPoint = Kit::Pin(Kit::Box(road, "Goal"), At::kRight, {-kCarSize.x / 2 - 60, 0});
    ui.m_sptPlayerCar = Engine::Sprite::Find("race/car_yellow");
    // The index must be below kLanes, as it picks from a table of that length. Blue serves both
    // the first lane and the last.
    ui.m_sptNpcCar = Engine::Sprite::Find(kNpcCars[index]);
    ui.m_imgCar = Kit::Pin(Kit::Icon(road, "Car", ui.m_sptNpcCar, kCarSize.x), At::kLeft, {kCarSize.x / 2 + 10, 0});

    ui.m_sptChests = {Engine::Sprite::Find("icons/chest_race")};
    RaceLaneUI_Reward& reward = ui.m_reward;
    reward.myRwBg = Engine::Sprite::Find("ui/cell_gold");
    reward.otherRwBg = Engine::Sprite::Find("ui/cell");
    // Starts with the background for opponents; the one for the player is kept beside it in the
    // reward.
    Engine::Image& bg = Kit::Pin(Kit::Plate(road, "Reward", reward.otherRwBg, {330, 136}), At::kCenter, {-60, 0});
    reward.node = Kit::Hidden(bg.GetNode());
    reward.imgBg = bg;
    reward.imgRank = Kit::Pin(Kit::Icon(bg.GetNode(), "Rank", "race/plate_gold", 56), At::kTopLeft, {30, -30});
    // The chest, 110 wide and centred at 95, ends at 150 on the 330 of the card. The button, 170
    // wide and centred 95 from the right, begins there, so widening either one makes them overlap.
    reward.imgChest = Kit::Pin(Kit::Icon(bg.GetNode(), "Chest", "icons/chest_race", 110), At::kLeft, {95, 0});
    const auto claim =
        Kit::Pin(Kit::Button<Quendel::JustButton>(bg.GetNode(), "ClaimButton", "Claim", {.size = {170, 96}}),
                 At::kRight, {-95, 0});
    reward.btnClaim = claim;
    reward.txtClaim = claim.label;
}

}  // namespace Game
