/*
 * Runs a particle effect component against a system with four motionless particles and checks
 * playing, hiding, scaling, colouring and moving. Particles are placed by hand and read back after
 * a set time, so positions can be worked out exactly or to within a frame. Movement runs as
 * routines on the component, which report through its callbacks. Tests that add systems must have
 * the component search again, because it keeps what it found.
 */
#include "framework/common/vfx/fx_particle_component.h"

#include <gmock/gmock.h>

#include "engine/scene/colliders.h"
#include "framework/common/debug.h"
#include "support/frames.h"
#include "support/log_capture.h"

namespace Quendel {
namespace {

using namespace Engine;
using namespace Testing;

// With no speed and a lifetime far beyond the seconds run here, the particles change place or
// disappear only through what a test does to them.
ParticleSettings Still(int burst, float duration = 1) {
    return {.burst = burst, .duration = duration, .lifetime = 100, .speed = 0};
}

class FxParticleComponentTest : public ::testing::Test {
protected:
    FxParticleComponentTest() {
        system = effect.Add<ParticleSystem>(Still(4));
        fx = effect.Add<FX_ParticleComponent>();
        fx->mControllableParticle = system;
        destination.SetLocalPosition(100, 0);
        // One frame lets the burst out, so each test begins with four particles.
        RunFrames();
    }
    // A failure logged during a frame raises nothing in the test itself, so the count is checked
    // after each one.
    void TearDown() override { EXPECT_EQ(Log::FailureCount(), 0); }

    // Lines the particles up at x = 0, 10, 20, ...
    void LineUp(Vec3 velocity = Vec3(0)) {
        std::vector<Particle> particles(system->Particles().begin(), system->Particles().end());
        for (size_t i = 0; i < particles.size(); ++i) {
            particles[i].position = {10.0f * float(i), 50, 0};
            particles[i].velocity = velocity;
        }
        system->SetParticles(particles);
    }
    // After systems have been added.
    void Revalidate() {
        fx->initialized = false;
        // Initialize accepts a list that is already filled, so resetting the flag alone would not
        // make it search for new systems.
        fx->mParticleSystems.clear();
        fx->Initialize();
    }
    std::vector<float> Xs() const {
        std::vector<float> xs;
        for (const Particle& particle : system->Particles()) {
            xs.push_back(particle.position.x);
        }
        return xs;
    }

    Node& effect = Node::Create("Effect");
    Node& destination = Node::Create("Destination");
    Ref<ParticleSystem> system;
    Ref<FX_ParticleComponent> fx;
};

TEST_F(FxParticleComponentTest, ValidateFindsTheSystemsAndTheLifetimeOfWhatEmits) {
    ParticleSettings looping{.duration = 1, .loop = true, .lifetime = {0.5f, 2}};
    ParticleSettings silent{.duration = 4, .loop = true, .lifetime = 9};
    Node& child = effect.AddChild("Child");
    child.Add<ParticleSystem>(silent).emissionEnabled = false;
    Node& other = Node::Create("Other");
    auto& lone = other.Add<ParticleSystem>(looping);
    auto& otherFx = other.Add<FX_ParticleComponent>();
    Revalidate();
    otherFx.Initialize();

    EXPECT_EQ(fx->mMain, system);
    ASSERT_EQ(fx->GetParticleSystems().size(), 2U);
    EXPECT_EQ(fx->GetParticleSystems()[1]->GetNode().Name(), "Child");
    // The child has a lifetime of 9 and loops, but its emission is off, so neither value counts.
    EXPECT_EQ(fx->lifeTime, 100) << "the longest lifetime of what emits";
    EXPECT_FALSE(fx->isLoop) << "only a system that emits counts";
    // The upper end of the range 0.5 to 2 is taken. It exceeds the duration of 1, and the two are
    // not added.
    EXPECT_EQ(otherFx.lifeTime, 2);
    EXPECT_TRUE(otherFx.isLoop);

    lone.settings.lifetime = 0.5f;
    otherFx.initialized = false;
    child.Get<ParticleSystem>()->emissionEnabled = true;
    // A list filled by hand is used as it stands, even with a system from another node. The child
    // now emits, and its 9 is the longest.
    otherFx.mParticleSystems.push_back(child.Get<ParticleSystem>());
    otherFx.Initialize();
    EXPECT_EQ(otherFx.lifeTime, 9);

    Debug::SetEnabled(true);
    LogCapture log;
    auto& broken = Node::Create("Broken").Add<FX_ParticleComponent>();
    broken.mParticleSystems = {nullptr, lone};
    broken.Initialize();
    EXPECT_EQ(log.Count("Broken"), 1);
    // The remaining system has a duration of 1 and a lifetime of 0.5, and the longer of the two
    // counts.
    EXPECT_EQ(broken.lifeTime, 1) << "the empty entry is skipped";
}

TEST_F(FxParticleComponentTest, AnAutomaticPlayHidesTheEffectOnceItsLifetimeHasPassed) {
    int hidden = 0;
    fx->onHidden = [&] { ++hidden; };
    fx->lifeTime = 2;
    // Marking it initialized keeps the lifetime of 2 set here. A fresh search would put 100 in its
    // place.
    fx->initialized = true;
    fx->mParticleSystems = {system};

    effect.SetActive(false);
    fx->Play(false, 0);
    EXPECT_TRUE(effect.IsActive());
    RunSeconds(5);
    EXPECT_TRUE(effect.IsActive()) << "stays until stopped";
    // With nothing to hide later, the component switches itself off while the effect stays
    // visible.
    EXPECT_FALSE(fx->IsEnabled());
    EXPECT_EQ(system->Particles().size(), 4U);

    fx->Play(true, 0);
    // The lifetime of 2 runs out between frame 119 and frame 121, which fits 60 frames a second.
    RunFrames(119);
    EXPECT_TRUE(effect.IsActive());
    RunFrames(2);
    EXPECT_FALSE(effect.IsActive());
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(system->Particles().empty());
    EXPECT_FALSE(system->emissionEnabled);

    // A second argument above 0 takes the place of the lifetime, so the effect lasts 5 seconds and
    // not 2.
    fx->Play(true, 5);
    RunSeconds(4.9);
    EXPECT_TRUE(effect.IsActive());
    RunSeconds(0.2);
    EXPECT_FALSE(effect.IsActive());
    EXPECT_EQ(hidden, 2);
}

TEST_F(FxParticleComponentTest, ScalesToARadiusOrToTheShapeOfACollider) {
    Node& shapes = Node::Create("Shapes");
    auto& sphere = shapes.Add<SphereCollider>();
    sphere.radius = 1.5f;
    auto& capsule = shapes.Add<CapsuleCollider>();
    capsule.radius = 0.25f;
    auto& box = shapes.Add<BoxCollider>();
    box.size = {3, 5, 3};

    struct Case {
        float radius;
        std::function<void()> scale;
        float expected;
    };
    // The scale is the wanted radius divided by m_radius: 2 / 0.5 = 4, 1.5 / 0.5 = 3 for the
    // sphere and 0.25 / 0.5 = 0.5 for the capsule. The box counts as a radius of 2. The order
    // matters, because the last two cases, no collider and a radius of 0, must leave the 0.5 from
    // the capsule in place.
    const std::vector<Case> cases{
        {0.5f, [&] { fx->Scale(2); }, 4},       {1, [&] { fx->Scale(&box); }, 2},
        {0.5f, [&] { fx->Scale(sphere); }, 3},  {0.5f, [&] { fx->Scale(&capsule); }, 0.5f},
        {1, [&] { fx->Scale(nullptr); }, 0.5f}, {0, [&] { fx->Scale(3); }, 0.5f},
    };
    for (const Case& each : cases) {
        fx->m_radius = each.radius;
        each.scale();
        EXPECT_EQ(effect.LocalScale(), Vec3(each.expected)) << each.radius << " to " << each.expected;
    }
}

TEST_F(FxParticleComponentTest, ColoursReachEverySystemAndKeepOrReplaceTheirAlphas) {
    auto& second = effect.AddChild("Second").Add<ParticleSystem>(Still(0));
    system->settings.color = StartColor(Color{1, 1, 1, 0.25f});
    Revalidate();

    fx->SetColor({1, 0, 0, 0.5f}, true);
    EXPECT_EQ(system->settings.color.color, (Color{1, 0, 0, 0.25f})) << "true keeps the system's alpha";
    fx->SetColor({1, 0, 0, 0.5f}, false);
    EXPECT_EQ(system->settings.color.color, (Color{1, 0, 0, 0.5f}));

    system->settings.color = StartColor(Color{0, 0, 0, 0.1f}, Color{0, 0, 0, 0.2f});
    // The flag works the other way round from SetColor's, so the two calls cannot be swapped
    // without turning it over.
    fx->SetColors({1, 0, 0, 0.6f}, {0, 0, 1, 0.7f}, false);
    const StartColor kept = system->settings.color;
    EXPECT_EQ(kept.mode, StartColor::Mode::BetweenTwo);
    EXPECT_EQ(kept.colorMin, (Color{1, 0, 0, 0.1f})) << "false keeps the alphas";
    EXPECT_EQ(kept.colorMax, (Color{0, 0, 1, 0.2f}));
    fx->SetColors({1, 0, 0, 0.6f}, {0, 0, 1, 0.7f}, true);
    EXPECT_EQ(system->settings.color.colorMin, (Color{1, 0, 0, 0.6f}));
    // The single colour follows the first of the pair.
    EXPECT_EQ(system->settings.color.color, (Color{1, 0, 0, 0.6f}));
    EXPECT_EQ(system->settings.color.colorMax, (Color{0, 0, 1, 0.7f}));

    const std::vector<Color> colors{Color::Red(), Color::Green(), {0, 0, 1, 0.3f}};
    // There is one alpha fewer than there are colours, so the third colour keeps its own 0.3.
    const std::vector<float> alphas{0.9f, 0.8f};
    second.settings.color = StartColor(Gradient::Even({Color::White(), Color::Black()}));
    fx->SetGradient(colors, alphas);
    EXPECT_EQ(system->settings.color.mode, StartColor::Mode::BetweenTwo) << "it had no gradient to take the keys";
    ASSERT_TRUE(second.settings.color.gradient);
    const auto& keys = second.settings.color.gradient->keys;
    // The gradient had two keys and now has one for each colour, spread evenly at 0, 0.5 and 1.
    ASSERT_EQ(keys.size(), 3U);
    EXPECT_EQ(keys[1].time, 0.5f);
    EXPECT_EQ(keys[2].time, 1);
    EXPECT_EQ(keys[0].color, Color::Red().WithAlpha(0.9f));
    EXPECT_EQ(keys[1].color, Color::Green().WithAlpha(0.8f));
    EXPECT_EQ(keys[2].color, (Color{0, 0, 1, 0.3f}));

    // A whole gradient can be given to any system, so the one without a gradient now changes mode
    // too.
    fx->SetGradient(Gradient::Even({Color::Red(), Color::Black()}));
    EXPECT_EQ(system->settings.color.mode, StartColor::Mode::FromGradient);
}

TEST_F(FxParticleComponentTest, AMoveTakesTheSnapshotToTheDestinationAndEndsOnTime) {
    LineUp({5, 0, 0});
    // Without this the particles would drift at 5 a second and spoil the positions checked below.
    fx->StopMovement();
    EXPECT_EQ(system->Particles()[2].velocity, Vec3(0));
    int finished = 0;
    fx->onFinishedMovement = [&] { ++finished; };

    fx->StartRoutine(fx->IE_MoveEmits(destination, 0.5f, 0.25f));
    RunSeconds(0.25);
    EXPECT_THAT(Xs(), testing::ElementsAre(0, 10, 20, 30)) << "it waits out the delay";
    // Half way, give or take the frame on which the delay ran out.
    RunSeconds(0.25);
    // At 60 frames a second, one frame of a 0.5 s move covers 1/30 of the way: 3.3 of 100, 0.67 of
    // the gap of 20 and 1.67 of the height of 50. These set the three tolerances.
    EXPECT_NEAR(Xs()[0], 50, 3.5);
    EXPECT_NEAR(Xs()[2] - Xs()[0], 10, 0.7);
    EXPECT_NEAR(system->Particles()[1].position.y, 25, 1.7);
    EXPECT_EQ(finished, 0);
    RunSeconds(0.3);
    EXPECT_THAT(Xs(), testing::Each(100));
    EXPECT_EQ(system->Particles()[3].position.y, 0);
    EXPECT_EQ(finished, 1);
    RunSeconds(0.5);
    EXPECT_EQ(finished, 1);

    LineUp();
    fx->StartRoutine(fx->IE_MoveEmits(destination, 0, 0));
    RunFrames();
    EXPECT_THAT(Xs(), testing::Each(100)) << "a move of no length arrives at once";
    EXPECT_EQ(finished, 2);

    LineUp();
    fx->StartRoutine(fx->IE_MoveEmitsEase(destination, 1, 0));
    RunSeconds(0.5);
    // Half way in time gives about 13.4, where an even move would be at 50.
    EXPECT_NEAR(Xs()[0], 100 * (1 - std::sqrt(0.75f)), 1.5) << "eased in";
    RunSeconds(0.6);
    EXPECT_THAT(Xs(), testing::Each(100));
    EXPECT_EQ(finished, 3);
}

TEST_F(FxParticleComponentTest, ParticlesMovedOneAfterAnotherVanishOnArrivalAndTheLastEndsTheRoutine) {
    LineUp();
    int arrived = 0;
    int finished = 0;
    // This callback runs for each particle that arrives, and the one below once, after the last.
    fx->onFinishedMovementSeparately = [&] { ++arrived; };
    fx->onFinishedMovement = [&] { ++finished; };
    fx->StartRoutine(fx->IE_MoveEmitsSeparately(destination, 0.4f, 0));
    // The checks fit starts 0.4 / 3 s apart, with arrivals near 0.4, 0.53, 0.67 and 0.8 s. The
    // three waits end at 0.45, 0.68 and 0.85 s, between or after those.
    RunSeconds(0.45);
    EXPECT_EQ(arrived, 1);
    // An arrived particle is turned clear and not removed, which is why all four can still be
    // found at 100 later.
    EXPECT_EQ(system->Particles()[0].startColor, Color::Clear());
    EXPECT_NE(system->Particles()[1].startColor, Color::Clear());
    EXPECT_LT(Xs()[3], 50) << "the last has only just set out";
    RunSeconds(0.23);
    EXPECT_EQ(arrived, 3);
    EXPECT_EQ(finished, 0);
    RunSeconds(0.17);
    EXPECT_EQ(arrived, 4);
    EXPECT_EQ(finished, 1);
    EXPECT_THAT(Xs(), testing::Each(100));

    // The four particles have indices 0 to 3, so this is one past the end and the next is one
    // before the start.
    fx->MoveEmit(destination, 0.1f, 4);
    fx->MoveEmit(destination, 0.1f, -1);
    RunSeconds(0.2);
    EXPECT_EQ(arrived, 4) << "an index outside the snapshot does nothing";

    system->SetParticles({});
    fx->StartRoutine(fx->IE_MoveEmitsSeparately(destination, 0.4f, 0));
    RunFrames();
    // The finishing callback still runs when there is nothing to move, so a caller waiting for it
    // is not left hanging.
    EXPECT_EQ(finished, 2) << "with nothing to move it ends at once";
}

}  // namespace
}  // namespace Quendel
