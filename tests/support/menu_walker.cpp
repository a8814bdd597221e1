/*
 * Drives the menus through a Driver by building widget paths and clicking what they name. A path
 * is worked out for the layout in force at the moment of the call, so one kept across SwitchLayout
 * still names the copy of the old layout. OpenEntrance starts from the main menu; ChooseTab,
 * ChooseTile and PressPlay work on the level select that it can lead to.
 */
#include "support/menu_walker.h"

#include <map>

#include <fmt/format.h>

#include "engine/ui/widgets/scroll_view.h"
#include "game/core/app/event_hook.h"
#include "game/data/profile/player_info_store.h"
#include "game/menus/main_menu/init_ctrl_mgr.h"
#include "game/stage/fight_manager.h"

namespace support {

using namespace game;

namespace {

constexpr auto levelSelect = "SelectedItemPanel";
constexpr double cardSeconds = 0.6;  // for the card to open by itself and come to rest

const std::map<EntranceType, std::string> visibleEntrances{{EntranceType::Cross, "Cross"},
                                                           {EntranceType::Collect, "Collect"},
                                                           {EntranceType::Fight, "Fight"},
                                                           {EntranceType::Free, "Free"}};

// Looked up afresh on each call, because the copy to search depends on the layout. Throws
// DriverError when that copy is not shown.
engine::Ref<engine::ScrollView> StageScrollView() {
    const auto view = engine::Node::FindShown(InCopy(levelSelect, "StageContent"));
    if (!view) throw DriverError("the level select is not shown");
    return view->Get<engine::ScrollView>();
}

}  // namespace

std::string InCopy(std::string_view panel, std::string_view path) {
    return fmt::format("{}/{}/{}", panel, Layouts::IsGoggleMode() ? "Goggle/Left" : "Normal", path);
}

void SwitchLayout(Driver& driver, bool goggles) {
    PlayerInfoStore::SetDisplayMode(goggles ? DisplayMode::Lumen5 : DisplayMode::Normal);
    EventHook::OnChangeViewMode();
    driver.RunFrames(2);
}

void OpenEntrance(Driver& driver, EntranceType entrance) {
    driver.RunUntilShown("InitMain");
    const auto menu = InitCtrlMgr::GetInstance()->Copies().Current();
    const auto settle = [&] {
        driver.RunUntil([&] { return !menu->IsContentShowing(); }, 2, "the entrances to settle");
    };
    settle();
    // A lesson turns the eye pictures on only when it is entered from its own page.
    if (entrance == EntranceType::TakeOnOff || entrance == EntranceType::MoveRotate) {
        menu->DoContentBtnClick(InitContentType::TypeTeachingModeContent);
        settle();
    }

    const auto button = visibleEntrances.find(entrance);
    const bool isVisible = button != visibleEntrances.end();
    if (isVisible) {
        driver.ClickWhenReady(InCopy("InitMain", "ContentList/RealContent/" + button->second));
    } else {
        // An entrance that is not in visibleEntrances, such as a lesson, has no button path here,
        // so its handler is called directly.
        menu->OnEntranceBtnClick(entrance);
    }

    // Cross, Collect and Fight wait for the level select in any case. For Free and the hidden
    // entrances IsSimulatedList decides.
    if (IsSimulatedList(entrance) || (isVisible && entrance != EntranceType::Free)) {
        driver.RunUntilShown(levelSelect);
        driver.RunSeconds(cardSeconds);
    }
}

std::string TilePath(int number) {
    // Stages count from 1 and children from 0, so stage 1 is child 0.
    return StageScrollView()->Content()->GetNode().Child(number - 1)->Path();
}

void ChooseTile(Driver& driver, int number) {
    const std::string tile = TilePath(number);
    const float lastPlace = static_cast<float>(driver.Find(tile)->Parent()->ChildCount() - 1);
    if (!driver.CanClick(tile)) {
        // The position runs from 1 at the top to 0 at the bottom. With 11 tiles lastPlace is 10,
        // so tile 1 gives 1, tile 6 gives 0.5 and tile 11 gives 0.
        StageScrollView()->SetVerticalNormalizedPosition(1 - static_cast<float>(number - 1) / lastPlace);
        driver.RunFrames();
    }
    driver.Click(tile);
}

void ChooseTab(Driver& driver, std::string_view tab) {
    driver.ClickWhenReady(InCopy(levelSelect, fmt::format("TitleList/{}", tab)));
}

void PressPlay(Driver& driver) {
    driver.ClickWhenReady(InCopy(levelSelect, "StageInfo/Content/play"));
    driver.RunUntil(FightManager::IsInFightScene, 10, "the stage");
}

}  // namespace support
