#pragma once

#include "game/core/ui/layout_copies.h"

namespace game {

// The base of what the HUD keeps once in each of its three layout copies. Whatever one of the three is told,
// it passes on with ForAllCopies, so a hidden layout is up to date whenever it comes into view.
template <class Widget>
class HudWidget : public CopyLogic<Widget> {
public:
    using NodeRef = engine::Ref<engine::Node>;

    // Puts a widget for that copy on `node`, and calls its `Init(arguments...)`.
    template <class... Arguments>
    static engine::Ref<Widget> AddTo(const NodeRef& node, UILogicType type, const Arguments&... arguments) {
        auto widget = node->Add<Widget>();
        widget->logicType = type;
        widget->Init(arguments...);
        return widget;
    }

    // Tells each of the three which the other two are.
    static void SetRelatives(const engine::Ref<Widget>& normal, const engine::Ref<Widget>& left,
                             const engine::Ref<Widget>& right) {
        normal->SetRelativeLogic(left, right);
        left->SetRelativeLogic(normal, right);
        right->SetRelativeLogic(normal, left);
    }

protected:
    // Shows or hides what each of the three has at `path`.
    void ShowInAllCopies(std::string_view path, bool show) {
        this->ForAllCopies([&](Widget& copy) { copy.At(path)->SetActive(show); });
    }
};

}  // namespace game
