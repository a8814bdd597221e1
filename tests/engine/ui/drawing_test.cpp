/*
 * Draws small scenes into an offscreen context and reads the pixels back, to check masks, fills,
 * text, draw order, camera textures and the release of picture storage. Tests build nodes with
 * Show, run frames where something has changed since, then sample a capture at points given in
 * canvas units. UiTest sets the window to the design size, so one unit is one pixel and a shape
 * can be probed just inside and just outside its edge. The scene change tests also watch whether
 * textures and layers are still held, which colours alone would not show.
 */
#include "engine/render/camera.h"
#include "engine/render/gpu/offscreen_context.h"
#include "engine/render/gpu/render_texture.h"
#include "engine/render/gpu/smooth_layer.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/canvas/mask.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/graphics/sprite.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_test_base.h"
#include "engine/ui/ui_tweens.h"

namespace engine {
namespace {

const Vec3 black(0), white(1), red(1, 0, 0), green(0, 1, 0), blue(0, 0, 1);

class UiDrawingTest : public UiTest {
protected:
    Vec3 ColorAt(const Bitmap& picture, Vec2 point) const {
        // ToScreen counts y from the bottom and the bitmap counts rows from the top, hence the
        // flip. In a window 640 high the centre has y = 320 and is read from row 640 - 1 - 320 =
        // 319.
        const glm::ivec2 pixel = ToScreen(point);
        return picture.At(pixel.x, picture.height - 1 - pixel.y).ToVector();
    }

    void ExpectColors(std::initializer_list<std::pair<Vec2, Vec3>> samples) const {
        // One capture serves all the samples, so they describe the same frame.
        const Bitmap picture = Screen::Capture();
        for (const auto& [point, color] : samples) {
            EXPECT_THAT(ColorAt(picture, point), IsNear(color, 0.03f)) << "at " << point.x << ", " << point.y;
        }
    }

    // The red channel of a square of the screen.
    std::vector<float> InkAround(Vec2 centre, int reach) const {
        const Bitmap picture = Screen::Capture();
        std::vector<float> ink;
        // Runs from -reach to reach - 1 both ways, so a reach of 15 gives 30 * 30 = 900 values.
        // The half unit aims at pixel centres, where cutting to whole pixels cannot tip a sample
        // into its neighbour.
        for (int y = -reach; y < reach; ++y) {
            for (int x = -reach; x < reach; ++x)
                ink.push_back(ColorAt(picture, centre + Vec2(x, y) + 0.5f).r);
        }
        return ink;
    }

    // As a member of the derived fixture it is made after UiTest's constructor has run, and is
    // gone before UiTest's destructor runs its closing frames.
    OffscreenContext context;
};

TEST_F(UiDrawingTest, MasksCutByRectangleAndBySprite) {
    Show(R"(<Node name="Turned" rotation="0,0,45"><Rect at="-200,0" size="100,100"/><Mask/>
                <Node name="Wide"><Rect size="400,400"/><Image color="#f00"/></Node></Node>
            <Node name="Round"><Rect size="100,100"/><Mask sprite="Common/circle"/>
                <Node name="Half"><Rect anchor="fill-top" height="50"/><Mask/>
                    <Node name="Wide"><Rect size="400,400"/><Image color="#0f0"/></Node></Node></Node>)");
    // Turned by 45 degrees, the 100-unit square reaches 70.7 along the axes, so 60 to the right of
    // its centre is inside, while (45, 45) from it, inside an upright square, is cut away. The
    // nested masks must both apply: (45, 45) lies 63.6 from the middle of a circle of radius 50,
    // and (0, -20) is in the circle but below the top half.
    ExpectColors(
        {{{-140, 0}, red}, {{-155, 45}, black}, {{0, 40}, green}, {{45, 45}, black}, {{0, -20}, black}});

    At<Mask>("Turned").SetEnabled(false);
    RunFrames();
    ExpectColors({{{-155, 45}, red}});
}

TEST_F(UiDrawingTest, MasksCutModelsToo) {
    Show(R"(<Node name="Window"><Rect size="100,100"/><Mask/>
                <Node name="Big" scale="300"><MeshRenderer lit="false"><Box color="#f00"/></MeshRenderer></Node></Node>
            <Node name="After" position="200,0" scale="60"><MeshRenderer lit="false"><Box color="#0f0"/></MeshRenderer>
            </Node>)");
    // The red box reaches 150 from the centre and must stop at 50. The green one after it stands
    // outside the window, so the mask must have ended before it is drawn.
    ExpectColors({{{40, 40}, red}, {{70, 0}, black}, {{0, -70}, black}, {{200, 25}, green}});
}

TEST_F(UiDrawingTest, FillsShowTheirShare) {
    Show(R"(<Node name="Bar"><Rect at="-200,0" size="100,100"/><Image fill="down" amount="0.25"/></Node>
            <Node name="Dial"><Rect size="100,100"/><Image fill="clockwise" amount="0"/></Node>)");
    tween::Fill(At<Image>("Dial"), 0.625f, 0.05f);
    RunSeconds(0.1);
    // A quarter filled downwards covers y from 25 to 50. The dial ends at 0.625 * 360 = 225
    // degrees clockwise from the top: (-20, -40) lies at about 207 degrees and is filled, (-40,
    // -20) at about 243 is not.
    ExpectColors({{{-200, 30}, white},
                  {{-200, 20}, black},
                  {{40, 45}, white},
                  {{40, -40}, white},
                  {{-20, -40}, white},
                  {{-40, -20}, black},
                  {{-5, 40}, black}});
}

// A sprite that only fades is drawn as a colour that fades, without its texture, and looks the same.
TEST_F(UiDrawingTest, AFadingSpriteDrawnWithoutItsTextureLooksAsItsTextureWould) {
    const auto fade = Sprite::Find("Common/gradient_down");
    ASSERT_TRUE(fade && fade->fade);
    auto read = std::make_shared<Sprite>(*fade);
    // The copy loses its fade, so the same picture is drawn through its texture and serves as the
    // reference.
    read->fade.reset();
    Show(
        R"(<Node name="Plain"><Rect at="-150,0" size="100,256"/><Image sprite="Common/gradient_down" color="#f80"/></Node>
            <Node name="Read"><Rect at="-50,0" size="100,256"/><Image color="#f80"/></Node>
            <Node name="PlainHalf"><Rect at="50,0" size="100,256"/>
                <Image sprite="Common/gradient_down" color="#fff" fill="down" amount="0.5"/></Node>
            <Node name="ReadHalf"><Rect at="150,0" size="100,256"/><Image color="#fff" fill="down" amount="0.5"/></Node>)");
    At<Image>("Read").SetSprite(read);
    At<Image>("ReadHalf").SetSprite(read);
    RunFrames();

    const Bitmap picture = Screen::Capture();
    // Guards against a comparison of black with black, which would pass if neither version were
    // drawn.
    float brightest = 0;
    for (float y = -126; y <= 126; y += 4) {
        for (const auto& [plain, textured] : {std::pair(-150, -50), std::pair(50, 150)}) {
            const Vec3 drawn = ColorAt(picture, {plain, y});
            EXPECT_THAT(drawn, IsNear(ColorAt(picture, {textured, y}), 2.5f / 255))
                << "at " << plain << ", " << y;
            brightest = std::max(brightest, drawn.r);
        }
    }
    EXPECT_GT(brightest, 0.95f);
    // The sprite spans -128 to 128, so y = 120 is 248 / 256 = 0.97 of the way up, and green is
    // 0x88 = 136 of 255. At y = -120 only 8 / 256 = 0.03 is left. The half-filled one ends at y =
    // 0, so -20 shows nothing.
    EXPECT_THAT(ColorAt(picture, {-150, 120}), IsNear(Vec3(1, 136 / 255.0f, 0) * 0.97f, 0.02f));
    EXPECT_THAT(ColorAt(picture, {-150, -120}), IsNear(black, 0.04f));
    EXPECT_THAT(ColorAt(picture, {50, -20}), IsNear(black, 0.01f));
}

TEST_F(UiDrawingTest, GroupsFadeAndATransparentTextureShowsWhatIsBehind) {
    const auto texture = std::make_shared<RenderTexture>(100, 100);
    const Ref<Node> inner = Build(R"(<Node name="Inner"><Camera clear="color" background="clear"/>
        <Node name="Canvas"><Canvas design="100,100"/><CanvasGroup alpha="0.5"/>
            <Node name="Top"><Rect anchor="fill-top" height="50"/><Image color="#f00"/></Node></Node></Node>)");
    inner->Get<Camera>()->targetTexture = texture;
    Show(
        R"(<Node name="Ground"><Image color="#00f"/></Node><Node name="View"><Rect size="100,100"/><RawImage/></Node>)");
    At<RawImage>("View").SetTexture(texture);
    RunFrames();
    // Red at half alpha over blue gives half of both. If alpha were applied once in the texture
    // and once more when it is laid on, only a quarter of red would remain.
    ExpectColors({{{0, 25}, (red + blue) / 2.0f}, {{0, -25}, blue}});
}

// A picture that a camera clears and draws a model into holds nothing beyond the model, so it is laid on only
// there; what is drawn into it later shows wherever it is.
TEST_F(UiDrawingTest, AClearPictureIsLaidOnOnlyWhereItWasDrawnOn) {
    const auto texture = std::make_shared<RenderTexture>(200, 200);
    const Ref<Node> inner = Build(R"(<Node name="Inner"><Canvas design="200,200"/>
        <Node name="Eye" position="0,0,-500"><Camera clear="color" background="clear"/></Node>
        <Node name="Box" position="-70,0" scale="20"><MeshRenderer lit="false"><Box color="#f00"/></MeshRenderer></Node>
        <Node name="Late"><Rect at="60,0" size="40,40"/><Image color="#0f0" enabled="false"/></Node></Node>)");
    inner->At<Camera>("Eye")->targetTexture = texture;
    Show(
        R"(<Node name="Ground"><Image color="#00f"/></Node><Node name="View"><Rect size="200,200"/><RawImage/></Node>)");
    At<RawImage>("View").SetTexture(texture);
    RunFrames();
    // The box is 20 wide, so 12 above its centre is already ground.
    ExpectColors({{{-70, 0}, red}, {{-70, 12}, blue}, {{0, 0}, blue}, {{60, 0}, blue}});
    const auto* painted = texture->Painted();
    ASSERT_NE(painted, nullptr);
    int pixels = 0;
    // Overlapping areas would count twice, so the sum is at least the number of pixels covered;
    // staying under half of the 40000 shows that the list is not simply the whole picture.
    for (const PixelArea& area : *painted) pixels += area.Size().x * area.Size().y;
    EXPECT_LT(pixels, 200 * 200 / 2);

    // The painted areas must be worked out anew when the picture is drawn again, or the green
    // square would be left out.
    inner->At<Image>("Late")->SetEnabled(true);
    RunFrames();
    ExpectColors({{{-70, 0}, red}, {{60, 0}, green}, {{0, 0}, blue}});
}

// The last frame before a scene change shows the loading screen, so a picture it did not draw belongs to
// the scene that has gone. Its storage is freed, and it is read again when it is next shown.
TEST_F(UiDrawingTest, ASceneChangeFreesThePicturesThatTheLastFrameDidNotDraw) {
    Show(R"(<Node name="Kept"><Rect at="-200,0" size="100,100"/><Image sprite="Common/plate"/></Node>
            <Node name="Gone"><Rect at="200,0" size="300,220"/><Image sprite="Settings/remote_front"/></Node>
            <Node name="Eye"><Camera fieldOfView="60"/></Node><Node name="Other"><Camera fieldOfView="60"/></Node>)");
    const auto view = std::make_shared<RenderTexture>(64, 64);
    const auto otherView = std::make_shared<RenderTexture>(32, 32);
    At<Camera>("Eye").targetTexture = view;
    At<Camera>("Other").targetTexture = otherView;
    RunFrames();
    const Bitmap before = Screen::Capture();
    const auto kept = Sprite::Find("Common/plate")->texture;
    const auto gone = Sprite::Find("Settings/remote_front")->texture;
    // Weak pointers, because a shared one held here would itself keep the layer alive and the test
    // could not see it go.
    const std::weak_ptr<SmoothLayer> eyeLayer = SmoothLayer::For(*view);
    const std::weak_ptr<SmoothLayer> otherLayer = SmoothLayer::For(*otherView);
    ASSERT_TRUE(kept->IsUploaded() && gone->IsUploaded());

    for (const char* node : {"Gone", "Eye"}) root->At(node)->SetActive(false);
    // This frame draws neither Gone nor Eye, and it is the one that AnnounceSceneChange goes by.
    // Without it the last frame would still count both as in use.
    RunFrames();
    World::Current().AnnounceSceneChange();
    EXPECT_TRUE(kept->IsUploaded());
    EXPECT_FALSE(gone->IsUploaded());
    EXPECT_TRUE(eyeLayer.expired());
    EXPECT_FALSE(otherLayer.expired());

    root->At("Gone")->SetActive(true);
    RunFrames();
    EXPECT_TRUE(gone->IsUploaded());
    // Equal bytes show that the picture was read back unchanged. Eye stays off, which makes no
    // difference here because its camera draws into its own texture and not to the screen.
    EXPECT_EQ(Screen::Capture().bytes, before.bytes);
}

// The loading screen is still up in the last frame before a scene change, and goes soon after it: once the
// new scene has shown for a second, what only the loading screen drew is let go too.
TEST_F(UiDrawingTest, WhatOnlyTheLoadingScreenDrewIsLetGoASecondAfterASceneChange) {
    Show(R"(<Node name="Kept"><Rect at="-200,0" size="100,100"/><Image sprite="Common/plate"/></Node>
            <Node name="Loading"><Rect at="200,0" size="300,220"/><Image sprite="Settings/remote_front"/></Node>
            <Node name="Mover"><Rect size="10,10"/><Image color="#fff"/></Node>)");
    const auto kept = Sprite::Find("Common/plate")->texture;
    const auto loading = Sprite::Find("Settings/remote_front")->texture;
    RunFrames();
    World::Current().AnnounceSceneChange();
    EXPECT_TRUE(loading->IsUploaded());

    root->At("Loading")->SetActive(false);
    const auto drawFrames = [&](int count) {
        for (int frame = 0; frame < count; ++frame) {
            // The position runs from 0 to 49 and wraps, so consecutive frames in a call differ.
            root->At("Mover")->SetLocalPosition({static_cast<float>(frame % 50), 0, 0});
            RunFrames();
        }
    };
    // After 60 frames the picture must still be held, and after 90 it must be gone, so the release
    // falls between the two.
    drawFrames(60);
    EXPECT_TRUE(loading->IsUploaded());
    drawFrames(30);
    EXPECT_FALSE(loading->IsUploaded());
    EXPECT_TRUE(kept->IsUploaded());
}

TEST_F(UiDrawingTest, ManyLabelledButtonsTakeFewCallsAndKeepTheirOrder) {
    std::string buttons;
    for (int i = 0; i < 10; ++i) {
        buttons += fmt::format(
            R"(<Node name="Key"><Rect at="{},0" size="80,60"/><Image sprite="Common/plate" color="#00f"/>
            <Node name="Text"><Text text="飞"/></Node></Node>)",
            i * 100 - 500);
    }
    Show(buttons +
         R"(<Node name="Cover"><Rect size="80,60"/><Image sprite="Common/plate" color="#0f0"/></Node>)");
    // Twenty-one graphics in three calls: the plates, the labels over them, then the cover. The
    // cover has the same sprite as the plates but cannot join their call, because it must hide a
    // label.
    EXPECT_EQ(At<Canvas>("").DrawCalls(), 3);
    // Only the white label has any red, since the plates are blue and the cover is green. The
    // sixth button stands at 5 * 100 - 500 = 0, under the cover, so its label must leave no red at
    // all.
    EXPECT_GT(std::ranges::max(InkAround({100, 0}, 15)), 0.9f);
    EXPECT_EQ(std::ranges::max(InkAround({0, 0}, 15)), 0);
}

TEST_F(UiDrawingTest, AnOpaqueImageSparesOnlyWhatItWhollyHides) {
    Show(R"(<Node name="Hidden"><Rect size="50,50"/><Image sprite="Common/plate" color="#f00"/></Node>
            <Node name="Peeking"><Rect size="300,50"/><Image sprite="Common/plate" color="#f00"/></Node>
            <Node name="Cover"><Rect size="100,100"/><Image color="#00f"/></Node>
            <Node name="Veil"><Rect size="400,400"/><Image color="#000 0.5"/></Node>)");
    // The blue cover reaches 50 to either side and the second red plate 150, so red must still
    // show at x = 100. The veil is larger than everything but half transparent, so it must darken
    // what lies below and not stand in for it.
    ExpectColors({{{0, 0}, blue / 2.0f}, {{100, 0}, red / 2.0f}});
}

TEST_F(UiDrawingTest, TextIsAsSharpScaledAsItIsAtItsOwnSize) {
    // 60 * 0.3 = 18, the size of the plain text. The odd offset of 0.3, 0.2 puts the scaled text
    // off the pixel grid, so it matches only if its glyphs are lined up with the grid when drawn.
    Show(R"(<Node name="Plain" position="-100,0"><Text text="飞A" size="18"/></Node>
            <Node name="Scaled" position="0.3,0.2" scale="0.3"><Text text="飞A" size="60"/></Node>
            <Node name="Other" position="100,0"><Text text="行A" size="18"/></Node>)");
    const std::vector<float> plain = InkAround({-100, 0}, 20);
    EXPECT_GT(std::ranges::max(plain), 0.9f);
    EXPECT_THAT(InkAround({0, 0}, 20), testing::Pointwise(testing::FloatNear(0.03f), plain));
    EXPECT_NE(InkAround({100, 0}, 20), plain);  // not the same box for every missing glyph
}

// The last step of an easing comes within a hair of the size at rest, and a frame may be painted twice; the
// glyphs must still end up made for the size at rest, or their pixels drift off the grid along the line.
TEST_F(UiDrawingTest, TextThatShrinksIntoPlaceEndsAsSharpAsTextThatWasAlwaysThere) {
    Show(R"(<Node name="Plain" position="0,100"><Rect size="1000,40"/><Text size="18"/></Node>
            <Node name="Shrunk" position="0,-100" scale="3.4"><Rect size="1000,40"/><Text size="18"/></Node>)");
    for (const char* path : {"Plain", "Shrunk"})
        At<Text>(path).SetText("Fly in open space, away from people: finish the course in under 80 seconds");
    tween::Scale(*root->At("Shrunk"), Vec3(1), 0.5f).SetEase(Ease::OutQuad);
    RunSeconds(1);
    // Samples the left, middle and right of the line, because an error in glyph width adds up
    // along it and may not show in the middle.
    for (const float x : {-240.0f, 0.0f, 240.0f}) {
        EXPECT_THAT(InkAround({x, -100}, 20),
                    testing::Pointwise(testing::FloatNear(0.03f), InkAround({x, 100}, 20)))
            << x;
    }
}

TEST_F(UiDrawingTest, ModelsAndSolidTextTakeTheirTurnAmongTheGraphics) {
    Show(R"(<Node name="Under"><Image color="#00f"/></Node>
            <Node name="Model" scale="100"><MeshRenderer lit="false"><Box color="#f00"/></MeshRenderer></Node>
            <Node name="Digit" position="200,0" scale="200"><Text3D text="十"/></Node>
            <Node name="Over"><Rect size="20,20"/><Image color="#0f0"/></Node>)");
    // Order in the tree decides and not depth: the flat green image covers the middle of a box
    // that has thickness, and the box covers the blue image before it. For the solid character,
    // (200, 40) is on the upright stroke and (250, -50) in the empty corner beside it.
    ExpectColors(
        {{{0, 0}, green}, {{30, 30}, red}, {{70, 70}, blue}, {{200, 40}, white}, {{250, -50}, blue}});
}

}  // namespace
}  // namespace engine
