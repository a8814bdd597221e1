/*
 * Tests the two panels that show past results: the player's record with its medals, and the rank
 * list of a stage. A test writes totals through PlayerInfoStore or passes through
 * PassStageSaveInfo, opens the panel and reads the figures back as shown texts. The rest is about
 * how the panels behave as windows: both eyes alike in the goggles, the page behind hidden, and
 * closing in the middle of an effect.
 */
#include "engine/render/gpu/bitmap.h"
#include "engine/ui/canvas/rect.h"
#include "game/core/ui/ui_manager.h"
#include "game/data/profile/pass_stage_save_info.h"
#include "game/menus/records/player_rank_panel.h"
#include "game/menus/records/player_record_panel.h"
#include "support/game_test.h"
#include "support/menu_walker.h"
#include "support/stage_launcher.h"

namespace game {
namespace {

using support::InCopy;
using testing::ElementsAre;
using Texts = std::vector<std::string>;

class Records : public support::GameTest {
protected:
    void SetUp() override { support::StartToMenu(*this); }

    static std::string Record(const std::string& path) {
        return InCopy("PlayerRecordPanel", "Panel/" + path);
    }
    static std::string Rank(const std::string& path) { return InCopy("PlayerRankPanel", "Panel/" + path); }

    void OpenRecords() {
        PlayerRecordPanel::Open();
        RunSeconds(0.4);
    }
    void OpenRanks(const std::string& stageId, SaveGameType family) {
        PlayerRankPanel::Open(stageId, family);
        RunSeconds(0.4);
    }
    // Allows 0.3 seconds for the closing effect. After that neither panel may still have an
    // instance, so a test can open one anew straight away.
    void Close(const std::string& exitButton) {
        Click(exitButton);
        RunSeconds(0.3);
        EXPECT_FALSE(PlayerRecordPanel::IsInit() || PlayerRankPanel::IsInit());
    }
};

TEST_F(Records, AMedalLevelNeedsMoreThanItsThreshold) {
    PlayerInfoStore::AddTotalKillEenmy(10);
    // Time is added in seconds and distance in metres: 3600.5 is shown below as 01:00:00.50 and
    // 1234 as 1.234 KM.
    PlayerInfoStore::AddTotalTime(3600.5f);
    PlayerInfoStore::AddTotalDis(1234);
    PlayerInfoStore::AddTotalCollectItem(3001);
    OpenRecords();
    EXPECT_EQ(Label(Record("Record/Content/Time/Content")), "01:00:00.50");
    EXPECT_EQ(Label(Record("Record/Content/Dis/Content")), "1.234 KM");

    Click(Record("Record/ExplainBtn"));
    // A level needs more than its threshold, so progress runs to the threshold plus one: 10
    // enemies give 10 / 11 = 90.91%, 3600.5 seconds of the 3 hours give 3600.5 / 10801 = 33.33%,
    // and 3001 gifts give 3001 / 3001 = 100%. A row lists the title held, the title to earn, its
    // goal and the progress; the full gift row names a single title.
    const Texts expected[] = {{"Cadet", "Gunner", "Shoot down more than 10 enemies", "90.91%"},
                              {"Student", "Pilot", "Fly for more than 3 h", "33.33%"},
                              {"Starter", "Ring Runner", "Pass more than 20 rings", "0%"},
                              {"Treasure King", "Collect more than 3000 gifts", "100%"},
                              {"Rambler", "Traveller", "Fly more than 10 km", "12.34%"}};
    for (int index = 0; const Texts& texts : expected) {
        const std::string item = Record("Medal/Content/Item" + std::to_string(index++));
        EXPECT_EQ(Labels(item), texts);
        const auto width = [&](const char* part) { return Find(item + part)->Get<engine::Rect>()->Size().x; };
        // The bar is checked by its shape: the filled part's width over the whole width must match
        // the percentage, which stof reads up to the percent sign. The tolerance of 1e-4 is one
        // step of the two decimals in the text.
        EXPECT_NEAR(width("/Progress/Image") / width("/Progress"), std::stof(texts.back()) / 100, 1e-4);
    }
    Close(Record("ExitBtn"));
}

TEST_F(Records, HoldingAMedalShowsItsTipInBothEyes) {
    PlayerInfoStore::AddTotalCrossItem(21);
    support::SwitchLayout(*this, true);
    OpenRecords();
    const std::string tip = "Goggle/Right/Panel/Record/MedalBg/Content/Cross/ToolTip";
    Texts whileHeld;
    // The tip is there only while the button is held, and Click returns after the release, so the
    // texts are taken inside the press event. The panel must have shown the tip by the time this
    // handler runs, or whileHeld stays empty. The handler refers to local variables and must not
    // be called after the test ends.
    PlayerRecordPanel::GetInstance()->OnDown.Add([&](const MedalItem&) { whileHeld = Labels(tip); });
    Click(Record("Record/MedalBg/Content/Cross"));
    EXPECT_THAT(whileHeld, ElementsAre("Ring Runner", "Pass more than 20 rings"));
    EXPECT_FALSE(IsShown(tip));
}

// A window hides the page behind it: with that page gone, nothing inside the window changes.
TEST_F(Records, TheRankWindowHidesThePageBehindIt) {
    OpenRanks("11001", SaveGameType::Cross);
    RunSeconds(0.5);
    // Collects the colours of one patch of the window. Its corners are given for a picture 1136
    // wide and scaled to the real width, so the same patch is read at any size. Taking each second
    // pixel in both directions keeps the list short.
    const auto window = [this] {
        const engine::Bitmap picture = Screenshot();
        const float scale = static_cast<float>(picture.width) / 1136;
        std::vector<engine::Color> pixels;
        // Rows of the empty list, right of the cup, where nothing of the window moves.
        for (int y = static_cast<int>(180 * scale); y < static_cast<int>(300 * scale); y += 2) {
            for (int x = static_cast<int>(560 * scale); x < static_cast<int>(990 * scale); x += 2) {
                pixels.push_back(picture.At(x, y));
            }
        }
        return pixels;
    };
    const auto before = window();
    // The page is switched off directly and not through its manager, so nothing else changes
    // between the two pictures.
    engine::Node::FindShown("InitMain")->SetActive(false);
    const auto after = window();
    int changed = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        // A pixel counts once if one of its channels differs by more than 0.5 / 255, half a step
        // of an 8-bit colour; smaller differences are rounding.
        changed +=
            glm::any(glm::greaterThan(glm::abs((before[i] - after[i]).ToVector()), glm::vec4(0.5f / 255)));
    }
    EXPECT_EQ(changed, 0) << "of " << before.size() << " pixels";
}

TEST_F(Records, TheFamilyChoosesTheRankColumns) {
    using enum SaveGameType;
    // One pass with score 70, best lap 20.5 and total time 65 serves all the rows below; each
    // family picks its own figures from it.
    PassStageSaveInfo::UpdatePassInfo("22001", SimCrossGround, 70, 20.5f, 65, 2);
    for (const auto& [family, titles, row] :
         {std::tuple<SaveGameType, Texts, Texts>(SimCrossGround, {"Rank", "Best lap", "Total time"},
                                                 {"01", "00:00:20.50", "00:01:05.00"}),
          {Cross, {"Rank", "Total time"}, {"01", "00:01:05.00"}},
          {SimFight, {"Rank", "Score", "Total time"}, {"01", "70", "00:01:05.00"}},
          {CrossFree, {}, {}}}) {
        // The stage stays the same while the family changes, so the columns can only come from the
        // family. CrossFree shows neither titles nor rows, although the stage has a pass.
        OpenRanks("22001", family);
        EXPECT_EQ(Labels(Rank("ContentTitle")), titles);
        EXPECT_EQ(Labels(Rank("ScrollRect")), row);
        Close(Rank("ExitBtn"));
    }
    // A stage without passes still has its titles, above an empty list.
    OpenRanks("11001", Cross);
    EXPECT_THAT(Labels(Rank("ContentTitle")), ElementsAre("Rank", "Total time"));
    EXPECT_THAT(Labels(Rank("ScrollRect")), testing::IsEmpty());
}

TEST_F(Records, TheEyesShareTheirSelectionAndScrollPosition) {
    // Ten passes, from 60 to 69 seconds, make the list long enough to be dragged. The -1 stands in
    // the place of the lap time, for which this family has no column.
    for (float seconds = 60; seconds < 70; ++seconds) {
        PassStageSaveInfo::UpdatePassInfo("11001", SaveGameType::Cross, 0, -1, seconds, 1);
    }
    support::SwitchLayout(*this, true);
    OpenRanks("11001", SaveGameType::Cross);
    const auto left = Find("Goggle/Left/Panel/ScrollRect/MyContent");
    const auto right = Find("Goggle/Right/Panel/ScrollRect/MyContent");
    // Reads the left eye, while the click below goes to the right one, so it also shows that the
    // selection is shared.
    const auto isSelected = [&](int row) { return left->Child(row)->At("Checkmark")->IsActive(); };
    EXPECT_TRUE(isSelected(1));
    Click(right->Child(3));
    EXPECT_TRUE(isSelected(3) && !isSelected(1));

    // The left eye is dragged by 60 and then the right one by -40. Dividing the way moved by the
    // distance gives a positive number for both directions, and more than 0.5 means that the list
    // followed by over half of the drag.
    for (const auto& [eye, distance] : {std::pair("Left", 60.0f), {"Right", -40.0f}}) {
        const float before = left->LocalPosition().y;
        Drag("Goggle/" + std::string(eye) + "/Panel/ScrollRect", {0, distance});
        RunSeconds(2);
        EXPECT_GT((left->LocalPosition().y - before) / distance, 0.5f) << eye;
        EXPECT_NEAR(left->LocalPosition().y, right->LocalPosition().y, 0.1f) << eye;
    }
}

TEST_F(Records, BothPanelsCanBeClosedWhileTheyOpenAndAgainWhileTheyClose) {
    PlayerRecordPanel::Open();
    // After six frames the opening effect is still running. The first click starts the closing,
    // and the one inside Close lands in the middle of it.
    RunFrames(6);
    Click(Record("ExitBtn"));
    Close(Record("ExitBtn"));

    PlayerRankPanel::Open("11001", SaveGameType::Cross);
    RunFrames(6);
    Click(Rank("ExitBtn"));
    Close(Rank("ExitBtn"));
}

TEST_F(Records, TheHiddenShareButtonSavesAPictureAndClosesThePanel) {
    OpenRecords();
    // The button is inactive in the panel, so the test has to show it first.
    Find(Record("Record"))->At("ShareBtn")->SetActive(true);
    EnableDrawing();
    Click(Record("Record/ShareBtn"));
    RunUntilShown("PlayerRecordPanel/Normal/EffectGo", 0.1);
    // The picture must be on disk by the time the effect shows. The panel then closes by itself,
    // without another click.
    EXPECT_TRUE(std::filesystem::exists(DataFolder() / "screenshot_.png"));
    RunUntil([] { return !PlayerRecordPanel::IsInit(); }, 1.2);
}

}  // namespace
}  // namespace game
