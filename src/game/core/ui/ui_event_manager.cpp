/*
 * Stores handlers, each with its argument, in sender components on UI nodes, which run them when
 * the matching pointer event arrives. Every registration goes through SenderOf, so a null node
 * leads to a log entry and no binding. Clicks, presses, enter and exit share one
 * UIPointerEventSender per node, while drags use a separate UiDragEventSender.
 */
#include "game/core/ui/ui_event_manager.h"

#include <fmt/format.h>

#include "engine/ui/widgets/button.h"
#include "game/core/helpers/logger.h"
#include "game/core/ui/ui_event_senders.h"

namespace game {
namespace {

template <class Sender>
engine::Ref<Sender> SenderOf(const UIEventManager::NodeRef& go, std::string_view operation) {
    // GetOrAdd reuses the sender of an earlier registration, so setting a click handler keeps the
    // enter, exit and press handlers already stored there.
    if (go) return go->GetOrAdd<Sender>();
    Logger::LogError(fmt::format("UIEventManager {} go is null!", operation));
    return nullptr;
}

}  // namespace

void UIEventManager::RegisterClickEvent(const NodeRef& go, EventDelegate evtHandler, std::any args) {
    const auto sender = SenderOf<UIPointerEventSender>(go, "RegisterClickEvent");
    if (!sender) return;
    // Reached only with a non-null node, as the sender test has returned otherwise.
    if (const auto button = go->Get<engine::Button>()) button->DestroyNow();
    sender->onClick = {std::move(evtHandler), std::move(args)};
}

void UIEventManager::RegisterPointerUpDownEvent(const NodeRef& go, EventDelegate upHandler, std::any upArgs,
                                                EventDelegate downHandler, std::any downArgs) {
    const auto sender = SenderOf<UIPointerEventSender>(go, "RegisterPointerUpDownEvent");
    if (!sender) return;
    sender->onPointerUp = {std::move(upHandler), std::move(upArgs)};
    sender->onPointerDown = {std::move(downHandler), std::move(downArgs)};
}

void UIEventManager::RegisterPointerEnterEvent(const NodeRef& go, EventDelegate evtHandler, std::any args) {
    const auto sender = SenderOf<UIPointerEventSender>(go, "RegisterPointerOverEvent");
    if (sender) sender->onPointerEnter = {std::move(evtHandler), std::move(args)};
}

void UIEventManager::RegisterPointerExitEvent(const NodeRef& go, EventDelegate evtHandler, std::any args) {
    const auto sender = SenderOf<UIPointerEventSender>(go, "RegisterPointerOverEvent");
    if (sender) sender->onPointerExit = {std::move(evtHandler), std::move(args)};
}

// An empty dragHandler leaves TakesDrags false, so a drag passes on to the enclosing list even
// though the other three handlers are set.
void UIEventManager::RegisterDragEvent(const NodeRef& go, EventDelegate pointExitHandler, std::any exitArgs,
                                       EventDelegate pointDownHandler, std::any downArgs,
                                       EventDelegate pointUpHandler, std::any upArgs,
                                       EventDelegate dragHandler, std::any dragArgs) {
    const auto sender = SenderOf<UiDragEventSender>(go, "RegisterPointerOverEvent");
    if (!sender) return;
    sender->onPointerExit = {std::move(pointExitHandler), std::move(exitArgs)};
    sender->onPointerDown = {std::move(pointDownHandler), std::move(downArgs)};
    sender->onPointerUp = {std::move(pointUpHandler), std::move(upArgs)};
    sender->onDrag = {std::move(dragHandler), std::move(dragArgs)};
}

}  // namespace game
