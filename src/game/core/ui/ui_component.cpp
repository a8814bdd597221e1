/*
 * Gives UI components short ways to set texts, bind clicks and the back key by a child's path, and
 * stay up to date. For the last, FollowDisplayMode adds a RefreshRegistration to the node, which
 * hands the action to UIManager and withdraws it when the node is hidden or destroyed, depending
 * on the span.
 */
#include "game/core/ui/ui_component.h"

#include "game/core/helpers/game_helper.h"
#include "game/core/ui/back_key.h"
#include "game/core/ui/gui_helper.h"
#include "game/core/ui/ui_event_manager.h"
#include "game/core/ui/ui_manager.h"
#include "game/data/texts/language_data.h"

namespace game {
namespace {

// Keeps one refresh action registered with the UI manager on behalf of another component of its node.
class RefreshRegistration : public engine::Component {
public:
    RefreshRegistration(Callback refresh, UIComponent::RefreshSpan span)
        : refresh(std::move(refresh)), span(span) {}

    void OnAttached() override {
        // Pushed on attachment, so that a component whose node has not been shown yet is refreshed
        // too.
        if (span == UIComponent::RefreshSpan::UntilDestroyed) Push();
    }
    void OnShown() override { Push(); }
    void OnHidden() override {
        if (span == UIComponent::RefreshSpan::WhileShown) Remove();
    }
    ~RefreshRegistration() override { Remove(); }

private:
    void Push() {
        // OnAttached and OnShown can both lead here, and the check keeps it to one registration.
        // If UIManager answers with refusedActionId, the next OnShown tries again.
        if (actionId == UIManager::refusedActionId) actionId = UIManager::PushUIRefreshAction(refresh);
    }
    // The id is cleared as it is handed over, so the destructor that follows an OnHidden does not
    // remove the same id twice.
    void Remove() { UIManager::RemoveUIRefreshAction(std::exchange(actionId, UIManager::refusedActionId)); }

    Callback refresh;
    UIComponent::RefreshSpan span;
    int actionId = UIManager::refusedActionId;
};

}  // namespace

void UIComponent::SetText(std::string_view path, std::string_view text) const {
    GuiHelper::SetGUILabel(At(path), text);
}

void UIComponent::SetText(std::string_view path, LanguageId text) const {
    // The id is resolved now and not kept, so the text must be set again after a change of
    // language.
    SetText(path, LanguageDataMgr::GetLanguageTxt(text));
}

void UIComponent::SetButtonText(std::string_view path, std::string_view text) const {
    GuiHelper::SetGUIButtonText(At(path), text);
}

void UIComponent::SetButtonText(std::string_view path, LanguageId text) const {
    SetButtonText(path, LanguageDataMgr::GetLanguageTxt(text));
}

void UIComponent::BindClick(std::string_view path, Callback handler) {
    UIEventManager::RegisterClickEvent(At(path), engine::Bind(this, [handler = std::move(handler)] {
                                           GameHelper::PlayeUIBtnAudio();
                                           handler();
                                       }));
}

void UIComponent::BindBackKey(std::string_view path) const {
    // Repeated calls leave a single target. A newly added one has no action, so the key clicks the
    // node.
    At(path)->GetOrAdd<BackKeyTarget>();
}

void UIComponent::FollowDisplayMode(Callback refresh, RefreshSpan span) {
    GetNode().Add<RefreshRegistration>(engine::Bind(this, std::move(refresh)), span);
}

}  // namespace game
