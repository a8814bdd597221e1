#pragma once

#include "game/core/ui/panel.h"
#include "game/data/handle.h"
#include "game/data/profile/profile_fwd.h"

namespace game {

// One copy of the settings panel's frame: the tab buttons and the three ways out.
class SimParamSetting : public CopyLogic<SimParamSetting> {
public:
    enum class TabType { Common = 0, RemoteSetting = 1 };

    void Init();

private:
    void OnCustomClick() { OnTabClick(TabType::Common); }
    void OnRemoteClick() { OnTabClick(TabType::RemoteSetting); }
    void OnTabClick(TabType tab);
    void SwitchTab(TabType tab);
    void UpdateUIOnTab() const;

    TabType curTabType = TabType::Common;
};

// The game's settings, in a general tab and one for the remote controller. Both change the live settings at
// once, so the panel itself only notes that something changed, and writes the profile or asks when it is
// left; a player who leaves without saving gets the settings back as they were. It opens from the settings
// menu and from a paused flight.
class SimParaPanel : public Panel<SimParaPanel> {
public:
    static constexpr auto templatePath = "ParamSetting/SimParaPanel";

    // With `isInGame`, closing hands the sticks back to the craft and restores the snow screen.
    static void Open(bool isInGame);
    // Destroys the panel at once. A simulated flight takes over the new settings.
    static void Clear();

    static void ParaChange() { paraChange = true; }

private:
    friend class SimParamSetting;

    void OnInit() override;
    void OnReopen() override;

    static void OnSaveClick();
    static void OnExitClick();
    static void OnEnsure() { OnSaveClick(); }
    static void OnCancel();

    static inline bool paraChange = false;
    static inline bool isInGame = false;
    static inline bool isOpening = false;
    // The settings as they were when the panel was last opened, put back when the player leaves unsaved.
    static inline Handle<const PlayerSettings> settingsAtOpen;

    LayoutCopies<SimParamSetting> copies;
};

}  // namespace game
