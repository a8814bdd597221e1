#include "engine/render/effects/particle_emitter.h"
#include "engine/render/effects/trail_renderer.h"
#include "engine/world_test_base.h"

namespace engine {
namespace {

using EffectsTest = WorldTest;

TEST_F(EffectsTest, ABurstStartsWhereItWasPutAndEnds) {
    const auto node = Build(R"(<Node name="Sparks" scale="2">
        <ParticleEmitter burst="20" life="1" speed="5" spread="0" size="0.1"/></Node>)");
    const auto sparks = node->Get<ParticleEmitter>();
    node->SetPosition({100, 0, 0});
    RunSeconds(0.5);
    EXPECT_EQ(sparks->ParticleCount(), 20);
    EXPECT_THAT(sparks->WorldBounds().Center(), IsNear(Vec3(100, 0, 5), 0.2f));
    RunSeconds(0.6);
    EXPECT_FALSE(sparks->IsPlaying());

    node->SetActive(false);
    node->SetActive(true);
    RunFrames();
    EXPECT_EQ(sparks->ParticleCount(), 20);
}

TEST_F(EffectsTest, SmokeAndTrailsStayBehindAndFade) {
    const auto node = Build(R"(<Node name="Missile">
        <ParticleEmitter perUnit="2" life="1" size="0"/><TrailRenderer seconds="1" widths="0"/></Node>)");
    const auto smoke = node->Get<ParticleEmitter>();
    const auto trail = node->Get<TrailRenderer>();
    RunFrames();
    node->SetPosition({0, 0, 10});
    RunFrames();
    EXPECT_EQ(smoke->ParticleCount(), 20);
    EXPECT_NEAR(smoke->WorldBounds().Size().z, 9.5f, 0.01f);
    EXPECT_NEAR(trail->WorldBounds().Size().z, 10, 0.01f);

    RunSeconds(1.1);
    EXPECT_TRUE(smoke->WorldBounds().IsEmpty());
    EXPECT_TRUE(trail->WorldBounds().IsEmpty());
}

}  // namespace
}  // namespace engine
