// Follows every reference in the shipped tables. Each failure names the row that holds the reference.

#include <regex>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "data/data_test_base.h"
#include "engine/assets/template.h"
#include "game/core/helpers/string_helper.h"
#include "game/data/actors/edit_prop_data.h"
#include "game/data/actors/effect_data.h"
#include "game/data/actors/gift_data.h"
#include "game/data/actors/npc_data.h"
#include "game/data/actors/npc_setting_data.h"
#include "game/data/actors/obstacle_data.h"
#include "game/data/actors/player_data.h"
#include "game/data/actors/role_data.h"
#include "game/data/actors/weapon_data.h"
#include "game/data/config/data_init_tab.h"
#include "game/data/config/fight_consts.h"
#include "game/data/config/medal_data.h"
#include "game/data/config/simu_ctrl_args.h"
#include "game/data/config/simu_ctrl_args_des.h"
#include "game/data/config/sound_data.h"
#include "game/data/stages/check_point_data.h"
#include "game/data/stages/guide_data.h"
#include "game/data/stages/mission_data.h"
#include "game/data/stages/scene_data.h"
#include "game/data/stages/type_data.h"
#include "game/data/texts/description_data.h"
#include "game/data/texts/language_data.h"

namespace game {
namespace {

using engine::Resources;

// Fills the tables and gives the tests a small vocabulary of checks. ForEachRow notes the current
// row in place, and the checks report through Require, which prints it. A failed check doesn't end
// the test, so one run can list many broken rows.
class ContentTest : public support::GameTest {
protected:
    void SetUp() override {
        // The tables are filled straight from their packaged files through each entry's init
        // function, without starting the game. This happens before each test, so no test depends
        // on another having loaded them.
        for (const auto& table : DataInitTab::dataInitFuncTab()) {
            table.init(
                FileHelper::ReadText(Resources::Folder() / fmt::format("Config/{}.bin", table.tableName)));
        }
    }

    template <class Mgr>
    void ForEachRow(auto check) {
        for (const auto& [key, row] : Mgr::GetAllData()) {
            // Must be set before check runs, since Require reads it. It keeps the last row's name
            // after the loop, so a Require outside ForEachRow would blame the wrong row.
            place = fmt::format("{} {}", Mgr::tableName, key);
            check(*row);
        }
    }

    // Records the failure and returns, so the caller carries on. Code that goes on to use the
    // checked value needs its own guard, as MayName has for a row it didn't find.
    void Require(bool holds, std::string_view fault) const {
        if (!holds) ADD_FAILURE() << place << ": " << fault;
    }

    // The rows of the ids in a comma list, which may be empty.
    template <class Mgr>
    auto MayName(const std::string& ids) const {
        // decltype only takes the type that GetDataItemById returns and doesn't call it.
        std::vector<decltype(Mgr::GetDataItemById(""))> rows;
        for (const std::string& id : StringHelper::GetInfoList(ids)) {
            // The lookup trims the id, while the message quotes it as it stands in the table, so
            // stray spaces stay visible.
            const auto* row = Mgr::GetAllData().Find(StringHelper::Trim(id));
            Require(row, fmt::format("{} has no row \"{}\"", Mgr::tableName, id));
            // Unknown ids are reported and left out, so the result can be shorter than the list
            // but holds the found rows in list order.
            if (row) rows.push_back(*row);
        }
        return rows;
    }

    // The strict form of MayName, for fields that must name at least one row. An empty field is
    // reported here, and the lookup still runs.
    template <class Mgr>
    auto Names(const std::string& ids) const {
        Require(!ids.empty(), fmt::format("a row of {} is needed", Mgr::tableName));
        return MayName<Mgr>(ids);
    }

    // Missions that list rows of `Mgr`.
    template <class Mgr>
    void NamesMissionsOf(const std::string& ids) const {
        // Follows two steps: the field names missions, and each mission's gameSettings in turn
        // names rows of Mgr. Both lists must be filled.
        for (const auto& mission : Names<MissionDataMgr>(ids)) Names<Mgr>(mission->gameSettings);
    }

    void NamesTemplate(const std::string& path) const {
        Require(Resources::TryLoad<engine::Template>(path) != nullptr, "cannot load \"" + path + '"');
    }

    void NamesSprite(const std::string& atlas, const std::string& name) {
        // operator[] adds an empty set for an atlas not seen before, which is the sign to read its
        // atlas.json. Later calls for that atlas use the stored names, and filling this cache is
        // why the method isn't const.
        auto& names = sprites[atlas];
        if (names.empty()) {
            const Json file =
                FileHelper::GetListData(Resources::Folder() / "Prefabs/Atlas" / atlas / "atlas.json");
            for (const Json& sprite : file["sprites"]) names.insert(sprite["name"].get<std::string>());
        }
        Require(names.contains(name), fmt::format("the atlas {} has no sprite \"{}\"", atlas, name));
    }

    // Groups of numbers, separated by semicolons, each of one of the given lengths.
    void HoldsNumbers(const std::string& text, const std::set<std::size_t>& lengths) const {
        // An empty text passes only where 0 is among the lengths, which is how callers mark an
        // optional field.
        Require(!text.empty() || lengths.contains(0), "numbers are needed");
        // With lengths {3}, "1,2,3;4,5,6" passes as two groups of three fields, while "1,2;3,4,5"
        // fails on its first group.
        for (const std::string& group : StringHelper::GetInfoListBySymbol(text, ';')) {
            const auto fields = StringHelper::GetInfoList(group);
            Require(lengths.contains(fields.size()), '"' + group + "\" has the wrong length");
            // The length says nothing about the content, so each field must also parse. A throw is
            // recorded as a failure and the next field is still tried.
            for (const std::string& field : fields) EXPECT_NO_THROW(ParseNumber(field)) << place;
        }
    }

    // The result panels split conditions at commas, and the lose panel cuts off the leading "1.".
    void NamesConditions(const std::string& descriptionId, std::size_t count) const {
        // With a count of 3, "1.a,2.b,3.c" passes. A comma inside one of the conditions would
        // split it into a fourth line and fail the count, and a line out of order fails the
        // numbering. Both languages have to pass.
        for (const auto& row : Names<DescriptionDataMgr>(descriptionId)) {
            for (const std::string& text : {row->chinese, row->english}) {
                const auto lines = StringHelper::GetInfoList(text);
                Require(lines.size() == count, fmt::format("\"{}\" should have {} lines", text, count));
                for (std::size_t i = 0; i < lines.size(); ++i) {
                    Require(lines[i].starts_with(fmt::format("{}.", i + 1)),
                            '"' + lines[i] + "\" is misnumbered");
                }
            }
        }
    }

    void IsTranslated(const std::string& chinese, const std::string& english) const {
        Require(!chinese.empty() && !english.empty(), "a translation is missing");
        // Compares sets, so a translation may reorder or repeat placeholders but may not add or
        // drop one.
        Require(Placeholders(chinese) == Placeholders(english),
                "the translations differ in their placeholders");
    }

    static std::set<std::string> Placeholders(const std::string& text) {
        // Matches the opening brace and the digits only, so "{0}" and a form with a format such as
        // "{0:F1}" both give "{0". The static regex is built once, on the first call.
        static const std::regex placeholder(R"(\{\d+)");
        // The empty braces are the end iterator. "{1} of {0}, {1}" yields the two entries "{0" and
        // "{1".
        return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), {}};
    }

    // For races only. The missions in crossInfo list checkpoints in flying order, and crossEndId
    // has to agree with the last of them.
    void CheckCourse(const StageDataItem& stage) const {
        for (const auto& course : Names<MissionDataMgr>(stage.crossInfo)) {
            const auto checkPoints = Names<CheckPointDataMgr>(course->gameSettings);
            // The test for empty comes first because back() on an empty vector is undefined. Names
            // has already reported the empty or unknown list by then.
            Require(!checkPoints.empty() && checkPoints.back()->id == stage.crossEndId,
                    "crossEndId is not the last checkpoint");
        }
        // Simulated ground races also need a path template of their own, stored under the stage's
        // id.
        if (!stage.isRealMode && stage.RaceKind() == StageGroundSky::Ground) {
            NamesTemplate("Prefabs/SimRoles/StagePath/" + stage.stageId);
        }
    }

    // Table name and key of the row under check, for the failure messages.
    std::string place;
    // Sprite names by atlas, filled by NamesSprite on first use.
    std::map<std::string, std::set<std::string>> sprites;
};

// Pins ids, names, order, successor, mode and kind of each stage in the ten families.
TEST_F(ContentTest, EachFamilyListsItsFixedRunOfStages) {
    // Saved profiles address a stage by its place in these lists.
    struct Family {
        SaveGameType type;
        int firstId;
        int count;
        PlayMode mode;
    };
    using enum SaveGameType;
    // The row {Cross, 11001, 9} demands the ids 11001 to 11009 in that order, named "1" to "9".
    const Family families[] = {
        {Cross, 11001, 9, PlayMode::CrossingMode},          {Collect, 12001, 9, PlayMode::CollectionMode},
        {FightNormal, 13001, 8, PlayMode::FightNormal},     {FightEndless, 14001, 1, PlayMode::FightEndless},
        {CrossFree, 15001, 1, PlayMode::FreeFlyMode},       {SimCrossSky, 21001, 6, PlayMode::CrossingMode},
        {SimCrossGround, 22001, 6, PlayMode::CrossingMode}, {SimCollect, 23001, 3, PlayMode::CollectionMode},
        {SimFight, 24001, 3, PlayMode::FightNormal},        {SimCrossFree, 25001, 4, PlayMode::FreeFlyMode},
    };
    for (const Family& family : families) {
        const auto ids = PlayerInfoStore::GetStageListByType(family.type);
        // An ASSERT, because the loop below indexes ids up to count and would run past the end of
        // a shorter list.
        ASSERT_EQ(std::ssize(ids), family.count) << family.firstId;
        for (int i = 0; i < family.count; ++i) {
            SCOPED_TRACE(ids[i]);
            const auto stage = StageDataMgr::GetDataItemById(ids[i]);
            // A stage leads on unless it is the last of its family or belongs to a free flight
            // family. So 11008 leads to 11009, 11009 to nothing, and 25001 to nothing although
            // three stages follow it.
            const bool leadsOn = i + 1 < family.count && family.mode != PlayMode::FreeFlyMode;
            EXPECT_EQ(ids[i], std::to_string(family.firstId + i));
            EXPECT_EQ(stage->stageName, std::to_string(i + 1));
            EXPECT_EQ(stage->nextStageId, leadsOn ? ids[i + 1] : "");
            EXPECT_EQ(stage->Mode(), family.mode);
            // Leans on the order of the enum: types below SimCrossFree must be real flights, and
            // SimCrossFree and those above it simulated ones. A type inserted in the wrong place
            // breaks this.
            EXPECT_EQ(stage->isRealMode, family.type < SimCrossFree);
            EXPECT_EQ(stage->RaceKind() == StageGroundSky::Ground, family.type == SimCrossGround);
        }
    }
}

// Checks first what all stages share, then what the mode asks for. Fields that another mode uses
// are not looked at.
TEST_F(ContentTest, EveryStageHasWhatItsModeNeeds) {
    ForEachRow<StageDataMgr>([&](const StageDataItem& stage) {
        Names<SceneDataMgr>(stage.sceneId);
        Names<DescriptionDataMgr>(stage.stageDescription);
        Names<DescriptionDataMgr>(stage.starDescription);
        // flyRange and nextStageId may be empty. The last stage of a family, for instance, has no
        // next one.
        MayName<DescriptionDataMgr>(stage.flyRange);
        MayName<StageDataMgr>(stage.nextStageId);
        HoldsNumbers(stage.initPos, {4});
        for (const std::string& props : StringHelper::GetInfoListBySymbol(stage.guideInfo, ';')) {
            // The role id is the part before the colon. Without a colon, find gives npos and
            // substr returns the whole group.
            Names<RoleDataMgr>(props.substr(0, props.find(':')));
        }

        const bool race = stage.Mode() == PlayMode::CrossingMode;
        const bool hunt = stage.Mode() == PlayMode::CollectionMode;
        const bool fight = FightConsts::IsFightMode(stage.Mode());
        if (race) CheckCourse(stage);
        if (hunt) NamesMissionsOf<GiftDataMgr>(stage.giftInfo);
        if (fight) NamesMissionsOf<NpcSettingDataMgr>(stage.npcSettings);
        // Races and hunts take their icon from one atlas and simulated free flights from another.
        // Icons of the remaining stages are not checked.
        if (race || hunt) NamesSprite("StageMap", stage.stageIcon);
        if (stage.Mode() == PlayMode::FreeFlyMode && !stage.isRealMode)
            NamesSprite("StageSelect", stage.stageIcon);
        if (race || hunt || fight) {
            // Fights state two conditions and races and hunts one, but all three have three star
            // conditions. Free flights are left out, so their descriptions may be plain text.
            NamesConditions(stage.stageDescription, fight ? 2 : 1);
            NamesConditions(stage.starDescription, 3);
        }
    });
}

// Follows checkpoints, gifts, spawners, craft, weapons and obstacles down to their roles, and
// roles on to effects and sounds.
TEST_F(ContentTest, EverythingPlacedInAFlightNamesRowsThatExist) {
    ForEachRow<CheckPointDataMgr>([&](const CheckPointDataItem& checkPoint) {
        Names<RoleDataMgr>(checkPoint.roleId);
        // A start may have four or six numbers, while inputDot is either empty or has three.
        HoldsNumbers(checkPoint.startTrans, {4, 6});
        HoldsNumbers(checkPoint.inputDot, {0, 3});
    });
    ForEachRow<GiftDataMgr>([&](const GiftDataItem& gift) {
        Names<RoleDataMgr>(gift.roleId);
        MayName<GiftDataMgr>(gift.emitedIds);
        HoldsNumbers(gift.startTrans, {4});
        // Move type 1 takes three arguments and type 2 four; other types go unchecked. The u
        // suffixes matter: the choice is made at run time, and braces reject a narrowing from int
        // to size_t there.
        if (gift.moveType == 1 || gift.moveType == 2)
            HoldsNumbers(gift.moveArgs, {gift.moveType == 1 ? 3u : 4u});
    });
    ForEachRow<NpcSettingDataMgr>([&](const NpcSettingDataItem& spawner) {
        const auto pool = Names<NpcDataMgr>(spawner.npcPool);
        // A spawner starts with at least one NPC and at most as many as its pool holds. An unknown
        // id in the pool shrinks it, so one bad id can cause a second failure here.
        Require(spawner.initNum >= 1 && spawner.initNum <= std::ssize(pool), "initNum does not fit the pool");
    });
    ForEachRow<NpcDataMgr>([&](const NpcDataItem& npc) {
        Names<RoleDataMgr>(npc.roleId);
        MayName<WeaponDataMgr>(npc.normalWeapon);
        HoldsNumbers(npc.npcCoordinate, {3});
    });
    ForEachRow<PlayerDataMgr>([&](const PlayerDataItem& craft) {
        Names<RoleDataMgr>(craft.shadowRoleId);
        // Joining the two fields lets one lookup cover both weapons.
        for (const auto& weapon : Names<WeaponDataMgr>(craft.normalWeaponId + "," + craft.heavyWeaponId)) {
            // A weapon may do without a model in general, but not when a player's craft carries
            // it.
            Require(!weapon->resPath.empty(), weapon->weaponId + " needs a model");
        }
    });
    ForEachRow<WeaponDataMgr>([&](const WeaponDataItem& weapon) {
        Names<RoleDataMgr>(weapon.bulletRoleId);
        MayName<SoundDataMgr>(weapon.atkSound);
    });
    ForEachRow<RoleDataMgr>([&](const RoleDataItem& role) {
        MayName<EffectDataMgr>(role.initEffectId);
        MayName<EffectDataMgr>(role.dieEffectId);
        MayName<SoundDataMgr>(role.diesoundID);
        // The collider sizes may be left out, but if given there must be three.
        HoldsNumbers(role.colliderInfo, {0, 3});
    });
    ForEachRow<ObStacleDataMgr>(
        [&](const ObStacleDataItem& obstacle) { Names<RoleDataMgr>(obstacle.roleId); });
    ForEachRow<EditPropDataMgr>(
        [&](const EditPropDataItem& prop) { NamesSprite("EditScene", prop.iconName); });
}

// Loads each asset instead of only comparing names, so a path that leads nowhere fails here and
// not in the middle of a flight.
TEST_F(ContentTest, EveryModelSceneAndSoundLoads) {
    ForEachRow<RoleDataMgr>([&](const RoleDataItem& role) { NamesTemplate(role.modelPath); });
    ForEachRow<EffectDataMgr>([&](const EffectDataItem& effect) { NamesTemplate(effect.resPath); });
    ForEachRow<WeaponDataMgr>([&](const WeaponDataItem& weapon) {
        if (!weapon.resPath.empty()) NamesTemplate(weapon.resPath);
    });
    ForEachRow<SceneDataMgr>([&](const SceneDataItem& scene) {
        NamesTemplate("Scenes/" + scene.sceneName);
        MayName<SoundDataMgr>(scene.bgAudio);
        // Each range is one pair of numbers, while the pose fields below may hold several groups
        // of four.
        for (const auto& range : {scene.flyHeightRange, scene.flyAxisXRange, scene.flyAxisZRange})
            HoldsNumbers(range, {2});
        for (const auto& poses : {scene.diyInitPos, scene.resetPointPool}) HoldsNumbers(poses, {4});
    });
    ForEachRow<SoundDataMgr>([&](const SoundDataItem& sound) {
        Require(Resources::TryLoadAny("Audio/" + sound.resPath) != nullptr, "cannot load " + sound.resPath);
    });
}

// The constants sit in a single row whose ids point into the stage, player, role and control
// tables.
TEST_F(ContentTest, TheConstantsNameRowsThatExist) {
    // Without this, an empty table would pass, since the loop below would have nothing to check.
    EXPECT_EQ(DataConstsMgr::GetAllData().size(), 1u);
    ForEachRow<DataConstsMgr>([&](const DataConstsItem& c) {
        for (const auto& id :
             {c.challengeStageId, c.fightFirstStageId, c.crossFirstStageId, c.collectFirstStageId,
              c.teachingTakeOnOffId, c.teachingMoveRotateId, c.realFreeFlyStageId, c.dibaiStageId,
              c.simulationAdventureStageId, c.simulationAwardStageId, c.simulationNormalStageId}) {
            Names<StageDataMgr>(id);
        }
        for (const auto& id : {c.defaultRealPlayerId, c.defaultSimuPlayerId}) Names<PlayerDataMgr>(id);
        for (const auto& id : {c.realCpArrowId, c.simCpArrowId}) Names<RoleDataMgr>(id);
        for (const auto& id : {c.simMinParamSettingId, c.simMaxParamSettingId}) Names<SimuCtrlArgsMgr>(id);
        for (const auto& args : Names<SimuCtrlArgsMgr>(c.simParamCtrlId)) {
            for (const auto& gains : {args->spPitchPid, args->spRollPid, args->spYawPid, args->anglePitchPid,
                                      args->angleRollPid, args->angleYawPid}) {
                // Each of the six gain fields holds three numbers.
                HoldsNumbers(gains, {3});
            }
        }
        // miniFlyHeight must lie between the two ends of the range, and may equal either.
        Require(c.minFlyRange <= c.miniFlyHeight && c.miniFlyHeight <= c.maxFlyRange,
                "the fly height is off its slider");
    });
}

TEST_F(ContentTest, EveryTextExistsInBothLanguagesWithThePlaceholdersItsReaderFills) {
    // Number of distinct placeholders each text must have. A text that isn't listed here must have
    // none, so a new placeholder needs an entry.
    const std::map<std::string, std::size_t> placeholders = {
        {"STAGE_SELECT_TIPS", 1},     {"GAME_RESETPOS", 2},
        {"GAME_OPENTIPS", 1},         {"HEIGHT_START_TIP", 1},
        {"SIM_EDITCONTENT", 1},       {"SIM_LEVELCONTENT", 1},
        {"SIM_RULECONTENT", 1},       {"SETTING_REPLAY_NOT_SUPPORT", 1},
        {"SETTING_DEVICE_BUTTON", 1},
    };
    // An exact count, so adding or removing a text means changing this number too.
    EXPECT_EQ(LanguageDataMgr::GetAllData().size(), 354u);
    ForEachRow<LanguageDataMgr>([&](const LanguageDataItem& text) {
        IsTranslated(text.chinese, text.english);
        const auto filled = placeholders.find(text.enumName);
        // Counting the English text is enough, because IsTranslated has already compared its
        // placeholders with the Chinese ones.
        Require(Placeholders(text.english).size() == (filled == placeholders.end() ? 0 : filled->second),
                "wrong placeholders");
    });
    ForEachRow<DescriptionDataMgr>(
        [&](const DescriptionDataItem& text) { IsTranslated(text.chinese, text.english); });
    ForEachRow<SimuCtrlArgsDesMgr>([&](const SimuCtrlArgsDesItem& parameter) {
        // desId is stored as a number, but descriptions are looked up by text, hence the
        // conversion.
        Names<DescriptionDataMgr>(StringHelper::GetStringFromFloat(parameter.desId));
    });
    ForEachRow<GuideDataMgr>([&](const GuideDataItem& step) {
        for (const std::string& descId : StringHelper::GetInfoListBySymbol(step.descId, ',')) {
            Names<DescriptionDataMgr>(descId);
        }
        MayName<DescriptionDataMgr>(step.desAddId);
    });
}

TEST_F(ContentTest, TheThreeLessonsAndTwoIntroductionsHaveGuideRows) {
    // Guide types are numbered from 1, and each of the five needs at least one row.
    for (int guideType = 1; guideType <= 5; ++guideType) {
        EXPECT_FALSE(GuideDataMgr::GetDataItemByType(guideType).empty()) << guideType;
    }
}

// For each medal type, checks that the levels count up from 0 without a gap and that each asks for
// more than the one before.
TEST_F(ContentTest, MedalsRiseLevelByLevelFromZero) {
    ForEachRow<MedalDataMgr>([&](const MedalDataItem& medal) {
        NamesSprite("Share", medal.IconName);
        IsTranslated(medal.MedalNameCh, medal.MedalNameEn);
        IsTranslated(medal.DescCh, medal.DescEn);
    });
    for (int type = 1; type <= static_cast<int>(MedalType::Star); ++type) {
        const auto levels = MedalDataMgr::GetDataItemById(type);
        EXPECT_GE(levels.size(), 5u) << type;
        for (int level = 0; level < std::ssize(levels); ++level) {
            EXPECT_EQ(levels[level]->MedalLv, level) << levels[level]->Key;
            // Level 0 is compared with -1, so a threshold of 0 passes and there is no read before
            // the first element. After that the rise must be strict: 0, 5, 5 fails at level 2.
            EXPECT_GT(levels[level]->GetNum, level == 0 ? -1 : levels[level - 1]->GetNum)
                << levels[level]->Key;
        }
    }
}

}  // namespace
}  // namespace game
