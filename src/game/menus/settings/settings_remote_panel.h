#pragma once

#include <array>

#include "game/core/ui/layout_copies.h"
#include "game/data/handle.h"
#include "game/data/profile/profile_fwd.h"
#include "game/menus/settings/remote_btn_mgr.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game {

// One copy of the remote controller's tab. It shows the four sticks live, sets their trims, and learns which
// buttons reset the craft and fire. It listens to the controller only while it is shown.
class SettingsRemotePanel : public CopyLogic<SettingsRemotePanel> {
public:
    void Init(const Handle<PlayerSettings>& settingData);

    // Gives the button to the role that is being learned, and takes it from any other.
    void OnSetBtnEvent(int eventId);
    // Closes this copy's pop-up.
    void CancelLearning() const { remoteBtnMgr->DoCancelAction(); }

    void OnShown() override;
    void OnHidden() override;

private:
    enum Stick { Throttle, Yaw, Pitch, Roll, StickCount };

    // A slider with its value in figures beside it.
    struct Gauge {
        engine::Ref<engine::Slider> slider;
        engine::Ref<engine::Text> value;

        void Show(float position, float figure) const;
    };

    void InitStick(Stick stick);
    Gauge GaugeAt(const std::string& path) const;
    void OnAxisInput(float elevator, float aileron, float throttle, float rudder) const;
    void OnTrimChange(Stick stick, float shownTrim);
    void ShowTrim(Stick stick, float trim) const;

    void InitRole(const std::string& row, LanguageId name, RemoteBtnSetType role);
    void OnBtnSetClick(RemoteBtnSetType role);
    void BeginLearning(RemoteBtnSetType role);
    void FollowLearning();
    void UpdateBtnSetTxt() const;
    void OnGetBtnInput(int eventId);
    void Flash(std::string_view button) const;

    Handle<IRemoteCtrlSetting> remoteSettings;
    engine::Ref<RemoteBtnMgr> remoteBtnMgr;
    std::array<Gauge, StickCount> liveBars;
    std::array<Gauge, StickCount> trims;
    RemoteBtnSetType curSetType = RemoteBtnSetType::CtrlMode;
    bool canTween = true;  // whether a known button flashes; not from a "set" click until one is learned
};

}  // namespace game
