/*
 * Checks who wins, and with which goals, stars and scores, from tables of made-up runs and without
 * starting the game. ExpectVerdicts builds a stage from a pass condition and three star conditions
 * and puts each run of a table through one judge. The runs lie on the lines and just beside them,
 * where a strict comparison and a loose one part.
 */
#include "game/stage/result_rules.h"

#include <limits>

#include <gmock/gmock.h>

#include "game/data/stages/stage_data.h"

namespace game {
namespace {

using Flags = std::vector<int>;

// Every ordering comparison with NaN is false, so an undefined time must earn neither a star nor a
// bonus.
constexpr float undefined = std::numeric_limits<float>::quiet_NaN();

// A table gives only the figures that matter to it. The rest keep the defaults of RunFigures, so a
// run that doesn't mention `finished` is an unfinished one.
struct Case {
    const char* what;
    RunFigures run;
    bool won;
    Flags flags;  // the stars of a won run, the goals of a lost one
};

void ExpectVerdicts(Verdict (*judge)(const StageDataItem&, const RunFigures&), float pass, int first,
                    float second, float third, const std::vector<Case>& cases) {
    StageDataItem stage;
    stage.passCondition = pass;
    stage.overCondition1 = first;
    stage.overCondition2 = second;
    stage.overCondition3 = third;
    for (const Case& expected : cases) {
        const Verdict verdict = judge(stage, expected.run);
        EXPECT_EQ(verdict.won, expected.won) << expected.what;
        // The expected outcome picks the list, so a wrong `won` can make this line fail as well.
        EXPECT_EQ(expected.won ? verdict.stars : verdict.goals, expected.flags) << expected.what;
    }
}

TEST(ResultRulesTest, AFightTakesTheScoreAndSurvival) {
    ExpectVerdicts(ResultRules::JudgeFight, 300, 700, 90, 60,
                   {
                       {"on the pass score", {.score = 300, .leftHp = 100}, false, {0, 1}},
                       {"shot down", {.score = 900, .leftHp = 0}, false, {1, 0}},
                       {"barely", {.score = 301, .time = 120, .leftHp = 1}, true, {0, 0, 0}},
                       {"on every star's line", {.score = 700, .time = 90, .leftHp = 60}, true, {0, 0, 0}},
                       {"just over them", {.score = 701, .time = 89.99f, .leftHp = 61}, true, {1, 1, 1}},
                       {"no time", {.score = 701, .time = undefined, .leftHp = 61}, true, {1, 0, 1}},
                   });
}

// The third star counts gifts and, unlike the other two, is earned on its line: 8 of 8 will do.
TEST(ResultRulesTest, ACollectionTakesTheScore) {
    ExpectVerdicts(ResultRules::JudgeCollection, 500, 1200, 75, 8,
                   {
                       {"on the pass score", {.score = 500, .gifts = 8}, false, {0}},
                       {"barely", {.score = 501, .time = 100, .gifts = 7}, true, {0, 0, 0}},
                       {"on every star's line", {.score = 1200, .time = 75, .gifts = 8}, true, {0, 0, 1}},
                       {"just over them", {.score = 1201, .time = 74.99f, .gifts = 8}, true, {1, 1, 1}},
                   });
    // The first star's line lies below the pass score here, so 300 points beat 100 and still lose
    // against 500.
    ExpectVerdicts(ResultRules::JudgeCollection, 500, 100, 75, 8,
                   {{"a star is not the goal", {.score = 300}, false, {0}}});
}

// The goal's flag tells of the time alone, so 30 seconds set it though the unfinished run is lost.
// The third star wants a time under 45 and no crash: 44 seconds with one hit miss it.
TEST(ResultRulesTest, ASkyRaceMustBeFinishedBeforeItsTime) {
    ExpectVerdicts(
        ResultRules::JudgeSkyRace, 90, 3, 60, 45,
        {
            {"on the limit", {.time = 90, .finished = true}, false, {0}},
            {"unfinished in time", {.time = 30}, false, {1}},
            {"barely", {.time = 89.99f, .hits = 3, .finished = true}, true, {0, 0, 0}},
            {"on the second star's time", {.time = 60, .hits = 2, .finished = true}, true, {1, 0, 0}},
            {"on the third star's time", {.time = 45, .finished = true}, true, {1, 1, 0}},
            {"quick with one crash", {.time = 44, .hits = 1, .finished = true}, true, {1, 1, 0}},
            {"quick and clean", {.time = 44.99f, .finished = true}, true, {1, 1, 1}},
        });
}

// The laps are added up and `time` is ignored: 70 + 70 + 70 = 210 wins although `time` says 500,
// and 210.5 loses. The second star takes the sum, 55 + 50 + 44.5 = 149.5 against 150, and the
// third the best lap.
TEST(ResultRulesTest, AGroundRaceGoesByItsLapsAndMayUseAllItsTime) {
    ExpectVerdicts(
        ResultRules::JudgeGroundRace, 210, 5, 150, 45,
        {
            {"over the limit", {.finished = true, .laps = {70, 70, 70.5f}}, false, {0}},
            {"unfinished in time", {.laps = {40, 40, 0}}, false, {0}},
            {"on the limit",
             {.time = 500, .hits = 5, .finished = true, .laps = {70, 70, 70}, .bestLap = 70},
             true,
             {0, 0, 0}},
            {"on the stars' times",
             {.hits = 4, .finished = true, .laps = {55, 45, 50}, .bestLap = 45},
             true,
             {1, 0, 0}},
            {"one quick lap", {.finished = true, .laps = {55, 50, 44.5f}, .bestLap = 44.5f}, true, {1, 1, 1}},
        });
}

TEST(ResultRulesTest, TimeAndHitPointsLeftRaiseTheScore) {
    const struct {
        float leftTime;
        int hp;
        int fight;
        int collect;
    } cases[] = {{0, 0, 1001, 1001},  {0, 100, 1501, 1251},   {0.5f, 0, 1251, 1251},
                 {1, 50, 1876, 1689}, {-0.2f, 0, 1001, 1001}, {undefined, 0, 1001, 1001}};
    for (const auto& [leftTime, hp, fight, collect] : cases) {
        EXPECT_EQ(ResultRules::FightScore(1001, leftTime, hp, 100), fight) << leftTime << ", " << hp;
        EXPECT_EQ(ResultRules::CollectScore(1001, leftTime, hp, 100), collect) << leftTime << ", " << hp;
    }
    // This is a percentage rounded down: 9 of 1000 is 0.9, which becomes 0.
    EXPECT_EQ(ResultRules::LeftHp(9, 1000), 0);
    EXPECT_EQ(ResultRules::LeftHp(53, 100), 53);
}

}  // namespace
}  // namespace game
