/*
 * Starts the tweens that bring panels in and out. The opening effects and the flash first set a
 * starting state, and the tween then runs from there to its target. The functions do not wait for
 * the end, so work that must follow belongs in `EndDO` or on the returned tween.
 */
#include "game/core/ui/panel_helper.h"

#include "engine/tween/node_tweens.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/ui/layouts.h"

namespace game {
namespace {

namespace tween = engine::tween;

constexpr float eyeScale = 0.5f;
constexpr float unfoldSeconds = 0.3f;
constexpr float slideFromX = 500;
constexpr float slideSeconds = 0.5f;

constexpr float smallScale = 0.8f;
constexpr float openSeconds = 0.3f;
constexpr float closeSeconds = 0.2f;

engine::Ref<engine::CanvasGroup> GroupOf(const PanelHelper::NodeRef& node) {
    return node ? node->Get<engine::CanvasGroup>() : nullptr;
}

}  // namespace

engine::Tween PanelHelper::OtherPanelOpenEffect(const NodeRef& gbj) {
    if (Layouts::IsGoggleMode()) {
        // The width has its half scale from the start and only the height grows, from 0 to 0.5, so
        // the copy ends at 0.5 by 0.5.
        gbj->SetLocalScale({eyeScale, 0, 1});
        return tween::ScaleY(*gbj, eyeScale, unfoldSeconds).OnRealTime();
    }
    gbj->SetLocalPosition({slideFromX, 0, 0});
    return tween::MoveLocalX(*gbj, 0, slideSeconds).OnRealTime();
}

void PanelHelper::PanelOpenEffect(const NodeRef& gbj) {
    const auto group = GroupOf(gbj);
    if (!group) return;
    gbj->SetLocalScale({smallScale, smallScale, 1});
    group->SetAlpha(0);
    tween::Scale(*gbj, engine::Vec3(1), openSeconds).OnRealTime();
    tween::Fade(*group, 1, openSeconds).OnRealTime();
}

void PanelHelper::PanelCloseEffect(const NodeRef& gbj, std::function<void()> EndDO) {
    const auto group = GroupOf(gbj);
    if (!group) return;
    tween::Scale(*gbj, engine::Vec3(smallScale), closeSeconds).OnRealTime();
    // Scale and fade both last 0.2 s, so it is enough that one of them carries `EndDO`.
    tween::Fade(*group, 0, closeSeconds).OnRealTime().OnComplete(std::move(EndDO));
}

void PanelHelper::ScreenShotEffect(const NodeRef& ImageGo, float doTime, std::function<void()> EndDO) {
    if (!ImageGo) return;
    const auto image = ImageGo->GetOrAdd<engine::Image>();
    ImageGo->SetActive(true);
    // Restores the full alpha, which an earlier flash left at 0.
    image->SetColor(engine::colors::white);
    tween::Fade(*image, 0, doTime).OnRealTime().OnComplete([ImageGo, EndDO = std::move(EndDO)] {
        // Hidden before `EndDO` runs, so `EndDO` may show the node again.
        ImageGo->SetActive(false);
        if (EndDO) EndDO();
    });
}

}  // namespace game
