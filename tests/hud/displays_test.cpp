/*
 * Drives the HUD's displays with chosen values and reads back the texts, sprites, positions and
 * sounds that come out. The tests start from a flown stage, then feed data either through the HUD
 * manager or straight into the drone's telemetry fields, and run some frames so that the displays
 * can take it up. Where the live drone would supply the same values, its link is dropped first.
 * Has and Reading also compare the three layout copies, so a check through them covers the goggles
 * as well.
 */
#include <set>

#include "engine/audio/audio_source.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/grid_layout.h"
#include "game/core/app/audio_manager.h"
#include "game/flight/link/drone_protocol.h"
#include "hud/hud_test.h"

namespace game {
namespace {

class DisplaysTest : public HudTest {
protected:
    static std::string SpriteOf(const engine::Ref<engine::Node>& node) {
        return node->Get<engine::Image>()->GetSprite()->Name();
    }
};

TEST_F(DisplaysTest, EachPlayModeShowsItsOwnElements) {
    const std::vector<std::string> elements{"Jicang",
                                            "TopCenter/AllTime",
                                            "TopCenter/ScoreInfo",
                                            "TopCenter/SingleTime",
                                            "FightHpInfo",
                                            "HpInfo",
                                            "BulletInfo",
                                            "CpMarkRoot",
                                            "MarkInfo",
                                            "ResetPosBtn/Bg",
                                            "ResetPoint",
                                            "ModeChooseBtn",
                                            "ViewChangeBtn"};
    // A set lists what must be active in that stage; an element from the list above that is absent
    // from the set must be inactive. A new element therefore has to be added to the list and to
    // the set of each stage that shows it.
    const std::pair<const char*, std::set<std::string>> stages[] = {
        {fight,
         {"Jicang", "TopCenter/AllTime", "TopCenter/ScoreInfo", "FightHpInfo", "BulletInfo", "MarkInfo",
          "ResetPosBtn/Bg"}},
        {race, {"TopCenter/AllTime", "HpInfo", "CpMarkRoot", "MarkInfo", "ResetPosBtn/Bg"}},
        {collecting, {"TopCenter/AllTime", "TopCenter/ScoreInfo", "HpInfo", "MarkInfo", "ResetPosBtn/Bg"}},
        {groundRace,
         {"TopCenter/AllTime", "TopCenter/SingleTime", "HpInfo", "CpMarkRoot", "MarkInfo", "ResetPosBtn/Bg",
          "ModeChooseBtn", "ViewChangeBtn"}},
        {simulatedFreeFlight, {"ResetPosBtn/Bg", "ResetPoint", "ModeChooseBtn", "ViewChangeBtn"}},
        {freeFlight, {}},
        {lesson, {"MarkInfo"}},
    };
    for (const auto& [stageId, shown] : stages) {
        Fly(stageId);
        for (const auto& element : elements)
            EXPECT_EQ(Has(element), shown.contains(element)) << stageId << " " << element;
        EXPECT_EQ(IsShown("DisAndVoltage/Normal/Voltage"), stageId != fight) << stageId;
    }
}

TEST_F(DisplaysTest, TheHitPointBarTurnsRedBelowHalf) {
    struct Case {
        int hp;
        const char *percent, *bar;
        int segments;
        const char* lastSprite;
    };
    Fly(race);
    // A segment stands for 5 percent, rounded down, with at least one kept: 53 gives 10, 49 gives
    // 9 and 0 still gives 1. The bar changes at 50, which itself counts as normal.
    for (const Case& c : {Case{50, "50%", "Normal", 10, "frame_xuetiao_1"},
                          {49, "49%", "LowHp", 9, "frame_xuetiao_4"},
                          {0, "0%", "LowHp", 1, "frame_xuetiao_4"},
                          {53, "53%", "Normal", 10, "frame_xuetiao_1"},
                          {100, "100%", "Normal", 20, "frame_xuetiao_1"}}) {
        SCOPED_TRACE(c.hp);
        FightUIMgr::UpdateHpInfo(c.hp, 100);
        EXPECT_EQ(Reading("HpInfo/Percent"), c.percent);
        // Exactly one of the two bars may be active.
        EXPECT_NE(Has("HpInfo/Content/Normal"), Has("HpInfo/Content/LowHp"));
        const auto bar = Find(std::string("Normal/HpInfo/Content/") + c.bar);
        EXPECT_EQ(bar->Get<engine::GridLayout>()->ConstraintCount(), c.segments);
        // The end segment has a sprite of its own, and no other child may carry it, so a bar that
        // shrinks or grows must hand the sprite on.
        for (int i = 0; i < bar->ChildCount(); ++i)
            EXPECT_EQ(SpriteOf(bar->Child(i)) == c.lastSprite, i == c.segments - 1);
    }
}

TEST_F(DisplaysTest, TheHorizonFollowsTheAttitudeWithinTheModesLimit) {
    struct Case {
        const char *stageId, *horizon;
        float pitch, y;
    };
    // The bar moves 3.4 units per degree, and pitch is held to 30 degrees in a fight and 45 in a
    // race: -50 becomes -30 * 3.4 = -102, 50 becomes 45 * 3.4 = 153, and 10 stays within the limit
    // at 34.
    for (const Case& c :
         {Case{fight, "HorizonFight", -50, -102}, {race, "Horizon", 50, 153}, {race, "Horizon", 10, 34}}) {
        Fly(c.stageId);
        // The test supplies the attitude itself, so the link goes down before the update and comes
        // back at the end of the pass, ready for the next Fly.
        drone.DropLink();
        RunSeconds(0.1);
        FightUIMgr::HorizonCtrlUpdateData(c.pitch, 20);
        RunSeconds(0.15);
        const auto bar = Hud(std::string("Goggle/Right/") + c.horizon + "/Raser/RotX");
        EXPECT_NEAR(bar->LocalPosition().y, c.y, 0.01);
        // The remainder brings the angle into -180 to 180, so 340 and -20 compare as equal. The
        // bar turns against the roll, hence the minus sign.
        EXPECT_NEAR(std::remainder(bar->At("RotY")->LocalEuler().z, 360), -20, 0.01);
        drone.RestoreLink();
    }
}

TEST_F(DisplaysTest, TelemetryIsShownAsTheDroneReportsIt) {
    Fly(race);
    drone.DropLink();
    RunSeconds(0.1);
    struct Case {
        double centimetres;
        float volts;
        std::uint8_t mode;
        const char *distance, *voltage, *icon;
    };
    // Distance comes in centimetres and is cut, not rounded, to two decimals: 99.9 gives 0.99m and
    // 1234.56 gives 12.34m. Voltage is rounded, 11.836 to 11.84v, and both drop trailing zeros.
    // Mode 200 shows the same icon as mode 1.
    for (const Case& c : {Case{0, 0, 0, "0m", "0v", "ico_mm"},
                          {99.9, 11.836f, 2, "0.99m", "11.84v", "ico_sm"},
                          {1200, 12.5f, 1, "12m", "12.5v", "ico_gpsm"},
                          {1234.56, 12, 200, "12.34m", "12v", "ico_gpsm"}}) {
        DroneProtocol::droneDistance = c.centimetres;
        DroneProtocol::fCurVoltage = c.volts;
        DroneProtocol::FlyMode = c.mode;
        RunFrames();
        EXPECT_EQ(Label("DisAndVoltage/Normal/Distance"), c.distance);
        EXPECT_EQ(Label("DisAndVoltage/Normal/Voltage"), c.voltage);
        EXPECT_EQ(SpriteOf(Find("DisAndVoltage/Normal/FlyMode/Image")), c.icon);
    }

    // Without a fix the red image shows, even though satellites are counted.
    DroneProtocol::GPS_fix = 0;
    DroneProtocol::satellites = 4;
    RunFrames();
    EXPECT_EQ(Reading("HpInfo/Gps/GpsNum"), "4");
    EXPECT_TRUE(Has("HpInfo/Gps/RedImage"));
    EXPECT_FALSE(Has("HpInfo/Gps/GreenImage"));
}

TEST_F(DisplaysTest, TheLowPowerWarningShowsInEveryCopyStandsInForTheMusicAndEndsWithTheHud) {
    // Gives the names of the looping sounds that are playing now, so the test can compare what is
    // heard before, during and after the warning.
    const auto loops = [] {
        std::vector<std::string> names;
        for (const auto& node : AudioManager::GetInstance()->GetNode().Children()) {
            const auto source = node->Get<engine::AudioSource>();
            if (node->Name().starts_with("AudioAlways_") && source->IsPlaying())
                names.push_back(node->Name());
        }
        return names;
    };
    Fly(race);
    const std::vector<std::string> music = loops();
    ASSERT_THAT(music, testing::SizeIs(1));
    FightUIMgr::PlayLowPowerEffect(true);
    EXPECT_TRUE(Has("LowPowerTips"));
    // The warning must be the only loop left, which means the stage's music has stopped and does
    // not play under it.
    EXPECT_THAT(loops(), testing::ElementsAre("AudioAlways_sound017"));
    FightUIMgr::PlayLowPowerEffect(false);
    EXPECT_EQ(loops(), music);

    // The HUD is cleared while the warning still sounds; the music has to return without a call
    // that switches the warning off.
    FightUIMgr::PlayLowPowerEffect(true);
    FightUIMgr::Clear();
    RunFrames();
    EXPECT_EQ(loops(), music);
}

TEST_F(DisplaysTest, AHitPointBarWithoutAMaximumIsLoggedAndLeftAsItWas) {
    Fly(race);
    const std::string shown = Reading("HpInfo/Percent");
    // No percentage can be formed from a maximum of 0, so the old text has to stay, and exactly
    // one error is logged.
    FightUIMgr::UpdateHpInfo(5, 0);
    RunFrames();
    EXPECT_EQ(Reading("HpInfo/Percent"), shown);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("maxHp = 0")));
}

TEST_F(DisplaysTest, OneHitEffectPlaysAtATimeInViewOfBothEyesAndStopsByItself) {
    const auto playing = [] {
        std::vector<std::string> paths;
        for (const char* number : {"1", "2", "3"}) {
            const auto path = std::string("Effect/play_Broken_screen_0") + number;
            if (Has(path)) paths.push_back(path);
        }
        return paths;
    };
    Fly(race);
    UseGoggles();
    std::set<std::string> seen;
    // Hits come every 0.5 s, while an effect is still showing, so finding exactly one means that a
    // new hit ends the effect before it. Twenty hits must between them bring up all three.
    for (int hit = 0; hit < 20; ++hit) {
        FightUIMgr::OnMainRoleBeAttack({5000, 0, 0});
        RunSeconds(0.5);
        ASSERT_EQ(playing().size(), 1u);
        seen.insert(playing()[0]);
    }
    EXPECT_EQ(seen.size(), 3u);

    const auto effect = Hud("Goggle/Left/" + playing()[0]);
    EXPECT_NEAR(effect->At("suiping")->Position().x, -60, 1);
    // Counted from the last hit this makes 1.1 s, by which time the effect must have switched
    // itself off.
    RunSeconds(0.6);
    EXPECT_FALSE(effect->IsActive());
}

}  // namespace
}  // namespace game
