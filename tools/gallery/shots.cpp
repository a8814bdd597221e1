/*
 * Describes the pictures as data: a name and a function that leads a driver from the main menu to
 * the screen. Small factories such as Entrance, Click and Fly return a Step, After strings steps
 * into a Shot, and AllShots joins the groups into one list. Nothing is driven while the list is
 * built; the work happens when a Shot's `reach` is called. Each Shot walks its whole way by
 * itself, so none may rely on another having run.
 */
#include "shots.h"

#include "game/core/overlays/ui_loading.h"
#include "game/core/ui/ui_manager.h"
#include "game/data/profile/pass_stage_save_info.h"
#include "game/data/profile/player_info_store.h"
#include "game/data/texts/language_data.h"
#include "game/data/texts/language_id.h"
#include "game/flight/craft/main_role.h"
#include "game/flight/link/drone_protocol.h"
#include "game/hud/fight_ui_mgr.h"
#include "game/menus/info/settings_about_panel.h"
#include "game/menus/records/player_rank_panel.h"
#include "game/menus/records/player_record_panel.h"
#include "game/menus/settings/lan_settings_panel.h"
#include "game/stage/fight_manager.h"
#include "support/autopilot/autopilot.h"
#include "support/menu_walker.h"
#include "support/stage_launcher.h"

namespace gallery {
namespace {

using namespace game;
using namespace support;

using Step = std::function<void(Driver&)>;

// Of the practice drone.
constexpr float lowVolts = 10.97f;
constexpr double batterySeconds = 20 * 60;

// The steps one after another, with time for each one's animation to end.
template <class... Steps>
Shot After(std::string name, Steps... steps) {
    // The fold over the comma runs the steps from left to right, and the last one gets its second
    // too. The steps are captured by copy, so the Shot can outlive the arguments it was made from.
    return {std::move(name), [=](Driver& driver) { ((steps(driver), driver.RunSeconds(1)), ...); }};
}

Step Entrance(EntranceType entrance) {
    return [=](Driver& driver) { OpenEntrance(driver, entrance); };
}

// Returns the click instead of doing it, so that one Step can serve in several shots, as `menu`
// does in Settings.
Step Click(const std::string& panel, const std::string& path) {
    return [=](Driver& driver) { driver.ClickWhenReady(InCopy(panel, path)); };
}

// After adds its own second, so Wait(2) makes 3 in all, and Wait(0) is a plain pause of one
// second.
Step Wait(double seconds) {
    return [=](Driver& driver) { driver.RunSeconds(seconds); };
}

Step WaitFor(const std::string& path) {
    return [=](Driver& driver) { driver.RunUntilShown(path, 90); };
}

Step Fly(const std::string& stageId, double seconds) {
    return [=](Driver& driver) {
        StartStage(driver, stageId);
        Autopilot(driver).FlyFor(seconds);
    };
}

Step Win(const std::string& stageId) {
    return [=](Driver& driver) {
        StartStage(driver, stageId);
        Autopilot(driver).FlyToEnd();
        driver.RunSeconds(4);
    };
}

std::vector<Shot> Overlays() {
    const auto load = [](Driver&) {
        UILoading::UpdateUIWithLanguageId(0.7f, LanguageId::PROGRESS_LOADING_MSG_DEFAULT);
    };
    const auto tip = [](Driver&) {
        UIManager::ShowTip(LanguageDataMgr::GetLanguageTxt(LanguageId::SIM_RESET_RESTART_TIPS), 5);
    };
    // It opens with the first run's default marked, whatever the profile says.
    const auto chooseLanguage = [](Driver& driver) {
        // The click follows the profile's language, so that the marked entry agrees with the rest
        // of the picture.
        const bool isEnglish = PlayerInfoStore::Language() == LanguageType::English;
        LanSettingsPanel::Open();
        driver.ClickWhenReady(std::string("LanSettingsPanel/Panel/Content/") +
                              (isEnglish ? "English" : "Chinese"));
    };
    // In "link-lost" 4 seconds pass between the drop and the end of the steps: one after each step
    // and two in Wait. The Wait(0) in "quit" lets the menu run for a second before Escape is
    // pressed.
    return {After("loading", load), After("tip", tip), After("language", chooseLanguage),
            After(
                "link-lost", [](Driver& driver) { driver.drone.DropLink(); }, Wait(2)),
            After("quit", Wait(0), [](Driver& driver) { driver.PressKey(engine::Key::Escape); })};
}

std::vector<Shot> Menus() {
    using enum EntranceType;
    const auto nextCraft = [](Driver& driver) { driver.ClickWhenReady("ArrowList/right"); };
    const Step leaveWin = Click("SucessedPanel", "btn/back");
    // "select-race" goes through a won stage and back, so it shows the selection after a win; the
    // other selections come straight from their entrance.
    return {After("main-menu", Wait(0)),
            After("select-race", Entrance(Cross), Win("11001"), leaveWin),
            After("select-collect", Entrance(Collect)),
            After("select-fight", Entrance(Fight)),
            After("select-sim-race", Entrance(SimCross)),
            After("select-sim-collect", Entrance(SimCollect)),
            After("select-sim-fight", Entrance(SimFight)),
            After("about", [](Driver&) { SettingsAboutPanel::Open(); }),
            After("intro-k140", Entrance(K140Intro)),
            After("intro-tessel330", Entrance(T330Intro)),
            After("craft-choice", Entrance(SimDroneOpt)),
            After("craft-choice-k140", Entrance(SimDroneOpt), nextCraft)};
}

std::vector<Shot> Settings() {
    // Each button sits on the panel that the step before it opens, so the order in the lists below
    // matters.
    const Step menu = Click("InitMain", "SettingsBtn/TouchRect");
    const Step parameters = Click("SettingsMainMenu", "Content/Menu/GameBtn");
    const Step remote = Click("SimParaPanel", "TypeBtnList/RemoteSet");
    return {After("settings", menu),
            After("settings-language", menu, Click("SettingsMainMenu", "Content/Menu/LanBtn")),
            After("settings-parameters", menu, parameters),
            After("settings-remote", menu, parameters, remote),
            After("settings-assign", menu, parameters, remote,
                  Click("SimParaPanel", "Remote/ItemContent/DiyBtnSet/Shoot/BtnSet"))};
}

std::vector<Shot> Records() {
    const auto records = [](Driver&) {
        PlayerInfoStore::AddTotalTime(4210.5f);
        PlayerInfoStore::AddTotalDis(23456);
        PlayerInfoStore::AddTotalCrossItem(412);
        PlayerInfoStore::AddTotalCollectItem(3120);
        PlayerInfoStore::AddTotalKillEenmy(7);
        PlayerRecordPanel::Open();
    };
    const auto ranks = [](Driver&) {
        // Seven results for one stage and mode, the same pair that Open asks for. The second time
        // passed is 3.1 times the lap: 20.5 gives 63.55.
        for (const float lap : {20.5f, 21.25f, 22.8f, 24.1f, 26.0f, 29.4f, 31.7f}) {
            PassStageSaveInfo::UpdatePassInfo("22001", SaveGameType::SimCrossGround, 0, lap, 3.1f * lap, 2);
        }
        PlayerRankPanel::Open("22001", SaveGameType::SimCrossGround);
    };
    return {After("records", records),
            After("records-medals", records, Click("PlayerRecordPanel", "Panel/Record/ExplainBtn")),
            After("records-rank", ranks)};
}

std::vector<Shot> Lessons() {
    using enum EntranceType;
    const auto turnPage = [](Driver& driver) { driver.ClickWhenReady("TeachConect/Right/touchrect"); };
    // The move lesson starts with the climb task too, so the sticks have to climb before the wait
    // for the elevator arrow.
    const auto climb = [](Driver& driver) { driver.drone.SetSticks({.climb = 0.6f}); };
    const Step climbTask = WaitFor("Tips/10_Climb");
    return {After("lesson-connect-1", Entrance(Connect)),
            After("lesson-connect-2", Entrance(Connect), turnPage),
            After("lesson-connect-3", Entrance(Connect), turnPage, turnPage),
            After("lesson-welcome", Entrance(TakeOnOff), WaitFor("TeachingUI/Begin")),
            After("lesson-throttle", Entrance(TakeOnOff), WaitFor("Tips/2_Throttle/arrow")),
            After("lesson-climb", Entrance(TakeOnOff), climbTask, Wait(1)),
            After("lesson-move", Entrance(MoveRotate), climbTask, climb, WaitFor("Tips/3_Elevator/arrow"))};
}

std::vector<Shot> StagePanels() {
    // Acts on the main role, so it has to follow Fly, which starts the stage.
    const auto beShotDown = [](Driver&) { FightManager::GetMainRole()->OnBeAttack(1000); };
    return {After(
                "ready", [](Driver& driver) { EnterStage(driver, "11002"); }, Wait(2)),
            After("pause", Fly("11002", 5), Click("FightUIPanel", "PauseBtn")),
            After("pause-sim", Fly("25001", 3), Click("FightUIPanel", "PauseBtn")),
            After("lose", Fly("13003", 3), beShotDown, Wait(2)),
            After("win-race", Win("11002")),
            After("win-collect", Win("12002")),
            After("win-fight", Win("13002")),
            After("win-laps", Win("22001"))};
}

std::vector<Shot> Flights() {
    const auto chase = [](Driver&) { FightManager::GetMainRole()->ChangeView(false); };
    // Calls Fly directly, without After, whose extra second would come between the hit and the
    // picture; this way only 0.15 s and Take's few frames do.
    const auto beHit = [](Driver& driver) {
        Fly("13003", 3)(driver);
        FightUIMgr::OnMainRoleBeAttack({200, 80, 0});
        driver.RunSeconds(0.15);
    };
    // Keeps running after the short flight until the voltage is below 10.97, with 1200 s as the
    // limit given to the driver.
    const auto runLow = [](Driver& driver) {
        Fly("15001", 2)(driver);
        driver.RunUntil([] { return DroneProtocol::fCurVoltage < lowVolts; }, batterySeconds,
                        "a low battery");
        driver.RunSeconds(0.3);
    };
    // Shots in plain braces end as soon as their own step does, without After's second, so "race"
    // is pictured right after 7.3 s of flying.
    return {{"race", Fly("11004", 7.3)},
            {"collect", Fly("12004", 5)},
            {"fight", Fly("13005", 4)},
            {"fight-hit", beHit},
            {"low-battery", runLow},
            {"endless", Fly("14001", 20)},
            {"free", Fly("15001", 2)},
            {"shamo", Fly("21002", 9)},
            {"shulin", Fly("22003", 9)},
            {"feixu", Fly("21005", 7)},
            {"dibai", Fly("22006", 12)},
            {"sim-collect", Fly("23002", 7)},
            {"sim-fight", Fly("24001", 12)},
            After("sim-chase", Fly("25003", 3), chase),
            After(
                "demo", [](Driver& driver) { EnterStage(driver, "26001"); }, Wait(1))};
}

}  // namespace

std::vector<Shot> AllShots() {
    std::vector<Shot> all;
    // The order of the groups here is the order in which the pictures are taken.
    for (const auto& group :
         {Overlays(), Menus(), Settings(), Records(), Lessons(), StagePanels(), Flights()}) {
        all.insert(all.end(), group.begin(), group.end());
    }
    return all;
}

}  // namespace gallery
