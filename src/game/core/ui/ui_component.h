#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "game/core/app/callback.h"

namespace game {

enum class LanguageId;

// The base of panels, their copies and their widgets: a component that reaches what lies below its node by
// path. A path that leads nowhere throws an error that names it; "" is the node itself.
class UIComponent : public engine::Component {
public:
    enum class RefreshSpan { WhileShown, UntilDestroyed };

    engine::Ref<engine::Node> At(std::string_view path) const { return GetNode().At(path); }
    template <class T>
    engine::Ref<T> At(std::string_view path) const {
        return GetNode().At<T>(path);
    }

    // Shows or hides this component's node.
    void Active(bool show) { GetNode().SetActive(show); }

    // The text on the node at `path`, and the one on its child "Text".
    void SetText(std::string_view path, std::string_view text) const;
    void SetText(std::string_view path, LanguageId text) const;
    void SetButtonText(std::string_view path, std::string_view text) const;
    void SetButtonText(std::string_view path, LanguageId text) const;

    // A click on `path` plays the click sound and runs the handler, for as long as this component lives.
    //
    //     BindClick("Exit", &PauseLogic::OnExit);
    //     BindClick("Tab2", &PauseLogic::Select, 2);
    //     BindClick("Close", [] { PausePanel::Closed(); });
    void BindClick(std::string_view path, Callback handler);
    // The back key presses the button at `path` while it is the one on top, as its click would.
    void BindBackKey(std::string_view path) const;
    template <class Function, class Owner, class... Leading>
    void BindClick(std::string_view path, Function Owner::*handler, Leading... leading) {
        BindClick(path, engine::Bind(static_cast<Owner*>(this), handler, std::move(leading)...));
    }

    // Runs `refresh` after each switch of the display mode. Call it once.
    void FollowDisplayMode(Callback refresh, RefreshSpan span = RefreshSpan::WhileShown);
};

}  // namespace game
