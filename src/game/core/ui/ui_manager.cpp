/*
 * Finds the fixed interface nodes of the first scene, sets them up in OnStart, and then serves
 * panels through static calls that forward to the single instance. Calls that use the prepared
 * elements test IsInited first, while the plain getters need just an instance. Panels are built by
 * loading a template and handing it to a placing function, possibly in a later frame. A display
 * mode switch updates the goggle view and then runs the registered refresh actions.
 */
#include "game/core/ui/ui_manager.h"

#include <fmt/format.h>

#include "engine/assets/template.h"
#include "engine/render/camera.h"
#include "engine/render/effects/film_grain.h"
#include "engine/render/gpu/render_texture.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/rect.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/press_feedback.h"
#include "game/core/app/asset_manager.h"
#include "game/core/app/dont_des_object.h"
#include "game/core/app/event_hook.h"
#include "game/core/constants/config.h"
#include "game/core/constants/ui_consts.h"
#include "game/core/helpers/file_helper.h"
#include "game/core/helpers/game_helper.h"
#include "game/core/helpers/logger.h"
#include "game/core/helpers/scene_helper.h"
#include "game/core/overlays/distortion.h"
#include "game/core/overlays/message_box.h"
#include "game/core/overlays/net_loading.h"
#include "game/core/overlays/tiny_tip.h"
#include "game/core/overlays/ui_loading.h"
#include "game/core/ui/back_key.h"
#include "game/core/ui/gui_helper.h"
#include "game/core/ui/layouts.h"
#include "game/core/ui/ui_event_manager.h"
#include "game/data/profile/player_info_store.h"
#include "game/data/texts/language_data.h"
#include "game/flight/view/goggle_content_mgr.h"

namespace game {
namespace {

using engine::Screen;
using NodeRef = UIManager::NodeRef;
using Placer = std::function<NodeRef(const SceneHelper::TemplatePtr&)>;

// Both functions are captured by value, because the load may finish in a later frame, after the
// caller's arguments are gone. The node is placed before onGetGo runs, so the callback finds it
// already in the scene.
void BuildTemplate(std::string_view path, Placer place, UIManager::OnGetGo onGetGo) {
    const auto build = [place = std::move(place),
                        onGetGo = std::move(onGetGo)](const AssetManager::Asset& asset) {
        const NodeRef node = place(std::dynamic_pointer_cast<engine::Template>(asset));
        if (onGetGo) onGetGo(node);
    };
    // No separator is added here: with the prefix "Prefabs/UI/", the path "Main" becomes
    // "Prefabs/UI/Main".
    AssetManager::GetAssetAsync(std::string(UIConsts::uiTemplatesPath).append(path), build);
}

// Leaves the effect disabled until ShowDistrotion turns it on. A missing effect is logged and
// returned as null rather than thrown, so setup goes on without it.
template <class Effect>
engine::Ref<engine::Component> TakeEffectOff(const engine::Node& camera, std::string_view name) {
    const auto effect = camera.Get<Effect>();
    if (effect) {
        effect->SetEnabled(false);
    } else {
        Logger::LogError(fmt::format("Can not get {} from UICamera, please assign ...", name));
    }
    return effect;
}

// Takes its parameters by value, since the coroutine keeps its own copies across each co_await,
// while a reference could dangle once the caller returns. The first wait lets the frame finish
// drawing before it is captured.
engine::Routine CaptureScreenshot(std::string file, UIManager::OnScreenshot endDo) {
    co_await engine::EndOfFrame();
    const engine::Bitmap picture = Screen::Capture();
    const Bytes png = picture.EncodePng();
    FileHelper::WriteAllBytesToPath(file, png);
    co_await engine::EndOfFrame();
    if (endDo) endDo(std::make_shared<engine::Texture>(picture), png);
}

}  // namespace

// --- Setting up

engine::Ref<UIManager> UIManager::GetInstance() {
    // The reference is stored at once, so a second call before OnStart returns the same manager
    // instead of adding another node.
    if (instance) return instance;
    const NodeRef node = SceneHelper::InstantiateEmptyToRoot("UIManager");
    instance = node->Add<UIManager>();
    node->Add<DontDesObject>();
    return instance;
}

// BecomeInstance comes first so that static calls made during setup reach this object. BecomeReady
// must follow InitElements, since callers take readiness to mean that the canvas, message box, tip
// and goggle manager exist.
void UIManager::OnStart() {
    BecomeInstance();
    InitElements();
    BecomeReady();
    UILoading::UpdateUI(0.35f);
}

// The roots must be found before the steps that look below them: the mask, message box and tip lie
// under topRootTr, the camera under uiRootTr. At throws for a path that leads nowhere, so a
// renamed scene node ends setup here and BecomeReady is not reached.
void UIManager::InitElements() {
    uiRootTr = SceneHelper::GetTransFromPath(UIConsts::uiRootPath);
    topRootTr = uiRootTr->At(UIConsts::topUIPathName);
    loadingRootTr = uiRootTr->At(UIConsts::loadingUIPathName);
    normalRootTr = uiRootTr->At(UIConsts::normalUIPathName);
    UpdateThreeDMask();
    InitCameraEffects();
    canvas = uiRootTr->Get<engine::Canvas>();
    canvas->SetDesignSize({Config::designedWidth, Config::designedHeight});
    GetNode().Add<BackKey>();
    engine::PressFeedback::SetTwinFinder(&Layouts::OtherEye);
    messageBox = topRootTr->At("MessageBox")->Add<MessageBox>();
    messageBox->Init();
    InitGoggleContent();
    tinyTip = topRootTr->At("TinyTip")->Add<TinyTip>();
    tinyTip->Init();
    UILoading::GetInStance();
    NetLoading::GetInStance();
}

// The bars' pivots in the scene decide how much of the screen they leave open.
void UIManager::UpdateThreeDMask() {
    threeDMaskRoot = topRootTr->At("Mask");
    threeDMaskRoot->SetActive(false);
    exitGoggleBtn = threeDMaskRoot->At("ExitGoggleMode");
    UIEventManager::RegisterClickEvent(exitGoggleBtn, engine::Bind(this, &UIManager::OnExitGoggleBtn));

    // Half the screen's height in design units, with the width fitted to designedWidth. For a
    // design width of 1280 on a 1920x1080 screen, 1280 * 1080 / 1920 / 2 is 360, so Up sits at y
    // 360 and Down at -360, each 360 high.
    const float halfHeight = Config::designedWidth * Screen::Size().y / Screen::Size().x / 2;
    for (const auto& [name, y] : {std::pair("Up", halfHeight), std::pair("Down", -halfHeight)}) {
        const auto bar = threeDMaskRoot->At<engine::Rect>(name);
        bar->SetSizeDelta({Config::designedWidth, halfHeight});
        bar->SetAnchoredPosition({0, y});
    }
}

void UIManager::InitCameraEffects() {
    uiCamera = uiRootTr->At<engine::Camera>("UICamera");
    camDistortion = TakeEffectOff<Distortion>(uiCamera->GetNode(), "Distortion");
    camGrainEffect = TakeEffectOff<engine::FilmGrain>(uiCamera->GetNode(), "FilmGrain");
}

// The textures must exist before Init receives them. The manager keeps shared ownership, so
// LeftRenderTex and RightRenderTex hand out the same ones that the goggle content got.
void UIManager::InitGoggleContent() {
    leftRenderTex = std::make_shared<engine::RenderTexture>(VIDEO_WIDTH, VIDEO_HEIGHT);
    rightRenderTex = std::make_shared<engine::RenderTexture>(VIDEO_WIDTH, VIDEO_HEIGHT);
    const NodeRef content = SceneHelper::GetTransFromPath("BgCamera/Canvas")->At(UIConsts::threeDPathName);
    goggleMgr = content->Add<GoggleContentMgr>();
    goggleMgr->Init(leftRenderTex, rightRenderTex);
}

// --- The fixed structure

NodeRef UIManager::UIRootTr() {
    // Null without a manager, so callers must test the result; the same goes for the getters
    // below.
    return instance ? instance->uiRootTr : nullptr;
}

NodeRef UIManager::UINormalRootTr() {
    return instance ? instance->normalRootTr : nullptr;
}

NodeRef UIManager::UITopRootTr() {
    return instance ? instance->topRootTr : nullptr;
}

NodeRef UIManager::UILoadingRootTr() {
    return instance ? instance->loadingRootTr : nullptr;
}

engine::Ref<engine::Camera> UIManager::GetUICamera() {
    return instance ? instance->uiCamera : nullptr;
}

std::shared_ptr<engine::RenderTexture> UIManager::LeftRenderTex() {
    return instance ? instance->leftRenderTex : nullptr;
}

std::shared_ptr<engine::RenderTexture> UIManager::RightRenderTex() {
    return instance ? instance->rightRenderTex : nullptr;
}

float UIManager::DesignAspact() {
    return Config::designedWidth / Config::designedHeight;
}

// Rounds down: 2400 by 1080 is 2.22 and gives 2, while a screen taller than it is wide gives 0.
float UIManager::ScreenAspect() {
    return std::floor(Screen::Size().x / Screen::Size().y);
}

// Falls back to (0, 0), the canvas centre, both before setup and when ScreenToLocal yields no
// point, so the caller cannot tell these cases from a real position at the centre.
engine::Vec2 UIManager::GetUIPosFromScreenPos(const engine::Vec3& screenPos) {
    if (!IsInited()) return {};
    return instance->canvas->ScreenToLocal(*instance->uiRootTr, screenPos).value_or(engine::Vec2(0));
}

// --- Building panels

void UIManager::InstantiateToNormalRoot(std::string_view path, std::string name, OnGetGo onGetGo) {
    // Without a manager nothing is loaded and onGetGo does not run. The parent is read at the time
    // of the call, not when the template arrives.
    if (instance) InstantiateToParent(path, UINormalRootTr(), std::move(name), std::move(onGetGo));
}

void UIManager::InstantiateToTopRoot(std::string_view path, std::string name, OnGetGo onGetGo) {
    if (instance) InstantiateToParent(path, UITopRootTr(), std::move(name), std::move(onGetGo));
}

void UIManager::InstantiateToLoadingRoot(std::string_view path, std::string name, OnGetGo onGetGo) {
    if (instance) InstantiateToParent(path, UILoadingRootTr(), std::move(name), std::move(onGetGo));
}

void UIManager::InstantiateToPathRoot(std::string_view path, std::string name, OnGetGo onGetGo) {
    if (instance) InstantiateToRoot(path, std::move(name), std::move(onGetGo));
}

void UIManager::InstantiateToParent(std::string_view path, NodeRef parentTr, std::string name,
                                    OnGetGo onGetGo) {
    const auto place = [parentTr = std::move(parentTr), name = std::move(name)](const auto& mould) {
        return SceneHelper::InstantiateToParent(mould, parentTr, name, true);
    };
    BuildTemplate(path, place, std::move(onGetGo));
}

void UIManager::InstantiateToRoot(std::string_view path, std::string name, OnGetGo onGetGo) {
    const auto place = [name = std::move(name)](const auto& mould) {
        return SceneHelper::InstantiateToRoot(mould, name);
    };
    BuildTemplate(path, place, std::move(onGetGo));
}

// --- The display mode

int UIManager::PushUIRefreshAction(Callback refreshAction) {
    if (!IsInited()) return refusedActionId;
    instance->refreshActionPool.push_back({std::move(refreshAction), ++instance->refreshTaskId});
    return instance->refreshTaskId;
}

void UIManager::RemoveUIRefreshAction(int actionId) {
    if (!instance) return;
    std::erase_if(instance->refreshActionPool,
                  [actionId](const auto& entry) { return entry.actionId == actionId; });
}

// Over a copy of the list: an action that shows or hides a layout may register or remove others.
void UIManager::InvokeAllRefreshActions() {
    // An action removed during the round still runs if its turn is yet to come, and one added
    // during it waits for the next switch.
    for (const UIRefreshAction& entry : std::vector(refreshActionPool)) CallGuarded(entry.refreshAction);
}

void UIManager::OnDisplayModeSwitch() {
    if (IsInited()) instance->SwitchDisplayMode();
}

void UIManager::SwitchDisplayMode() {
    // The goggle view changes before the refresh actions run, so they find the mask already
    // matching the new mode.
    UpdateGoggle(false);
    InvokeAllRefreshActions();
    // On entering goggle mode the button stays away until the loading screen or a panel brings it back.
    UpdateExitGoggleBtn(!Layouts::IsGoggleMode());
}

void UIManager::Update3DContent(bool showVideo) {
    if (IsInited()) instance->UpdateGoggle(showVideo);
}

void UIManager::UpdateGoggle(bool showVideo) {
    goggleMgr->UpdateVideoShow(Layouts::IsGoggleMode(), showVideo);
    threeDMaskRoot->SetActive(Layouts::IsGoggleMode());
}

// Tests the button itself, not IsInited, so it works from the moment UpdateThreeDMask has found
// the button.
void UIManager::UpdateExitGoggleBtn(bool state) {
    if (instance && instance->exitGoggleBtn) instance->exitGoggleBtn->SetActive(state);
}

void UIManager::UpdateExitGoggleBtnTex() {
    if (!IsInited()) return;
    GuiHelper::SetGUIButtonText(instance->exitGoggleBtn,
                                LanguageDataMgr::GetLanguageTxt(LanguageId::APP_QUIT_VR3D));
}

void UIManager::OnExitGoggleBtn() {
    GameHelper::PlayeUIBtnAudio();
    PlayerInfoStore::SetDisplayMode(DisplayMode::Normal);
    EventHook::OnChangeViewMode();
}

// --- Overlays

void UIManager::ShowDistrotion(bool show) {
    // Both effects or neither: if one was missing from the camera at setup, the other stays off as
    // well.
    if (!instance || !instance->camDistortion || !instance->camGrainEffect) return;
    instance->camDistortion->SetEnabled(show);
    instance->camGrainEffect->SetEnabled(show);
}

// Before setup is complete no box opens and neither callback runs, so a caller must not count on
// an answer.
void UIManager::MessageBoxShow(const MessageTexts& tipStrs, Callback yesCallback, std::any yesArgs,
                               Callback noCallback, std::any noArgs) {
    if (!IsInited()) return;
    instance->messageBox->Show(tipStrs, {std::move(yesCallback), std::move(yesArgs)},
                               {std::move(noCallback), std::move(noArgs)});
}

void UIManager::MessageBoxShowYes(const std::string& tipStr, Callback callback, std::any args) {
    if (IsInited()) instance->messageBox->ShowJustYes(tipStr, {std::move(callback), std::move(args)});
}

void UIManager::MessageBoxShowNo(const std::string& tipStr, Callback callback, std::any args) {
    if (IsInited()) instance->messageBox->ShowJustNo(tipStr, {std::move(callback), std::move(args)});
}

engine::Ref<engine::InputField> UIManager::MessageBoxShowHaveInput(const MessageTexts& tipStrs,
                                                                   const std::string& inputText,
                                                                   Callback yesCallback, std::any yesArgs,
                                                                   Callback noCallback, std::any noArgs) {
    // The caller must test for this null before it reads the input field.
    if (!IsInited()) return nullptr;
    return instance->messageBox->ShowHaveInput(tipStrs, inputText,
                                               {std::move(yesCallback), std::move(yesArgs)},
                                               {std::move(noCallback), std::move(noArgs)});
}

void UIManager::ShowTip(const std::string& msg) {
    ShowTip(msg, TinyTip::defaultHoldSeconds);
}

void UIManager::ShowTip(const std::string& msg, float time) {
    if (IsInited()) instance->tinyTip->Show(msg, time);
}

// Without a manager no file is written and endDo does not run.
void UIManager::CaptureScreenshotForShare(std::string screenshotFile, OnScreenshot endDo) {
    if (instance) instance->DoCaptureScreenshot(std::move(screenshotFile), std::move(endDo));
}

void UIManager::DoCaptureScreenshot(std::string screenshotFile, OnScreenshot endDo) {
    StartRoutine(CaptureScreenshot(std::move(screenshotFile), std::move(endDo)));
}

}  // namespace game
