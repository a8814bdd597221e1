/*
 * Tests particles and trails by numbers: how many there are, their world bounds, the mean alpha of
 * their pictures and how many frames get drawn. Time passes only through RunFrames and RunSeconds,
 * so lifetimes decide what is left at each check. The last test compares Graphics::FrameNumber
 * before and after a run, which tells drawn frames from skipped ones.
 */
#include "engine/render/effects/particle_emitter.h"
#include "engine/render/effects/particle_look.h"
#include "engine/render/effects/trail_renderer.h"
#include "engine/render/gpu/graphics.h"
#include "engine/render/gpu/offscreen_context.h"
#include "engine/render/gpu/texture.h"
#include "engine/render/models/mesh_renderer.h"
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
    // Half a second at speed 5 is 2.5, doubled by the node's scale: 5 ahead of where the node was
    // put before its first frame. Without spread the particles stay together.
    EXPECT_THAT(sparks->WorldBounds().Center(), IsNear(Vec3(100, 0, 5), 0.2f));
    RunSeconds(0.6);
    EXPECT_FALSE(sparks->IsPlaying());

    node->SetActive(false);
    node->SetActive(true);
    RunFrames();
    EXPECT_EQ(sparks->ParticleCount(), 20);
}

// Each level is half as wide as the one before and just as bright, and is chosen as a driver would pick
// among the smaller copies of a picture.
TEST_F(EffectsTest, AParticleIsDrawnWithTheCopyOfItsPictureThatFitsItsSize) {
    // Levels change halfway in powers of two: 128 / sqrt(2) is about 90.5, so 91 still takes level
    // 0 and 90 takes level 1. Sizes beyond either end, even zero, take the nearest level there is.
    for (const auto& [pixels, level] : std::vector<std::pair<float, int>>{
             {500, 0}, {128, 0}, {91, 0}, {90, 1}, {64, 1}, {16, 3}, {5, 5}, {0.5f, 5}, {0, 5}}) {
        EXPECT_EQ(LookLevelFor(pixels), level) << pixels;
    }

    const auto meanAlpha = [](const Bitmap& bitmap) {
        double sum = 0;
        for (std::size_t alpha = 3; alpha < bitmap.bytes.size(); alpha += Bitmap::bytesPerPixel)
            sum += bitmap.bytes[alpha];
        return sum / static_cast<double>(bitmap.width * bitmap.height) / 255;
    };
    for (const ParticleLook look : {ParticleLook::Soft, ParticleLook::Star, ParticleLook::Ring}) {
        const double whole = meanAlpha(TextureOf(look, 0)->ReadPixels());
        // A blank picture would match its blank copies, so the whole one must show something.
        EXPECT_GT(whole, 0.02);
        for (int level = 1; level < lookLevels; ++level) {
            const Bitmap copy = TextureOf(look, level)->ReadPixels();
            EXPECT_EQ(copy.width, lookPixels >> level);
            EXPECT_NEAR(meanAlpha(copy), whole, 0.01) << level;
        }
    }
}

TEST_F(EffectsTest, SmokeAndTrailsStayBehindAndFade) {
    const auto node = Build(R"(<Node name="Missile">
        <ParticleEmitter perUnit="2" life="1" size="0"/><TrailRenderer seconds="1" widths="0"/></Node>)");
    const auto smoke = node->Get<ParticleEmitter>();
    const auto trail = node->Get<TrailRenderer>();
    // A first frame at the origin gives both effects a place to start from. The jump of 10 units
    // then yields 20 particles 0.5 apart, which is 19 * 0.5 = 9.5 from first to last.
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

// A picture that stays the same is not drawn again; particles and new pixels change it.
TEST_F(EffectsTest, ParticlesAndNewPixelsAreDrawnAndAPictureThatStaysIsNot) {
    const OffscreenContext context;
    const auto scene =
        Build(R"(<Node name="Scene"><Node name="Eye"><Camera clear="color" background="#000"/></Node>
        <Node name="Sparks" position="0,0,10"><ParticleEmitter burst="20" life="1" speed="2" size="0.3"/></Node>
        <Node name="Screen" position="0,0,12"><MeshRenderer lit="false"><Box size="2,2,0.1"/></MeshRenderer></Node>
        </Node>)");
    const auto picture = std::make_shared<Texture>(2, 2);
    scene->At("Screen")->Get<MeshRenderer>()->material.texture = picture;
    const auto drawn = [&](int frames) {
        const std::uint64_t before = Graphics::FrameNumber();
        RunFrames(frames);
        return Graphics::FrameNumber() - before;
    };
    // 60 frames are 0.75 s, within the particles' life of 1 s; another 0.5 s outlasts it, and the
    // picture comes to rest.
    EXPECT_EQ(drawn(60), 60u);
    RunSeconds(0.5);
    EXPECT_EQ(drawn(60), 0u);

    // Four bytes for each of 2 x 2 pixels. The change has to be drawn once, after which the
    // picture rests again.
    picture->SetPixels(std::vector<std::uint8_t>(16, 200));
    EXPECT_EQ(drawn(1), 1u);
    EXPECT_EQ(drawn(60), 0u);
}

}  // namespace
}  // namespace engine
