#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace engine {
class RawImage;
class RenderTexture;
}  // namespace engine

namespace game {

// Places the pictures that lie behind the interface: the drone's video, once for the normal layout and once
// for each eye, and over those two what the eye cameras drew.
class GoggleContentMgr : public engine::Component {
public:
    void Init(const std::shared_ptr<engine::RenderTexture>& leftRTex,
              const std::shared_ptr<engine::RenderTexture>& rightRTex);
    void UpdateVideoShow(bool isGoggle, bool showVideo);

    const engine::Ref<engine::RawImage>& LeftContentImage() const { return leftContentImage; }
    const engine::Ref<engine::RawImage>& RightContentImage() const { return rightContentImage; }

private:
    engine::Ref<engine::RawImage> normalImage, leftImage, rightImage;
    engine::Ref<engine::RawImage> leftContentImage, rightContentImage;
};

}  // namespace game
