/*
 * Exercises the state that PlayerInfo keeps for the current flight: stage, scene, craft, and the
 * drone's telemetry turned into game positions and a flown distance. Most of it is ignored until
 * the game has started, so the tests call StartAndLoad before they feed it. The distance test also
 * replaces the engine's clock, because samples count by the time between them.
 */
#include "data/data_test_base.h"
#include "engine/scene/clock.h"
#include "game/data/actors/player_data.h"
#include "game/data/config/fight_consts.h"
#include "game/data/play/player_info.h"
#include "game/data/stages/scene_data.h"
#include "game/data/stages/type_data.h"

namespace game {
namespace {

class PlayStateTest : public DataTest {
protected:
    // The drone reports this place, in metres, a little over a second after its last report. No frame runs in
    // between, so no other telemetry arrives.
    void ReportPosition(int x, int y) {
        seconds += 1.1;
        // Telemetry is in centimetres, hence the factor of 100.
        PlayerInfo::UpdateDeviceRealPos(x * 100, y * 100);
    }

    double seconds = 0;
};

TEST_F(PlayStateTest, BeforeItStartsItIgnoresChangesAndAnswersDefaults) {
    PlayerInfo::SetStageCount(3);
    PlayerInfo::UpdateDeviceRealVelocity(1, 2, 3);
    EXPECT_EQ(PlayerInfo::GetCurPlayMode(), PlayMode::FightNormal);
    EXPECT_FALSE(PlayerInfo::IsRealCtrlMode());
    EXPECT_FALSE(PlayerInfo::GetPlayerData());

    StartAndLoad();
    EXPECT_EQ(PlayerInfo::GetCurPlayMode(), PlayMode::None);
    EXPECT_TRUE(PlayerInfo::IsRealCtrlMode());
    // The 3 set before the start has left no trace.
    EXPECT_EQ(PlayerInfo::GetStageCount(), -1);
}

TEST_F(PlayStateTest, AStageBringsItsSceneAndTheControlModeItsCraft) {
    StartAndLoad();
    const auto race = TypeDataMgr::GetStageDatas(FightConsts::simCrossGroundTypeId()).at(0);
    PlayerInfo::SetFightData(race->stageId, race->Mode());
    EXPECT_EQ(PlayerInfo::GetCurSceneData()->sceneId, race->sceneId);
    EXPECT_TRUE(PlayerInfo::IsGroundCross());
    EXPECT_FALSE(PlayerInfo::IsSkyCross());
    // IsGroundCross goes by the stage and play mode, while IsSimGroundCross also needs simulated
    // control, which is set further down.
    EXPECT_FALSE(FightConsts::IsSimGroundCross(race));
    EXPECT_EQ(PlayerInfo::GetPlayerData()->id, FightConsts::defaultRealPlayerId());

    PlayerInfo::SetCtrlMode(CtrlMode::SimulationByPhysic);
    EXPECT_TRUE(FightConsts::IsSimGroundCross(race));
    EXPECT_EQ(PlayerInfo::GetPlayerData()->id, FightConsts::defaultSimuPlayerId());

    const auto elsewhere = Row<SceneDataItem>::Of({});
    // A scene passed in takes precedence over the stage's own. The same ground stage no longer
    // counts as a ground race when played in free flight.
    PlayerInfo::SetFightData(race->stageId, PlayMode::FreeFlyMode, elsewhere);
    EXPECT_EQ(PlayerInfo::GetCurSceneData(), elsewhere);
    EXPECT_FALSE(PlayerInfo::IsGroundCross());

    // An unknown id clears the stage and scene instead of leaving the previous ones in place.
    PlayerInfo::SetFightData("nowhere", PlayMode::CrossingMode);
    ExpectError("the key = nowhere!!");
    EXPECT_FALSE(PlayerInfo::GetStageData());
    EXPECT_FALSE(PlayerInfo::GetCurSceneData());
}

TEST_F(PlayStateTest, TelemetryIsTurnedIntoTheGamesAxes) {
    StartAndLoad();
    PlayerInfo::UpdateDeviceRealVelocity(1, 2, 3);
    // The second and third components change places, as the game's second axis is height.
    EXPECT_EQ(PlayerInfo::GetCurRealSpeed(), engine::Vec3(1, 3, 2));

    PlayerInfo::UpdateDeviceRealHeight(200);
    PlayerInfo::UpdateDeviceRealPos(100, 100);
    EXPECT_EQ(PlayerInfo::GetRealPosRelative(), engine::Vec3(0));
    // Makes the current place the origin. The later report then gives (400-100)/100 = 3,
    // (700-200)/100 = 5 and (900-100)/100 = 8.
    PlayerInfo::OnRealFlyStart();
    PlayerInfo::UpdateDeviceRealHeight(700);
    PlayerInfo::UpdateDeviceRealPos(400, 900);
    EXPECT_LT(glm::distance(PlayerInfo::GetRealPosRelative(), engine::Vec3(3, 5, 8)), 1e-4f);
}

TEST_F(PlayStateTest, TheLengthOfThePathIsCountedThroughStagesUntilTheFlightIsLeft) {
    StartAndLoad();
    // The clock now reads a member of this fixture, so it has to be reset before the test object
    // goes away.
    engine::Clock::Reset([this] { return seconds; });
    ReportPosition(100, 100);  // before the flight
    PlayerInfo::OnRealFlyStart();
    // The first report adds 50 m, as 30 and 40 m are the sides of a right triangle, and the four
    // repeats add nothing.
    for (int hover = 0; hover < 5; ++hover) ReportPosition(130, 140);  // 50 m out
    ReportPosition(100, 100);                                          // and back

    // Starting again doesn't clear the 100 m flown so far.
    PlayerInfo::OnRealFlyStart();           // the next stage
    // The clock hasn't moved since the last sample, so this point is skipped and the next report
    // adds 20 m from (100, 100).
    PlayerInfo::UpdateDeviceRealPos(0, 0);  // a glitch between two samples
    ReportPosition(100, 120);
    PlayerInfo::UpdateDeviceRealPos(10000, 12290);  // 2.9 m after the last sample
    EXPECT_EQ(PlayerInfoStore::TotalDis(), 0);

    PlayerInfo::OnGameEnd();
    // The end of the game adds the last stretch: 100 + 20 + 2.9 = 122.9, stored as 122.
    EXPECT_EQ(PlayerInfoStore::TotalDis(), 122);
    // Once the flight has been left, movement no longer counts, and a second end adds nothing.
    ReportPosition(0, 0);
    PlayerInfo::OnGameEnd();
    EXPECT_EQ(PlayerInfoStore::TotalDis(), 122);
    engine::Clock::Reset();
}

}  // namespace
}  // namespace game
