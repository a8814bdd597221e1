/*
 * Opens the information screens, from the introductions and the showroom to the about panel and
 * the help on own key settings, and checks their texts, their movement and the way out. The
 * constructor brings the game to the main menu, and a test then opens its screen through a menu
 * entrance or by the panel's own Open. Several steps act on purpose while a panel is still moving,
 * to show that closing it then leaves nothing behind.
 */
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/data/texts/description_data.h"
#include "game/menus/info/settings_about_panel.h"
#include "game/menus/info/sim_diy_help_panel.h"
#include "support/game_test.h"
#include "support/menu_walker.h"
#include "support/stage_launcher.h"

namespace {

using namespace game;
using support::InCopy;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

class InfoPanelsTest : public support::GameTest {
protected:
    InfoPanelsTest() { support::StartToMenu(*this); }
};

TEST_F(InfoPanelsTest, AnIntroductionShowsItsOwnModelInTheChosenLanguage) {
    const struct {
        EntranceType entrance;
        LanguageType language;
        std::string page, otherPage, lastText, lastHeading;
        float fontSize;
    } cases[]{
        {EntranceType::K140Intro, LanguageType::English, "K140", "T330", "intro_k140_4", "Ready again", 16},
        {EntranceType::T330Intro, LanguageType::Chinese, "T330", "K140", "intro_t330_4", "续航", 22},
    };
    for (const auto& intro : cases) {
        // Set before the entrance is opened, so that the panel comes up with its texts in this
        // language.
        PlayerInfoStore::SetLanguage(intro.language);
        support::OpenEntrance(*this, intro.entrance);
        const std::string page = "CopterIntroPanel/Content/" + intro.page;
        RunUntilShown(page);
        RunFrames(2);
        EXPECT_FALSE(IsShown("CopterIntroPanel/Content/" + intro.otherPage));
        const std::string last = page + "/Content2/Des2/";
        // The expected text is looked up in the language just set, whereas the heading is spelled
        // out in the table; the heading would therefore catch a lookup in the wrong language.
        EXPECT_EQ(Label(last + "Text"), DescriptionDataMgr::GetDescritionById(intro.lastText));
        // The size goes with the language: 16 in the English row, 22 in the Chinese one.
        EXPECT_EQ(Find(last + "Text")->Get<engine::Text>()->FontSize(), intro.fontSize);
        EXPECT_THAT(Label(last + "Heading"), HasSubstr(intro.lastHeading));

        // Position and rotation are copied before the drag, since the one gesture must change
        // both.
        const float top = Find(page)->LocalPosition().y;
        const engine::Quat heading = Find(page)->FindDeep("Cup")->LocalRotation();
        Drag("CopterIntroPanel/Content", {0, 60});
        // The drag is 60 long but the page may rise by no more than 30, so it has to be held back
        // short of following the finger.
        EXPECT_GT(Find(page)->LocalPosition().y, top + 20);
        EXPECT_LT(Find(page)->LocalPosition().y, top + 30) << "the model would reach the heading";
        EXPECT_GT(engine::AngleBetween(heading, Find(page)->FindDeep("Cup")->LocalRotation()), 3);

        Click("CopterIntroPanel/ReturnBtn");
        EXPECT_FALSE(IsShown("CopterIntroPanel"));
        EXPECT_TRUE(IsShown("InitMain"));
    }
}

TEST_F(InfoPanelsTest, TheSingleLayoutScreensCanBeLeftInTheGoggleLayout) {
    support::SwitchLayout(*this, true);
    // These panels have no Normal or Goggle part in their paths. They must open and close in the
    // goggle layout all the same.
    for (const auto& [entrance, panel] : {std::pair(EntranceType::K140Intro, std::string("CopterIntroPanel")),
                                          {EntranceType::SimDroneOpt, "AirplaneOptionPanel"}}) {
        support::OpenEntrance(*this, entrance);
        ClickWhenReady(panel + "/ReturnBtn");
        EXPECT_FALSE(IsShown(panel));
    }
    support::OpenEntrance(*this, EntranceType::TakeOnOff);
    ClickWhenReady("TeachingUI/Skip");
}

TEST_F(InfoPanelsTest, TheShowroomTurnsAndSwapsItsModels) {
    support::OpenEntrance(*this, EntranceType::SimDroneOpt);
    RunUntilShown("AirplaneOptionPanel");
    EXPECT_FALSE(IsShown("ArrowList/left"));
    const auto first = Find("Model/Tessel330");
    Drag("TouchField", {-100, 0});
    RunSeconds(0.3);
    EXPECT_NEAR(first->LocalEuler().y, 56, 3);
    // Lit and unlit lamps differ in alpha, so a lamp that is on must be more opaque than one
    // further along.
    EXPECT_GT(Find("Lamps/Lamp0")->Get<engine::Image>()->GetColor().a,
              Find("Lamps/Lamp6")->Get<engine::Image>()->GetColor().a);

    Click("ArrowList/right");
    RunSeconds(0.6);
    // A turn back to zero may be read as 359.99 as well as 0.01. ShortestTurn brings both close to
    // 0, where comparing the plain angle would fail on the first.
    EXPECT_NEAR(engine::ShortestTurn(0, first->LocalEuler().y), 0, 0.01);
    EXPECT_EQ(Find("ModelShow/Model")->LocalPosition().x, 1355);
    EXPECT_EQ(Label("UIContent/Title/Text"), "K140");
    EXPECT_TRUE(IsShown("Info/140") && !IsShown("Info/330") && !IsShown("ArrowList/right"));

    Click("ArrowList/left");
    // The title changes with the click itself, before the slide has run.
    EXPECT_EQ(Label("UIContent/Title/Text"), "Tessel330(R)");
    Click("AirplaneOptionPanel/ReturnBtn");  // during the slide, with lamps still to be lit
    // Gives the slide and the lamps still pending time to run out after the panel was closed.
    RunSeconds(2);
    EXPECT_FALSE(IsShown("AirplaneOptionPanel"));
}

TEST_F(InfoPanelsTest, TheAboutPanelOpensEachAddressInBothLayouts) {
    SettingsAboutPanel::Open();
    // Opening it twice must not stack two panels: the single click on ExitBtn below has to leave
    // none.
    SettingsAboutPanel::Open();
    ClickWhenReady(InCopy("SettingsAboutPanel", "Content/Top/WebsiteLink"));
    Click(InCopy("SettingsAboutPanel", "Content/Down/K140/KnowmoreBtn"));
    Click(InCopy("SettingsAboutPanel", "Content/ExitBtn"));  // while it is still growing
    EXPECT_FALSE(IsShown("SettingsAboutPanel"));

    support::SwitchLayout(*this, true);
    SettingsAboutPanel::Open();
    RunSeconds(0.5);
    Click("SettingsAboutPanel/Goggle/Left/Content/Down/330T/KnowmoreBtn");
    Click("SettingsAboutPanel/Goggle/Right/Content/Down/Lumen5/KnowmoreBtn");
    // The list spans both layouts in the order of the clicks. Four clicks give four entries, so a
    // click in one eye must not open its page a second time for the other.
    EXPECT_THAT(OpenedUrls(), ElementsAre(EndsWith(".example"), EndsWith("/k140"), EndsWith("/tessel330"),
                                          EndsWith("/lumen5")));
}

TEST_F(InfoPanelsTest, TheDiyHelpFadesOutEvenWhenClosedWhileItOpens) {
    SimDiyHelpPanel::Open();
    RunUntilShown("SimDiyHelpPanel");
    // The pattern holds two real line breaks; a text with the escapes left in as letters would not
    // match.
    EXPECT_THAT(Label("SimDiyHelpPanel/Panel/Content/Rule/Text"), HasSubstr(".\n\nDIY"));

    SimDiyHelpPanel::Closed();
    // Reopened at once after closing, so that the five frames that follow fall within its opening
    // and the exit click meets a panel still coming in.
    SimDiyHelpPanel::Open();
    RunFrames(5);
    Click("SimDiyHelpPanel/Panel/BtnList/ExitBtn");
    // Right after the click the background is gone, yet the panel still counts as open while it
    // fades. Half a second later it must be gone altogether.
    EXPECT_TRUE(SimDiyHelpPanel::IsOpen());
    EXPECT_FALSE(IsShown("SimDiyHelpPanel/AlphaBG"));
    RunSeconds(0.5);
    EXPECT_FALSE(SimDiyHelpPanel::IsInit());
}

}  // namespace
