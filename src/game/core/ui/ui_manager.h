#pragma once

#include <array>
#include <string>

#include "game/core/app/callback.h"
#include "game/core/app/manager.h"
#include "game/core/helpers/bytes.h"

namespace engine {
class Camera;
class Canvas;
class InputField;
class RenderTexture;
class Texture;
}  // namespace engine

namespace game {

class GoggleContentMgr;
class MessageBox;
class TinyTip;

// A message box's content, and the labels of its ensure and cancel buttons. An empty label hides its button.
using MessageTexts = std::array<std::string, 3>;

// Owns the fixed structure of the user interface, which comes with the first scene: the roots that panels
// are built under, the UI camera with its snow screen, the goggle mask and the two eye textures, and the
// message box and the tip. It also tells the panels when the display mode changes.
class UIManager : public Manager<UIManager> {
public:
    using NodeRef = engine::Ref<engine::Node>;
    using OnGetGo = std::function<void(NodeRef)>;
    using OnScreenshot = std::function<void(const std::shared_ptr<engine::Texture>&, const Bytes& png)>;

    static constexpr int VIDEO_WIDTH = 720;  // of each eye texture
    static constexpr int VIDEO_HEIGHT = 480;
    static constexpr int refusedActionId = -1;

    // Creates the manager if there is none.
    static engine::Ref<UIManager> GetInstance();

    static NodeRef UIRootTr();
    static NodeRef UINormalRootTr();
    static NodeRef UITopRootTr();
    static NodeRef UILoadingRootTr();
    static engine::Ref<engine::Camera> GetUICamera();
    static std::shared_ptr<engine::RenderTexture> LeftRenderTex();
    static std::shared_ptr<engine::RenderTexture> RightRenderTex();

    static float DesignAspact();
    // The whole part of width over height: 1 on a 16:9 screen. The goggle layout's proportions rest on that.
    static float ScreenAspect();
    // From screen pixels to the canvas's own units, counted from its centre.
    static engine::Vec2 GetUIPosFromScreenPos(const engine::Vec3& screenPos);
    static engine::Vec2 GetUIPos(const engine::Vec3& worldPos) { return GetUIPosFromScreenPos(worldPos); }

    // These build the template at `path` below Prefabs/UI/ and call back with the new node: at once if the
    // template is cached, else in a later frame, and never if it cannot be loaded.
    static void InstantiateToNormalRoot(std::string_view path, std::string name, OnGetGo onGetGo = {});
    static void InstantiateToTopRoot(std::string_view path, std::string name, OnGetGo onGetGo = {});
    static void InstantiateToLoadingRoot(std::string_view path, std::string name, OnGetGo onGetGo = {});
    static void InstantiateToParent(std::string_view path, NodeRef parentTr, std::string name,
                                    OnGetGo onGetGo = {});
    static void InstantiateToPathRoot(std::string_view path, std::string name, OnGetGo onGetGo = {});
    static void InstantiateToRoot(std::string_view path, std::string name, OnGetGo onGetGo = {});

    // Refresh actions run after each switch of the display mode; see UIComponent::FollowDisplayMode.
    static int PushUIRefreshAction(Callback refreshAction);
    static void RemoveUIRefreshAction(int actionId);
    static void OnDisplayModeSwitch();

    // Arranges the drone's video, the eye pictures and the mask for the display mode.
    static void Update3DContent(bool showVideo);
    static void UpdateExitGoggleBtn(bool state);
    static void UpdateExitGoggleBtnTex();
    // Switches the snow screen: distortion and film grain together.
    static void ShowDistrotion(bool show);

    static void MessageBoxShow(const MessageTexts& tipStrs, Callback yesCallback, std::any yesArgs = {},
                               Callback noCallback = {}, std::any noArgs = {});
    static void MessageBoxShowYes(const std::string& tipStr, Callback callback = {}, std::any args = {});
    static void MessageBoxShowNo(const std::string& tipStr, Callback callback = {}, std::any args = {});
    static engine::Ref<engine::InputField> MessageBoxShowHaveInput(
        const MessageTexts& tipStrs, const std::string& inputText, Callback yesCallback,
        std::any yesArgs = {}, Callback noCallback = {}, std::any noArgs = {});
    static void ShowTip(const std::string& msg);
    static void ShowTip(const std::string& msg, float time);

    // Writes this frame to a PNG file and calls back one frame later.
    static void CaptureScreenshotForShare(std::string screenshotFile, OnScreenshot endDo = {});
    void DoCaptureScreenshot(std::string screenshotFile, OnScreenshot endDo = {});

    void OnStart() override;

private:
    struct UIRefreshAction {
        Callback refreshAction;
        int actionId;
    };

    void InitElements();
    void UpdateThreeDMask();
    void InitCameraEffects();
    void InitGoggleContent();
    void SwitchDisplayMode();
    void UpdateGoggle(bool showVideo);
    void InvokeAllRefreshActions();
    void OnExitGoggleBtn();

    NodeRef uiRootTr;
    NodeRef topRootTr;
    NodeRef loadingRootTr;
    NodeRef normalRootTr;
    NodeRef threeDMaskRoot;
    NodeRef exitGoggleBtn;
    engine::Ref<GoggleContentMgr> goggleMgr;
    engine::Ref<engine::Camera> uiCamera;
    engine::Ref<engine::Component> camDistortion;
    engine::Ref<engine::Component> camGrainEffect;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<MessageBox> messageBox;
    engine::Ref<TinyTip> tinyTip;
    std::shared_ptr<engine::RenderTexture> leftRenderTex;
    std::shared_ptr<engine::RenderTexture> rightRenderTex;
    std::vector<UIRefreshAction> refreshActionPool;
    int refreshTaskId = 0;
};

}  // namespace game
