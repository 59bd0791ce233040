// A parcel drops in, strains, and bursts into an arch of goods under three stars.
#include <array>
#include <cmath>

#include "engine/animation/animator.h"
#include "game/hud/effects/flourishes.h"
#include "game/hud/win/result_win_panel.h"
#include "game/kit/kit.h"

namespace Game {
namespace {

using Engine::AnimationClip;
using Engine::Channel;
using Engine::Curve;
using Engine::Node;
using Engine::Vec2;
using Flourishes::Picture;
using Flourishes::PopIn;

// Times are in seconds from the start of the clip. The burst is tied to the panel's confetti time,
// so that the lid flies off as the confetti starts.
constexpr float kLanding = 0.3f;
constexpr float kBurst = ResultWinPanel::kConfettiTime;
constexpr float kEnd = ResultWinPanel::kDuration;
constexpr float kGroundY = -480;
// The light, the goods, the shockwave and one of the confetti sources all start from or around
// this point.
constexpr Vec2 kMouth{0, -190};
constexpr std::array kGoods{"goods/cola",   "goods/duck", "goods/cactus",     "goods/cupcake",
                            "goods/rocket", "goods/fox",  "goods/grape_juice"};

void AddLight(Node& stage, AnimationClip& clip) {
    Node& light = Kit::Pin(Kit::Box(stage, "Light"), Kit::At::kCenter, kMouth);
    Kit::Rays(light, 1700, Kit::Palette::kGold.WithAlpha(0.4f));
    Kit::Icon(light, "Glow", "fx/glow", 1200).SetColor(Kit::Palette::kGold.WithAlpha(0.8f));
    Kit::Particles(light, "Sparkles", Kit::Effects::Sparkle(480));
    // Hidden until the parcel lands, the light swells to 0.35 just before the burst, overshoots to
    // 1.1 and settles at 1.
    clip.Drive(light, Channel::Scale,
               {{kLanding, 0}, {kBurst - 0.05f, 0.35f}, {kBurst + 0.25f, 1.1f}, {kBurst + 0.6f, 1}});
}

// Each leaps out of the parcel to its place on the arch, and dances there.
void AddGoods(Node& stage, AnimationClip& clip) {
    constexpr float kRadius = 400;
    constexpr float kDegreesApart = 28;
    for (size_t i = 0; i < kGoods.size(); ++i) {
        // Seven goods give -3 to 3, so the lean runs from -84 to 84 degrees and the middle one
        // stands upright.
        const float fromMiddle = float(i) - float(kGoods.size() - 1) / 2;
        const float lean = fromMiddle * kDegreesApart;
        // Sine gives x and cosine y, so a lean of 0 points straight up. The arch is flattened to
        // 340 in height: the middle good rests at (0, 150), the outer ones near y = -154.
        const Vec2 place = kMouth + kRadius * Vec2(std::sin(glm::radians(lean)), 0.85f * std::cos(glm::radians(lean)));
        // The middle good leaves first and each pair further out 0.05 seconds later, the outermost
        // at 1.15.
        const float start = kBurst + 0.05f * std::abs(fromMiddle);
        // The hop is delayed by index instead, so it passes along the arch from the first good to
        // the last. It has to come later than start + 0.6, where the leap ends, to keep the keys
        // in order.
        const float hop = start + 1.15f + 0.08f * float(i);

        Node& good = Picture(stage, "Good", kGoods[i], 230);
        // Y peaks 90 above the place at 0.3 seconds and drops onto it at 0.6, while X arrives at
        // 0.45; together they bend the path into a leap.
        clip.Drive(good, Channel::Scale, PopIn(start, 0.4f))
            .Drive(good, Channel::X, {{start, 0, 0, place.x * 5}, {start + 0.45f, place.x}})
            .Drive(good, Channel::Y,
                   {{start, kMouth.y - 80, 0, 3000},
                    {start + 0.3f, place.y + 90},
                    {start + 0.6f, place.y},
                    {hop, place.y},
                    {hop + 0.18f, place.y + 70},
                    {hop + 0.4f, place.y}})
            .Drive(good, Channel::Angle,
                   {{start, lean},
                    {start + 0.45f, -lean * 0.35f - 8},
                    {start + 1.1f, -lean * 0.35f + 8},
                    {start + 1.8f, -lean * 0.35f - 8},
                    {start + 2.5f, -lean * 0.35f + 8}});
    }
}

void AddParcel(Node& stage, AnimationClip& clip) {
    // Its origin is the middle of its base, so that it squashes against the ground.
    Node& parcel = Kit::Box(stage, "Parcel");
    Picture(parcel, "Body", "icons/gift_body", 520, {0, 162});
    // A child of the parcel, so it squashes along with the body. Its height here equals the first
    // Y key of its flight below, which keeps it from jumping at the burst.
    Node& lid = Picture(parcel, "Lid", "icons/gift_lid", 520, {0, 364});

    // The two scales share their key times and move oppositely, so the parcel widens as it
    // flattens. The keys at 0.62 and the shake from 0.55 to 0.93 are fixed times: they fit between
    // the landing bounce, whose last relative key is at 0.52, and the crouch at 0.94 only while
    // the landing and the burst stay about where they are. The lid is switched off as its flight
    // ends.
    clip.Drive(parcel, Channel::Y, {{0, 1500}, {kLanding, kGroundY, -12000}})
        .Drive(parcel, Channel::ScaleY,
               {{kLanding - 0.02f, 1.2f},
                {kLanding + 0.07f, 0.72f},
                {kLanding + 0.22f, 1.06f},
                {0.62f, 1},
                {kBurst - 0.06f, 0.76f},
                {kBurst + 0.06f, 1.22f},
                {kBurst + 0.25f, 0.94f},
                {kBurst + 0.42f, 1}})
        .Drive(parcel, Channel::ScaleX,
               {{kLanding - 0.02f, 0.86f},
                {kLanding + 0.07f, 1.24f},
                {kLanding + 0.22f, 0.96f},
                {0.62f, 1},
                {kBurst - 0.06f, 1.2f},
                {kBurst + 0.06f, 0.86f},
                {kBurst + 0.25f, 1.04f},
                {kBurst + 0.42f, 1}})
        .Drive(parcel, Channel::Angle, {{0.55f, 0}, {0.63f, 5}, {0.71f, -6}, {0.78f, 7}, {0.85f, -7}, {0.93f, 0}})
        .Drive(lid, Channel::Y, {{kBurst, 364, 0, 6000}, {kBurst + 0.55f, 2300}})
        .Drive(lid, Channel::X, {{kBurst, 0}, {kBurst + 0.55f, 520}})
        .Drive(lid, Channel::Angle, {{kBurst, 0}, {kBurst + 0.55f, -140}})
        .Drive(lid, Channel::Active, Curve::Linear({{kBurst + 0.5f, 1}, {kBurst + 0.55f, 0}}));

    // One puff to each side of the parcel, timed to its touchdown.
    for (const float side : {-1.0f, 1.0f}) {
        Flourishes::Emit(stage, clip, kLanding, Kit::Effects::Puff(150), {side * 260, kGroundY + 30});
    }
    Flourishes::Shockwave(stage, clip, kBurst, 1500, kMouth);
}

void AddTitle(Node& stage, AnimationClip& clip) {
    struct Star {
        Vec2 place;
        float size;
        float angle;
        float time;
    };
    // The side stars come at 1.5 and 1.7 seconds, and the larger middle one last, at 1.9.
    for (const Star& star : {Star{{-250, 590}, 230, 18, kBurst + 0.5f}, Star{{250, 590}, 230, -18, kBurst + 0.7f},
                             Star{{0, 650}, 300, 0, kBurst + 0.9f}}) {
        Flourishes::Emit(stage, clip, star.time + 0.15f, Kit::Effects::StarBurst(), star.place);
        Node& node = Picture(stage, "Star", "icons/star", star.size, star.place);
        // The spin through 140 degrees ends at 0.3 seconds, shortly before the pop does at 0.35.
        clip.Drive(node, Channel::Scale, PopIn(star.time, 0.35f, 1.35f))
            .Drive(node, Channel::Angle, {{star.time, star.angle + 140}, {star.time + 0.3f, star.angle}});
    }

    Node& ribbon = Kit::Pin(Kit::Box(stage, "Title"), Kit::At::kCenter, {0, 410});
    // This enlargement sits on the inner node, because the clip drives the scale of the outer one
    // and would overwrite it there.
    Kit::Ribbon(ribbon, "Ribbon", "Well Done!", Kit::Hue::Red, 760).node.SetLocalScale(1.3f);
    clip.Drive(ribbon, Channel::ScaleX, PopIn(kBurst + 0.15f, 0.45f, 1.12f))
        .Drive(ribbon, Channel::ScaleY, PopIn(kBurst + 0.15f, 0.3f));
}

}  // namespace

ResultWinPanel& ResultWinPanel::Build(Node& root) {
    auto& panel = root.Add<ResultWinPanel>();
    root.Stretch();

    Node& stage = Kit::Box(root, "Celebration");
    // The four helpers add their curves to this one clip, so all parts share a timeline. It is
    // moved away below, so every Drive has to come before that.
    AnimationClip clip("celebrate", kEnd);
    AddLight(stage, clip);
    AddGoods(stage, clip);
    AddParcel(stage, clip);
    AddTitle(stage, clip);
    // Scaling the stage takes everything on it along: a slight swell, then down to nothing at 3.98
    // seconds, just before the panel closes.
    clip.Drive(stage, Channel::Scale, {{kEnd - 0.4f, 1}, {kEnd - 0.25f, 1.06f}, {kEnd - 0.02f, 0, -8}});
    panel._skeletonGraphic = Flourishes::PlayOnEnable(stage, std::move(clip));

    // The confetti hangs on the root, not on the stage, so the closing shrink leaves it alone. It
    // is outside the clip too; Celebrate plays it.
    for (const Vec2 place : {kMouth, Vec2(-420, -620), Vec2(420, -620)}) {
        panel._confettis.push_back(
            Kit::Pin(Kit::Particles(root, "Confetti", Kit::Effects::Confetti(), false), Kit::At::kCenter, place));
    }
    return panel;
}

}  // namespace Game
