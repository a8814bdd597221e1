// Clicks, drags, presses keys, switches the layout and drops the link at random. It fails on anything in the
// log, and on a screen that offers nothing to click for a long time.
//
// Usage: monkey [seed] [minutes of game time]

#include <deque>
#include <random>
#include <set>

#include <fmt/format.h>

#include "engine/scene/clock.h"
#include "engine/ui/events/pointer_handler.h"
#include "game/core/ui/layouts.h"
#include "game/data/config/fight_consts.h"
#include "game/data/profile/player_local_data_mgr.h"
#include "game/data/stages/stage_data.h"
#include "game/stage/fight_manager.h"
#include "support/autopilot/autopilot.h"
#include "support/menu_walker.h"
#include "support/stage_launcher.h"

namespace {

using namespace game;
using engine::Clock;
using engine::Key;

// Every choice comes from one generator seeded on the command line, so a seed gives the same
// series of rolls each time. Play alternates a deed with some frames of game and stops at the
// first thing found in the log.
class Monkey {
public:
    explicit Monkey(unsigned seed) : dice(seed) {
        // Odd seeds play in English and even ones in Chinese, so two neighbouring seeds cover
        // both.
        support::StartToMenu(driver, seed % 2 ? LanguageType::English : LanguageType::Chinese);
        PlayerLocalDataMgr::SetDataTest();
    }

    // False when something went wrong.
    bool Play(float minutes) {
        while (Clock::GameTime() < minutes * 60) {
            Act();
            // One pass in four may wait up to 119 frames, which lets animations finish. The others
            // wait 7 at most, so that deeds also land in the middle of them.
            driver.RunFrames(Roll(4) == 0 ? Roll(120) : Roll(8));
            const bool isStuck = Clock::GameTime() - lastClickTime > stuckSeconds;
            // Being stuck is reported through the log too, so the check below ends the run and
            // prints the diary for both kinds of failure.
            if (isStuck) engine::Log::Error("there is nothing to click");
            if (!engine::Log::Take().empty()) {
                for (const std::string& deed : diary) fmt::print("{}\n", deed);
                return false;
            }
        }
        fmt::print("{} different clicks and stages\n", seen.size());
        return true;
    }

private:
    static constexpr float stuckSeconds = 300;
    static constexpr std::size_t diaryLength = 25;

    // The limits add up: 62 rolls in 100 click, 8 drag, 8 press a key, 10 move the sticks, 6 fly,
    // and 2 each go to the layout, the link and a stage. A roll of 65 misses the first limit and
    // drags.
    void Act() {
        const int roll = Roll(100);
        if (roll < 62) return ClickSomething();
        if (roll < 70) return DragSomething();
        if (roll < 78) return PressSomething();
        if (roll < 88) return driver.drone.SetSticks({Stick(), Stick(), Stick(), Stick()});
        if (roll < 94) return FlyWell();
        if (roll < 96) return SwitchLayout();
        if (roll < 98) return DropLink();
        VisitAnyStage();
    }

    // Clicks the first widget in the shuffled list that can be clicked. If there is none,
    // lastClickTime stays as it was and the time towards stuckSeconds runs on.
    void ClickSomething() {
        for (const auto& widget : Widgets()) {
            if (!widget || !driver.CanClick(widget->Path())) continue;
            // Noted and timed before the gesture, so the diary shows the click even if it brings
            // the game down, and a click that misses still counts as something to click.
            Note("click " + widget->Path());
            lastClickTime = Clock::GameTime();
            return Try([&] { driver.Click(widget); });
        }
    }

    void DragSomething() {
        const auto widgets = Widgets();
        if (widgets.empty()) return;
        // The list is shuffled, so its front is a random pick. The drag goes up to 300 units
        // either way on each axis.
        const std::string path = widgets.front()->Path();
        Note("drag " + path);
        Try([&] { driver.Drag(path, engine::Vec2(Stick(), Stick()) * 300.0f); });
    }

    void PressSomething() {
        constexpr Key keys[] = {Key::Escape, Key::Space, Key::R, Key::M};
        const int which = Roll(std::size(keys));
        // The diary holds the index in the array above: key 0 is Escape and key 3 is M.
        Note(fmt::format("key {}", which));
        driver.PressKey(keys[which]);
    }

    void FlyWell() {
        if (FightManager::GetCurState() != FightState::Started) return;
        Note("fly");
        const float until = Clock::GameTime() + static_cast<float>(Roll(60));
        support::Autopilot(driver).FlyUntil([until] {
            // Leaves early when the fight ends, since the time rolled, up to 59 seconds, may
            // outlast it.
            return Clock::GameTime() > until || FightManager::GetCurState() != FightState::Started;
        });
    }

    // Only where the settings would let a player do so.
    void SwitchLayout() {
        if (!IsAtMainMenu()) return;
        Note("switch the layout");
        support::SwitchLayout(driver, !Layouts::IsGoggleMode());
    }

    void DropLink() {
        Note("drop the link");
        driver.drone.DropLink();
        // The link stays down for up to 399 frames and is restored before the next deed is chosen.
        driver.RunFrames(Roll(400));
        driver.drone.RestoreLink();
    }

    // The simulated stages have no entrance that could be clicked. The demo stage is left out: it has no
    // exit.
    void VisitAnyStage() {
        if (!IsAtMainMenu()) return;
        const auto ids = StageDataMgr::GetDataItemIdArray();
        const std::string& id = ids[Roll(ids.size())];
        // A roll that lands here passes the turn without a deed.
        if (FightConsts::IsDibaiStage(id)) return;
        Note("enter stage " + id);
        support::EnterStage(driver, id);
    }

    bool IsAtMainMenu() const {
        const std::string entrance = support::InCopy("InitMain", "ContentList/RealContent/Cross");
        return driver.IsShown(entrance) && driver.CanClick(entrance);
    }

    // Everything shown that listens to the pointer, in random order.
    std::vector<engine::Ref<engine::Node>> Widgets() {
        std::vector<engine::Ref<engine::Node>> widgets;
        for (const auto& handler : driver.Find("/UIRoot")->GetAllInChildren<engine::PointerHandler>()) {
            // A node with two running handlers is listed twice and so is picked more often.
            if (handler->IsRunning()) widgets.emplace_back(handler->GetNode());
        }
        std::shuffle(widgets.begin(), widgets.end(), dice);
        return widgets;
    }

    // A widget may be covered or gone by the time the pointer gets there, as it may for a player.
    static void Try(const std::function<void()>& gesture) {
        // Only the driver's own complaint is swallowed. Other exceptions pass through, and errors
        // that the gesture logs are still found by Play.
        try {
            gesture();
        } catch (const support::DriverError&) {
        }
    }

    void Note(const std::string& deed) {
        // The bare text is stored, without the time, so a button clicked twice counts once.
        if (deed.starts_with("click") || deed.starts_with("enter")) seen.insert(deed);
        if (diary.size() == diaryLength) diary.pop_front();
        diary.push_back(fmt::format("{:8.2f} s  {}", Clock::GameTime(), deed));
    }

    // Gives 0 to sides - 1, so `sides` must be above 0.
    int Roll(std::size_t sides) { return static_cast<int>(dice() % sides); }
    // 201 sides give -1 to 1 in steps of 0.01, with both ends and the centre included: a roll of
    // 150 becomes 0.5.
    float Stick() { return static_cast<float>(Roll(201) - 100) / 100; }

    support::Driver driver;
    std::mt19937 dice;
    std::deque<std::string> diary;
    std::set<std::string> seen;
    float lastClickTime = 0;
};

}  // namespace

int main(int argc, char** argv) {
    const unsigned seed = argc > 1 ? std::atoi(argv[1]) : 1;
    const float minutes = argc > 2 ? std::strtof(argv[2], nullptr) : 10;
    const bool survived = Monkey(seed).Play(minutes);
    // The seed is printed even when it was left out, so that a failed run can be started again
    // with it.
    fmt::print("seed {}: {}\n", seed, survived ? "nothing went wrong" : "FAILED");
    return survived ? 0 : 1;
}
