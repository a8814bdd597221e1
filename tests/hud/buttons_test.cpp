#include "engine/ui/graphics/image.h"
#include "game/data/actors/weapon_data.h"
#include "game/data/profile/profile.pb.h"
#include "game/stage/combat/heavy_weapon.h"
#include "game/stage/combat/weapon_mgr.h"
#include "hud/hud_test.h"
#include "support/autopilot/autopilot.h"

namespace game {
namespace {

using testing::HasSubstr;

class ButtonsTest : public HudTest {
protected:
    enum RemoteButton { resetId = 11, modeId, fireId };

    void FlyWithRemoteButtons(const std::string& stageId) {
        Fly(stageId);
        const auto buttons = PlayerInfoStore::RemoteSettings();
        buttons->set_resetbtneventid(resetId);
        buttons->set_modebtneventid(modeId);
        buttons->set_firebtneventid(fireId);
    }

    void Press(RemoteButton button) {
        drone.PressButton(button);
        RunFrames(2);
    }

    static engine::Vec3 CraftPosition() { return FightManager::GetPlayerTr()->Position(); }
};

TEST_F(ButtonsTest, ARealFlightHasThreeResetsWhicheverButtonIsPressed) {
    FlyWithRemoteButtons(collecting);
    const auto countAfter = [&](const std::function<void()>& press, bool moves) {
        drone.SetSticks({.forward = -1});
        RunSeconds(2);
        drone.SetSticks({});
        RunSeconds(3);
        const engine::Vec3 before = CraftPosition();
        press();
        RunSeconds(0.2);
        EXPECT_EQ(glm::distance(before, CraftPosition()) > 10, moves);
        return Reading("ResetPosBtn/Bg/Text");
    };
    EXPECT_EQ(Reading("ResetPosBtn/Bg/Text"), "Reset\n<color=#00ff00ff>3</color>");
    EXPECT_THAT(countAfter([&] { Click("Normal/ResetPosBtn/Bg"); }, true), HasSubstr(">2<"));
    UseGoggles();
    EXPECT_THAT(countAfter([&] { Click("Right/ResetPosBtn/Bg"); }, true), HasSubstr(">1<"));
    EXPECT_THAT(countAfter([&] { Press(resetId); }, true), HasSubstr(">0<"));
    EXPECT_THAT(countAfter([&] { Press(resetId); }, false), HasSubstr(">0<"));
    EXPECT_EQ(Label("TinyTip"), "No resets left");

    FightUIMgr::ResetProgress();
    EXPECT_THAT(Reading("ResetPosBtn/Bg/Text"), HasSubstr(">3<"));
}

TEST_F(ButtonsTest, TheSimulatorsButtonsActOnceInTheGoggleLayout) {
    FlyWithRemoteButtons(simulatedFreeFlight);
    UseGoggles();
    EXPECT_EQ(Reading("ResetPosBtn/Bg/Text"), "Reset");
    Press(modeId);
    EXPECT_EQ(Reading("ModeChooseBtn/Text"), "Acro");
    FightManager::PauseRemoteInput(true);
    Press(modeId);
    EXPECT_EQ(Reading("ModeChooseBtn/Text"), "Acro");
    FightManager::PauseRemoteInput(false);
    ClickWhenReady("Right/ModeChooseBtn");
    EXPECT_EQ(Reading("ModeChooseBtn/Text"), "Level");

    Click("Left/ViewChangeBtn");
    EXPECT_FALSE(FightManager::GetMainRole()->UsesFirstView());
    EXPECT_FALSE(Has("Horizon"));
    Click("Right/ViewChangeBtn");
    EXPECT_TRUE(FightManager::GetMainRole()->UsesFirstView());
    EXPECT_TRUE(Has("Horizon"));

    const engine::Vec3 start = CraftPosition();
    Click("Left/ResetPoint/Dropdown");
    Click("DropdownList/Window/Content/Item1");
    RunSeconds(3);
    EXPECT_EQ(Reading("ResetPoint/Dropdown/Label"), "Start point 2");
    EXPECT_GT(glm::distance(start, CraftPosition()), 5);
}

TEST_F(ButtonsTest, TheHeavyWeaponFiresOncePerCoolingDownAndByItselfOnlyWithoutARemoteButton) {
    FlyWithRemoteButtons(fight);
    UseGoggles();
    const auto weapon = FightManager::GetMainRole()->Weapons()->heavyWeapon;
    const float interval = weapon->weaponData->attackTime;
    const auto hasFiredPair = [&](int pair) {
        return IsShown(fmt::format("/player_{}_0_{}", weapon->weaponData->weaponId, pair));
    };
    const auto fill = [] {
        return Hud("Goggle/Right/BulletInfo/FireBtn/FillLeft")->Get<engine::Image>()->FillAmount();
    };
    FightManager::GetMainRole()->Weapons()->normalWeapon->SetCanFire(false);  // so that the target lives

    RunSeconds(interval);
    support::Autopilot(*this).FlyUntil(FightManager::IsHeavyWeaponAimedTarget, 10);
    RunFrames(2);
    EXPECT_EQ(fill(), 1);

    PlayerInfoStore::RemoteSettings()->set_firebtneventid(0);
    RunFrames();
    PlayerInfoStore::RemoteSettings()->set_firebtneventid(fireId);
    Click("Left/BulletInfo/FireBtn");
    EXPECT_TRUE(hasFiredPair(0));
    EXPECT_FALSE(hasFiredPair(1));
    RunSeconds(interval / 4);
    EXPECT_NEAR(fill(), 0.25, 0.08);

    RunSeconds(interval);
    FightUIMgr::StopFire();
    Press(fireId);
    EXPECT_FALSE(hasFiredPair(1));
    FightUIMgr::StartFire();
    Press(fireId);
    EXPECT_TRUE(hasFiredPair(1));
}

// The pause panel opens the fire gate as it goes, which a result that takes its place must keep shut.
TEST_F(ButtonsTest, AResultThatComesInAPauseLeavesTheFireButtonShut) {
    FlyWithRemoteButtons(fight);
    Click("FightUIPanel/Normal/PauseBtn");
    RunSeconds(0.6);
    FightManager::OnFightEnd();
    RunUntilShown("LoseGamePanel/Normal/btn/exit");
    Press(fireId);
    EXPECT_EQ(Hud("Normal/BulletInfo/FireBtn/FillLeft")->Get<engine::Image>()->FillAmount(), 1);
}

TEST_F(ButtonsTest, TheGoalsHideByThemselvesAndThenFollowTheirButton) {
    Fly(collecting);
    EXPECT_THAT(Reading("MarkInfo/Msg/Content"), testing::MatchesRegex("1\\. Score more than [0-9]+"));
    RunSeconds(2.6);
    for (const bool isShown : {false, true, false}) {
        EXPECT_EQ(Has("MarkInfo/Msg"), isShown);
        Click("Normal/MarkInfo");
    }
}

}  // namespace
}  // namespace game
