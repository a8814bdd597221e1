#pragma once

#include <string>

#include "game/core/ui/layout_copies.h"
#include "game/data/handle.h"
#include "game/data/profile/profile_fwd.h"

namespace game {

struct SimuCtrlArgsItem;

// One copy of the general tab: switches for the telemetry display, the goggle layout, sounds, music and
// replay, and the fly-height factor. It changes the live settings, so everything takes effect at once.
class SettingsCustomMgr : public CopyLogic<SettingsCustomMgr> {
public:
    void Init(Handle<PlayerSettings> settings);

    // Makes the live settings `before` again, and undoes what the change did to the layout and the sounds.
    static void PutBack(PlayerSettings& live, const PlayerSettings& before);

    // Set the camera's tilt to a fraction of its maximum, in all copies or in this one. The tab has no
    // control for it at present.
    void OnCamSliderValueChange(float fraction);
    void UpdateCamAngleUI(float fraction);

private:
    void BindSwitch(std::string_view path, void (SettingsCustomMgr::*toggle)());
    void ToggleOsd();
    void ToggleGoggle();
    void ToggleEffectAudio();
    void ToggleBgAudio();
    void ToggleReplay();
    static void ApplyBgAudio(bool isOn);
    void UpdateSwitchIcons() const;
    void UpdateSwitchIcon(std::string_view path, bool isOn) const;

    void InitFlyHeightUI();
    void OnFlyHeightChange(float fraction);
    void DoChangeFlyHeight(float fraction);
    void ShowFlyHeight() const;

    void UpdateLanguage() const;

    bool bInited = false;  // the handlers wait for Init to finish, since they reach the other copies too
    Handle<PlayerSettings> settingData;
    Row<SimuCtrlArgsItem> maxSettingData;
    std::string strHeight;                   // the fly-height factor as shown, one decimal
    engine::Ref<engine::Node> camValueText;  // the tab has none as yet
};

}  // namespace game
