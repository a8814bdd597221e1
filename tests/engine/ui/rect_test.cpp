/*
 * Checks where rectangles end up, from anchors and margins through window scaling, changes of
 * parent and resizing to lists and grids. Scenes are built with Show, and the resulting areas are
 * compared in canvas units with y pointing up, given as left, bottom, right, top. After a change a
 * frame must run before areas are read, because layouts are brought up to date then.
 */
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_test_base.h"
#include "engine/ui/ui_tweens.h"

namespace engine {
namespace {

using RectTest = UiTest;

TEST_F(RectTest, TemplatesPlaceRectanglesByAnchorsMarginsAndSprites) {
    Show(R"(<Node name="Panel"><Rect size="400,200" pivot="0,0"/>
        <Node name="Corner"><Rect anchor="top-right" at="-20,-10" size="100,40"/></Node>
        <Node name="Filling"><Rect anchor="fill" margin="1,2,3,4"/></Node>
        <Node name="Edge"><Rect anchor="fill-top" height="30" margin="10"/></Node>
        <Node name="Bare"><Node name="Plate"><Image sprite="Common/plate"/></Node></Node>
        <Node name="Icon"><Image sprite="Common/icon_star"/></Node>
        <Node name="Scaled"><Image sprite="Common/pic_vr"/><Rect anchor="bottom-left" width="60"/></Node>
    </Node>)");

    // The panel's pivot is its lower left corner, so it spans 0 to 400 by 0 to 200. Corner ends at
    // 400 - 20 and 200 - 10. Margins go left, top, right, bottom, which makes Filling 1, 4, 397,
    // 198. Bare has no Rect and hands its parent's area on. Scaled is given only a width and takes
    // its height from the picture's proportions.
    EXPECT_THAT(AreaOf("Panel/Corner"), Spans(280, 150, 380, 190));
    EXPECT_THAT(AreaOf("Panel/Filling"), Spans(1, 4, 397, 198));
    EXPECT_THAT(AreaOf("Panel/Edge"), Spans(10, 160, 390, 190));
    EXPECT_THAT(AreaOf("Panel/Bare/Plate"), Spans(0, 0, 400, 200));
    EXPECT_THAT(AreaOf("Panel/Icon"), Spans(184, 84, 216, 116));
    EXPECT_THAT(AreaOf("Panel/Scaled"), Spans(0, 0, 60, 36));
}

TEST_F(RectTest, TheWholeDesignShowsAndEdgesFollowInAnyWindow) {
    Show(R"(<Node name="Corner"><Rect anchor="top-right" size="10,10"/></Node>)");
    const struct {
        glm::ivec2 window;
        Vec2 canvas;
    } cases[] = {{{2272, 1280}, {1136, 640}}, {{800, 600}, {1136, 852}}, {{1000, 320}, {2000, 640}}};

    // The scale is the smaller of width / 1136 and height / 640, and the canvas grows along the
    // other side. For 800 by 600 it is 800 / 1136 = 0.704, so the canvas is 600 / 0.704 = 852
    // high.
    for (const auto& [window, canvas] : cases) {
        Screen::Resize(window.x, window.y);
        RunFrames();
        EXPECT_THAT(AreaOf("Corner").max, IsNear(canvas / 2.0f, 0.01f));
        EXPECT_THAT(ToScreen(canvas / 2.0f), IsNear(Vec2(window), 0.01f));
    }
}

TEST_F(RectTest, AnchoredLocalAndWorldPositionsAreOneThing) {
    Show(R"(<Node name="A" position="100,0" scale="0.5"><Rect size="200,100"/>
                <Node name="Mark"><Rect anchor="left" size="10,10"/></Node></Node>
            <Node name="B"><Rect size="600,100"/></Node>)");
    Rect& rect = At<Rect>("A/Mark");
    Node& mark = rect.GetNode();

    rect.SetAnchoredPosition({20, 0});
    // The left anchor of a 200-wide parent is at -100, so 20 from it is -80.
    EXPECT_THAT(mark.LocalPosition(), IsNear(Vec3(-80, 0, 0), 0.01f));
    // In A, which is moved by 100 and halved, this is the local point (0, 10), which is 100 from
    // the left anchor.
    mark.SetPosition({100, 5, 0});
    EXPECT_THAT(rect.AnchoredPosition(), IsNear(Vec2(100, 10), 0.01f));

    // The copy keeps its anchored position (100, 10), and B's left edge is at -300. SetParent with
    // WorldPose keeps the place instead and works out a new anchored position, 100 + 300 = 400.
    EXPECT_THAT(mark.Copy(root->At("B"))->Position(), IsNear(Vec3(-200, 10, 0), 0.01f));
    mark.SetParent(root->At("B"), Node::Keep::WorldPose);
    EXPECT_THAT(rect.AnchoredPosition(), IsNear(Vec2(400, 5), 0.01f));

    tween::Resize(At<Rect>("B"), {800, 100}, 0.2f);
    RunSeconds(0.3);
    // B's left edge moves to -400, and the mark follows it to -400 + 400 = 0.
    EXPECT_THAT(mark.Position(), IsNear(Vec3(0, 5, 0), 0.01f));
}

TEST_F(RectTest, AListSkipsHiddenChildrenGrowsWithThemAndLetsThemBeAnimated) {
    Show(
        R"(<Node name="List"><Rect width="100" pivot="top-left"/><ListLayout spacing="5" padding="10" fit="true"/>
        <Node name="A"><Rect size="80,20"/></Node>
        <Node name="B" active="false"><Rect size="80,20"/></Node>
        <Node name="C"><Rect width="80"/><Text text="one\ntwo" size="10"/><FitToText/></Node></Node>)");
    // C starts below the padding, A and one gap, 10 + 20 + 5 = 35, and its two lines take 24. With
    // the lower padding the list is 69 high; the hidden B adds neither height nor gap.
    EXPECT_THAT(AreaOf("List/C"), Spans(10, -59, 90, -35));
    EXPECT_THAT(AreaOf("List"), Spans(0, -69, 100, 0));

    root->At("List/B")->SetActive(true);
    RunFrames();
    EXPECT_THAT(AreaOf("List/C"), Spans(10, -84, 90, -60));

    // The move must survive the next frame: the list may not put A back while nothing in it has
    // changed size.
    root->At("List/A")->Translate({7, 0, 0});
    RunFrames();
    EXPECT_THAT(AreaOf("List/A"), Spans(17, -30, 97, -10));
}

TEST_F(RectTest, AGridFillsRowsAsWideAsFitOrAsConstrained) {
    Show(R"(<Node name="Grid"><Rect size="64,100" pivot="top-left"/><GridLayout cell="30,10" spacing="4,2"/>
        <Node name="A"><Image/></Node><Node name="B"><Image/></Node><Node name="C"><Image/></Node></Node>)");
    // Two cells and a gap, 30 + 4 + 30, fill the 64 exactly, so an exact fit must count as
    // fitting. Rows are 10 + 2 = 12 apart, and in a single column C starts at -24.
    EXPECT_THAT(AreaOf("Grid/B"), Spans(34, -10, 64, 0));
    EXPECT_THAT(AreaOf("Grid/C"), Spans(0, -22, 30, -12));

    At<GridLayout>("Grid").SetConstraintCount(0);  // counts as one
    RunFrames();
    EXPECT_THAT(AreaOf("Grid/C"), Spans(0, -34, 30, -24));
}

}  // namespace
}  // namespace engine
