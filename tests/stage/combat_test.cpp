/*
 * Stages fights from small tables and checks spawning, scoring, weapons, pools, pauses and
 * restarts. SetUp goes to the menu and fills in drones and weapons; StartWith adds spawners and
 * waves and then starts the stage, so a test that wants other weapons calls UseWeapons before it.
 * After that the tests place the craft, call FightManager and run the clock, and judge by hit
 * points, score and node names. A spawner's drones are named by their id and a number that counts
 * those it has made, so the second one from "a,b" is "b_1".
 */
#include "engine/physics/collider.h"
#include "engine/scene/clock.h"
#include "game/data/actors/npc_data.h"
#include "game/data/actors/npc_setting_data.h"
#include "game/data/play/player_info.h"
#include "game/data/profile/profile.pb.h"
#include "game/data/stages/mission_data.h"
#include "game/data/stages/stage_data.h"
#include "game/flight/craft/main_role.h"
#include "game/stage/combat/npc.h"
#include "game/stage/combat/npc_mgr.h"
#include "game/stage/combat/weapon_mgr.h"
#include "game/stage/fight_manager.h"
#include "stage/fill_table.h"
#include "support/game_test.h"
#include "support/stage_launcher.h"

namespace game {
namespace {

using engine::Clock;
using testing::ElementsAre;

// A fight of two waves, with drones and weapons of the test's choosing. The craft starts 430 before the first
// drone, out of the weapons' range.
class CombatTest : public support::GameTest {
protected:
    // The three differ widely, so a loss of hit points tells which weapon caused it.
    static constexpr int gunPoints = 1;
    static constexpr int missilePoints = 1000;
    static constexpr int shotPoints = 7;

    void SetUp() override {
        support::StartToMenu(*this);
        // The fifth column is the score. With 1, 10, 100 and 5000 a total shows which drones were
        // counted. The drones with 50000 hit points outlast all the fire of a test.
        FillTable(NpcDataMgr::InitData, R"(
            ["a",     "drone_scout",      "enemy_gun", 10,    1,    0, 0,    0, 0,  0, 0,  0, "0,60,0"],
            ["b",     "drone_scout",      "enemy_gun", 10,    10,   0, 0,    0, 0,  0, 0,  0, "100,60,0"],
            ["c",     "drone_scout",      "enemy_gun", 10,    100,  0, 0,    0, 0,  0, 0,  0, "200,60,0"],
            ["d",     "drone_scout",      "enemy_gun", 10,    5000, 0, 0,    0, 0,  0, 0,  0, "300,60,0"],
            ["wall",  "drone_scout",      "enemy_gun", 50000, 1,    0, 900,  0, 0,  0, 0,  9, "0,60,0"],
            ["armed", "drone_hunter",     "enemy_gun", 50000, 1,    1, 900,  0, 0,  0, 0,  9, "0,60,0"],
            ["guard", "drone_hunter",     "enemy_gun", 50000, 1,    0, 40, 600, 30, 4, 30, 4, "0,60,0"],
            ["diver", "drone_hunter_sim", "enemy_gun", 10,    1,    0, 0,    0, 6,  0, 0,  0, "0,3,10"])");
        UseWeapons(/*gunPool=*/20, /*bulletSpeed=*/650);
    }

    // A weapon named `broken` has a model that cannot be found.
    static void UseWeapons(int gunPool, int bulletSpeed, std::string_view broken = {}) {
        // The numbered places are pool size {0}, bullet speed {1}, and the points of gun {2},
        // missile {3} and enemy shot {4}.
        std::string rows = fmt::format(R"(
            ["gun_real",     "", 1, "Prefabs/Roles/Weapons/Gun",      {0}, {2}, 1,   0, 10, 0, 200, "", "", "bullet",  {1}, 0, 0],
            ["gun_sim",      "", 1, "Prefabs/SimRoles/Weapons/Gun",   4,   0,   1,   0, 0,  0, 1,   "", "", "bullet",  1,   0, 0],
            ["missile_real", "", 2, "Prefabs/Roles/Weapons/Launcher", 6,   {3}, 999, 0, 40, 0, 380, "", "", "missile", 130, 260, 480],
            ["missile_sim",  "", 2, "Prefabs/Roles/Weapons/Launcher", 2,   0,   999, 0, 0,  0, 1,   "", "", "missile", 1,   0, 0],
            ["enemy_gun",    "", 1, "",                               0,   {4}, 2,   0, 0,  0, 600, "", "", "enemy_shot", 220, 0, 0])",
                                       gunPool, bulletSpeed, gunPoints, missilePoints, shotPoints);
        if (!broken.empty()) {
            // Finds the row by its id, then the first slash after it, and replaces all between the
            // quotes on either side of that slash. "Prefabs/Roles/Weapons/Gun" becomes "Nowhere".
            // Only a weapon that has a model path can be named, since the search goes by the
            // slash.
            const std::size_t path = rows.find('/', rows.find(fmt::format(R"(["{}")", broken)));
            rows.replace(rows.rfind('"', path) + 1, rows.find('"', path) - rows.rfind('"', path) - 1,
                         "Nowhere");
        }
        FillTable(WeaponDataMgr::InitData, rows);
    }

    // `spawners` holds whole table rows and `firstWave` the ids of those that make up the first
    // wave. A second wave with the single drone "d" is always added, so clearing the first does
    // not end the stage.
    void StartWith(std::string_view spawners, std::string_view firstWave = "one",
                   const std::string& stageId = "13002") {
        FillTable(NpcSettingDataMgr::InitData, fmt::format(R"({}, ["last", "d", 1])", spawners));
        FillTable(MissionDataMgr::InitData,
                  fmt::format(R"(["wave{0}_1", 0, "", 2, "{1}"], ["wave{0}_2", 0, "", 2, "last"])", stageId,
                              firstWave));
        support::StartStage(*this, stageId);
    }

    // The reference is good only while that drone lives, so it suits drones that outlast the test.
    Npc& StartAgainst(std::string_view npcId) {
        StartWith(fmt::format(R"(["one", "{}", 1])", npcId));
        return *FightManager::GetNextTarget()->Get<Npc>();
    }

    static MainRole& Craft() { return *FightManager::GetMainRole(); }
    static void PlaceCraft(const Vec3& position) { Craft().GetNode().SetPosition(position); }
    NpcMgr& Waves() const { return *Find("NpcRoot")->Get<NpcMgr>(); }
    // With several drones of one name this gives one of them, as when two spawners each have an
    // "a_0".
    Ref<Npc> Drone(std::string_view name) const { return Waves().GetNode().FindDeep(name)->Get<Npc>(); }
    // Missiles waiting in the pool hang below the launcher and those in flight do not, so counting
    // colliders there counts what is left to fire.
    int MissilesOnBoard() const {
        return static_cast<int>(Find("Heavy_missile_real")->GetAllInChildren<engine::Collider>().size());
    }

    std::vector<std::string> Drones() const {
        std::vector<std::string> names;
        for (const auto& npc : Waves().GetNode().GetAllInChildren<Npc>())
            names.push_back(npc->GetNode().Name());
        return names;
    }

    // Twice in one frame, as by two bullets that arrive together.
    void ShootDown(std::string_view name) {
        // The second hit has to find the drone already dead and must not count again. The two
        // frames then let it go and its successor arrive.
        const Ref<Npc> npc = Drone(name);
        npc->OnBeAttack(npc->MaxHp());
        npc->OnBeAttack(npc->MaxHp());
        RunFrames(2);
    }

    // The seconds from now at which the drone loses hit points, for as long as `seconds`.
    std::vector<float> TimesOfHits(const Npc& npc, float seconds) {
        // Looks once a frame, so hits that arrive in the same frame make one entry, however many
        // points they take.
        std::vector<float> times;
        const float start = Clock::GameTime();
        while (Clock::GameTime() - start < seconds) {
            const int before = npc.Hp();
            RunFrames();
            if (npc.Hp() < before) times.push_back(Clock::GameTime() - start);
        }
        return times;
    }
};

TEST_F(CombatTest, SpawnersReplaceTheirDronesAndTheLastKillEndsTheStageWithItsScore) {
    // Spawner "one" keeps two drones in the air out of three, and "two" has a single one.
    StartWith(R"(["one", "a,b,c", 2], ["two", "a", 1])", "one,two");
    EXPECT_THAT(Drones(), ElementsAre("a_0", "b_1", "a_0"));
    EXPECT_EQ(Waves().GetFirstItemHeight(), 60);
    ShootDown("b_1");
    // The successor takes the place of the drone that fell, and no other spawner is affected.
    EXPECT_THAT(Drones(), ElementsAre("a_0", "c_2", "a_0"));
    EXPECT_FALSE(Waves().IsNpcInNpcList("b"));
    ShootDown("a_0");
    ShootDown("c_2");
    EXPECT_THAT(Drones(), ElementsAre("a_0")) << "the wave waits for its other spawner";

    ShootDown("a_0");
    EXPECT_THAT(Drones(), ElementsAre("d_0"));
    EXPECT_THAT(Labels("/UIRoot"), testing::Contains("Next wave incoming!"));
    ShootDown("d_0");
    EXPECT_TRUE(Craft().IsGameOver());
    // b, a, c, a and d give 10 + 1 + 100 + 1 + 5000. A kill counted twice would show in the sum.
    EXPECT_EQ(Craft().Score(), 5112);
    EXPECT_EQ(PlayerInfoStore::TotalKillEenmy(), 5);
}

TEST_F(CombatTest, IdsThatNameNoRowAreLoggedAndHoldUpNoWave) {
    StartWith(R"(["one", "nobody,a", 5], ["two", "nobody", 1])", "one,two,three");
    // One error for "nobody" in each of the two spawners and one for the spawner "three", which
    // has no row.
    EXPECT_THAT(TakeErrors(), testing::SizeIs(3));
    // The unknown id uses up no number, so the first drone that is made is still "a_0".
    EXPECT_THAT(Drones(), ElementsAre("a_0"));
    ShootDown("a_0");
    EXPECT_THAT(Drones(), ElementsAre("d_0"));
}

// Waves that have no drone to send end the stage as it starts, and the clock that runs out later is too late.
TEST_F(CombatTest, AStageWhoseWavesCannotBeMadeIsJudgedOnceAtItsStart) {
    // The tables are filled by hand because StartWith would add a last wave that does have a
    // drone.
    FillTable(NpcSettingDataMgr::InitData, R"(["one", "nobody", 1], ["last", "nobody", 1])");
    FillTable(MissionDataMgr::InitData,
              R"(["wave13002_1", 0, "", 2, "one"], ["wave13002_2", 0, "", 2, "last"])");
    support::StartStage(*this, "13002");
    EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("key = nobody")));
    RunUntilShown("LoseGamePanel/Normal/btn/exit");
    EXPECT_EQ(FightManager::GetCurState(), FightState::Over);
    const float flown = PlayerInfoStore::TotalTime();

    // Runs past the stage's time limit. A second verdict would add to the total time.
    RunSeconds(static_cast<float>(PlayerInfo::GetStageData()->stageTime) + 5);
    EXPECT_EQ(PlayerInfoStore::TotalTime(), flown);
    EXPECT_EQ(FightManager::GetCurState(), FightState::Over);
}

TEST_F(CombatTest, ADroneThatFliesIntoTheGroundGoesOnceAndGivesNoScore) {
    StartWith(R"(["one", "diver,a", 1])", "one", "24001");
    const Ref<Npc> diver = Drone("diver_0");
    diver->GetNode().SetEuler({45, 0, 0});
    // The Ref turns empty when the drone's node is destroyed.
    RunUntil([&] { return !diver; }, 2, "the crash");
    // A crash counts towards the drones that are gone, though it earns no points.
    EXPECT_EQ(Waves().GetKillNpcCount(), 1);

    const Ref<Npc> next = Drone("a_1");
    // Crash and hit fall in the same frame, and only the first of them may count.
    next->OnCrash();
    next->OnBeAttack(next->MaxHp());
    EXPECT_EQ(Waves().GetKillNpcCount(), 2);
    EXPECT_EQ(Craft().Score(), 0);
}

TEST_F(CombatTest, ADroneChasesACraftNearItsPostAndReturnsWhenItHasLeft) {
    const Npc& guard = StartAgainst("guard");
    const auto fromPost = [&] { return glm::distance(guard.GetNode().Position(), Vec3(0, 60, 0)); };
    RunSeconds(9);
    EXPECT_TRUE(guard.IsAttacking());
    // The drone has left its post at z = 0 and come towards the craft, which started at z = -430.
    EXPECT_LT(guard.GetNode().Position().z, -150);

    PlaceCraft({0, 60, -2000});
    RunFrames(5);
    EXPECT_FALSE(guard.IsAttacking());
    RunUntil([&] { return guard.IsAttacking(); }, 20, "it to come home");
    // IsAttacking turns true again about 40 from the post, with the craft still far away: home
    // means near the post, not on it.
    EXPECT_NEAR(fromPost(), 40, 2);
}

TEST_F(CombatTest, TheGunsFireBurstsOfThreeAtWhatIsAheadAndInRange) {
    const Npc& wall = StartAgainst("wall");
    EXPECT_THAT(TimesOfHits(wall, 2), testing::IsEmpty()) << "out of range";
    // About 160 away but some 22 degrees to the side. The next position is about as near and does
    // get hits, so it is the angle that counts here.
    PlaceCraft({60, 60, -150});
    EXPECT_THAT(TimesOfHits(wall, 2), testing::IsEmpty()) << "too far off the nose";

    PlaceCraft({0, 60, -150});
    const std::vector<float> hits = TimesOfHits(wall, 2.2f);
    // Two bursts of three. The guns fire in pairs that land in one frame, so six entries cost 12
    // points.
    ASSERT_THAT(hits, testing::SizeIs(6));
    EXPECT_EQ(wall.MaxHp() - wall.Hp(), 6 * 2 * gunPoints);
    // Shots in a burst are 0.1 apart and the next burst follows 1 second after the last. Hits fall
    // at 0, 0.1, 0.2, 1.2, 1.3 and 1.4 from the first one, and a third burst would come at 2.4,
    // after the 2.2 seconds measured.
    EXPECT_NEAR(hits[2] - hits[0], 0.2, 0.05);
    EXPECT_NEAR(hits[3] - hits[2], 1, 0.05);
    EXPECT_EQ(Craft().Hp(), Craft().MaxHp()) << "an unarmed drone has fired";

    FightManager::Pause(true);
    // Firing in a pause must have no effect, neither now nor in the seconds after it.
    FightManager::Fire();
    EXPECT_THAT(TimesOfHits(wall, 3), testing::IsEmpty());
}

TEST_F(CombatTest, AGunWithAnEmptyPoolSkipsShotsUntilItsBulletComesBack) {
    // The first pair of a burst takes both bullets, and at the lower speed they are still out when
    // the second and third shots are due.
    UseWeapons(/*gunPool=*/2, /*bulletSpeed=*/300);
    const Npc& wall = StartAgainst("wall");
    PlaceCraft({0, 60, -150});
    EXPECT_THAT(TimesOfHits(wall, 4.4f), testing::SizeIs(3)) << "the first shot of each burst";
    EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("Bullet pool is null!")));
}

TEST_F(CombatTest, AWeaponThatCouldNotBeBuiltIsReportedOnceAndTheOtherFightsOn) {
    for (const char* broken : {"gun_real", "missile_real"}) {
        SCOPED_TRACE(broken);
        // The weapons are swapped before the stage is started anew, as it is at the start that
        // their models are loaded.
        UseWeapons(/*gunPool=*/20, /*bulletSpeed=*/650, broken);
        const Npc& wall = StartAgainst("wall");
        PlaceCraft({0, 60, -150});
        RunSeconds(3);
        FightManager::Fire();
        RunSeconds(2);
        // Guns and missiles both get their chance, so whichever could be built must have done the
        // damage.
        EXPECT_LT(wall.Hp(), wall.MaxHp());
        // Asks twice to show that the missing weapon is reported the first time only.
        for (int query = 0; query < 2; ++query) {
            const Vec3 target = wall.GetNode().Position();
            // The missing weapon can have nothing in its area, so the two can never both be true,
            // whichever is broken.
            EXPECT_FALSE(Craft().IsInNormalWeaponFireArea(target) && Craft().IsInHeavyWeaponFireArea(target));
            Craft().OnLostAimedTarget();
            Craft().OnLostLockedTarget();
        }
        EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("can not load weapon prefab"),
                                              testing::HasSubstr("has no weapon")));
    }
}

TEST_F(CombatTest, MissilesHomeOnALockedDroneFlyStraightWithoutOneAndReturnToThePool) {
    const Npc& wall = StartAgainst("wall");
    // Fired without a lock: one pair leaves, so four of the six stay on board.
    FightManager::Fire();
    const Ref<Node> missile = Find("/player_missile_real_0_0");
    const Vec3 heading = missile->Forward();
    RunSeconds(2);
    EXPECT_EQ(MissilesOnBoard(), 4);
    // Without a target the missile keeps the heading it had when it was fired.
    EXPECT_LT(engine::AngleBetween(missile->Forward(), heading), 0.1f);
    RunSeconds(1.2);
    EXPECT_EQ(MissilesOnBoard(), 6);
    EXPECT_EQ(wall.Hp(), wall.MaxHp());

    // The drone is now about 27 degrees to the side and 40 higher, so a missile that flew straight
    // would miss.
    PlaceCraft({130, 20, -260});
    RunUntil(FightManager::IsHeavyWeaponAimedTarget, 0.3, "the lock");
    // Four pairs are eight missiles, more than the pool of six, so some must have come back. The
    // loss grows by 2000 with each pair, up to 8000.
    for (int pair = 1; pair <= 4; ++pair) {
        FightManager::Fire();
        RunSeconds(1.5);
        EXPECT_EQ(wall.MaxHp() - wall.Hp(), pair * 2 * missilePoints);
    }
    PlaceCraft({0, 60, -500});
    RunFrames(5);
    EXPECT_FALSE(FightManager::IsHeavyWeaponAimedTarget());
}

// A bullet already on its way may bring down a drone just as the player pauses, and its successor comes in
// the pause.
TEST_F(CombatTest, ADroneFiresPairsOnceItFacesTheCraftAndNothingFiresOrHurtsInAPause) {
    StartWith(R"(["one", "armed,armed", 1])");
    const auto lost = [] { return Craft().MaxHp() - Craft().Hp(); };
    // Each drone numbers its shots from 1.
    const auto shotsInTheAir = [&] {
        int count = 0;
        // The same number may be in use by either drone, so this tells whether anything is in the
        // air rather than how many shots there are.
        for (int shot = 1; shot <= 8; ++shot) count += IsShown(fmt::format("/bullet_enemy_gun_{}", shot));
        return count;
    };
    EXPECT_FALSE(IsShown("/bullet_enemy_gun_1"));
    RunUntilShown("/bullet_enemy_gun_2", 1);
    RunSeconds(2.2);
    EXPECT_EQ(lost(), 2 * shotPoints);

    FightManager::Pause(true);
    // "armed_1" takes over while the fight is paused and may not begin to fire.
    ShootDown("armed_0");
    RunSeconds(2);
    int mostShots = 0;
    // Looks at every frame, since a shot could come and go between two looks further apart. The
    // clock runs on in a pause, or the loop would not end.
    for (const float end = Clock::GameTime() + 6; Clock::GameTime() < end; RunFrames()) {
        mostShots = std::max(mostShots, shotsInTheAir());
    }
    EXPECT_EQ(mostShots, 0) << "the drone that came in the pause fires";
    EXPECT_EQ(lost(), 2 * shotPoints) << "the pair that was under way hurts";

    FightManager::Pause(false);
    RunSeconds(3);
    EXPECT_GT(lost(), 2 * shotPoints);
}

TEST_F(CombatTest, RestartingAndLeavingWithBulletsInTheAirIsClean) {
    // Slow bullets and a large pool keep many shots in the air at the moment of the restart.
    UseWeapons(/*gunPool=*/40, /*bulletSpeed=*/50);
    StartWith(R"(["one", "armed,b", 2])");
    const auto fillTheAir = [&] {
        PlaceCraft({0, 60, -190});
        // Either of the two bullets is proof enough that a burst is on its way.
        RunUntil([&] { return IsShown("/gun_real_4") || IsShown("/gun_real_24"); }, 8, "a burst");
        FightManager::Fire();
    };
    ShootDown("b_1");
    fillTheAir();
    FightManager::PlayAgain();
    RunSeconds(2.7);
    // The drone that was shot down is back and nothing from the first round has been carried over.
    EXPECT_THAT(Drones(), ElementsAre("armed_0", "b_1"));
    EXPECT_EQ(Waves().GetKillNpcCount(), 0);
    EXPECT_EQ(Craft().Score(), 0);

    fillTheAir();
    // Held across Clear, so that its turning empty shows that the node itself is gone.
    const Ref<Node> missile = Find("/player_missile_real_0_0");
    FightManager::Clear();
    RunSeconds(5);
    EXPECT_FALSE(missile) << "it has no pool to return to";
}

}  // namespace
}  // namespace game
