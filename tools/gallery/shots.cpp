#include "shots.h"

#include "game/core/overlays/ui_loading.h"
#include "game/data/texts/language_id.h"
#include "game/flight/craft/main_role.h"
#include "game/menus/info/settings_about_panel.h"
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

// The steps one after another, with time for each one's animation to end.
template <class... Steps>
Shot After(std::string name, Steps... steps) {
    return {std::move(name), [=](Driver& driver) { ((steps(driver), driver.RunSeconds(1)), ...); }};
}

Step Entrance(EntranceType entrance) {
    return [=](Driver& driver) { OpenEntrance(driver, entrance); };
}

Step Click(const std::string& panel, const std::string& path) {
    return [=](Driver& driver) { driver.ClickWhenReady(InCopy(panel, path)); };
}

Step Wait(double seconds) {
    return [=](Driver& driver) { driver.RunSeconds(seconds); };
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
    return {After("loading", load), After("language", [](Driver&) { LanSettingsPanel::Open(); }),
            After(
                "link-lost", [](Driver& driver) { driver.drone.DropLink(); }, Wait(2)),
            After("quit", Wait(0), [](Driver& driver) { driver.PressKey(engine::Key::Escape); })};
}

std::vector<Shot> Menus() {
    using enum EntranceType;
    const Step leaveWin = Click("SucessedPanel", "btn/back");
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
            After("lesson-connect", Entrance(Connect)),
            After("lesson-take-off", Entrance(TakeOnOff), Wait(1)),
            After("lesson-move", Entrance(MoveRotate), Wait(1))};
}

std::vector<Shot> StagePanels() {
    const auto beShotDown = [](Driver&) { FightManager::GetMainRole()->OnBeAttack(1000); };
    return {After(
                "ready", [](Driver& driver) { EnterStage(driver, "11002"); }, Wait(2)),
            After("pause", Fly("11002", 5), Click("FightUIPanel", "PauseBtn")),
            After("pause-sim", Fly("25001", 3), Click("FightUIPanel", "PauseBtn")),
            After("lose", Fly("13003", 3), beShotDown),
            After("win-race", Win("11002")),
            After("win-collect", Win("12002")),
            After("win-fight", Win("13002")),
            After("win-laps", Win("22001"))};
}

std::vector<Shot> Flights() {
    const auto chase = [](Driver&) { FightManager::GetMainRole()->ChangeView(false); };
    return {{"race", Fly("11004", 7.3)},
            {"collect", Fly("12004", 5)},
            {"fight", Fly("13005", 4)},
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
    for (const auto& group : {Overlays(), Menus(), StagePanels(), Flights()}) {
        all.insert(all.end(), group.begin(), group.end());
    }
    return all;
}

}  // namespace gallery
