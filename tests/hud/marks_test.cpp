/*
 * Checks that the marks laid over the stage sit where the camera draws their targets, and that
 * arrows stand in for targets out of view. A target is placed relative to the camera, handed to
 * the HUD manager or to a mark, and its projected point is compared with the mark's position on
 * the canvas. The parameterised tests run the same steps in both layouts by looping over Pictures,
 * one for the normal layout and one per eye in the goggles. The last test reads pixels from a
 * screenshot, because clipping can't be seen in node positions.
 */
#include "engine/ui/canvas/rect.h"
#include "game/hud/widgets/cp_mark_go.h"
#include "game/hud/widgets/npc_mark_go.h"
#include "game/stage/combat/npc.h"
#include "hud/hud_test.h"

namespace game {
namespace {

constexpr int box = 36;  // pixels, about half a lock mark in an eye

// Runs in the normal layout, and with `true` in the goggles.
class MarksTest : public HudTest, public testing::WithParamInterface<bool> {
protected:
    // Ties together the nodes that belong to one drawn view of the stage. In the goggles the
    // overlay's name also takes the eye as a suffix: "NpcMarkRoot" in the left eye becomes
    // "Goggle/LeftMarks/Screen/NpcMarkRootLeft".
    struct Picture {
        std::string copy;     // the layout copy
        std::string overlay;  // the path of what lies over it, with {} for the name
        std::string frame;    // where the stage is drawn for it
    };

    // The layout is switched after the stage is up, and is set explicitly in the normal case too,
    // so both parameters take the same path. Calls to Pictures and Overlay rely on this having
    // run.
    void FlyInLayout(const char* stageId) {
        Fly(stageId);
        UseGoggles(GetParam());
        RunFrames(2);
    }

    static std::vector<Picture> Pictures() {
        if (!GetParam()) return {{"Normal", "Normal/{}", "NormalRoot"}};
        return {{"Goggle/Left", "Goggle/LeftMarks/Screen/{}Left", "LeftContent"},
                {"Goggle/Right", "Goggle/RightMarks/Screen/{}Right", "RightContent"}};
    }

    static Ref<Node> Overlay(const Picture& picture, const char* name) {
        // The pattern is only known at run time, so fmt needs the runtime wrapper to accept it in
        // place of a literal checked at compile time.
        return Hud(fmt::format(fmt::runtime(picture.overlay), name));
    }

    // The point of the canvas at these fractions of the rectangle that the stage is drawn into.
    static Vec2 PointOf(const Picture& picture, Vec2 spot) {
        const auto frame = UIManager::UIRootTr()->At(picture.frame);
        return frame->ToWorld({engine::Rect::AreaOf(frame.Get()).At(spot), 0});
    }

    // Gives the distance on the canvas between a mark and the point where the target is drawn in
    // that picture. The lift is added to the expected point, for things that are meant to float
    // above their target.
    static float Miss(const Picture& picture, const Ref<Node>& mark, const Ref<Node>& target,
                      Vec2 lift = {0, 0}) {
        const Vec2 drawnAt = PointOf(picture, View()->WorldToViewport(target->Position()));
        return glm::distance(Vec2(mark->Position()), drawnAt + lift);
    }

    // The offset is applied to the camera as it stands at this moment. The target then stays at
    // that point of the world and does not follow the craft.
    static Ref<Node> TargetAt(const Vec3& offset) {
        auto target = Node::Create("Target");
        target->SetPosition(Ahead(offset));
        return target;
    }

    static void ExpectPointsToward(const Picture& picture, const Ref<Node>& arrow, Vec2 corner) {
        const Vec2 middle = PointOf(picture, Vec2(0.5f));
        // Dividing by half the picture's extent turns the arrow's place into fractions from -1 to
        // 1, and multiplying by the corner's signs makes the wanted corner positive. For corner
        // (-1, 1), an arrow at (-0.9, 0.8) gives (0.9, 0.8) and passes the range test below; one
        // on the wrong side comes out negative.
        const Vec2 reach = (Vec2(arrow->Position()) - middle) / (PointOf(picture, Vec2(1)) - middle) * corner;
        EXPECT_TRUE(arrow->IsShown());
        EXPECT_TRUE(reach.x > 0.4f && reach.x < 1 && reach.y > 0.4f && reach.y < 1)
            << reach.x << ", " << reach.y;
        // The arrow's own up axis is its pointing direction; flipped by the same signs, both parts
        // must be positive.
        const Vec2 heading = Vec2(arrow->ToWorld({0, 1, 0}) - arrow->Position()) * corner;
        EXPECT_TRUE(heading.x > 0 && heading.y > 0);
    }
};

TEST_P(MarksTest, MarksAimAndTipsSitOnTheirTarget) {
    FlyInLayout(fight);
    FightManager::PauseNpces();
    FightManager::GetMainRole()->StopFire();
    RunSeconds(1);  // the weapons report their own targets once, and then keep them
    const auto target = TargetAt({-45, 18, 100});
    const auto npc = target->Add<Npc>();
    npc->SetEnabled(false);
    const auto mark = FightUIMgr::GetNewNpcMarkGo("Mark");

    FightUIMgr::OnAimedTarget(npc);
    FightUIMgr::OnLockTarget(npc);
    RunFrames();
    EXPECT_GT(Miss(Pictures()[0], Overlay(Pictures()[0], "ForcusPoint")->At("AimedUI"), target), 50)
        << "it glides";
    RunSeconds(0.8);
    mark->UpdateUI(true, target);
    FightUIMgr::ShowScoreTip(30, target->Position());

    const auto tips = Hud(GetParam() ? "Goggle/TipRoot" : "Normal/TipRoot");
    // Both eyes' tips hang under one root, in the order of Pictures, so the index runs on across
    // the loop.
    int tipIndex = 2;                                   // after the two moulds
    std::vector<std::pair<Ref<Node>, Vec2>> tipStarts;  // where each tip begins, and how high its number is
    for (const Picture& picture : Pictures()) {
        SCOPED_TRACE(picture.copy);
        EXPECT_LT(Miss(picture, Overlay(picture, "NpcMarkRoot")->At("Mark/Visible"), target), 1);
        EXPECT_LT(Miss(picture, Overlay(picture, "ForcusPoint")->At("AimedUI"), target), 1);
        EXPECT_LT(Miss(picture, Overlay(picture, "ForcusPoint")->At("LockedUI"), target), 1);
        const auto tip = tips->Child(tipIndex++);
        // A tip starts 50 units above its target, which the lift accounts for.
        EXPECT_LT(Miss(picture, tip, target, {0, 50}), 1);
        EXPECT_EQ(tip->At<engine::Text>("Num")->GetText(), "+30 !");
        const auto number = tip->At("Num");
        const float height = engine::Rect::AreaOf(number.Get()).Size().y;
        // This pair is not a point: x holds the tip's starting height and y the number's height on
        // the canvas, measured through ToWorld so that scaling is included.
        tipStarts.emplace_back(
            tip, Vec2(tip->Position().y, (number->ToWorld({0, height, 0}) - number->Position()).y));
    }
    RunSeconds(0.4);
    for (const auto& [tip, start] : tipStarts) {
        EXPECT_NEAR(tip->Position().y - start.x, start.y, start.y / 4)
            << "a tip rises by about its own height";
    }

    // With target and mark gone, the tips must have removed themselves, leaving the two moulds,
    // the mark's node must no longer be found, and the reticle must be back in the middle.
    target->Destroy();
    mark->Clear();
    RunSeconds(1.5);
    EXPECT_EQ(tips->ChildCount(), 2);
    for (const Picture& picture : Pictures()) {
        EXPECT_FALSE(Overlay(picture, "NpcMarkRoot")->Find("Mark"));
        const Vec2 reticle = Overlay(picture, "ForcusPoint")->At("AimedUI")->Position();
        EXPECT_LT(glm::distance(reticle, PointOf(picture, Vec2(0.5f))), 1);
    }
}

TEST_P(MarksTest, EdgeArrowsPointTowardWhatIsOutOfView) {
    FlyInLayout(race);
    const auto drone = FightUIMgr::GetNewNpcMarkGo("Mark");
    const auto ring = FightUIMgr::GetCpMarkGo("Mark");
    EXPECT_FALSE(Has("CpMarkRoot/Mark"));
    ring->Show(true);
    // The offsets cover the four corners, two of them with a negative z, behind the camera. A
    // plain projection mirrors points behind the camera, so these two catch an arrow that points
    // the wrong way.
    for (const Vec3& offset :
         {Vec3(100, 20, 40), Vec3(-100, 20, -90), Vec3(100, -20, -10), Vec3(-100, -20, 30)}) {
        const auto target = TargetAt(offset);
        drone->UpdateUI(false, target);
        ring->UpdatePos(View(), target);
        for (const Picture& picture : Pictures()) {
            SCOPED_TRACE(fmt::format("{} toward {}, {}", picture.copy, offset.x, offset.y));
            const Vec2 corner = glm::sign(Vec2(offset));
            ExpectPointsToward(picture, Overlay(picture, "NpcMarkRoot")->At("Mark/UnVisible"), corner);
            ExpectPointsToward(picture, Hud(picture.copy + "/CpMarkRoot/Mark/Bg"), corner);
        }
    }
}

using GoggleMarksTest = HudTest;

// The normal layout's marks are cut off at the window's edge; an eye's marks end at the edge of its picture.
TEST_F(GoggleMarksTest, AnEyesDroneMarkStaysInItsOwnHalf) {
    Fly(fight);
    UseGoggles();
    FightManager::PauseNpces();
    FightManager::GetMainRole()->StopFire();
    RunSeconds(1);
    const auto target = Node::Create("Target");
    target->SetPosition(View()->ViewportToWorld({1, 0.3f, 100}));  // on the right edge of the picture, low
    const auto mark = FightUIMgr::GetNewNpcMarkGo("Mark");
    const float height = FightManager::GetSplitUIPos(target->Position(), UILogicType::GoggleLeft).y;
    const float canvasHeight = engine::Rect::AreaOf(UIManager::UIRootTr().Get()).Size().y;

    // How many pixels of the mark's red lie in a box beside the middle of the screen, at its height.
    const auto redBeside = [&](int from) {
        const engine::Bitmap picture = Screenshot();
        // Canvas height is measured upward from the middle, while bitmap rows run down from the
        // top. A mark a quarter of the canvas below the middle has height / canvasHeight = -0.25
        // and lands at 0.75 of the picture.
        const int row = static_cast<int>(static_cast<float>(picture.height) * (0.5f - height / canvasHeight));
        int count = 0;
        // The box is 36 columns wide and 72 rows high. A start of -box covers the columns just
        // left of the middle, which belong to the left eye, and 0 those just right of it.
        for (int x = picture.width / 2 + from; x < picture.width / 2 + from + box; ++x) {
            for (int y = row - box; y < row + box; ++y) {
                const engine::Color pixel = picture.At(x, y);
                count += pixel.r > 0.6f && pixel.g < 0.35f && pixel.b < 0.45f;
            }
        }
        return count;
    };
    // The stage may have red of its own in these boxes, so it is counted before the mark is shown
    // and only the increase is judged.
    const std::pair before{redBeside(-box), redBeside(0)};
    mark->UpdateUI(true, target);
    EXPECT_GT(redBeside(-box), before.first + 50) << "the left eye shows its half of the mark";
    EXPECT_LE(redBeside(0), before.second + 5) << "and the right eye none of it";
}

INSTANTIATE_TEST_SUITE_P(Layouts, MarksTest, testing::Bool(),
                         [](const auto& layout) { return layout.param ? "Goggles" : "Normal"; });

}  // namespace
}  // namespace game
