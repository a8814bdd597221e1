#include "engine/assets/template.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "support/game_test.h"

namespace support {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Every other test trusts the driver to refuse what a player could not do.
class DriverTest : public GameTest {
protected:
    DriverTest() {
        const auto file = folder.Write("Screen.xml", R"(<Node name="Screen">
            <Node name="Camera" position="0,0,-100"><Camera clear="color"/></Node>
            <Canvas/>
            <Node name="Play"><Rect at="-300,0" size="200,60"/><Image color="#ff0000"/><Button/>
                <Node name="Caption"><Text text="Go" size="12" align="left"/></Node></Node>
            <Node name="Away"><Rect at="2000,0" size="200,60"/><Image/><Button/></Node>
            <Node name="List"><Rect at="300,0" size="200,200"/><Image/><ScrollView content="Content"/>
                <Node name="Content"><Rect anchor="fill-top" height="1000"/></Node></Node>
            <Node name="Veil" active="false"><Image color="#00000080"/></Node>
        </Node>)");
        screen = engine::Template::FromFile(file)->Instantiate();
        screen->At<engine::Button>("Play")->clicked.Add([this] { ++clicks; });
        RunFrames();
    }

    TemporaryFolder folder;
    engine::Ref<engine::Node> screen;
    int clicks = 0;
};

TEST_F(DriverTest, ClicksOnlyWhatAPlayerCouldReach) {
    SetScreenSize(1600, 1200);
    RunFrames();
    Click("Screen/Play");
    EXPECT_EQ(Label("Play"), "Go");

    EXPECT_THAT([&] { Click("Away"); }, ThrowsMessage<DriverError>(HasSubstr("finds nothing")));
    EXPECT_THAT([&] { Click("Veil"); }, ThrowsMessage<DriverError>(HasSubstr("hidden")));
    screen->At("Veil")->SetActive(true);
    EXPECT_THAT([&] { ClickWhenReady("Play", 0.1); },
                ThrowsMessage<DriverError>(HasSubstr("finds /Screen/Veil")));
    EXPECT_EQ(clicks, 1);
}

TEST_F(DriverTest, DragsAndScrolls) {
    const auto list = screen->At<engine::ScrollView>("List");
    Scroll("List", -2);
    RunSeconds(1);
    const float scrolled = list->VerticalNormalizedPosition();
    EXPECT_LT(scrolled, 0.99f);

    Drag("List", {0, 160}, 1);
    EXPECT_NEAR(list->VerticalNormalizedPosition(), scrolled - 0.2f, 0.02f);
}

TEST_F(DriverTest, AScreenshotTurnsDrawingOn) {
    const auto file = folder.Path() / "shots/screen.png";
    Screenshot(file);
    const engine::Color button = engine::Bitmap::ReadPng(file).At(568 - 300, 320);
    EXPECT_GT(button.r, 0.95f);
    EXPECT_LT(button.g, 0.05f);
}

}  // namespace
}  // namespace support
