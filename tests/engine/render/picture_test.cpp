#include <cstdlib>

#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/render/effects/film_grain.h"
#include "engine/render/gpu/offscreen_context.h"
#include "engine/render/gpu/render_texture.h"
#include "engine/render/gpu/shader.h"
#include "engine/render/gpu/sketch.h"
#include "engine/render/gpu/texture.h"
#include "engine/render/models/mesh_renderer.h"
#include "engine/render/render_pass.h"
#include "engine/render/screen.h"
#include "engine/world_test_base.h"

namespace engine {
namespace {

MATCHER_P4(IsColor, r, g, b, a, "") {
    *result_listener << fmt::format("is {} {} {} {}", arg.r, arg.g, arg.b, arg.a);
    return glm::distance(arg.ToVector(), Vec4(r, g, b, a)) < 0.02f;
}

// A picture over the whole of its camera's view, as the video behind a flight is, that counts the times
// it is drawn for real.
struct CountedPicture : Renderer {
    Kind GetKind() const override { return Kind::Flat; }
    void Draw(RenderPass& pass) override {
        if (!Sketch::IsTaking()) ++drawn;
        constexpr float reach = 9;
        const std::vector<Vertex> corners{{{-reach, -reach, 5}, {0, 1}},
                                          {{reach, -reach, 5}, {1, 1}},
                                          {{reach, reach, 5}, {1, 0}},
                                          {{-reach, reach, 5}, {0, 0}}};
        pass.DrawQuads(corners, Material::Flat(picture));
    }

    std::shared_ptr<Texture> picture = std::make_shared<Texture>(Bitmap{1, 1, {0, 0, 255, 255}});
    int drawn = 0;
};

// An opaque card of the given corners, in the world, drawn flat.
struct Card : Renderer {
    Kind GetKind() const override { return Kind::Flat; }
    void Draw(RenderPass& pass) override {
        Material material = Material::Flat(picture);
        material.blend = Blend::Opaque;
        pass.DrawQuads(corners, material);
    }

    std::vector<Vertex> corners;
    std::shared_ptr<Texture> picture = std::make_shared<Texture>(Bitmap{1, 1, {0, 255, 0, 255}});
};

constexpr int usualSide = 200;
constexpr int largeSide = 1000;  // a picture of more pixels than models are drawn in at full size

class PictureTest : public WorldTest {
protected:
    PictureTest() { Screen::Resize(side, side); }
    ~PictureTest() override { Screen::Resize(1136, 640); }

    void UseSide(int pixels) {
        side = pixels;
        Screen::Resize(side, side);
    }
    // Where a point of the usual picture lies on this one.
    int At(int usualPixel) const { return usualPixel * side / usualSide; }

    Bitmap Shoot() {
        RunFrames();
        return Screen::Capture();
    }

    // Models over a background are put together from cells, so they must look just as they do when the
    // whole picture is drawn at once, in front of a sky.
    void ExpectModelsToLieSmoothlyOverTheBackground() {
        const auto scene = Build(R"(<Node name="Scene">
            <Node name="Back"><Camera clear="color" background="#00f" depth="-1" layers="None"/></Node>
            <Node name="Eye" rotation="0,0,25"><Camera clear="depth" fieldOfView="90" near="0.05"/></Node>
            <Node name="Sky" active="false"><SkyDome><Sky zenith="#00f" horizon="#00f"/></SkyDome></Node>
            <Node name="Gate" position="0,0,10"><MeshRenderer lit="false"><Torus radius="7" tube="0.3" color="#f00"/></MeshRenderer></Node>
            <Node name="Rail"><MeshRenderer lit="false"><Box position="2,-1,0" size="0.2,0.2,90" color="#f00"/></MeshRenderer></Node>
            <Node name="Beam"><LineRenderer points="-1,1,-5; -1,1,30" widths="0.1" colors="#f00"/></Node></Node>)");
        const Bitmap overlaid = Shoot();
        scene->At("Sky")->SetActive(true);
        const Bitmap whole = Shoot();

        int partlyCovered = 0;
        for (int pixel = 0; pixel < side * side; ++pixel) {
            const Color color = whole.At(pixel % side, pixel / side);
            ASSERT_THAT(overlaid.At(pixel % side, pixel / side), IsColor(color.r, 0, 1 - color.r, 1))
                << pixel;
            partlyCovered += color.r > 0.1f && color.r < 0.9f;
        }
        EXPECT_GT(partlyCovered, 500);
        EXPECT_THAT(overlaid.At(At(100), At(30)), IsColor(1, 0, 0, 1));
        EXPECT_THAT(overlaid.At(At(100), At(100)), IsColor(0, 0, 1, 1));
    }

    // The layer that models are drawn into is only cleared where the last frame drew, so a model that
    // moves away must take all of its colour and depth with it, wherever it was.
    void ExpectAModelThatMovesOnToLeaveNothingBehind() {
        const auto scene = Build(R"(<Node name="Scene">
            <Node name="Back"><Camera clear="color" background="#00f" depth="-1" layers="None"/></Node>
            <Node name="Eye"><Camera clear="depth" orthographic="true" orthographicSize="2"/></Node>
            <Node name="Near" position="-1,0,5"><MeshRenderer lit="false"><Quad color="#f00"/></MeshRenderer></Node>
            <Node name="Aside" position="1.5,-1.5,5"><MeshRenderer lit="false"><Quad color="#f00" size="0.5,0.5"/></MeshRenderer></Node>
            <Node name="Far" position="-1,0,9" active="false"><MeshRenderer lit="false"><Quad color="#0f0" size="0.6,0.6"/></MeshRenderer></Node>
            <Node name="FarAside" position="1.5,-1.5,9" active="false"><MeshRenderer lit="false"><Quad color="#0f0" size="0.3,0.3"/></MeshRenderer></Node>
            </Node>)");
        const Bitmap first = Shoot();
        EXPECT_THAT(first.At(At(50), At(100)), IsColor(1, 0, 0, 1));
        EXPECT_THAT(first.At(At(175), At(175)), IsColor(1, 0, 0, 1));

        scene->At("Near")->SetPosition({1, 1.5f, 5});
        scene->At("Aside")->SetActive(false);
        const Bitmap moved = Shoot();
        EXPECT_THAT(moved.At(At(50), At(100)), IsColor(0, 0, 1, 1));
        EXPECT_THAT(moved.At(At(175), At(175)), IsColor(0, 0, 1, 1));
        EXPECT_THAT(moved.At(At(150), At(30)), IsColor(1, 0, 0, 1));

        // Behind where the others were, and smaller.
        for (const char* name : {"Far", "FarAside"}) scene->At(name)->SetActive(true);
        const Bitmap behind = Shoot();
        EXPECT_THAT(behind.At(At(50), At(100)), IsColor(0, 1, 0, 1));
        EXPECT_THAT(behind.At(At(33), At(100)), IsColor(0, 0, 1, 1));
        EXPECT_THAT(behind.At(At(175), At(175)), IsColor(0, 1, 0, 1));
        int reddened = 0;  // where they were: the left half, and the lower right
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x)
                reddened += (x < side / 2 || y > side / 2) && behind.At(x, y).r > 0.01f;
        }
        EXPECT_EQ(reddened, 0);
    }

    int side = usualSide;
};

TEST_F(PictureTest, ModelsLieSmoothlyOverTheBackground) {
    const OffscreenContext context;
    ExpectModelsToLieSmoothlyOverTheBackground();
}

TEST_F(PictureTest, ModelsLieSmoothlyOverTheBackgroundOnTheOldestDriver) {
    setenv("MESA_GLES_VERSION_OVERRIDE", "3.0", 1);
    const OffscreenContext context;
    ExpectModelsToLieSmoothlyOverTheBackground();
}

TEST_F(PictureTest, AModelThatMovesOnLeavesNothingBehind) {
    const OffscreenContext context;
    ExpectAModelThatMovesOnToLeaveNothingBehind();
}

// A large picture has its models drawn in fewer pixels and stretched over it, which must neither shift
// them nor leave a seam or an old pixel at the edge of what was laid over the background.
TEST_F(PictureTest, ModelsOfALargePictureLieSmoothlyAndLeaveNothingBehind) {
    const OffscreenContext context;
    UseSide(largeSide);
    ExpectModelsToLieSmoothlyOverTheBackground();
    ExpectAModelThatMovesOnToLeaveNothingBehind();
}

TEST_F(PictureTest, ModelsOfALargePictureLieSmoothlyOnTheOldestDriver) {
    setenv("MESA_GLES_VERSION_OVERRIDE", "3.0", 1);
    const OffscreenContext context;
    UseSide(largeSide);
    ExpectModelsToLieSmoothlyOverTheBackground();
}

// A view that paints over the whole screen and stays the same, while another draws over it, is drawn once
// and then copied from what it drew; every change of its own still shows in the next frame.
TEST_F(PictureTest, AViewThatRepeatsIsCopiedAndShowsEachChangeAtOnce) {
    const OffscreenContext context;
    const auto scene = Build(R"(<Node name="Scene">
        <Node name="Back" layer="BG"><Camera clear="color" background="#000" depth="-1" layers="BG" orthographic="true" orthographicSize="2"/></Node>
        <Node name="Front"><Camera clear="depth" layers="Default" orthographic="true" orthographicSize="2"/></Node>
        <Node name="Mark" position="-1,0,5"><MeshRenderer lit="false"><Quad color="#f00"/></MeshRenderer></Node>
        </Node>)");
    auto& video = *scene->At("Back")->Add<CountedPicture>();
    const auto shot = [&] {
        RunFrames(1);
        return Screen::Capture();
    };

    for (int frame = 0; frame < 10; ++frame) {
        scene->At("Mark")->SetPosition({frame % 2 ? 1.0f : -1.0f, 0, 5});  // so that each frame is drawn
        const Bitmap picture = shot();
        const int markAt = frame % 2 ? At(150) : At(50);
        const int clearAt = frame % 2 ? At(50) : At(150);
        ASSERT_THAT(picture.At(markAt, At(100)), IsColor(1, 0, 0, 1)) << frame;
        ASSERT_THAT(picture.At(clearAt, At(100)), IsColor(0, 0, 1, 1)) << frame;  // the mark is gone
    }
    EXPECT_EQ(video.drawn, 2);  // once anew, and once more to learn that it repeats

    video.picture->SetPixels(std::vector<std::uint8_t>{0, 255, 0, 255});
    EXPECT_THAT(shot().At(At(100), At(20)), IsColor(0, 1, 0, 1));
    UseSide(usualSide / 2);
    EXPECT_THAT(shot().At(At(100), At(20)), IsColor(0, 1, 0, 1));
    EXPECT_EQ(video.drawn, 4);
}

// A clear is left out before a card that covers all of the view, and only then.
TEST_F(PictureTest, AClearIsLeftOutOnlyUnderACardThatCoversAll) {
    const OffscreenContext context;
    const auto scene = Build(R"(<Node name="Scene">
        <Camera clear="color" background="#00f" orthographic="true" orthographicSize="2"/>
        </Node>)");
    auto& card = *scene->Add<Card>();
    const auto shoot = [&](std::vector<Vec2> corners) {
        card.corners.clear();
        for (const Vec2& corner : corners) card.corners.push_back({Vec3(corner, 5), Vec2(0)});
        card.picture->SetPixels(std::vector<std::uint8_t>{0, 255, 0, 255});  // a new picture each time
        return Shoot();
    };

    EXPECT_THAT(shoot({{-2, -2}, {2, -2}, {2, 2}, {-2, 2}}).At(At(5), At(5)), IsColor(0, 1, 0, 1));
    // Around all of the view, but not over its corners.
    const Bitmap diamond = shoot({{0, -2}, {2, 0}, {0, 2}, {-2, 0}});
    EXPECT_THAT(diamond.At(At(100), At(100)), IsColor(0, 1, 0, 1));
    EXPECT_THAT(diamond.At(At(5), At(5)), IsColor(0, 0, 1, 1));
    shoot({{-2, -2}, {2, -2}, {2, 2}, {-2, 2}});
    EXPECT_THAT(shoot({{-1, -2}, {2, -2}, {2, 2}, {-1, 2}}).At(At(5), At(100)), IsColor(0, 0, 1, 1));

    // Of a view over the right half, a card over the right half of that.
    scene->Get<Camera>()->viewport = {{0.5f, 0}, {0.5f, 1}};
    shoot({{-9, -9}, {9, -9}, {9, 9}, {-9, 9}});
    EXPECT_THAT(shoot({{0, -9}, {9, -9}, {9, 9}, {0, 9}}).At(At(120), At(100)), IsColor(0, 0, 1, 1));
}

// A picture that cameras draw into may be kept blue first, which must not show in the pixels handed to it or
// read from it.
TEST_F(PictureTest, ADrawnPictureTakesAndGivesItsPixelsRedFirst) {
    const OffscreenContext context;
    RenderTexture picture(3, 1);
    EXPECT_EQ(picture.ReadPixels().bytes, std::vector<std::uint8_t>(12, 0));  // starts out transparent
    picture.SetPixels(std::vector<std::uint8_t>{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255});
    picture.SetPixels(2, 0, 1, 1, std::vector<std::uint8_t>{255, 128, 0, 255});
    EXPECT_EQ(picture.ReadPixels().bytes,
              (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 255, 0, 255, 255, 128, 0, 255}));
}

// A copy asked for later holds the picture as it was when asked: it is made before the picture next
// changes or either is read, and making it in the midst of another drawing leaves that drawing in place.
TEST_F(PictureTest, ACopyMadeLaterHoldsThePictureAsItWasWhenAskedFor) {
    const OffscreenContext context;
    const auto paint = [](const RenderTexture& picture, const Color& color) {
        RenderPass(picture).Clear(color);
    };
    const auto colorOf = [](const Texture& picture) { return picture.ReadPixels().At(1, 1); };
    const auto source = std::make_shared<RenderTexture>(4, 4);
    paint(*source, Color{1, 0, 0, 1});

    const auto redrawn = std::make_shared<RenderTexture>(4, 4);
    source->CopyLater(redrawn);
    paint(*source, Color{0, 0, 1, 1});
    EXPECT_THAT(colorOf(*redrawn), IsColor(1, 0, 0, 1));

    // A picture owed a copy already tells where it holds anything as the source does, for a clear of it
    // must take in all that the copy will bring.
    const auto read = std::make_shared<RenderTexture>(4, 4);
    read->NoteCleared();
    source->CopyLater(read);
    EXPECT_EQ(read->Painted(), nullptr);
    EXPECT_THAT(colorOf(*read), IsColor(0, 0, 1, 1));

    // Owed when a drawing that shows the source binds it.
    const auto shown = std::make_shared<RenderTexture>(4, 4);
    const RenderTexture elsewhere(4, 4);
    paint(elsewhere, colors::black);
    paint(*shown, colors::black);
    source->CopyLater(shown);
    RenderPass::Blit(source, elsewhere);
    EXPECT_THAT(colorOf(elsewhere), IsColor(0, 0, 1, 1));
    EXPECT_THAT(colorOf(*shown), IsColor(0, 0, 1, 1));
}

TEST_F(PictureTest, AnEyeTextureIsTransparentAndPremultiplied) {
    const OffscreenContext context;
    const auto scene = Build(R"(<Node name="Scene">
        <Camera clear="color" background="0.647,0.647,0.647,0" orthographic="true" orthographicSize="2"/>
        <Node name="Glass" position="-1,1,5"><MeshRenderer lit="false" blend="transparent" color="1,0,0,0.5"><Quad/></MeshRenderer></Node>
        <Node name="Glow" position="1,1,5"><MeshRenderer lit="false" blend="additive" color="0,1,0,0.5"><Quad/></MeshRenderer></Node>
        <Node name="Mirrored" position="1,-1,5" scale="-1,1,1"><MeshRenderer lit="false"><Quad color="#00f"/><Quad position="0,0,1"/></MeshRenderer></Node>
        </Node>)");
    const auto eye = std::make_shared<RenderTexture>(400, 400);
    scene->Get<Camera>()->targetTexture = eye;
    EXPECT_THAT(Shoot().At(150, 150), IsColor(0, 0, 0, 1));

    const Bitmap picture = eye->ReadPixels();
    EXPECT_THAT(picture.At(100, 100), IsColor(0.5f, 0, 0, 0.5f));
    EXPECT_THAT(picture.At(300, 100), IsColor(0, 0.5f, 0, 0));
    EXPECT_THAT(picture.At(300, 300), IsColor(0, 0, 1, 1));
    EXPECT_THAT(picture.At(100, 300), IsColor(0, 0, 0, 0));

    // Only what was drawn on is cleared the next time, and that is all that must be.
    scene->At("Glass")->SetPosition({-1, -1, 5});
    scene->At("Glow")->SetActive(false);
    scene->At("Mirrored")->SetActive(false);
    Shoot();
    const Bitmap next = eye->ReadPixels();
    EXPECT_THAT(next.At(100, 300), IsColor(0.5f, 0, 0, 0.5f));
    for (const auto& [x, y] : {std::pair(100, 100), {300, 100}, {300, 300}, {200, 200}})
        EXPECT_THAT(next.At(x, y), IsColor(0, 0, 0, 0)) << x << "," << y;
}

TEST_F(PictureTest, LightFogAndSkyColourAScene) {
    const OffscreenContext context;
    const auto scene = Build(R"(<Node name="Scene" position="5000,0,0">
        <Camera fieldOfView="90" background="#ff0"/>
        <Skybox><Sky zenith="#00f" horizon="#00f" sun="0,30" sunColor="white"/></Skybox>
        <Lighting sun="180,0" sunColor="0.5,0,0,1" skyColor="black" groundColor="black" fogColor="#0f0" fogRange="10,30"/>
        <MeshRenderer><Quad position="-4,0,8"/><Quad position="0,0,8" glow="1"/><Quad position="10,0,20" size="3"/></MeshRenderer>
        </Node>)");
    const Bitmap picture = Shoot();
    EXPECT_THAT(picture.At(50, 100), IsColor(0.5f, 0, 0, 1));
    EXPECT_THAT(picture.At(100, 100), IsColor(1, 1, 1, 1));
    EXPECT_THAT(picture.At(150, 100), IsColor(0.25f, 0.5f, 0, 1));
    EXPECT_THAT(picture.At(10, 10), IsColor(0, 0, 1, 1));
    for (int x = 98; x < 102; ++x) EXPECT_THAT(picture.At(x, 42), IsColor(1, 1, 1, 1)) << "the sun";

    scene->Get<Camera>()->clear = Camera::Clear::Color;
    EXPECT_THAT(Shoot().At(10, 10), IsColor(1, 1, 0, 1));
}

TEST_F(PictureTest, VideoBytesReachAScreenshotTopRowFirst) {
    const auto video = std::make_shared<Texture>(1, 2);
    video->SetPixels(std::vector<std::uint8_t>{255, 0, 0, 255, 0, 255, 0, 255});
    EXPECT_THROW(video->SetPixels(std::vector<std::uint8_t>(7)), std::invalid_argument);

    const OffscreenContext context;
    video->SetPixels(0, 1, 1, 1, std::vector<std::uint8_t>{0, 0, 255, 255});
    RenderPass::Blit(video, *Screen::Target());
    Screen::Capture().WritePng(folder / "shot.png");
    const Bitmap shot = Bitmap::ReadPng(folder / "shot.png");
    EXPECT_THAT(shot.At(5, 5), IsColor(1, 0, 0, 1));
    EXPECT_THAT(shot.At(5, side - 5), IsColor(0, 0, 1, 1));
}

TEST_F(PictureTest, GrainSpecklesThePictureWhileEnabled) {
    const OffscreenContext context;
    const auto grain =
        Build(R"(<Node name="Eye"><Camera clear="color" background="0.5,0.5,0.5,1"/><FilmGrain/></Node>)")
            ->Get<FilmGrain>();
    const auto redsAlongARow = [&] {
        const Bitmap picture = Shoot();
        std::vector<float> reds;
        reds.reserve(side);
        for (int x = 0; x < side; ++x) reds.push_back(picture.At(x, 50).r);
        return std::ranges::minmax(reds);
    };
    const auto [darkest, brightest] = redsAlongARow();
    EXPECT_THAT(darkest, testing::FloatNear(0.4f, 0.06f));
    EXPECT_THAT(brightest, testing::FloatNear(0.6f, 0.06f));
    grain->SetEnabled(false);
    EXPECT_NEAR(redsAlongARow().max, 0.5f, 0.01f);
}

TEST_F(PictureTest, EveryShaderCompiles) {
    const OffscreenContext context;
    for (const auto& file : std::filesystem::directory_iterator(folder / "Shaders")) {
        if (file.is_directory()) continue;
        EXPECT_NO_THROW(Shader::Load(file.path().stem().string())->Use());
    }
}

}  // namespace
}  // namespace engine
