/*
 * Shows one of two models from a row that slides sideways, and turns it by dragging. Name, model
 * and info are looked up with one shared index, which ShowModel changes. The pointer handlers work
 * on activeGo, the model that ShowModel last chose.
 */
#include "game/menus/info/airplane_options_panel.h"

#include "engine/input/input.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/widgets/button.h"
#include "game/core/helpers/logger.h"
#include "game/core/helpers/scene_helper.h"
#include "game/core/ui/ui_event_manager.h"
#include "game/menus/main_menu/init_ctrl_mgr.h"
#include "game/menus/settings/settings_main_menu.h"

namespace game {
namespace {

constexpr std::array airplaneName{"Tessel330(R)", "K140"};

constexpr float modelSpacing = 1355;
constexpr float slideSeconds = 0.5f;
constexpr engine::Vec3 restAngles{-15, 0, 0};

constexpr float moveDis = 0.56f;  // degrees of turn for each pixel dragged
constexpr float turnSeconds = 0.2f;

// The first touch wins over the mouse.
engine::Vec2 PointerPosition() {
    const auto touches = engine::Input::Touches();
    return touches.empty() ? engine::Input::MousePosition() : touches.front().position;
}

}  // namespace

void AirplaneOptionsPanel::Open() {
    if (!instance) Panel::Open();
}

void AirplaneOptionsPanel::OnInit() {
    BindClick("SettingsBtn", [] { SettingsMainMenu::Open(); });
    BindClick("ConfirmBtn", [] { Logger::Log("OnConfirmClick"); });
    BindClick("ReturnBtn", [] {
        Clear();
        InitCtrlMgr::Open();
    });
    for (const auto* arrow : {"ArrowList/left", "ArrowList/right"}) {
        At<engine::Button>(arrow)->clicked.Add(this, &AirplaneOptionsPanel::OnArrowClick);
    }

    // Both lists keep the order of airplaneName, since one index serves all three. They must be
    // filled before ShowModel reads them.
    airplaneList = {At("ModelShow/Model/Tessel330"), At("ModelShow/Model/Tessel140")};
    airplaneInfoList = {At("ModelShow/Info/330"), At("ModelShow/Info/140")};
    ShowModel(0);

    const auto letGo = engine::Bind(this, &AirplaneOptionsPanel::OnPointerUp);
    UIEventManager::RegisterDragEvent(At("TouchField"), letGo, {},
                                      engine::Bind(this, &AirplaneOptionsPanel::OnPointerDown), {}, letGo, {},
                                      engine::Bind(this, &AirplaneOptionsPanel::OnDrag));
}

void AirplaneOptionsPanel::OnArrowClick() {
    // The outgoing model may still be turning from a drag. Its tween is stopped first, or it would
    // go on overwriting the rest angles set next.
    engine::Tween::KillOf(*activeGo);
    activeGo->SetLocalEuler(restAngles);
    // Both arrows step forward and wrap round: 0 goes to 1, and 1 goes to 0. With just two models,
    // forward and back reach the same one.
    ShowModel((airplaneIndex + 1) % airplaneList.size());

    const NodeRef modelGo = At("ModelShow/Model");
    engine::Tween::KillOf(*modelGo);
    // The row goes to x = 0 for the first model and to 1355 for the second.
    engine::tween::MoveLocalX(*modelGo, static_cast<float>(airplaneIndex) * modelSpacing, slideSeconds);
}

void AirplaneOptionsPanel::ShowModel(size_t index) {
    airplaneIndex = index;
    activeGo = airplaneList[index];
    SetText("UIContent/Title/Text", airplaneName.at(index));
    SceneHelper::SetOtherUnable(airplaneInfoList, airplaneInfoList[index]);
    CheckBtnOn();
}

// The left arrow hides at the first model and the right one at the last.
void AirplaneOptionsPanel::CheckBtnOn() const {
    At("ArrowList/left")->SetActive(airplaneIndex > 0);
    At("ArrowList/right")->SetActive(airplaneIndex + 1 < airplaneList.size());
}

void AirplaneOptionsPanel::OnPointerDown() {
    prePos = PointerPosition();
    preAngles = activeGo->LocalEuler();
    bPressed = true;
}

void AirplaneOptionsPanel::OnDrag() {
    if (!bPressed) return;
    // A drag from x = 300 to x = 200 gives 100, a turn of 56 degrees about the vertical axis.
    const float posDis = prePos.x - PointerPosition().x;
    engine::Tween::KillOf(*activeGo);
    // The target is counted from the angles at the press, not from the current ones, so repeated
    // drag events do not add up.
    engine::tween::RotateLocal(*activeGo, preAngles + engine::Vec3(0, posDis * moveDis, 0), turnSeconds);
}

}  // namespace game
