/*
 * Checks how JSON tables become typed rows and how the game answers when a table is broken, empty
 * or absent. Small tables are given straight to a manager's InitData, which replaces the rows it
 * held; other cases start the whole game on a changed data folder or on the shipped tables. Faults
 * surface in two ways, as exceptions out of InitData and as logged errors, which the cases collect
 * and compare.
 */
#include <fmt/format.h>

#include "data/data_test_base.h"
#include "engine/platform/application.h"
#include "game/data/actors/edit_prop_data.h"
#include "game/data/config/config_data_mgr.h"
#include "game/data/config/fight_consts.h"
#include "game/data/config/medal_data.h"
#include "game/data/config/simu_ctrl_args_des.h"
#include "game/data/stages/guide_data.h"
#include "game/data/stages/scene_data.h"
#include "game/data/stages/type_data.h"
#include "game/data/texts/description_data.h"
#include "game/data/texts/language_data.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Cells are matched to fields by position, so the order of declaration is the column order: count
// is column 3 in the error messages below.
struct SampleItem {
    static constexpr std::string_view tableName = "Sample";

    std::string id;
    std::string text;
    int count = 0;
    float size = 0;
    bool flag = false;
};
using SampleMgr = TableMgr<SampleItem>;

// Doubled braces are literal braces for fmt. The rows are pasted in unchecked, which lets a case
// pass broken JSON as well.
std::string FileOf(std::string_view rows) {
    return fmt::format(R"({{"tablename": "Sample", "tablecontent": [{}]}})", rows);
}

using TableTest = DataTest;

TEST_F(TableTest, CellsTakeTheTypesOfTheirFieldsAndRowsKeepTheirOrder) {
    // In the first row 2.5 is cut to 2, text is read as a number or a flag, and the sixth cell is
    // ignored. In the second a number in a text column gives empty text, and in the third nulls
    // leave the defaults, the id included.
    SampleMgr::InitData(FileOf(R"(["z", "word", 2.5, "1.5", "TRUE", "one cell too many"],
                                  ["a", 12, "12", 3, 0],
                                  [null, null, null, null, null])"));

    std::vector<std::string> rows;
    for (const auto& [key, row] : SampleMgr::GetAllData()) {
        rows.push_back(fmt::format("{}|{}|{}|{}|{}", row->id, row->text, row->count, row->size, row->flag));
    }
    EXPECT_THAT(rows, ElementsAre("z|word|2|1.5|true", "a||12|3|false", "||0|0|false"));
}

TEST_F(TableTest, ABrokenTableNamesThePlaceOfItsFault) {
    // This row is valid and ends in a comma, so the fault appended to it sits in row 2.
    const std::string good = R"(["a", "", 0, 0, false], )";
    // A row that ends early is blamed on its first absent cell: three cells give column 4. A
    // repeated id and a number used as an id are both blamed on column 1.
    const std::pair<std::string, std::string> cases[] = {
        {FileOf(good + R"(["b", "", 3000000000, 0, false])"), R"(table Sample, row 2 ("b"), column 3)"},
        {FileOf(good + R"(["b", "", 0, [], false])"), R"(table Sample, row 2 ("b"), column 4)"},
        {FileOf(good + R"(["b", "", 0, 0, "yes"])"), R"(table Sample, row 2 ("b"), column 5)"},
        {FileOf(good + R"(["b", "", 0])"), R"(table Sample, row 2 ("b"), column 4)"},
        {FileOf(good + R"(["a", "", 0, 0, false])"), R"(table Sample, row 2 ("a"), column 1)"},
        {FileOf(good + R"([7, "", 0, 0, false])"), R"(table Sample, row 2 (""), column 1)"},
        {FileOf(good + "7"), "table Sample, row 2"},
        {FileOf(good + "\n\n]["), "line 3"},
        {R"({"tablecontent": []})", "tablename"},
        {R"({"tablename": "Sample", "tablecontent": {}})", "tablecontent"},
        {"[]", "table Sample"},
    };
    for (const auto& [file, message] : cases) {
        const auto load = [&text = file] { SampleMgr::InitData(text); };
        EXPECT_THAT(load, testing::ThrowsMessage<std::exception>(HasSubstr(message))) << file;
        // A failed load leaves no rows, not even the good first one.
        EXPECT_THAT(SampleMgr::GetAllData(), IsEmpty()) << file;
    }
}

TEST_F(TableTest, AMissIsLoggedAndItsHandleThrowsWhenUsed) {
    SampleMgr::InitData(FileOf(R"(["a", "", 1, 0, false], [" b", "", 2, 0, false])"));
    EXPECT_EQ(SampleMgr::GetDataItemById(" a\t")->count, 1);

    // The key asked for is trimmed but stored ids are not, so " b" is looked up as "b" and misses
    // the row " b".
    const auto missing = SampleMgr::GetDataItemById(" b");
    EXPECT_FALSE(missing);
    // The handle tests false, and using it throws instead of reading through null.
    EXPECT_THROW(static_cast<void>(missing->count), std::logic_error);
    EXPECT_THAT(TakeErrors(), ElementsAre("fail to get data from Sample , the key = b!!"));

    SampleMgr::InitData("");
    EXPECT_THAT(SampleMgr::GetAllData(), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre("Sample init failed, jsonData is null or empty!"));
}

TEST_F(TableTest, AMissingFileStopsStartUp) {
    engine::Application::SetPlatform(engine::Platform::IPhone);  // which keeps its files in another folder
    Start();
    RunSeconds(1);

    ExpectError("ConfigDataManager ----> Error when loading table CheckPointData  error :  ");
    EXPECT_FALSE(ConfigDataMgr::IsInited());
    EXPECT_FALSE(PlayerInfoStore::IsInited());
}

TEST_F(TableTest, ABrokenFileStopsStartUpWhileAnEmptyOneDoesNot) {
    using engine::Application;
    const support::TemporaryFolder install;
    std::filesystem::create_directory_symlink(Application::DataFolder() / "lib", install.Path() / "lib");
    // Written before the copy, which skips files that exist, so the empty table stays.
    install.Write("assets/Config/CheckPointData.bin", "");
    std::filesystem::copy(
        Application::PackagedFolder() / "Config", install.Path() / "assets/Config",
        std::filesystem::copy_options::skip_existing | std::filesystem::copy_options::recursive);
    std::filesystem::remove(install.Path() /
                            "assets/Config/SoundData.bin");  // it may be a link to the original
    install.Write("assets/Config/SoundData.bin", FileOf(R"(["click", "Click", "", "often", 0])"));
    Application::SetDataFolder(install.Path());
    Start();
    RunSeconds(2);

    // The empty table is logged and passed over; the fault in SoundData ends the loading, so the
    // stage table is still empty below.
    EXPECT_THAT(TakeErrors(), ElementsAre("CheckPointData init failed, jsonData is null or empty!",
                                          HasSubstr(R"(table SoundData, row 1 ("click"), column 4)")));
    EXPECT_FALSE(SceneDataMgr::GetAllData().empty());  // read before the broken one
    EXPECT_THAT(StageDataMgr::GetAllData(), IsEmpty());
    EXPECT_FALSE(ConfigDataMgr::IsInited());
    EXPECT_TRUE(IsShown("LoadingRoot/Loading"));
    Quit();
    // Start-up never reached the profile, so quitting must not write one.
    EXPECT_FALSE(std::filesystem::exists(ProfilePath()));
}

TEST_F(TableTest, QueriesWalkTheRowsInFileOrder) {
    GuideDataMgr::InitData(FileOf(R"(["c", 1, 0, "", "", 0, "", "", ""], ["b", 2, 0, "", "", 0, "", "", ""],
                                     ["a", 1, 0, "", "", 0, "", "", ""])"));
    const auto lesson = GuideDataMgr::GetDataItemByType(1);
    // Rows 0 and 2 have type 1, and they come back in file order, "c" before "a".
    EXPECT_THAT(lesson, ElementsAre(GuideDataMgr::GetDataItemByIndex(0), GuideDataMgr::GetDataItemById("a")));
    EXPECT_THAT(GuideDataMgr::GetDataItemByType(9), IsEmpty());
    ExpectError("did not have this type!iGuideType=9");
    EXPECT_FALSE(GuideDataMgr::GetDataItemByIndex(3));
    ExpectError("index is out of range!");

    SceneDataMgr::InitData(FileOf(R"(["b", "park", "", "", "", 0, "", "first", ""],
                                     ["a", "park", "", "", "", 0, "", "second", ""])"));
    // Two rows share the scene, and the earlier one in the file wins although its id sorts later.
    EXPECT_EQ(SceneDataMgr::GetBgAudioIdBySceneName("park"), "first");
    EXPECT_EQ(SceneDataMgr::GetBgAudioIdBySceneName("moon"), "");

    EditPropDataMgr::InitData(FileOf(R"(["gate", 4, "", 8], ["cone", 2, "", 9])"));
    EXPECT_THAT(EditPropDataMgr::GetDataBySimType(SimCrossType::Ground),
                ElementsAre(testing::Field(&EditPropDataItem::id, "cone")));
}

TEST_F(TableTest, ShippedTablesAnswerTheirQueries) {
    StartAndLoad();
    EXPECT_THAT(StageDataMgr::GetDataItemIdArrayByType(StageType::Stage_Endless),
                ElementsAre(FightConsts::challengeStageId()));
    EXPECT_EQ(TypeDataMgr::GetStageDatas(FightConsts::CrossTypeId()).at(1)->stageName, "2");
    EXPECT_FALSE(StageDataMgr::GetDataItemByKey(FightConsts::challengeStageId()));  // beyond the row count
    EXPECT_EQ(MedalDataMgr::GetDataItem(3, 2), MedalDataMgr::GetDataItemById(3).at(2));
    // The second argument is an index from 0; one past the end gives an empty handle.
    EXPECT_FALSE(MedalDataMgr::GetDataItem(3, 6));
    EXPECT_THAT(MedalDataMgr::GetDataItemById(7), IsEmpty());
    EXPECT_EQ(SimuCtrlArgsDesMgr::GetSimuCtrlArgsDes("yawSp"),
              DescriptionDataMgr::GetDescritionById("74011"));
    EXPECT_EQ(SimuCtrlArgsDesMgr::GetSimuCtrlArgsDes("warp"), "");
}

TEST_F(TableTest, TextsFollowTheLanguageSettingAtOnce) {
    StartAndLoad();
    EXPECT_EQ(LanguageDataMgr::GetLanguageTxt(LanguageId::APP_QUIT_CANCEL), "取消");
    PlayerInfoStore::SetLanguage(LanguageType::English);
    EXPECT_EQ(LanguageDataMgr::GetLanguageTxt(LanguageId::APP_QUIT_CANCEL), "Cancel");
    EXPECT_THAT(FightConsts::GetTeachingDes(PlayMode::TakeOnOffTeachingMode), HasSubstr("\n2."));

    EXPECT_EQ(LanguageDataMgr::GetLanguageTxt(LanguageId{5}), "");
    ExpectError("fail to get data from LanguageData , the key = 5!!");
    // With no text for this language the lookup gives an empty string and does not fall back to
    // another language.
    PlayerInfoStore::SetLanguage(LanguageType{2});
    EXPECT_EQ(LanguageDataMgr::GetLanguageTxt(LanguageId::APP_QUIT_CANCEL), "");
    EXPECT_EQ(DescriptionDataMgr::GetDescritionById("50002"), "");
}

TEST_F(TableTest, OnlyFightsHuntsAndSkyRacesHaveAReadyPanel) {
    const auto sky = Row<StageDataItem>::Of({.type = 3, .groundOrSky = 1});
    const auto ground = Row<StageDataItem>::Of({.type = 3, .groundOrSky = 2});
    const auto modesWithPanel = [](const Row<StageDataItem>& stage) {
        std::vector<int> modes;
        for (int mode = 0; mode <= 9; ++mode) {
            if (FightConsts::CanShowReadyPanel(PlayMode{mode}, stage)) modes.push_back(mode);
        }
        return modes;
    };
    EXPECT_THAT(modesWithPanel(sky), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(modesWithPanel(ground), ElementsAre(1, 2, 4));
    // Without a stage, mode 3 is refused as it is on the ground; modes 1, 2 and 4 have the panel
    // for all three arguments.
    EXPECT_THAT(modesWithPanel(nullptr), ElementsAre(1, 2, 4));
}

}  // namespace
}  // namespace game
