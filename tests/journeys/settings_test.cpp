/*
 * Changes settings by clicking through their panels and checks what the flight makes of them, then
 * flies a race and checks what it leaves in the rank panel and the records. Settings are reached
 * from the main menu before a stage or from the pause panel during one, and take effect in these
 * tests after the save button is clicked. The helpers cover the way in and out, and the tests read
 * the result from the HUD, the fight manager and the scene.
 */
#include "game/core/helpers/time_helper.h"
#include "game/hud/fight_ui_mgr.h"
#include "game/stage/fight_manager.h"
#include "support/autopilot/autopilot.h"
#include "support/game_test.h"
#include "support/menu_walker.h"
#include "support/stage_launcher.h"

namespace game {
namespace {

using namespace support;
using engine::Key;

// What the settings do to a flight, and what a flight does to the records.
class SettingsAndRecords : public GameTest {
protected:
    void ClickIn(std::string_view panel, std::string_view path) { ClickWhenReady(InCopy(panel, path)); }

    void OpenSettings() {
        StartToMenu(*this);
        ClickIn("InitMain", "SettingsBtn/TouchRect");
        ClickIn("SettingsMainMenu", "Content/Menu/GameBtn");
    }

    void SaveAndCloseSettings() {
        ClickIn("SimParaPanel", "ActionBtnList/SaveBtn");
        ClickIn("SettingsMainMenu", "Close");
    }

    // The button makes the role wait for a key, and the key pressed next is taken for it, so the
    // two steps cannot change places.
    void Learn(const std::string& role, Key key) {
        ClickIn("SimParaPanel", "Remote/ItemContent/DiyBtnSet/" + role + "/BtnSet");
        PressKey(key);
    }

    void PlayFirstStage(EntranceType entrance) {
        OpenEntrance(*this, entrance);
        PressPlay(*this);
        RunUntilShown("ReadyPanel");
        PressStart(*this);
    }

    static int MissilesInFlight() {
        // Looks at top nodes by the start of their names; a missile placed under another node
        // would not be counted.
        return std::ranges::count_if(engine::World::Current().TopNodes(), [](const auto& node) {
            return node->Name().starts_with("player_missile");
        });
    }
};

TEST_F(SettingsAndRecords, SpaceFiresAndRResetsOnceTheyAreLearned) {
    OpenSettings();
    // Turns off the mark that must be missing from the HUD once the stage runs.
    ClickIn("SimParaPanel", "Common/SimInfo/OSD/SwitchBtn");
    ClickIn("SimParaPanel", "TypeBtnList/RemoteSet");
    Learn("Shoot", Key::Space);
    Learn("Resetfly", Key::R);
    SaveAndCloseSettings();

    PlayFirstStage(EntranceType::Fight);
    EXPECT_FALSE(IsShown(InCopy("FightUIPanel", "OSDMark")));
    // An aimed target is what would set the missiles off by themselves. Without waiting for it,
    // finding none in flight would prove nothing.
    Autopilot(*this).FlyUntil(&FightManager::IsHeavyWeaponAimedTarget, 30);
    RunSeconds(0.2);
    EXPECT_EQ(MissilesInFlight(), 0) << "with a fire button they no longer go off by themselves";
    PressKey(Key::Space);
    // One press sends off a pair.
    EXPECT_EQ(MissilesInFlight(), 2);

    EXPECT_EQ(FightUIMgr::GetResetCount(), 0);
    PressKey(Key::R);
    EXPECT_EQ(FightUIMgr::GetResetCount(), 1);
}

TEST_F(SettingsAndRecords, AWonRaceIsInItsRankPanelAndInTheRecords) {
    StartToMenu(*this);
    PlayFirstStage(EntranceType::Cross);
    Autopilot(*this).FlyToEnd();
    // Read before the stage is left. The rank panel must show this very time, equal in all the
    // digits that FormatTime writes.
    const float seconds = FightUIMgr::GetCostTime();
    ClickIn("SucessedPanel", "btn/back");
    ClickIn("SelectedItemPanel", "StageInfo/Content/ShareBtn");
    RunSeconds(0.5);
    // ElementsAre takes the labels in full, so a second row would fail the test: one race gives
    // one rank and one time.
    EXPECT_THAT(Labels(InCopy("PlayerRankPanel", "Panel/ScrollRect")),
                testing::ElementsAre("01", TimeHelper::FormatTime(seconds)));
    ClickIn("PlayerRankPanel", "Panel/ExitBtn");
    ClickIn("SelectedItemPanel", "ReturnBtn");

    ClickIn("InitMain", "LoginBtn/TouchRect");
    RunSeconds(0.5);
    const auto total = [this](const std::string& row) {
        return Label(InCopy("PlayerRecordPanel", "Panel/Record/Content/" + row + "/Content"));
    };
    EXPECT_NE(total("Time"), "00:00:00.00");
    EXPECT_GT(std::stof(total("Dis")), 0.05f);
    EXPECT_GT(std::stoi(total("CrossCount")), 3);
    EXPECT_EQ(total("StarCount"), "3");
    // Leads from the records to the medals, whose percentages are worked out from the same play.
    ClickIn("PlayerRecordPanel", "Panel/Record/ExplainBtn");
    EXPECT_EQ(Label(InCopy("PlayerRecordPanel", "Panel/Medal/Content/Item5/Percent")), "50%");
}

TEST_F(SettingsAndRecords, APausedSimulatedFlightChangesItsLayoutAndGoesOn) {
    StartStage(*this, "21001");
    // One switch button serves both ways and the stage starts in the normal layout. The first
    // round therefore ends in goggles and the second back in normal; the order of the two values
    // matters.
    for (const bool goggles : {true, false}) {
        Autopilot(*this).FlyFor(3);
        ClickIn("FightUIPanel", "PauseBtn");
        ClickIn("PausePanel", "content/btn/Settings");
        // With the settings open the remote must not steer the flight. Closing them is not enough:
        // input is expected back after the pause panel's continue button.
        EXPECT_FALSE(FightManager::IsCanReceiveRemoteInput());
        ClickIn("SimParaPanel", "Common/SimInfo/Google/SwitchBtn");
        ClickIn("SimParaPanel", "ActionBtnList/SaveBtn");
        // Checked while still paused, as saving alone has to change the layout of the HUD behind
        // the panels.
        EXPECT_EQ(IsShown("FightUIPanel/Goggle"), goggles);
        ClickIn("PausePanel", "content/btn/continue");
        EXPECT_TRUE(FightManager::IsCanReceiveRemoteInput());
    }
}

}  // namespace
}  // namespace game
