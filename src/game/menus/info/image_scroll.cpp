/*
 * Starts an endless brighten and dim loop on each of seven images, one after another, which
 * together look like a travelling light.
 */
#include "game/menus/info/image_scroll.h"

#include "engine/scene/component_types.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/app/time_manager.h"

namespace game {
namespace {

const engine::ComponentType<ImageScroll> imageScrollType("ImageScroll");

constexpr float staggerSeconds = 0.3f;
constexpr float brightAlpha = 0.8f;
constexpr float brightenSeconds = 0.4f;
constexpr float dimAlpha = 0.2f;
constexpr float dimSeconds = 1.8f;

}  // namespace

void ImageScroll::OnAttached() {
    // The node needs at least seven children, in the order the light should travel.
    for (size_t i = 0; i < goIns.size(); ++i) goIns[i] = GetNode().Child(static_cast<int>(i));
}

void ImageScroll::OnAdded() {
    for (size_t i = 0; i < goIns.size(); ++i) {
        // Image 0 starts at once and image 6 after 1.8 seconds.
        TimeManager::RunAfterTime(staggerSeconds * static_cast<float>(i),
                                  engine::Bind(this, &ImageScroll::StartPulse, i));
    }
}

void ImageScroll::StartPulse(size_t index) {
    const auto image = goIns[index]->Get<engine::Image>();
    // One loop lasts 0.4 + 1.8 = 2.2 seconds for every image, so the stagger between them stays.
    engine::Tween::Sequence(image)
        .Append(engine::tween::Fade(*image, brightAlpha, brightenSeconds).SetEase(engine::Ease::InCubic))
        .Append(engine::tween::Fade(*image, dimAlpha, dimSeconds).SetEase(engine::Ease::OutCubic))
        .SetLoops(engine::Tween::forever);
}

}  // namespace game
