/*
 * Runs particle systems frame by frame and compares the number, position and age of their
 * particles with values worked out by hand. Settings go in when the component is added, frames
 * move time on, and Particles shows the result. SetParticles steps in between frames, and the last
 * test compares movement in poses with movement in every frame.
 */
#include "engine/particles/particle_system.h"

#include <optional>

#include <gmock/gmock.h>

#include "engine/scene/node.h"
#include "support/frames.h"

namespace Engine {
namespace {

using Testing::RunFrames;
using Testing::RunSeconds;

TEST(ParticleSystem, EmitsItsBurstAndRateAndThenDiesOut) {
    auto& system = Node::Create("Sparks").Add<ParticleSystem>(
        ParticleSettings{.burst = 5, .rate = 20, .duration = 0.5f, .lifetime = 1, .gravity = 10});
    RunSeconds(0.9);
    // The burst of 5 and half a second at 20 a second make 15, and none has reached its lifetime
    // of 1 yet.
    EXPECT_NEAR(double(system.Particles().size()), 15, 1);
    // The oldest has fallen for 0.9 seconds: half of 10 times 0.81 is about 4.
    EXPECT_NEAR(system.Particles().front().position.y, -4, 0.2);
    RunSeconds(0.7);
    // The last particle appears at about 0.5 and dies at about 1.5, before the 1.6 seconds reached
    // here.
    EXPECT_FALSE(system.IsPlaying());
}

TEST(ParticleSystem, WrittenParticlesReplaceTheLiveOnesAndLiveOnFromWhereTheyWerePut) {
    ParticleSettings settings{.burst = 6, .lifetime = 10, .speed = 0, .maxParticles = 4};
    auto& system = Node::Create("Sparks").Add<ParticleSystem>(settings);
    RunFrames();
    ASSERT_EQ(system.Particles().size(), 4U) << "the burst is capped";

    std::vector<Particle> taken(system.Particles().begin(), system.Particles().end());
    taken.pop_back();
    for (Particle& particle : taken) {
        particle.position = {100, 0, 0};
        particle.velocity = {60, 0, 0};
        particle.age = 9.9f;
    }
    // The others have 0.1 seconds left, about 6 frames, while this one has 9 seconds and must
    // outlast the 12 frames below.
    taken[0].age = 1;
    system.SetParticles(taken);
    ASSERT_EQ(system.Particles().size(), 3U);
    EXPECT_EQ(system.Particles()[1].position, Vec3(100, 0, 0));

    RunFrames(12);
    ASSERT_EQ(system.Particles().size(), 1U) << "those written near the end of their lives die on time";
    // Twelve frames are 0.2 seconds, at 60 units a second 12 units on from 100.
    EXPECT_NEAR(system.Particles()[0].position.x, 112, 1e-3);

    system.SetParticles(std::vector<Particle>(9));
    EXPECT_EQ(system.Particles().size(), 4U) << "no more than the system may hold";
    system.SetParticles({});
    EXPECT_TRUE(system.Particles().empty());
}

TEST(ParticleSystem, PosedAFewTimesASecondParticlesMoveOnlyThenAndKeepTime) {
    // Flies one particle along x for 60 frames and returns in how many of them it moved.
    const auto flight = [](std::optional<float> poses) {
        ParticleSettings settings{.burst = 1, .lifetime = 10, .speed = 60, .direction = 0, .poses = poses};
        auto& system = Node::Create("Spark").Add<ParticleSystem>(settings);
        RunFrames();
        EXPECT_EQ(system.Particles().size(), 1U) << "the burst waits for no pose";
        int moves = 0;
        float x = 0;
        for (int frame = 0; frame < 60; ++frame) {
            RunFrames();
            const float now = system.Particles()[0].position.x;
            moves += now != x;
            x = now;
        }
        // A second at 60 units a second, whether it came in 60 steps or fewer: posed, as of the last pose, which the
        // clock that all that poses shares may have put up to a pose before the second's end.
        const float lastPose = poses.value_or(0) > 0 ? 60 / *poses : 0;
        EXPECT_LE(x, 60 + 1e-3);
        EXPECT_GE(x, 60 - lastPose - 1e-3);
        return moves;
    };
    EXPECT_EQ(flight(20), 20);
    EXPECT_EQ(flight(std::nullopt), 60);
    // Zero poses a second means no posing, just as an absent value does, and not a particle that
    // stands still.
    EXPECT_EQ(flight(0), 60);
}

}  // namespace
}  // namespace Engine
