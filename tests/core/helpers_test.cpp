/*
 * Runs the scene, placement, mark, colour and GPS helpers on a few bare nodes or plain numbers,
 * then feeds touches and mouse input frame by frame. Helpers given bad input log an error and go
 * on, so tests read the log back with ExpectError or TakeErrors. In the gesture tests, listeners
 * turn each event into a string, and the collected list is compared at the end.
 */
#include "core/core_test.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas/rect.h"
#include "game/core/app/touch_manager.h"
#include "game/core/decor/glow_rotation.h"
#include "game/core/helpers/game_helper.h"
#include "game/core/helpers/scene_helper.h"

namespace game {
namespace {

using testing::ElementsAre;
using Helpers = support::GameTest;

// Compares whole rotations, since different Euler triples can stand for the same turn.
float TurnBetween(const Node& node, const Vec3& degrees) {
    return engine::AngleBetween(node.Rotation(), engine::FromEuler(degrees));
}

TEST_F(Helpers, SearchAndWalkATree) {
    const auto root = SceneHelper::InstantiateEmptyToRoot("X");
    const auto deep = Node::Create("X", Node::Create("A", root));
    const auto direct = Node::Create("X", root);
    // Root and deep node bear the same name, and the deep one was created first, in an earlier
    // branch. The direct child must still win.
    EXPECT_EQ(SceneHelper::GetChildByName(root, "X"), direct);
    EXPECT_EQ(SceneHelper::GetTransformPath(deep), "/X/A/X");

    // The walk takes a parent before its children and finishes one branch before the next: root,
    // A, the X below A, then the direct X. The throw at A is logged and does not cut it short.
    std::string visited;
    SceneHelper::CallAllObject(root, [&](const auto& node) {
        visited += node->Name();
        if (node->Name() == "A") throw std::runtime_error("boom");
    });
    EXPECT_EQ(visited, "XAXX");
    ExpectError("boom");

    const engine::Layer effect = engine::Layers::Define("Effect");
    SceneHelper::ChangeLayer(root, "Effect");
    EXPECT_EQ(deep->GetLayer(), effect);
    SceneHelper::CallAllGobjChildHide(root);
    EXPECT_TRUE(root->IsActive() && !deep->IsActive() && !direct->IsActive());
}

TEST_F(Helpers, PlaceCopiesAndRefuseWhatIsMissing) {
    const auto parent = Node::Create("Parent");
    // Four numbers are a position and a turn about y; the six used further down are a position and
    // all three angles.
    GameHelper::SetGoTransByStr(parent, "1,2,3,90");
    const auto copy = SceneHelper::InstantiateToParent("Prefabs/UI/Kit/Title", parent, "Copy", true);
    EXPECT_EQ(copy->Position(), Vec3(1, 2, 3));
    EXPECT_NEAR(TurnBetween(*copy, {0, 90, 0}), 0, 0.1);
    EXPECT_EQ(copy->Get<engine::Rect>()->SizeDelta(), Vec2(0));
    GameHelper::SetGoTransByStr(copy, "4,5,6,10,20,30");
    EXPECT_EQ(copy->LocalPosition(), Vec3(4, 5, 6));
    EXPECT_NEAR(TurnBetween(*copy, {10, 20, 30}), 0, 0.1);

    EXPECT_FALSE(SceneHelper::InstantiateToParent("Prefabs/Nothing", parent, "Copy"));
    EXPECT_FALSE(SceneHelper::InstantiateToParent(copy, nullptr, "Copy"));
    EXPECT_FALSE(SceneHelper::InstantiateToRoot(copy, ""));
    // The messages follow the order of the three calls; the first names InstantiateToRoot because
    // InstantiateToParent goes through it.
    EXPECT_THAT(TakeErrors(), ElementsAre("SceneHelper InstantiateToRoot mould is null!",
                                          "SceneHelper InstantiateToParent parentTr is null!",
                                          "SceneHelper InstantiateToRoot name is null or empty!"));
}

TEST_F(Helpers, PutAMarkOnTheEdgeTowardItsTarget) {
    const auto camera = Node::Create("Camera")->Add<engine::Camera>();
    camera->GetNode().SetEuler({20, 90, 0});  // toward +x, nose down
    const auto target = Node::Create("Target");
    const auto mark = Node::Create("Mark")->Add<engine::Rect>();
    // Height is judged from the camera's level, not its tilt: the second target lies above the
    // tilted view axis, yet y = -1 sends its mark to -240. Sideways, 45 degrees off the heading
    // gives 254, half of the 508 for a target almost behind. The back flag mirrors x.
    const std::tuple<Vec3, bool, Vec2> cases[] = {{{9, 1, 0}, false, {0, 240}},
                                                  {{9, -1, 9}, false, {-254, -240}},
                                                  {{-9, 1, -1}, false, {508, 240}},
                                                  {{-9, 1, -1}, true, {-508, 240}}};
    for (const auto& [position, back, expected] : cases) {
        target->SetPosition(position);
        GameHelper::UpdataUIMarkTr(camera, mark->GetNode(), target, back);
        EXPECT_NEAR(glm::distance(mark->AnchoredPosition(), expected), 0, 0.2);
        EXPECT_NEAR(engine::AngleBetween(Vec2(mark->GetNode().Up()), expected), 0, 0.1);
    }
    // Both axes are halved, then x moves 284 to each side: 50 - 284 = -234 and 50 + 284 = 334.
    EXPECT_EQ(GameHelper::GetSplitScreenUIPosInRoot({100, 60}, UILogicType::NormalPart),
              std::pair(Vec2(-234, 30), Vec2(334, 30)));
    EXPECT_EQ(GameHelper::GetSplitScreenUIPos({100, 60}, UILogicType::GoggleRight),
              std::pair(Vec2(200, 60), Vec2(100, 60)));
}

TEST(GameHelper, BandsAndRoundingsHoldAtTheirLimits) {
    EXPECT_EQ(GameHelper::GetColorByValue(0.2f), GameHelper::colorFill2);
    EXPECT_EQ(GameHelper::GetColorByValue(0.8f), GameHelper::colorFill8);
    EXPECT_EQ(GameHelper::GetColorByValue(NAN), GameHelper::colorFill10);
    EXPECT_EQ(GameHelper::GetMaskColorByValue(0.31f), GameHelper::colorFill6);
    // Digits past the second are cut toward zero; rounding would give 1.24 and -1.
    EXPECT_EQ(GameHelper::FixVectorInTwo({1.239f, -0.999f, 0}), Vec3(1.23f, -0.99f, 0));
    EXPECT_EQ(GameHelper::GetValidRotEulerAngle({180, 180.5f, -270}), Vec3(180, -179.5f, -270));
}

TEST(GameHelper, GpsDifferencesDoNotOverflow) {
    // The difference is -3.4 billion, beyond a 32-bit int. Wrapped, it would become +894,967,296
    // and turn the bearing from 270 to 90.
    const auto [distance, bearing] = GameHelper::CalGPSDistanceBearing(0, 1'700'000'000, 0, -1'700'000'000);
    EXPECT_NEAR(distance, 3400 * 1.113195, 0.01);
    EXPECT_NEAR(bearing, 270, 0.01);
    EXPECT_NEAR(GameHelper::CalGPSDistanceBearing(0, 0, 1000, 1000).second, 45, 0.01);
}

TEST_F(Helpers, AGlowSwingsFromSideToSide) {
    const auto glow = Node::Create("Glow")->Add<GlowRotation>();
    RunFrames();
    const float roll = GameHelper::GetValidRotAxis(glow->GetNode().Euler().z);
    EXPECT_NEAR(std::abs(roll), 80, 1);
    for (const float side : {-1.0f, 1.0f, -1.0f}) {
        RunSeconds(4);
        EXPECT_NEAR(TurnBetween(glow->GetNode(), {0, glow->rot, side * roll}), 0, 2);
    }
}

class Gestures : public CoreTest {
protected:
    void Listen() {
        const auto note = [this](const char* name) {
            return [this, name](const TouchEventArgs& args) {
                // The sum lets one format serve both kinds of event; it relies on a drag leaving
                // twoMvDis at zero and a pinch leaving touchedPos.x at zero.
                heard.push_back(fmt::format("{} {:.2f}", name, args.touchedPos.x + args.twoMvDis));
            };
        };
        const auto touches = TouchManager::GetInstance();
        touches->onFirstTouchBegan.Add(note("began"));
        touches->onFirstTouchMoved.Add(note("moved"));
        touches->onFirstTouchEnded.Add(note("ended"));
        touches->onTwoTouchMoved.Add(note("pinch"));
    }

    void Touch(int finger, engine::TouchPhase phase, float across) {
        engine::InputFeed::SetTouch(finger, phase, SceneHelper::GetScreenPosFromGen({across, 0.5f}));
        RunFrames();
    }

    std::vector<std::string> heard;
};

TEST_F(Gestures, FingersDragAndPinch) {
    using enum engine::TouchPhase;
    Listen();
    engine::Application::SetPlatform(engine::Platform::Android);
    Touch(0, Began, 0.1f);
    Touch(0, Moved, 0.2f);
    Touch(0, Moved, 0.3f);
    Touch(0, Ended, 0.3f);
    // A move does not carry the finger's new place: the moves to 0.2 and 0.3 are heard as 0.10 and
    // 0.20, while the end carries 0.30.
    EXPECT_THAT(std::exchange(heard, {}),
                ElementsAre("began 0.10", "moved 0.10", "moved 0.20", "ended 0.30"));

    Touch(0, Began, 0.4f);
    // The gap between the fingers grows from 0.1 to 0.35, heard as pinch 0.25; lifting the second
    // finger adds 0.00. What the first finger does afterwards is not reported.
    Touch(1, Began, 0.5f);
    Touch(1, Moved, 0.75f);
    Touch(1, Ended, 0.75f);
    Touch(0, Moved, 0.3f);
    Touch(0, Ended, 0.3f);
    EXPECT_THAT(heard, ElementsAre("began 0.40", "pinch 0.25", "pinch 0.00"));
}

TEST_F(Gestures, TheMouseCountsOnlyOutsideTheUi) {
    Listen();
    engine::InputFeed::MoveMouse(SceneHelper::GetScreenPosFromGen({0.25f, 0.5f}));
    // All three expected strings come from the first pass; with the loading overlay up, wheel and
    // button are ignored.
    for (const bool overUi : {false, true}) {
        UILoading::Show(overUi);
        engine::InputFeed::TurnWheel(1);
        for (const bool down : {true, false}) {
            engine::InputFeed::SetMouseButton(engine::MouseButton::Left, down);
            RunFrames(2);
        }
    }
    EXPECT_THAT(heard, ElementsAre("pinch 0.10", "began 0.25", "ended 0.25"));
}

}  // namespace
}  // namespace game
