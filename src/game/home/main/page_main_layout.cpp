#include "engine/core/enum_names.h"
#include "engine/ui/grey_effect.h"
#include "engine/ui/picture_cache.h"
#include "engine/ui/shine_effect.h"
#include "game/home/collection/collection_item_progress_bar.h"
#include "game/home/main/daily_reward_button.h"
#include "game/home/main/level_chest_button.h"
#include "game/home/main/online_reward_button.h"
#include "game/home/main/page_main.h"
#include "game/home/main/piggy_button.h"
#include "game/home/main/race_button.h"
#include "game/home/main/star_chest_button.h"
#include "game/home/main/star_view.h"
#include "game/home/offers/popup_no_ads_sale_offer.h"
#include "game/home/offers/popup_special_offer.h"
#include "game/home/offers/popup_weekly_sale.h"
#include "game/home/offers/special_offer_button.h"
#include "game/home/win_streak/win_streak_race_button.h"
#include "game/kit/kit.h"
#include "game/kit/shrink_to_fit.h"

namespace Game {
namespace {

using Engine::Node;
namespace At = Kit::At;

// The page is laid out on this stage, which shrinks on a short screen.
constexpr Engine::Vec2 kStage{1080, 1500};
// Kept clear for the top bar and the tab bar.
constexpr float kTopClearance = 190;
constexpr float kBottomClearance = 200;
constexpr float kDisc = 168;
constexpr Engine::Vec2 kFeatureSize{210, 232};
constexpr float kColumnInset = 125;
constexpr Engine::Vec2 kPlaySize{600, 184};
// How much larger and smaller the play button grows and shrinks.
constexpr float kPlayPulse = 0.03f;
// A countdown under a disc, clock included, stays inside the button: a long time shrinks.
constexpr float kFootCountdown = kFeatureSize.x - Kit::kCountdownTagFrame;

struct FeatureParts {
    Node& node;
    Engine::Button& button;
    Engine::Image& icon;
    // Under the disc, where the button's caption, counter or countdown goes.
    Node& foot;
    Node& lock;
    Node& notif;
    Engine::GreyEffect& grey;
};

// A round, lit disc with the feature's picture, a dot for news, a lock while locked, and a foot for its caption.
FeatureParts FeatureDisc(Node& column, std::string name, Kit::Art icon, std::string_view lockedCaption = {}) {
    Node& node = Kit::Box(column, name, kFeatureSize);
    auto& grey = node.Add<Engine::GreyEffect>();
    // Named after the feature, so that a script can tap it.
    const auto disc = Kit::Dock(Kit::PictureButton(node, std::move(name), "ui/feature_disc", {kDisc, kDisc}), At::kTop);
    Engine::Image& picture = Kit::Pin(Kit::Icon(disc.face.GetNode(), "Icon", icon, 132), At::kCenter, {0, 4});
    Node& notif = Kit::Hidden(Kit::Badge(disc.face.GetNode(), "Notif", "!").node);
    Node& foot = Kit::Dock(Kit::Box(node, "Foot", {kFeatureSize.x, 64}), At::kBottom);
    // While locked: a padlock on the disc and, for a feature that has no other caption then, its name.
    Node& lock = Kit::Hidden(Kit::Layer(node, "Locked"));
    Kit::Pin(Kit::Icon(lock, "Lock", "icons/lock", 70), At::kTop, {kDisc / 2 - 30, 32 - kDisc});
    if (!lockedCaption.empty()) Kit::Dock(Kit::Tag(lock, "Caption", lockedCaption, 150), At::kBottom);
    return {node, disc.button, picture, foot, lock, notif, grey};
}

template <class Button>
Button& Feature(const FeatureParts& parts) {
    auto& button = parts.node.Add<Button>();
    button.m_btnShowPopup = parts.button;
    return button;
}

// A caption on the foot, kept inside the button; the group is the tag itself.
Engine::Label& FootTag(Node& foot, std::string name, std::string_view text) {
    return Kit::Pin(Kit::Tag(foot, std::move(name), text, 150, kFeatureSize.x - 44), At::kCenter).label;
}

template <class Button>
Button& Teaser(const FeatureParts& parts) {
    auto& button = Feature<Button>(parts);
    button.m_lockedGroup = parts.lock;
    button.m_effect = parts.grey;
    return button;
}

// A reward that comes round: a dot when it is there, else the time until it is.
template <class Button>
Button& BuildTimedReward(Node& column, std::string name, Kit::Art icon, std::string_view lockedCaption,
                         std::string_view readyCaption) {
    const FeatureParts parts = FeatureDisc(column, std::move(name), icon, lockedCaption);
    auto& button = Teaser<Button>(parts);
    button.m_notif = parts.notif;
    const auto waiting =
        Kit::Pin(Kit::CountdownTag(parts.foot, "Waiting", kFootCountdown, kFootCountdown), At::kCenter);
    button.m_waitingGroup = waiting.node;
    button.m_txtTime = waiting.label;
    button.m_readyGroup = FootTag(parts.foot, "Ready", readyCaption).GetNode().Parent();
    return button;
}

template <class Button>
Button& BuildChest(Node& column, std::string name, Kit::Art icon, Kit::Hue hue) {
    const FeatureParts parts = FeatureDisc(column, std::move(name), icon);
    auto& button = Feature<Button>(parts);
    button.m_fxPosition = parts.node;
    button.m_notif = parts.notif;
    button.m_Icon = parts.icon;
    auto& shine = Kit::Shine(parts.icon.GetNode());
    shine.playOnEnable = false;
    button.m_effect = shine;
    auto& bar = Kit::Pin(Kit::ProgressBar(parts.foot, "Progress", {.hue = hue, .size = {200, 58}}), At::kCenter);
    button.m_progressBar = bar;
    button.m_txtLabel = bar.txtValue;
    // A due chest's tag takes the bar's place under the disc: on the disc it would hide under the chest that a claim
    // lifts off the button, which rests on the chest's picture before it flies.
    button.m_waitingGroup = bar.GetNode();
    button.m_readyGroup = Kit::Hidden(*FootTag(parts.foot, "Ready", "Open!").GetNode().Parent());
    return button;
}

RaceButton& BuildRace(Node& column) {
    const FeatureParts parts = FeatureDisc(column, "RaceButton", "icons/trophy");
    auto& button = Teaser<RaceButton>(parts);
    button.m_txtDuration = FootTag(parts.foot, "Duration", "");
    button.m_start = Kit::Hidden(Kit::Pin(Kit::Tag(parts.foot, "Start", "Start!", 150), At::kCenter).node);
    button.m_start->Get<Engine::Image>()->SetColor(Kit::Palette::kGold);
    return button;
}

PiggyButton& BuildPiggy(Node& column) {
    const FeatureParts parts = FeatureDisc(column, "PiggyButton", "icons/piggy_bank");
    auto& button = Feature<PiggyButton>(parts);
    button.m_fxPosition = parts.node;
    button.m_Icon = parts.icon;
    button.m_txtValue = FootTag(parts.foot, "Value", "0");
    return button;
}

struct PlayParts {
    Engine::Button& button;
    Engine::Label& level;
    Node& normal;
    Node& hard;
    Node& hardPlus;
};

// Green for an ordinary level; red with a warning for a hard one, purple for a very hard one.
PlayParts BuildPlay(Node& stage) {
    const auto play = Kit::Pin(Kit::Button(stage, "PlayButton", "Level 1", {.hue = Kit::Hue::Green, .size = kPlaySize}),
                               At::kBottom, {0, kPlaySize.y / 2 + 30});
    play.node.SetLocalScale(1);
    Kit::Pulse(play.node, kPlayPulse, 1.6f);
    // Its plates, lettering and tags pulse as one picture, rather than as each of their layers.
    play.node.Add<Engine::PictureCache>();
    Node& face = play.face.GetNode();
    const auto look = [&](const char* name, Kit::Hue hue, const char* warning, int skulls) -> Node& {
        Node& group = Kit::Hidden(Kit::Layer(play.node, name));
        Engine::Image& plate = Kit::Fill(Kit::Plate(face, std::string(name) + "Face", Kit::SpriteIn("ui/button", hue)));
        plate.GetNode().SetSiblingIndex(0);
        const auto tag = Kit::Pin(Kit::Tag(group, "Warning", warning, 220), At::kTop, {0, 6});
        for (int i = 0; i < skulls; ++i)
            Kit::Icon(tag.node, "Skull", "icons/skull", 54).GetNode().SetSiblingIndex(0);
        // The face and the warning come and go together.
        Kit::Hidden(plate.GetNode());
        return group;
    };
    Node& hard = look("Hard", Kit::Hue::Red, "Hard", 1);
    Node& hardPlus = look("HardPlus", Kit::Hue::Purple, "Super Hard", 2);
    return {play.button, *play.label, face, hard, hardPlus};
}

void BuildScenery(Node& stage) {
    // Low enough that the parcel and the chimney on the roof stand clear of the offers' times above them.
    Node& scene = Kit::Pin(Kit::Box(stage, "Scenery", {900, 1000}), At::kCenter, {0, -35});
    // The path runs from the door down past the bottom of the window, and its grass past both sides of the widest
    // screen (4:5, 1536 units across), so that nothing behind the page shows at its edges.
    Kit::Dock(Kit::Plate(scene, "Path", "home/path", {1600, 1300}), At::kTop, {0, 615});
    Kit::Pin(Kit::Plate(scene, "Tree", "home/tree", {230, 311}), At::kCenter, {-330, 170});
    Kit::Pin(Kit::Plate(scene, "Shop", "home/shop_front", {630, 667}), At::kCenter, {0, 110});
    Kit::Pin(Kit::Plate(scene, "BushLeft", "home/bush", {170, 107}), At::kCenter, {-300, -200});
    Kit::Pin(Kit::Plate(scene, "BushRight", "home/bush", {150, 95}), At::kCenter, {310, -190});
}

}  // namespace

PageMain& PageMain::Build(Node& node) {
    auto& page = *node.Get<PageMain>();
    Node& safe = Kit::SafeArea(*page.m_Main);
    Node& room = Kit::Fill(Kit::Layer(safe, "Room"), {.top = kTopClearance, .bottom = kBottomClearance});
    Node& stage = Kit::Pin(Kit::Box(room, "Stage", kStage), At::kCenter);
    stage.Add<Kit::ShrinkToFit>(Engine::Vec2(0, 0));

    BuildScenery(stage);
    page.collectionSlot = Kit::Dock(Kit::Box(stage, "CollectionSlot", {640, 120}), At::kTop, {0, 0});
    page.m_collectionItemBar = CollectionItemProgressBar::Create(*page.collectionSlot);

    Node& left =
        Kit::Dock(Kit::Column(stage, "LeftColumn", {.gap = 8}), At::kTopLeft, {kColumnInset - kFeatureSize.x / 2, 150});
    page.leftColumn = left;
    page.dailyRewardButton =
        BuildTimedReward<DailyRewardButton>(left, "DailyRewardButton", "icons/calendar", "Daily", "Daily");
    page.onlineRewardButton =
        BuildTimedReward<OnlineRewardButton>(left, "OnlineRewardButton", "icons/gift", "Online", "Collect");
    page.m_btnLevelChest = BuildChest<LevelChestButton>(left, "LevelChestButton", "icons/chest_level", Kit::Hue::Green);
    page.m_btnStarChest = BuildChest<StarChestButton>(left, "StarChestButton", "icons/chest_star", Kit::Hue::Yellow);
    // The stars counted toward the star chest.
    page.m_btnStarChest->GetNode().Add<StarView>().m_txtValue = page.m_btnStarChest->m_txtLabel;

    Node& right = Kit::Dock(Kit::Column(stage, "RightColumn", {.gap = 8}), At::kTopRight,
                            {kColumnInset - kFeatureSize.x / 2, 150});
    page.rightColumn = right;
    page.raceButton = BuildRace(right);
    WinStreakRaceButton::Create(right);
    page.m_piggyButton = BuildPiggy(right);
    // The offers stand in a row in the sky, between the collection bar and the shop's sign.
    Node& offers = Kit::Dock(Kit::Row(stage, "OfferRow", {.gap = 36}), At::kTop, {0, 150});
    page.offerColumn = offers;
    for (const IDs::Offer offer : {IDs::Offer::OFFER_BEGINNER, IDs::Offer::OFFER_NO_ADS}) {
        const bool starter = offer == IDs::Offer::OFFER_BEGINNER;
        SpecialOfferButton::Create(offers, offer, PopupSpecialOffer::Variant(offer).Key(),
                                   starter ? "Starter" : "No Ads",
                                   starter ? "shop/bundle_starter" : "shop/bundle_no_ads");
    }
    // A sale follows its pack when that ends unbought, and stands in its place.
    SpecialOfferButton::Create(offers, IDs::Offer::OFFER_BEGINNER_SALE_1,
                               PopupSpecialOffer::Variant(IDs::Offer::OFFER_BEGINNER_SALE_1).Key(), "Starter Sale",
                               "shop/bundle_starter");
    SpecialOfferButton::Create(offers, IDs::Offer::OFFER_ADS_SALE_1, Engine::Prefab::For<PopupNoAdsSaleOffer>().Key(),
                               "No Ads Sale", "shop/bundle_no_ads");
    SpecialOfferButton::Create(offers, IDs::Offer::OFFER_WEEKLY, Engine::Prefab::For<PopupWeeklySale>().Key(), "Sale",
                               "shop/bundle_weekly");

    const PlayParts play = BuildPlay(stage);
    page.m_btnPlay = play.button;
    page.m_txtLevel = play.level;
    page._levelDiffGroups = {
        {LevelDifficultType::None, {}},
        {LevelDifficultType::Hard, {play.hard, *play.normal.FindChild("HardFace")}},
        {LevelDifficultType::HardPlus, {play.hardPlus, *play.normal.FindChild("HardPlusFace")}},
    };
    return page;
}

}  // namespace Game
