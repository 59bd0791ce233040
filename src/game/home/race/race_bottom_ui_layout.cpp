/*
 * Builds the prefabs for the strip and its rows, and creates instances of them. The strip's card
 * holds a heading with the countdown, then the records and Join containers, of which
 * RaceBottomUI::Refresh shows one at a time. A row gets its sprites, colours and toggle here, so
 * ParticipantRecordUI::Init only has to choose among them.
 */
#include "engine/scene/prefab.h"
#include "engine/ui/image.h"
#include "framework/ui/buttons/just_button.h"
#include "framework/ui/toggles/just_toggle.h"
#include "game/home/race/participant_record_ui.h"
#include "game/home/race/race_bottom_ui.h"
#include "game/kit/kit.h"

namespace Game {
namespace {

using Engine::Node;
using Engine::Vec2;
namespace At = Kit::At;

constexpr Vec2 kRowSize{900, 88};
// The player and the four rivals named in the Join hint.
constexpr int kRacers = 5;

}  // namespace

void ParticipantRecordUI::Build(Node& root) {
    root.SetSize(kRowSize);
    auto& row = root.Add<ParticipantRecordUI>();
    // The plate lights up gold on the player's own line.
    Kit::Fill(Kit::Plate(root, "Plate", "ui/row", kRowSize));
    Engine::Image& mine = Kit::Fill(Kit::Plate(root, "Mine", "ui/row_gold", kRowSize));
    auto& toggle = root.Add<Quendel::JustToggle>();
    // The toggle only displays state: Init sets it, and taps must not change whose line looks
    // highlighted.
    toggle.SetInteractable(false);
    toggle.tweenTime = 0;
    toggle.contentsActive.emplace_back(mine.GetNode());
    row.m_togMyRecord = toggle;

    row.m_imgRank = Kit::Hidden(Kit::Pin(Kit::Icon(root, "Rank", "race/plate_gold", 64), At::kLeft, {48, 0}));
    // Gold, silver and bronze must stay in this order, since Init indexes the list by rank less
    // one.
    row.m_sptRanks = {Engine::Sprite::Find("race/plate_gold"), Engine::Sprite::Find("race/plate_silver"),
                      Engine::Sprite::Find("race/plate_bronze")};
    row.m_txtName = Kit::Dock(Kit::Text(root, "Name", "", Kit::Type::kBody, 560), At::kLeft, {100, 0});
    // The player's name is as typed, tags and all.
    row.m_txtName->SetRichText(false);
    row.m_txtScore = Kit::Dock(Kit::Text(root, "Score", "0", Kit::Type::kCaption, 140), At::kRight, {40, 0});
    row.m_playerTextColor = Kit::Palette::kRed;
    row.m_otherTextColor = Kit::Palette::kInk;
}

ParticipantRecordUI& ParticipantRecordUI::Create(Node& parent) {
    return *Engine::Prefab::For<ParticipantRecordUI>().Instantiate(&parent).Get<ParticipantRecordUI>();
}

void RaceBottomUI::Build(Node& root) {
    auto& strip = root.Add<RaceBottomUI>();
    Kit::MakeColumn(root);
    Node& card = Kit::Card(root, "Card", 960);
    Node& heading = Kit::Row(card, "Heading", {.gap = Kit::Space::kGap});
    Kit::Icon(heading, "Icon", "race/icon", 90);
    Kit::Text(heading, "Title", "Grand Prix", Kit::Type::kHeading, 420);
    const auto timer = Kit::CountdownTag(heading, "Duration", 240);
    strip.m_txtDuration = timer.label;

    Node& records = Kit::Column(card, "Records", {.gap = 6});
    strip.m_recordsContainer = records;
    // The loop below starts at 1 because this row is the first, making kRacers rows in all; they
    // stay hidden until Refresh fills them.
    strip.m_records.emplace_back(Kit::Hidden(ParticipantRecordUI::Create(records)));
    for (int i = 1; i < kRacers; ++i)
        strip.m_records.emplace_back(Kit::Hidden(ParticipantRecordUI::Create(records)));

    Node& join = Kit::Column(card, "Join", {.gap = Kit::Space::kTight});
    strip.m_joinContainer = join;
    Kit::Text(join, "Hint", "Race four rivals to the finish!", Kit::Type::kBody, 860);
    strip.m_btnJoin = Kit::Button<Quendel::JustButton>(join, "JoinButton", "Join", {.size = {420, 140}});
}

RaceBottomUI& RaceBottomUI::Create(Node& parent, bool isInGame) {
    // Created inactive because OnEnable reads m_isInGame. Activated earlier, a strip for a level
    // would still hold the default false and be tested with IsRaceActive instead of
    // IsRaceInProgress.
    Node& node = Engine::Prefab::For<RaceBottomUI>().Instantiate(&parent, Engine::Activation::Inactive);
    RaceBottomUI& strip = *node.Get<RaceBottomUI>();
    strip.m_isInGame = isInGame;
    node.SetActive(true);
    return strip;
}

}  // namespace Game
