#pragma once

#include <functional>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace game {

// The ways in which panels come and go. All run on real time.
class PanelHelper {
public:
    using NodeRef = engine::Ref<engine::Node>;

    // For one copy of a panel: it slides in from the right, or in goggle mode unfolds to an eye's half scale.
    static engine::Tween OtherPanelOpenEffect(const NodeRef& gbj);

    // Grow and fade in, shrink and fade out. A node without a CanvasGroup gets neither, and no `EndDO`. They
    // end at full scale, so they suit a whole panel or a window inside a copy, not a goggle copy itself.
    static void PanelOpenEffect(const NodeRef& gbj);
    static void PanelCloseEffect(const NodeRef& gbj, std::function<void()> EndDO);

    // Shows the node as a white flash that fades, and hides it again.
    static void ScreenShotEffect(const NodeRef& ImageGo, float doTime, std::function<void()> EndDO = {});
};

}  // namespace game
