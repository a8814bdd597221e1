/*
 * Checks the camera by arithmetic, without looking at a picture: how it converts points between
 * world, viewport and screen, and which models it would draw. For the latter, a Witness on the
 * model notes the cameras that call OnWillDraw, in the order of the calls. The last test asks for
 * a model's world bounds directly, since culling rests on them.
 */
#include "engine/render/camera.h"

#include "engine/render/gpu/render_texture.h"
#include "engine/render/models/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/world_test_base.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using CameraTest = WorldTest;

struct Witness : Component {
    void OnWillDraw(Camera& camera) override { cameras.push_back(camera.GetNode().Name()); }

    std::vector<std::string> cameras;
};

TEST_F(CameraTest, ConvertsBetweenWorldViewportAndScreen) {
    Screen::Resize(800, 400);
    const auto camera = Build(R"(<Node name="Eye" position="1,2,3" rotation="0,90,0" scale="7">
                                     <Camera fieldOfView="90" viewport="0.5,0,0.5,1"/></Node>)")
                            ->Get<Camera>();
    const Vec3 aheadRightAndUp(11, 7, -2);
    // The camera looks along +x, so the point is 10 ahead, 5 right and 5 up. At 90 degrees the
    // view reaches 10 to each side there: 0.5 + 5 / 20 = 0.75. The viewport is the right 400
    // pixels, hence 400 + 0.75 * 400 = 700. The node's scale of 7 must not matter.
    EXPECT_THAT(camera->WorldToViewport(aheadRightAndUp), IsNear(Vec3(0.75f, 0.75f, 10), 1e-4f));
    EXPECT_THAT(camera->WorldToScreen(aheadRightAndUp), IsNear(Vec3(700, 300, 10), 1e-2f));
    EXPECT_THAT(camera->ScreenToWorld({700, 300, 10}), IsNear(aheadRightAndUp, 1e-4f));
    EXPECT_LT(camera->WorldToViewport({-5, 2, 3}).z, 0);

    camera->orthographic = true;
    camera->orthographicSize = 20;
    camera->targetTexture = std::make_shared<RenderTexture>(400, 100);
    // Half the height is now 20, and half the width of a 400 x 100 texture leaves aspect 2: 0.5 +
    // 5 / 80 = 0.5625 across and 0.5 + 5 / 40 = 0.625 up. Setting the aspect to 1 makes both
    // equal.
    EXPECT_THAT(camera->WorldToViewport(aheadRightAndUp), IsNear(Vec3(0.5625f, 0.625f, 10), 1e-4f));
    camera->SetAspect(1);
    EXPECT_THAT(camera->WorldToViewport(aheadRightAndUp), IsNear(Vec3(0.625f, 0.625f, 10), 1e-4f));
    Screen::Resize(1136, 640);
}

TEST_F(CameraTest, TellsWhatItSeesWithoutDrawing) {
    const auto scene = Build(R"(<Node name="Scene">
        <Node name="Late"><Camera depth="2" far="100"/></Node>
        <Node name="Early"><Camera depth="1" far="50" layers="Default"/></Node>
        <Node name="Off"><Camera enabled="false"/></Node>
        <Node name="Body"><MeshRenderer><Box size="4"/></MeshRenderer></Node></Node>)");
    const auto body = scene->At("Body");
    const auto witness = body->Add<Witness>();
    const auto seenAt = [&](const Vec3& position) {
        body->SetPosition(position);
        RunFrames();
        // Empties the list, so that each call reports just its own frame.
        return std::exchange(witness->cameras, {});
    };

    EXPECT_THAT(seenAt({0, 0, 10}), ElementsAre("Early", "Late"));
    EXPECT_THAT(seenAt({0, 8, 10}), ElementsAre("Early", "Late")) << "only its lower edge shows";
    EXPECT_THAT(seenAt({0, 10, 10}), IsEmpty());
    EXPECT_THAT(seenAt({0, 0, -10}), IsEmpty());
    // 70 is past Early's far plane at 50 but not past Late's at 100.
    EXPECT_THAT(seenAt({0, 0, 70}), ElementsAre("Late"));
    body->SetLayer(Layers::Define("Map"));
    EXPECT_THAT(seenAt({0, 0, 10}), ElementsAre("Late"));
    body->SetActive(false);
    EXPECT_THAT(seenAt({0, 0, 10}), IsEmpty());
}

// Culling keeps a model's bounds from one frame to the next; they must still follow every change.
TEST_F(CameraTest, AModelsBoundsFollowItsPoseItsParentItsMeshAndItsCopies) {
    const auto scene = Build(R"(<Node name="Scene">
        <Node name="Body" position="0,0,10"><MeshRenderer><Box size="4"/></MeshRenderer></Node>
        <Node name="Big"><MeshRenderer><Box size="8"/></MeshRenderer></Node>
        <Node name="Elsewhere" position="0,50,0"/></Node>)");
    const auto body = scene->At("Body");
    const auto model = body->Get<MeshRenderer>();
    // Reading the bounds before a change gets them computed and kept; otherwise a stale value
    // could not show up later.
    EXPECT_THAT(model->WorldBounds().Center(), IsNear(Vec3(0, 0, 10), 1e-4f));

    const auto copy = body->Copy(scene->At("Elsewhere"))->Get<MeshRenderer>();
    // The copy keeps its local (0, 0, 10) under the new parent at (0, 50, 0).
    EXPECT_THAT(copy->WorldBounds().Center(), IsNear(Vec3(0, 50, 10), 1e-4f));

    body->SetLocalPosition({0, 0, 20});
    EXPECT_THAT(model->WorldBounds().Center(), IsNear(Vec3(0, 0, 20), 1e-4f));
    scene->SetPosition({5, 0, 0});
    EXPECT_THAT(model->WorldBounds().Center(), IsNear(Vec3(5, 0, 20), 1e-4f));
    model->mesh = scene->At("Big")->Get<MeshRenderer>()->mesh;
    EXPECT_THAT(model->WorldBounds().Size(), IsNear(Vec3(8), 1e-4f));
}

}  // namespace
}  // namespace engine
