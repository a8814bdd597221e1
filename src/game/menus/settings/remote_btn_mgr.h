#pragma once

#include "game/core/ui/ui_component.h"

namespace game {

class SettingsRemotePanel;

// What a button of the remote controller can be taught to do.
enum class RemoteBtnSetType { CtrlMode = 0, Resefly = 1, Shoot = 2 };

// The pop-up that waits for a button of the remote controller, hands it to its tab, and confirms that for a
// moment before it closes.
class RemoteBtnMgr : public UIComponent {
public:
    void Init(engine::Ref<SettingsRemotePanel> logicRoot);

    // The pop-up looks the same for every role.
    void BeginSetBtn(RemoteBtnSetType btnType);
    void DoCancelAction();

    void OnShown() override;
    void OnHidden() override;

private:
    void OnBtnInput(int eventId);
    void OnCancellClick();
    void FinishSetting();

    engine::Ref<SettingsRemotePanel> logicParent;
    engine::Ref<engine::Node> checkGo;
    engine::Ref<engine::Node> sucessTipGo;
    bool isSetting = false;
};

}  // namespace game
