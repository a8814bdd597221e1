/*
 * Turns a press of Escape into one action on the topmost running target, found by walking the UI
 * root's tree in drawing order at each press.
 */
#include "game/core/ui/back_key.h"

#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "game/core/ui/ui_event_senders.h"
#include "game/core/ui/ui_manager.h"

namespace game {

bool BackKeyTarget::PressTopmost() {
    const auto root = UIManager::UIRootTr();
    if (!root) return false;
    // Parents come before their children and earlier siblings before later ones, as they are drawn.
    engine::Ref<BackKeyTarget> topmost;
    for (const auto& target : root->GetAllInChildren<BackKeyTarget>()) {
        // Each running target replaces the one before, so the last in drawing order remains.
        if (target->IsRunning()) topmost = target;
    }
    if (!topmost) return false;
    topmost->Press();
    return true;
}

void BackKeyTarget::Press() const {
    // An action of its own wins over the node's click handler.
    if (action) return CallGuarded(action);
    if (const auto sender = GetNode().Get<UIPointerEventSender>())
        UIEventSender::CallEventHandler(sender->onClick);
}

void BackKey::OnFrame() {
    if (engine::Input::WasPressed(engine::Key::Escape)) BackKeyTarget::PressTopmost();
}

}  // namespace game
