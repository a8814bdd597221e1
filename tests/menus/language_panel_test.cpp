/*
 * Follows the language choice from the panel that holds up start-up to the profile on disk. SetUp
 * runs the game until the panel is shown; a test then picks a language and leaves by button or
 * key. SavedSettings reads playerdata.bin afresh, so the checks see what was written and not what
 * the game holds in memory.
 */
#include <fstream>

#include "game/data/profile/player_info_store.h"
#include "game/data/profile/profile.pb.h"
#include "support/game_test.h"

namespace game {
namespace {

class LanguagePanel : public support::GameTest {
protected:
    void SetUp() override {
        Start();
        RunUntilShown("LanSettingsPanel");
        RunSeconds(2);
        EXPECT_FALSE(IsShown("InitMain")) << "start-up waits for the choice";
    }

    PlayerSettings SavedSettings() const {
        std::ifstream file(DataFolder() / "playerdata.bin", std::ios::binary);
        PlayerDataStore store;
        EXPECT_TRUE(store.ParseFromIstream(&file));
        return store.playersettings();
    }
};

TEST_F(LanguagePanel, AChoiceShowsAtOnceAndOkStoresIt) {
    Click("Content/Chinese");
    EXPECT_EQ(Label("Content/OkBtn"), "确定");
    Click("Content/English");
    EXPECT_EQ(Label("Content/Title"), "Language");
    EXPECT_TRUE(IsShown("English/Checkmark") && !IsShown("Chinese/Checkmark"));
    // Clicking a language changes the texts at once but leaves the saved first-start mark set; the
    // mark is cleared with OK.
    EXPECT_TRUE(SavedSettings().isfirstin());

    Click("Content/OkBtn");
    RunUntilShown("InitMain");
    EXPECT_FALSE(IsShown("LanSettingsPanel") || SavedSettings().isfirstin());
    EXPECT_EQ(SavedSettings().language(), static_cast<int>(LanguageType::English));
}

TEST_F(LanguagePanel, ClosingItKeepsTheLanguageThatItMarks) {
    EXPECT_TRUE(IsShown("Chinese/Checkmark"));
    Click("Content/ExitBtn");
    RunUntilShown("InitMain");
    EXPECT_FALSE(SavedSettings().isfirstin());
    EXPECT_EQ(SavedSettings().language(), static_cast<int>(LanguageType::Chinese));
}

TEST_F(LanguagePanel, TheBackKeyClosesItAsItsExitDoes) {
    Click("Content/English");
    PressKey(engine::Key::Escape);
    RunUntilShown("InitMain");
    // The extra second gives a quit question time to appear, had the same key press also reached
    // the menu behind.
    RunSeconds(1);
    EXPECT_FALSE(IsShown("LanSettingsPanel") || IsShown("MessageBox/Normal/Content"));
    EXPECT_FALSE(SavedSettings().isfirstin());
    EXPECT_EQ(SavedSettings().language(), static_cast<int>(LanguageType::English));
}

}  // namespace
}  // namespace game
