/*
 * Writes each change to the live settings at once, and applies it to the audio, view or replay
 * system where one is concerned. A switch runs its toggle on the clicked copy alone and then
 * redraws the icons of all copies, while a slider's change is carried out by every copy in turn.
 * The handlers do nothing until bInited is set at the end of Init. PutBack returns the settings to
 * an earlier state and repeats the side effects that this calls for.
 */
#include "game/menus/settings/settings_custom_mgr.h"

#include "engine/ui/widgets/slider.h"
#include "game/core/app/audio_manager.h"
#include "game/core/app/event_hook.h"
#include "game/core/constants/atlas_consts.h"
#include "game/core/helpers/game_helper.h"
#include "game/core/helpers/numbers.h"
#include "game/core/ui/gui_helper.h"
#include "game/data/config/fight_consts.h"
#include "game/data/config/simu_ctrl_args.h"
#include "game/data/profile/player_info_store.h"
#include "game/data/profile/profile.pb.h"
#include "game/data/replay/replay_manager.h"
#include "game/data/texts/language_data.h"
#include "game/menus/settings/sim_para_panel.h"

namespace game {
namespace {

constexpr auto osdSwitch = "SimInfo/OSD/SwitchBtn";
constexpr auto goggleSwitch = "SimInfo/Google/SwitchBtn";
constexpr auto replaySwitch = "Replay/SwitchBtn";
constexpr auto effectSwitch = "Music/UIM/UIMBtn";
constexpr auto musicSwitch = "Music/BGM/BGMBtn";
constexpr auto flySlider = "FlyHeight/Slider";

constexpr auto firstSystemWithReplay = "Android 5.0";

// Rounds as well as formats: 1.26 becomes "1.3".
std::string OneDecimal(float value) {
    return fmt::format("{:.1f}", value);
}

}  // namespace

void SettingsCustomMgr::Init(Handle<PlayerSettings> settings) {
    settingData = std::move(settings);
    maxSettingData = SimuCtrlArgsMgr::GetMaxParamSettings();

    BindSwitch(replaySwitch, &SettingsCustomMgr::ToggleReplay);
    BindSwitch(osdSwitch, &SettingsCustomMgr::ToggleOsd);
    BindSwitch(goggleSwitch, &SettingsCustomMgr::ToggleGoggle);
    BindSwitch(effectSwitch, &SettingsCustomMgr::ToggleEffectAudio);
    BindSwitch(musicSwitch, &SettingsCustomMgr::ToggleBgAudio);
    UpdateSwitchIcons();
    InitFlyHeightUI();
    UpdateLanguage();
    // Set last, so that no handler bound above reports a change while the controls are still being
    // filled.
    bInited = true;
}

// Replay needs no undoing: it cannot be switched on here.
void SettingsCustomMgr::PutBack(PlayerSettings& live, const PlayerSettings& before) {
    // Copied first, because the next line overwrites the live object in place and the comparisons
    // below need the values it had. Each side effect runs only where its value differs: music that
    // was switched off starts again, but music that was left alone is not restarted.
    const PlayerSettings changed = live;
    live.CopyFrom(before);
    if (changed.isthreedisplay() != before.isthreedisplay()) EventHook::OnChangeViewMode();
    if (changed.effectaudio() != before.effectaudio())
        AudioManager::SetCanPlayEffectAudio(before.effectaudio());
    if (changed.bgaudio() != before.bgaudio()) ApplyBgAudio(before.bgaudio());
}

void SettingsCustomMgr::UpdateLanguage() const {
    SetButtonText("Music/UIM", LanguageId::SETTING_UIM);
    SetButtonText("Music/BGM", LanguageId::SETTING_BGM);
    SetButtonText("SimInfo/Google", LanguageId::SETTING_GOGGLE_MODE);
    SetText("FlyHeight/Height", LanguageId::SETTING_FLYHEIGHT);
    SetText("FlyHeight/Min", LanguageId::SETTING_SMALL);
    SetText("FlyHeight/Max", LanguageId::SETTING_BIG);
}

// --- Switches

void SettingsCustomMgr::BindSwitch(std::string_view path, void (SettingsCustomMgr::*toggle)()) {
    // The toggle must run once per click, since the copies show the same settings and a second
    // flip would undo the first. Only the icons belong to each copy, so only they are refreshed
    // everywhere.
    BindClick(path, [this, toggle] {
        if (!bInited) return;
        SimParaPanel::ParaChange();
        (this->*toggle)();
        ForAllCopies(&SettingsCustomMgr::UpdateSwitchIcons);
    });
}

void SettingsCustomMgr::ToggleOsd() {
    settingData->set_osd(!settingData->osd());
}

void SettingsCustomMgr::ToggleGoggle() {
    // The mode is changed through the store rather than by setting the field here, and the hook is
    // called afterwards, so that whatever it triggers finds the new mode in place.
    PlayerInfoStore::SetDisplayMode(settingData->isthreedisplay() ? DisplayMode::Normal
                                                                  : DisplayMode::Lumen5);
    EventHook::OnChangeViewMode();
}

void SettingsCustomMgr::ToggleEffectAudio() {
    settingData->set_effectaudio(!settingData->effectaudio());
    AudioManager::SetCanPlayEffectAudio(settingData->effectaudio());
}

void SettingsCustomMgr::ToggleBgAudio() {
    settingData->set_bgaudio(!settingData->bgaudio());
    ApplyBgAudio(settingData->bgaudio());
}

// Shared by the switch and PutBack, so that both change the permission and the sound together. The
// permission is set first, so that the music starts with it already given.
void SettingsCustomMgr::ApplyBgAudio(bool isOn) {
    AudioManager::SetCanPlayBgAudio(isOn);
    if (isOn) {
        GameHelper::PlayCurBgAudio();
    } else {
        GameHelper::StopAllBgAudio();
    }
}

void SettingsCustomMgr::ToggleReplay() {
    // Refused before the flip, so canreplay keeps its value and the icon is redrawn as it was. The
    // message comes from the language data and has a place for the system's name, so its pattern
    // is known only at run time.
    if (!ReplayManager::IsSupportReplay()) {
        const std::string refusal = LanguageDataMgr::GetLanguageTxt(LanguageId::SETTING_REPLAY_NOT_SUPPORT);
        return UIManager::MessageBoxShowYes(fmt::format(fmt::runtime(refusal), firstSystemWithReplay));
    }
    settingData->set_canreplay(!settingData->canreplay());
    // Reads the value just flipped: true opens the replay, false closes it.
    if (settingData->canreplay()) {
        ReplayManager::Open();
    } else {
        ReplayManager::Close();
    }
}

void SettingsCustomMgr::UpdateSwitchIcons() const {
    UpdateSwitchIcon(replaySwitch, settingData->canreplay());
    UpdateSwitchIcon(osdSwitch, settingData->osd());
    UpdateSwitchIcon(goggleSwitch, settingData->isthreedisplay());
    UpdateSwitchIcon(effectSwitch, settingData->effectaudio());
    UpdateSwitchIcon(musicSwitch, settingData->bgaudio());
}

void SettingsCustomMgr::UpdateSwitchIcon(std::string_view path, bool isOn) const {
    GuiHelper::ChangeSprite(At(path), AtlasConsts::commonAtlas,
                            isOn ? AtlasConsts::common_btn_kaiguan_1 : AtlasConsts::common_btn_kaiguan_2);
}

// --- Sliders

void SettingsCustomMgr::InitFlyHeightUI() {
    const auto slider = At<engine::Slider>(flySlider);
    // The slider works in fractions of the allowed range: if that ran from 1 to 3, a height of 1.5
    // would put it at 0.25. The value is set before the listener is added, so that filling the
    // slider does not count as a change by the player.
    slider->SetValue(engine::InverseLerp(FightConsts::minFlyRange(), FightConsts::maxFlyRange(),
                                         settingData->flyheight()));
    slider->changed.Add(this, &SettingsCustomMgr::OnFlyHeightChange);
    strHeight = OneDecimal(settingData->flyheight());
    ShowFlyHeight();
}

// The other copies' sliders report the value back once, and fall silent when all three agree.
void SettingsCustomMgr::OnFlyHeightChange(float fraction) {
    ForAllCopies(&SettingsCustomMgr::DoChangeFlyHeight, fraction);
}

// The factor is stored as it is shown, in tenths.
void SettingsCustomMgr::DoChangeFlyHeight(float fraction) {
    if (!bInited) return;
    SimParaPanel::ParaChange();
    // If the range were 1 to 3, a fraction of 0.33 would give 1.66, shown as "x1.7" and stored as
    // 1.7. Parsing the text back keeps the stored height equal to the one on screen.
    strHeight = OneDecimal(engine::Lerp(FightConsts::minFlyRange(), FightConsts::maxFlyRange(), fraction));
    PlayerInfoStore::SetFlyHeight(static_cast<float>(ParseNumber(strHeight)));
    ShowFlyHeight();
    // Passes on the fraction as it came, not one worked out from the rounded height. All the
    // sliders thus end at the same value, which is what stops them from reporting to each other.
    GuiHelper::SetSliderVal(At(flySlider), fraction);
}

void SettingsCustomMgr::ShowFlyHeight() const {
    SetText("FlyHeight/Text", "x" + strHeight);
}

void SettingsCustomMgr::OnCamSliderValueChange(float fraction) {
    if (!bInited) return;
    ForAllCopies(&SettingsCustomMgr::UpdateCamAngleUI, fraction);
}

void SettingsCustomMgr::UpdateCamAngleUI(float fraction) {
    if (!bInited) return;
    // The angle runs from zero up to the configured maximum: with a maximum of 60, a fraction of
    // 0.5 stores 30. Unlike the flight height it is stored unrounded, and only its label is cut to
    // tenths.
    settingData->set_camangle(maxSettingData->camAngle * fraction);
    // The label is optional, and the angle is stored even without it.
    if (camValueText) GuiHelper::SetGUILabel(camValueText, OneDecimal(settingData->camangle()));
}

}  // namespace game
