/*
 * Gives access to the loaded settings and applies those for audio and resolution to the running
 * program. Init points settingData at the settings inside the profile; getters then read through
 * Settings(), and setters write straight into that record. Changing a setting only stores it:
 * sound and screen follow when ApplyAudioSettings or ApplyResolution is called. The wifi channel
 * is kept apart, in a plain variable.
 */
#include "game/data/profile/player_info_store.h"

#include <array>

#include "engine/platform/application.h"
#include "game/core/app/audio_manager.h"
#include "game/core/helpers/logger.h"
#include "game/data/profile/profile.pb.h"

namespace game {

namespace {

// The profile stores an index into this table, so reordering or inserting entries would change
// what a saved choice means.
constexpr std::array<std::pair<int, int>, 15> resolutions{{{1920, 1080},
                                                           {1680, 1050},
                                                           {1600, 900},
                                                           {1366, 768},
                                                           {1360, 768},
                                                           {1280, 1024},
                                                           {1280, 800},
                                                           {1280, 768},
                                                           {1152, 864},
                                                           {1136, 640},
                                                           {1024, 768},
                                                           {800, 600},
                                                           {720, 576},
                                                           {720, 480},
                                                           {640, 480}}};

// Empty until Init succeeds, which is also what IsInited reports.
Handle<PlayerSettings> settingData;
int wifiCh = 0;

// For reading: a blank record stands in until the profile is loaded.
const PlayerSettings& Settings() {
    // The default instance is shared and read-only, so setters go through settingData instead.
    return settingData ? *settingData : PlayerSettings::default_instance();
}

}  // namespace

void PlayerInfoStore::Init(const Handle<PlayerDataStore>& store) {
    if (!store) return Logger::LogError("PlayerInfoStore init allInfo is null!");
    // mutable_playersettings creates the settings if the profile has none, so the setters have a
    // record to write to.
    settingData = store.Inner(store->mutable_playersettings());
    // Must follow the assignment above; before it, both audio switches would read as false.
    ApplyAudioSettings();
}

bool PlayerInfoStore::IsInited() {
    return static_cast<bool>(settingData);
}

void PlayerInfoStore::ApplyAudioSettings() {
    AudioManager::SetCanPlayBgAudio(IsBgAudioOpen());
    AudioManager::SetCanPlayEffectAudio(IsEffectAudioOpen());
}

// Index 2 gives 1600 by 900. An index of -1 or 15 is logged and leaves the screen as it is. Before
// the profile is loaded the index reads 0 and the window flag false, which means 1920 by 1080 in
// fullscreen.
void PlayerInfoStore::ApplyResolution() {
    Log("use last res info ApplyResolution");
    const int index = resolutionIdx();
    if (index < 0 || index >= std::ssize(resolutions)) {
        Logger::LogError("rsolution index is out of range!! PlayerInfoStore.resolutionIdx  = " +
                         std::to_string(index));
        return;
    }
    const auto [width, height] = resolutions[static_cast<std::size_t>(index)];
    engine::Application::SetResolution({.width = width, .height = height, .fullscreen = !IsWindowed()});
}

Handle<PlayerSettings> PlayerInfoStore::PlayerSettingData() {
    return settingData;
}

// The profile holds only a flag, so it can tell just these two modes apart.
DisplayMode PlayerInfoStore::displayMode() {
    return Settings().isthreedisplay() ? DisplayMode::Lumen5 : DisplayMode::Normal;
}

void PlayerInfoStore::SetDisplayMode(DisplayMode value) {
    settingData->set_isthreedisplay(value == DisplayMode::Lumen5);
}

LanguageType PlayerInfoStore::Language() {
    // The stored number is the enum's own value, so renumbering LanguageType would change the
    // language of saved profiles.
    return static_cast<LanguageType>(Settings().language());
}

void PlayerInfoStore::SetLanguage(LanguageType value) {
    settingData->set_language(static_cast<int>(value));
}

// Reads false before the load, so a first start can be recognised only after Init.
bool PlayerInfoStore::IsFistRunApp() {
    return Settings().isfirstin();
}

void PlayerInfoStore::SetIsFistRunApp(bool value) {
    settingData->set_isfirstin(value);
}

float PlayerInfoStore::FlyHeight() {
    return Settings().flyheight();
}

void PlayerInfoStore::SetFlyHeight(float value) {
    settingData->set_flyheight(value);
}

float PlayerInfoStore::CamAngle() {
    return Settings().camangle();
}

void PlayerInfoStore::SetCamAngle(float value) {
    settingData->set_camangle(value);
}

bool PlayerInfoStore::IsBgAudioOpen() {
    return Settings().bgaudio();
}

// Takes effect on the sound only once ApplyAudioSettings runs; the same goes for the effects
// switch.
void PlayerInfoStore::SetIsBgAudioOpen(bool value) {
    settingData->set_bgaudio(value);
}

bool PlayerInfoStore::IsEffectAudioOpen() {
    return Settings().effectaudio();
}

void PlayerInfoStore::SetIsEffectAudioOpen(bool value) {
    settingData->set_effectaudio(value);
}

bool PlayerInfoStore::IsOsdOpen() {
    return Settings().osd();
}

void PlayerInfoStore::SetIsOsdOpen(bool value) {
    settingData->set_osd(value);
}

bool PlayerInfoStore::SnowFlakes() {
    return Settings().snowflakes();
}

void PlayerInfoStore::SetSnowFlakes(bool value) {
    settingData->set_snowflakes(value);
}

bool PlayerInfoStore::IsHorizonOpen() {
    return Settings().ishorizonopen();
}

void PlayerInfoStore::SetIsHorizonOpen(bool value) {
    settingData->set_ishorizonopen(value);
}

bool PlayerInfoStore::IsWindowed() {
    return Settings().iswindowed();
}

void PlayerInfoStore::SetIsWindowed(bool value) {
    settingData->set_iswindowed(value);
}

int PlayerInfoStore::resolutionIdx() {
    return Settings().resolutionidx();
}

// Stores the index as given; the range is checked in ApplyResolution.
void PlayerInfoStore::SetResolutionIdx(int value) {
    settingData->set_resolutionidx(value);
}

// Hands out the live record for reading and writing, and creates it if the settings have none yet.
// Before the load the handle is empty.
Handle<IRemoteCtrlSetting> PlayerInfoStore::MobileRemoteSetting() {
    return settingData ? settingData.Inner(settingData->mutable_mobilectrlsetting()) : nullptr;
}

// Overwrites the contents of the live record rather than replacing the record.
void PlayerInfoStore::SetMobileRemoteSetting(const IRemoteCtrlSetting& value) {
    *MobileRemoteSetting() = value;
}

Handle<IRemoteCtrlSetting> PlayerInfoStore::PcRemoteSetting() {
    return settingData ? settingData.Inner(settingData->mutable_pcctrlsetting()) : nullptr;
}

void PlayerInfoStore::SetPcRemoteSetting(const IRemoteCtrlSetting& value) {
    *PcRemoteSetting() = value;
}

// Live tuning values: a change made through the handle is a change to the profile.
Handle<SimCtrlParamSettings> PlayerInfoStore::FlyCtrlParams() {
    return settingData ? settingData.Inner(settingData->mutable_ctrlparaminfo()) : nullptr;
}

void PlayerInfoStore::SetFlyCtrlParams(const SimCtrlParamSettings& value) {
    *FlyCtrlParams() = value;
}

int PlayerInfoStore::WifiChannel() {
    return wifiCh;
}

void PlayerInfoStore::SetWifiChannel(int value) {
    wifiCh = value;
}

bool PlayerInfoStore::canReplay() {
    return Settings().canreplay();
}

bool PlayerInfoStore::IsFireBtnEventSetted() {
    // An id of 0 counts as not assigned. Only the mobile settings are looked at, and reading them
    // this way does not create the record.
    return Settings().mobilectrlsetting().firebtneventid() != 0;
}

void PlayerInfoStore::Log(std::string_view log) {
    Logger::Log(log);
}

}  // namespace game
