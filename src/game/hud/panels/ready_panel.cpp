/*
 * Holds a stage back until the drone has a GPS fix and the pilot presses start. Open stores the
 * callback, height and mode in statics before the panel is built, because OnInit reads them from
 * there. A click on the start button goes to the panel and on to the copies, and a copy with a fix
 * answers with a press, a flare and a zoom. The end of the zoom destroys the panel and calls the
 * stored callback.
 */
#include "game/hud/panels/ready_panel.h"

#include <fmt/format.h>

#include "engine/tween/node_tweens.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/ui/ui_event_manager.h"
#include "game/data/texts/language_data.h"
#include "game/flight/link/drone_protocol.h"
#include "game/stage/fight_manager.h"

namespace game {

using engine::Bind;
using engine::Tween;
using engine::Vec3;
namespace tween = engine::tween;

namespace {

constexpr float spinnerTurnSeconds = 2;
constexpr float ringTurnSeconds = 3;
constexpr float pulseScale = 1.1f;
constexpr float pulseSeconds = 0.3f;
constexpr float pressScale = 1.03f;
constexpr float pressSeconds = 0.25f;

// The ring that opens the stage flares up, and dims again while it grows beyond the screen.
constexpr float zoomScale = 10;
constexpr float flareAlpha = 0.7f;
constexpr float flareSeconds = 0.5f;
constexpr float dimAlpha = 0.4f;
constexpr float dimSeconds = 0.3f;

void Spin(engine::Node& node, float degrees, float seconds) {
    // Linear easing keeps the speed even where one turn meets the next; an eased turn would slow
    // down at each seam.
    tween::TurnLocalBy(node, {0, 0, degrees}, seconds).SetEase(engine::Ease::Linear).SetLoops(Tween::forever);
}

// The pattern is known only at run time, so a bad placeholder in a translated text throws here
// instead of failing to compile.
std::string Filled(LanguageId text, const auto& argument) {
    return fmt::format(fmt::runtime(LanguageDataMgr::GetLanguageTxt(text)), argument);
}

}  // namespace

void ReadyUILogic::Init(float heightLimit) {
    GetNode().SetSiblingIndex(0);
    BindClick("ReturnBtn", &ReadyPanel::OnReturnBtnClick);
    // Bound to the panel and not to this copy, so that a click on one copy reaches the others too.
    UIEventManager::RegisterClickEvent(At("StartBtn/4"),
                                       Bind(ReadyPanel::GetInstance().Get(), &ReadyPanel::OnUIStartClick));
    InitTween();
    InitData(heightLimit);
}

void ReadyUILogic::InitData(float heightLimit) {
    const std::string greenHeight = fmt::format("    <color=#00ff00ff>{:.1f}</color>   ", heightLimit);
    SetText("Tips/content", Filled(LanguageId::GAME_OPENTIPS, greenHeight));
    SetText("DistanceTip/Tip", Filled(LanguageId::HEIGHT_START_TIP, heightLimit));
    SetText("DistanceTip/Mark", LanguageId::CUR_HEIGHT_TIP);
    SetText("GpsTips/Text", LanguageId::TIPS_GPS);
    SetText("TipText/Text", LanguageId::STAGE_STARTTIP);
}

void ReadyUILogic::InitTween() {
    Spin(*At("GpsTips/Image"), -360, spinnerTurnSeconds);
    tween::Scale(*At("StartBtn/1"), Vec3(pulseScale), pulseSeconds)
        .SetLoops(Tween::forever, Tween::Loop::BackAndForth);
    Spin(*At("StartBtn/2"), -360, ringTurnSeconds);
    Spin(*At("StartBtn/3"), 360, ringTurnSeconds);
}

void ReadyUILogic::OnFrame() {
    // Read anew each frame, so a lost fix blocks the start again, although the GPS tip stays
    // hidden once it has gone.
    canStart = DroneProtocol::GPS_fix == 1;
    if (canStart) At("GpsTips")->SetActive(false);
}

void ReadyUILogic::OnStartClick() {
    if (!canStart) return;
    tween::Scale(*At("StartBtn/4"), Vec3(pressScale), pressSeconds)
        .OnComplete(Bind(this, &ReadyUILogic::PlayStartEffect));
}

void ReadyUILogic::PlayStartEffect() {
    // Undoes the 1.03 that the press has left on the button.
    At("StartBtn/4")->SetLocalScale(Vec3(1));
    for (const auto* path : {"StartBtn", "DistanceTip", "Tips"}) At(path)->SetActive(false);

    const auto effect = GetNode().Find("OpenEffect");
    if (!effect) return;
    effect->SetActive(true);
    At("Go")->SetActive(false);
    engine::CanvasGroup& group = *effect->Get<engine::CanvasGroup>();
    Tween::Sequence(effect)
        .Append(tween::Fade(group, flareAlpha, flareSeconds))
        .Append(tween::Fade(group, dimAlpha, dimSeconds));
    // The zoom takes 0.5 + 0.3 = 0.8 seconds, as long as both fades together, so the stage starts
    // as the ring finishes dimming.
    tween::Scale(*effect, Vec3(zoomScale), flareSeconds + dimSeconds)
        .OnComplete(&ReadyPanel::CallReadyCallback);
}

void ReadyPanel::Open(std::function<void()> onStart, float height, bool realMode) {
    onClickStart = std::move(onStart);
    heightLimit = height;
    isRealMode = realMode;
    Panel::Open();
}

void ReadyPanel::OnInit() {
    copies.Attach(GetNode(), heightLimit);
    UpdateReturnBtn();
    FollowDisplayMode(Bind(this, &ReadyPanel::RefreshUI));
}

// In the goggles both eyes' copies arrive here; the second finds no callback left.
void ReadyPanel::CallReadyCallback() {
    Clear();
    // The callback is taken out before it runs, so if it opens this panel again, the new callback
    // it stores is kept.
    CallGuarded(std::exchange(onClickStart, nullptr));
}

void ReadyPanel::OnReturnBtnClick() {
    // Dropped before anything else, so that a start effect still under way finds nothing to call.
    onClickStart = nullptr;
    Clear();
    FightManager::Quit();
}

}  // namespace game
