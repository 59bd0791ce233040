#include "engine/particles/particle_system.h"

#include <gmock/gmock.h>

#include "engine/scene/node.h"
#include "support/frames.h"

namespace Engine {
namespace {

using Testing::RunFrames;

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
    taken[0].age = 1;
    system.SetParticles(taken);
    ASSERT_EQ(system.Particles().size(), 3U);
    EXPECT_EQ(system.Particles()[1].position, Vec3(100, 0, 0));

    RunFrames(12);
    ASSERT_EQ(system.Particles().size(), 1U) << "those written near the end of their lives die on time";
    EXPECT_NEAR(system.Particles()[0].position.x, 112, 1e-3);

    system.SetParticles(std::vector<Particle>(9));
    EXPECT_EQ(system.Particles().size(), 4U) << "no more than the system may hold";
    system.SetParticles({});
    EXPECT_TRUE(system.Particles().empty());
}

}  // namespace
}  // namespace Engine
