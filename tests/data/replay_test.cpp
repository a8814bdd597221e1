/*
 * Builds the record widget from markup written to a file, clicks its button and checks that the
 * copies of it agree. The markup holds one copy for the normal view and two for the goggles, left
 * and right, and the test switches from the first to the others while the widget is on.
 */
#include "data/data_test_base.h"
#include "engine/assets/template.h"
#include "engine/ui/graphics/image.h"
#include "game/core/app/event_hook.h"
#include "game/core/ui/ui_manager.h"
#include "game/data/replay/replay_manager.h"

namespace game {
namespace {

using ReplayTest = DataTest;

// The game ships no template for the widget, since it never creates one.
constexpr std::string_view widgetCopy = R"(
    <Node name="Button"><Image sprite="Common/btn_rec_1"/></Node>
    <Node name="Action"><Rect at="60,0"/><Image sprite="Common/ico_rec"/></Node>)";

TEST_F(ReplayTest, TheWidgetTogglesInEveryCopyAndFollowsTheDisplayMode) {
    StartAndLoad();
    const std::string file = DataFolder() / "Replay.xml";
    FileHelper::WriteTextToPath(file,
                                fmt::format(R"(<Node name="Replay" layer="UI"><Node name="Normal">{0}</Node>
        <Node name="Goggle"><Node name="Left">{0}</Node><Node name="Right">{0}</Node></Node></Node>)",
                                            widgetCopy));
    PlayerInfoStore::PlayerSettingData()->set_canreplay(true);
    RunSeconds(1);  // for the language panel, which the widget has to lie over
    ReplayManager::OnInit(engine::Template::FromFile(file)->Instantiate(UIManager::UITopRootTr()));
    RunFrames();
    EXPECT_FALSE(IsShown("Replay/Normal/Action"));

    Click("Replay/Normal/Button");
    PlayerInfoStore::SetDisplayMode(DisplayMode::Lumen5);
    // Setting the mode is followed by this event, after which the widget shows its Goggle part in
    // place of Normal.
    EventHook::OnChangeViewMode();
    EXPECT_FALSE(IsShown("Replay/Normal"));
    EXPECT_TRUE(IsShown("Replay/Goggle/Left/Action"));
    // The click went to the Normal copy, yet the Right copy has the changed sprite too: the copies
    // share one state.
    EXPECT_EQ(Find("Replay/Goggle/Right/Button")->Get<engine::Image>()->GetSprite(),
              engine::Sprite::Find("Common/btn_rec_2"));

    Click("Replay/Goggle/Right/Button");
    EXPECT_FALSE(IsShown("Replay/Goggle/Left/Action"));
    ReplayManager::Close();
    EXPECT_FALSE(IsShown("Replay"));
}

}  // namespace
}  // namespace game
