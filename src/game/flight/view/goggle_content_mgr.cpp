/*
 * Switches the pictures behind the interface to suit the layout and whether video is wanted. Init
 * has to run first: it finds the images and hands them their textures, which UpdateVideoShow then
 * just turns on and off.
 */
#include "game/flight/view/goggle_content_mgr.h"

#include "engine/render/gpu/render_texture.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/raw_image.h"
#include "game/flight/link/video_stream.h"

namespace game {

using engine::RawImage;

void GoggleContentMgr::Init(const std::shared_ptr<engine::RenderTexture>& leftRTex,
                            const std::shared_ptr<engine::RenderTexture>& rightRTex) {
    normalImage = GetNode().At<RawImage>("Normal");
    leftImage = GetNode().At<RawImage>("Left");
    rightImage = GetNode().At<RawImage>("Right");
    for (const auto& image : {normalImage, leftImage, rightImage}) {
        image->SetTexture(VideoStream::GetInstance()->GetVideoTexture());
    }

    const engine::Ref<engine::Node> uiRoot = engine::Node::FindShown("UIRoot");
    leftContentImage = uiRoot->At<RawImage>("LeftContent");
    leftContentImage->SetTexture(leftRTex);
    rightContentImage = uiRoot->At<RawImage>("RightContent");
    rightContentImage->SetTexture(rightRTex);
}

void GoggleContentMgr::UpdateVideoShow(bool isGoggle, bool showVideo) {
    // The node stands for the layout and the enabled flag for the video: with isGoggle true and
    // showVideo false, the eye nodes are active but their images stay disabled.
    normalImage->GetNode().SetActive(!isGoggle);
    for (const auto& image : {leftImage, rightImage}) image->GetNode().SetActive(isGoggle);
    for (const auto& image : {normalImage, leftImage, rightImage}) image->SetEnabled(showVideo);
    for (const auto& image : {leftContentImage, rightContentImage}) image->SetEnabled(isGoggle && showVideo);
}

}  // namespace game
