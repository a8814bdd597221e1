#include "game/core/helpers/string_helper.h"
#include "game/data/play/player_info.h"
#include "game/data/profile/pass_stage_save_info.h"
#include "game/data/profile/player_local_data_mgr.h"
#include "game/data/profile/profile.pb.h"
#include "game/data/stages/scene_data.h"
#include "game/data/stages/stage_data.h"
#include "game/flight/craft/main_role.h"
#include "game/stage/fight_manager.h"
#include "support/autopilot/autopilot.h"
#include "support/game_test.h"
#include "support/menu_walker.h"
#include "support/stage_launcher.h"

namespace game {
namespace {

using support::Manner;

// One of the simulator's lists of stages, and the way to it.
struct StageList {
    EntranceType entrance;
    std::string_view tab;  // only the races have tabs
    int idBase;            // the id of its first stage, less one
};

constexpr StageList skyRaces{EntranceType::SimCross, "Sky", 21000};
constexpr StageList groundRaces{EntranceType::SimCross, "Ground", 22000};
constexpr StageList giftHunts{EntranceType::SimCollect, "", 23000};
constexpr StageList freeFlights{EntranceType::SimCross, "Free", 25000};

struct ListedStage {
    StageList list;
    int number;

    std::string Id() const { return std::to_string(list.idBase + number); }
    friend void PrintTo(const ListedStage& stage, std::ostream* out) { *out << stage.Id(); }
};

auto StagesOf(const StageList& list, int count) {
    std::vector<ListedStage> stages;
    for (int number = 1; number <= count; ++number) stages.push_back({list, number});
    return testing::ValuesIn(stages);
}

// Enters a stage through its hidden entrance, its tile and its card.
class SimulatedStageTest : public support::GameTest, public testing::WithParamInterface<ListedStage> {
protected:
    void SetUp() override {
        const auto& [list, number] = GetParam();
        support::StartToMenu(*this);
        PlayerLocalDataMgr::SetDataTest();
        support::OpenEntrance(*this, list.entrance);
        if (!list.tab.empty()) support::ChooseTab(*this, list.tab);
        RunSeconds(1);
        if (number > 1) support::ChooseTile(*this, number);  // the first is chosen already
        support::PressPlay(*this);
        RunUntil([] { return FightManager::GetCurState() != FightState::None; });
        support::PressStart(*this);
        ASSERT_EQ(PlayerInfo::GetStageData()->stageId, GetParam().Id());
    }

    static bool IsUnharmed() {
        const MainRole& craft = *FightManager::GetMainRole();
        return craft.Hp() == craft.MaxHp();
    }
};

class SimulatedChallenge : public SimulatedStageTest {
protected:
    // Flies to the end, and answers the quickest winning run that the profile then holds.
    StagePassInfoItem Win(Manner manner) {
        support::Autopilot(*this, manner).FlyToEnd();
        EXPECT_TRUE(IsUnharmed()) << "something stands in the way";
        RunUntilShown("SucessedPanel");
        const auto& runs = PassStageSaveInfo::GetPassInoData(GetParam().Id())->passinfoitem();
        return std::ranges::min(runs, {}, &StagePassInfoItem::totaltime);
    }
};

// Each pilot flies a stage of its own, as one flight of the ground's landscape takes a minute with the
// sanitizers, and two in one test would come near the time a test is given on a busy machine.
TEST_P(SimulatedChallenge, ACarefulPilotWinsWithoutThreeStars) {
    const StagePassInfoItem careful = Win(Manner::Careful());
    EXPECT_THAT(careful.starcount(), testing::AnyOf(1, 2));
    EXPECT_LT(careful.totaltime(), 0.7 * PlayerInfo::GetStageData()->stageTime)
        << "the limit leaves a newcomer no room for mistakes";
}

TEST_P(SimulatedChallenge, AQuickPilotEarnsThreeStars) {
    EXPECT_EQ(Win(Manner::Quick()).starcount(), 3);
}

INSTANTIATE_TEST_SUITE_P(Sky, SimulatedChallenge, StagesOf(skyRaces, 6), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Ground, SimulatedChallenge, StagesOf(groundRaces, 6),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Gifts, SimulatedChallenge, StagesOf(giftHunts, 3),
                         testing::PrintToStringParamName());

using SimulatedFreeFlight = SimulatedStageTest;

TEST_P(SimulatedFreeFlight, EveryStartPointIsLevelGroundWithRoomToTakeOff) {
    const engine::Node& craft = *FightManager::GetPlayerTr();
    const auto points = StringHelper::GetInfoListBySymbol(PlayerInfo::GetCurSceneData()->resetPointPool, ';');
    ASSERT_GE(points.size(), 3);
    for (int i = 0; i < std::ssize(points); ++i) {
        SCOPED_TRACE(points[i]);
        FightManager::GetMainRole()->ChangeResetPoint(i);
        drone.SetSticks({.climb = -1});
        RunSeconds(3);
        EXPECT_LT(glm::distance(craft.Position(), StringHelper::GetVector3FromStr(points[i])), 0.3f);
        EXPECT_LT(engine::AngleBetween(craft.Up(), engine::axis::up), 3);

        drone.SetSticks({.climb = 0});
        RunUntil([&] { return craft.Position().y > 5; }, 5, "the climb");
        EXPECT_TRUE(IsUnharmed());
        FightManager::GetMainRole()->ResetNoFade();
    }
}

INSTANTIATE_TEST_SUITE_P(Landscapes, SimulatedFreeFlight, StagesOf(freeFlights, 4),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace game
