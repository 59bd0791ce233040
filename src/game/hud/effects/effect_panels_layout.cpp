/*
 * Builds the pictures and animation clips of the four effect panels. Each builder fills a stage
 * pinned at the work place, writes the movement into one clip and hands that clip to PlayOnEnable
 * last, since it is moved away there. The clip and the panel's cues both count from the moment the
 * panel is enabled, but _delayBeforeDisappear counts from the end of the 0.25 second scale-in. On
 * the clip's clock the shrinking therefore starts at 0.25 plus the delay.
 */
#include "game/hud/effects/effect_panels.h"
#include "game/hud/effects/flourishes.h"
#include "game/kit/kit.h"

namespace Game {
namespace {

using Engine::AnimationClip;
using Engine::Channel;
using Engine::Color;
using Engine::Curve;
using Engine::Node;
using Engine::Vec2;
using Flourishes::Picture;
namespace Palette = Kit::Palette;

// Over the point round which the board whirls its goods.
constexpr Vec2 kWorkPlace{0, -165};
constexpr float kToolSize = 440;

Node& BuildStage(Node& root) {
    // The root fills its parent while the stage sits at the work place, so positions on the stage
    // are measured from there.
    root.Stretch();
    return Kit::Pin(Kit::Box(root, "Stage"), Kit::At::kCenter, kWorkPlace);
}

// Sets the tool off against the busy shelves.
Node& AddHalo(Node& stage, Color color) {
    Node& halo = Kit::Box(stage, "Halo");
    Kit::Icon(halo, "Shade", "fx/glow", 1700).SetColor(Palette::kInk.WithAlpha(0.85f));
    Kit::Rays(halo, 1000, color.WithAlpha(0.65f));
    Kit::Icon(halo, "Glow", "fx/glow", 760).SetColor(color);
    return halo;
}

// A tool that turns about a point of its own picture, such as the end of its handle.
Node& AddTool(Node& stage, Kit::Art art, Vec2 grip, Vec2 place) {
    Node& tool = Kit::Pin(Kit::Box(stage, "Tool"), Kit::At::kCenter, place);
    // The picture is shifted by minus the grip, so the grip falls on the tool's origin, and
    // turning or scaling the tool leaves that point in place.
    Picture(tool, "Picture", art, kToolSize, -grip);
    return tool;
}

Engine::ParticleSettings RainbowSparks() {
    Engine::ParticleSettings sparks = Kit::Effects::StarBurst();
    sparks.color = Engine::Gradient::Even({Palette::kPink, Palette::kGold, Palette::kGreen, Palette::kCyan});
    sparks.burst = 40;
    sparks.speed = {700, 2200};
    return sparks;
}

}  // namespace

void PoofVFXPanel::AddPoof(Node& parent, float time) {
    // One cloud per panel: a second call would replace the reference, and OnDisable would no
    // longer hide the first cloud.
    _poofVFX = Kit::Hidden(Kit::Box(parent, "Poof"));
    Kit::Particles(*_poofVFX, "Cloud", Kit::Effects::Puff(340));
    Kit::Particles(*_poofVFX, "Stars", Kit::Effects::StarBurst());
    _eventTriggers.emplace_back(time, [poof = _poofVFX] { poof->SetActive(true); });
}

// It trembles ever harder while rings of force close in on it.
MagnetVFXPanel& MagnetVFXPanel::Build(Node& root) {
    auto& panel = root.Add<MagnetVFXPanel>();
    // Gone just before the goods are pulled.
    panel._delayBeforeDisappear = 0.7f;

    Node& stage = BuildStage(root);
    AnimationClip clip("pull");
    AddHalo(stage, Palette::kCyan);
    // Each ring lasts 0.4 seconds and they start 0.2 apart, so up to two are closing in at once;
    // the last ends at 1.1, before the panel is gone at 1.2.
    for (const float time : {0.1f, 0.3f, 0.5f, 0.7f}) {
        Node& ring = Picture(stage, "Ring", "fx/ring", 1100);
        clip.Drive(ring, Channel::Scale, {{time, 1}, {time + 0.4f, 0.2f, -3}})
            .Fade(*ring.Get<Engine::Image>(), {{time, 0}, {time + 0.2f, 0.8f}, {time + 0.4f, 0}});
    }
    Node& magnet = AddTool(stage, "icons/magnet", {}, {});
    // From 0.4 on the swings flip sides and widen from 4 to 11 degrees, then come to rest at 0.88,
    // where the scale peaks at 1.3.
    clip.Drive(magnet, Channel::Angle,
               {{0, 70},
                {0.28f, -12},
                {0.4f, 4},
                {0.48f, -5},
                {0.55f, 6},
                {0.62f, -8},
                {0.68f, 9},
                {0.74f, -10},
                {0.8f, 11},
                {0.88f, 0}})
        .Drive(magnet, Channel::Scale, {{0.3f, 1}, {0.75f, 0.88f}, {0.88f, 1.3f}, {1.1f, 1.1f}});
    Flourishes::Emit(stage, clip, 0.8f, Kit::Effects::StarBurst(Palette::kCyan));
    panel._skeletonGraphic = Flourishes::PlayOnEnable(stage, std::move(clip));
    return panel;
}

// It spins up with the whirl of goods, and pops as they come back.
ShuffleVFXPanel& ShuffleVFXPanel::Build(Node& root) {
    constexpr float kWhirlStart = 0.4f;
    constexpr float kWhirlEnd = 1.4f;
    auto& panel = root.Add<ShuffleVFXPanel>();
    // The shrinking starts at 0.25 + 1.55 = 1.8, after the whirl ends at 1.4, which leaves the
    // cloud time to show.
    panel._delayBeforeDisappear = 1.55f;

    Node& stage = BuildStage(root);
    AnimationClip clip("whirl");
    Node& halo = AddHalo(stage, Palette::kPurple);
    Node& swirl = Kit::Box(stage, "Swirl");
    // Eight arms at 45 degrees close the circle, with streaks in turn 300 and 400 from the centre.
    for (int i = 0; i < 8; ++i) {
        Node& arm = Kit::Box(swirl, "Arm");
        arm.SetLocalAngle(45.0f * float(i));
        Picture(arm, "Streak", "fx/streak", 340, {0, i % 2 == 0 ? -300 : -400});
    }
    Node& arrows = AddTool(stage, "icons/shuffle", {}, {});
    // Shared by the arrows and the halo, so both swell at 1.28 and are gone together at 1.4.
    const Curve vanish{{kWhirlEnd - 0.25f, 1}, {kWhirlEnd - 0.12f, 1.2f}, {kWhirlEnd, 0}};
    // The arrows wind back 35 degrees before three full turns; the swirl makes two, and its scale
    // is zero until 0.3, which hides it before the whirl.
    clip.Drive(arrows, Channel::Angle, {{0.1f, 0}, {kWhirlStart, -35}, {kWhirlEnd, 1080, 2200}})
        .Drive(arrows, Channel::Scale, vanish)
        .Drive(halo, Channel::Scale, vanish)
        .Drive(swirl, Channel::Angle, {{kWhirlStart, 0, 0, 300}, {kWhirlEnd, 720, 1100}})
        .Drive(swirl, Channel::Scale, {{kWhirlStart - 0.1f, 0}, {kWhirlStart + 0.2f, 1.15f}, {kWhirlEnd, 0, -3}});
    Flourishes::Shockwave(stage, clip, kWhirlEnd, 1300);
    panel.AddPoof(stage, kWhirlEnd - 0.05f);
    panel._skeletonGraphic = Flourishes::PlayOnEnable(stage, std::move(clip));
    return panel;
}

// It is drawn back while the goods gather, and comes down on them.
HammerVFXPanel& HammerVFXPanel::Build(Node& root) {
    constexpr float kStrike = 1.15f;
    auto& panel = root.Add<HammerVFXPanel>();
    panel._delayBeforeDisappear = 1.45f;

    Node& stage = BuildStage(root);
    AnimationClip clip("strike");
    // Moved from the stage's centre to lie near the raised hammer, whose picture centre starts at
    // {-320, 130} plus {110, 170} = {-210, 300}.
    Node& halo = Kit::Pin(AddHalo(stage, Palette::kOrange), Kit::At::kCenter, {-260, 360});
    Node& hammer = AddTool(stage, "icons/hammer", {-110, -170}, {-320, 130});
    // The blow falls from 40 to -58 degrees in 0.1 seconds. The Y track jolts the whole stage on
    // impact; its keys are absolute, so they are built on kWorkPlace.y and not on zero.
    clip.Drive(halo, Channel::Scale, {{kStrike - 0.2f, 0.7f}, {kStrike, 0}})
        .Drive(hammer, Channel::Angle,
               {{0.15f, -10},
                {0.7f, 28},
                {0.8f, 24},
                {0.9f, 33},
                {kStrike - 0.1f, 40},
                {kStrike, -58, -2000},
                {kStrike + 0.12f, -35},
                {kStrike + 0.3f, -45},
                {kStrike + 0.6f, -10}})
        .Drive(hammer, Channel::Scale, {{0.15f, 1}, {kStrike - 0.1f, 1.2f}, {kStrike, 1.3f}, {kStrike + 0.3f, 1.1f}})
        .Drive(stage, Channel::Y,
               {{kStrike, kWorkPlace.y},
                {kStrike + 0.04f, kWorkPlace.y - 30},
                {kStrike + 0.1f, kWorkPlace.y + 16},
                {kStrike + 0.18f, kWorkPlace.y}});
    Flourishes::Shockwave(stage, clip, kStrike, 1300);
    panel.AddPoof(stage, kStrike);
    panel._skeletonGraphic = Flourishes::PlayOnEnable(stage, std::move(clip));
    return panel;
}

// It draws loops of sparks in the air, and casts its spell with a flick.
MagicWandVFXPanel& MagicWandVFXPanel::Build(Node& root) {
    constexpr Vec2 kGrip{-150, -170};
    constexpr Vec2 kTip{80, 90};
    auto& panel = root.Add<MagicWandVFXPanel>();
    // It has to outlast the cue, or the board waits for ever.
    panel._delayBeforeDisappear = kWagTime + 0.3f;

    Node& stage = BuildStage(root);
    AnimationClip clip("wag");
    AddHalo(stage, Palette::kPink);
    Kit::Particles(stage, "Sparkles", Kit::Effects::Sparkle(380));
    // Grip and place are the same here, so the shift cancels out and the picture stands centred on
    // the stage.
    Node& wand = AddTool(stage, "icons/wand", kGrip, kGrip);
    // kTip is measured from the picture's centre, the trail from the grip: {80, 90} minus {-150,
    // -170} gives {230, 260}.
    Kit::Pin(Kit::Particles(wand, "Trail", Kit::Effects::Trail()), Kit::At::kCenter, kTip - kGrip);
    // The Y keys fall between the X keys, so the grip runs in loops instead of along a line. Both
    // tracks are back at kGrip on kWagTime, the same constant that times the cue.
    clip.Drive(wand, Channel::Angle,
               {{0.15f, 0},
                {0.45f, 55},
                {0.75f, -10},
                {1.0f, 60},
                {1.25f, -15},
                {kWagTime - 0.15f, 85},
                {kWagTime, -20, -900},
                {kWagTime + 0.15f, 8},
                {kWagTime + 0.3f, 0}})
        .Drive(wand, Channel::X,
               {{0.15f, kGrip.x},
                {0.45f, -120},
                {0.75f, -20},
                {1.0f, -140},
                {1.25f, 0},
                {kWagTime - 0.15f, -60},
                {kWagTime, kGrip.x}})
        .Drive(wand, Channel::Y,
               {{0.3f, kGrip.y}, {0.6f, -60}, {0.88f, -280}, {1.12f, -50}, {1.4f, -260}, {kWagTime, kGrip.y}})
        .Drive(wand, Channel::Scale, {{kWagTime - 0.15f, 1}, {kWagTime, 1.25f}, {kWagTime + 0.3f, 1.1f}});
    Flourishes::Shockwave(stage, clip, kWagTime, 1800, kTip);
    Flourishes::Emit(stage, clip, kWagTime, RainbowSparks(), kTip);
    panel._skeletonGraphic = Flourishes::PlayOnEnable(stage, std::move(clip));
    return panel;
}

}  // namespace Game
