/*
 * Keeps the remote controller's tab in step with the live settings. Stick input is added to the
 * stored trims and drawn on the bars, while a moved trim slider writes its trim and redraws it in
 * all copies. To learn a button, a click opens the pop-up in every copy, OnSetBtnEvent shares out
 * the button ids again, and FollowLearning ends the wait everywhere. Both kinds of change call
 * SimParaPanel::ParaChange, so that the panel knows there is something to save.
 */
#include "game/menus/settings/settings_remote_panel.h"

#include <fmt/format.h>

#include "engine/ui/text/text.h"
#include "engine/ui/ui_tweens.h"
#include "engine/ui/widgets/slider.h"
#include "game/data/profile/profile.pb.h"
#include "game/data/texts/language_data.h"
#include "game/flight/input/remote_buttons.h"
#include "game/flight/input/remote_input.h"
#include "game/menus/settings/sim_para_panel.h"

namespace game {
namespace {

using Remote = IRemoteCtrlSetting;

// A stick's rows in the template, and its trim in the settings. The tab shows a stick or a trim pushed right
// or up as a positive number, while the game counts a roll to the right as negative: `shownSign` turns the
// game's figure into the tab's and back.
struct StickRow {
    const char* name;
    float (Remote::*trim)() const;
    void (Remote::*setTrim)(float);
    float shownSign = 1;
};

// Indexed by Stick, so the rows must stay in the enum's order: Throttle, Yaw, Pitch, Roll.
constexpr StickRow stickRows[] = {
    {"Throttle", &Remote::throdelta, &Remote::set_throdelta},
    {"Yaw", &Remote::yawdelta, &Remote::set_yawdelta},
    {"Pitch", &Remote::pitchdelta, &Remote::set_pitchdelta},
    {"Roll", &Remote::rolldelta, &Remote::set_rolldelta, -1},
};

constexpr auto resetButton = "ItemContent/DiyBtnSet/Resetfly/BtnSet";
constexpr auto fireButton = "ItemContent/DiyBtnSet/Shoot/BtnSet";

// The id of a role without a button; ButtonName shows a general text for it instead of a name.
constexpr int noButton = 0;
constexpr float flashFadeSeconds = 0.2f;
constexpr int flashCount = 2;

// A small negative value such as -0.004 is formatted as "-0.00"; the sign is dropped so that a
// centred stick does not flicker between two zeros.
std::string TwoDecimals(float value) {
    const std::string text = fmt::format("{:.2f}", value);
    return text == "-0.00" ? "0.00" : text;
}

std::string ButtonName(int eventId) {
    return eventId == noButton ? LanguageDataMgr::GetLanguageTxt(LanguageId::SETTING_BTN_EVENT)
                               : remote_buttons::Name(eventId);
}

}  // namespace

void SettingsRemotePanel::Init(const Handle<PlayerSettings>& settingData) {
    // The mutable accessor creates the sub-message if the profile has none, so there is always a
    // record to write the trims and buttons to.
    remoteSettings = settingData.Inner(settingData->mutable_mobilectrlsetting());
    remoteBtnMgr = At("PopUp")->Add<RemoteBtnMgr>();
    remoteBtnMgr->Init(this);

    for (const Stick stick : {Throttle, Yaw, Pitch, Roll}) InitStick(stick);
    InitRole("ItemContent/DiyBtnSet/Resetfly", LanguageId::SEETING_RESETFLY, RemoteBtnSetType::Resefly);
    InitRole("ItemContent/DiyBtnSet/Shoot", LanguageId::SETTING_SHOOT, RemoteBtnSetType::Shoot);
    UpdateBtnSetTxt();
}

void SettingsRemotePanel::OnShown() {
    const auto input = RemoteInput::GetInstance();
    input->onAxisInput.Add(this, &SettingsRemotePanel::OnAxisInput);
    input->onBtnInput.Add(this, &SettingsRemotePanel::OnGetBtnInput);
}

void SettingsRemotePanel::OnHidden() {
    const auto input = RemoteInput::GetInstance();
    // The input object may already be gone when the tab is hidden, and then there is nothing to
    // unsubscribe from.
    if (!input) return;
    input->onAxisInput.Remove(this);
    input->onBtnInput.Remove(this);
}

// --- Sticks and trims

void SettingsRemotePanel::Gauge::Show(float position, float figure) const {
    value->SetText(TwoDecimals(figure));
    slider->SetValue(position);
}

SettingsRemotePanel::Gauge SettingsRemotePanel::GaugeAt(const std::string& path) const {
    return {At<engine::Slider>(path + "/Slider"), At<engine::Text>(path + "/Value")};
}

void SettingsRemotePanel::InitStick(Stick stick) {
    const StickRow& row = stickRows[stick];
    const std::string trimPath = fmt::format("ItemContent/Minitrim/{}", row.name);
    liveBars[stick] = GaugeAt(fmt::format("ItemContent/RemoteInfo/{}", row.name));
    trims[stick] = GaugeAt(trimPath);
    // The stored trim is shown before the handler is attached. In the other order, setting the
    // slider could count as a change by the player, and the panel would ask about saving on exit.
    ShowTrim(stick, std::invoke(row.trim, *remoteSettings));
    trims[stick].slider->changed.Add(this, &SettingsRemotePanel::OnTrimChange, stick);
    SetButtonText(trimPath, LanguageId::SETTTING_MINITRIM);
}

void SettingsRemotePanel::OnAxisInput(float elevator, float aileron, float throttle, float rudder) const {
    // A gauge is empty until InitStick fills it, so input that comes earlier is dropped.
    if (!liveBars[Throttle].slider) return;
    // Puts the arguments into Stick order: the rudder is the yaw, the elevator the pitch and the
    // aileron the roll.
    const std::array<float, StickCount> inputs{throttle, rudder, elevator, aileron};
    for (const Stick stick : {Throttle, Yaw, Pitch, Roll}) {
        const StickRow& row = stickRows[stick];
        // For a roll input of -0.5 with a trim of 0.1, the sum is -0.4 and the sign makes it 0.4.
        // The figure reads 0.40 and the bar stands at (0.4 + 1) / 2 = 0.7.
        const float shown = row.shownSign * (inputs[stick] + std::invoke(row.trim, *remoteSettings));
        // The throttle runs from 0 to 1 like its bar, the others from -1 to 1.
        liveBars[stick].Show(stick == Throttle ? shown : (shown + 1) / 2, shown);
    }
}

// The other copies' sliders report the value back once, and fall silent when all three agree.
void SettingsRemotePanel::OnTrimChange(Stick stick, float shownTrim) {
    // The sign is 1 or -1, so the same multiplication converts both ways: a roll slider at 0.2
    // stores -0.2, and ShowTrim turns that back into 0.2.
    const float trim = stickRows[stick].shownSign * shownTrim;
    std::invoke(stickRows[stick].setTrim, *remoteSettings, trim);
    SimParaPanel::ParaChange();
    ForAllCopies(&SettingsRemotePanel::ShowTrim, stick, trim);
}

void SettingsRemotePanel::ShowTrim(Stick stick, float trim) const {
    const float shown = stickRows[stick].shownSign * trim;
    trims[stick].Show(shown, shown);
}

// --- Buttons

void SettingsRemotePanel::InitRole(const std::string& row, LanguageId name, RemoteBtnSetType role) {
    SetButtonText(row, name);
    BindClick(row + "/BtnSet", &SettingsRemotePanel::OnBtnSetClick, role);
}

void SettingsRemotePanel::OnBtnSetClick(RemoteBtnSetType role) {
    // All copies start learning, so the pop-up is also there if the layout changes before a button
    // is pressed.
    ForAllCopies(&SettingsRemotePanel::BeginLearning, role);
}

void SettingsRemotePanel::BeginLearning(RemoteBtnSetType role) {
    curSetType = role;
    remoteBtnMgr->BeginSetBtn(role);
    // Keeps the press that is to be learned from also flashing the button it was bound to before.
    // FollowLearning allows flashing again.
    canTween = false;
}

void SettingsRemotePanel::OnSetBtnEvent(int eventId) {
    SimParaPanel::ParaChange();
    // Gives the id a role has afterwards, so that one button never serves two roles. With reset on
    // 7 and fire on 5, learning 5 for reset gives reset 5 and fire 0, which is noButton.
    const auto after = [&](RemoteBtnSetType role, int boundId) {
        if (role == curSetType) return eventId;
        return boundId == eventId ? noButton : boundId;
    };
    Remote& remote = *remoteSettings;
    // The mode role has no row in this tab, but it still loses its button when another role takes
    // it.
    remote.set_modebtneventid(after(RemoteBtnSetType::CtrlMode, remote.modebtneventid()));
    remote.set_resetbtneventid(after(RemoteBtnSetType::Resefly, remote.resetbtneventid()));
    remote.set_firebtneventid(after(RemoteBtnSetType::Shoot, remote.firebtneventid()));
    // Comes after all three ids are stored, since each copy reads its captions from them.
    ForAllCopies(&SettingsRemotePanel::FollowLearning);
}

// A hidden copy does not hear the button, and would still be waiting for it after a change of layout.
void SettingsRemotePanel::FollowLearning() {
    canTween = true;
    UpdateBtnSetTxt();
    if (!IsRunning()) CancelLearning();
}

void SettingsRemotePanel::UpdateBtnSetTxt() const {
    SetButtonText(fireButton, ButtonName(remoteSettings->firebtneventid()));
    SetButtonText(resetButton, ButtonName(remoteSettings->resetbtneventid()));
}

void SettingsRemotePanel::OnGetBtnInput(int eventId) {
    // A button that is neither role's is ignored below. If both roles held the same id, the reset
    // button would flash.
    const bool isReset = eventId == remoteSettings->resetbtneventid();
    const bool isKnown = isReset || eventId == remoteSettings->firebtneventid();
    if (!canTween || !isKnown) return;
    // The left eye flashes for both, or completing the tweens a second time would cut its flash short.
    if (logicType == UILogicType::GoggleRight && relative1->IsRunning()) return;
    // Finishes a flash still under way, so that a quick second press starts its own from the full
    // image.
    engine::Tween::CompleteAll();
    ForAllCopies(&SettingsRemotePanel::Flash, isReset ? resetButton : fireButton);
}

// One round fades out and in again, 0.2 + 0.2 = 0.4 seconds, and ends at full opacity, so the
// button is not left invisible.
void SettingsRemotePanel::Flash(std::string_view button) const {
    const auto image = At<engine::Image>(button);
    engine::Tween::Sequence(image)
        .Append(engine::tween::Fade(*image, 0, flashFadeSeconds))
        .Append(engine::tween::Fade(*image, 1, flashFadeSeconds))
        .SetLoops(flashCount);
}

}  // namespace game
