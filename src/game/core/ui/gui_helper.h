#pragma once

#include <functional>
#include <string_view>

#include <fmt/format.h>

#include "engine/scene/node.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace game {

// Sets the widgets on UI nodes. A missing node, widget or sprite is logged and changes nothing.
class GuiHelper {
public:
    using NodeRef = engine::Ref<engine::Node>;

    static void ChangeSprite(const NodeRef& go, std::string_view atlasName, std::string_view spriteName);

    // The content is a text or a number.
    static void SetGUILabel(const NodeRef& go, const auto& content) { SetLabel(go, fmt::to_string(content)); }
    // Sets the button's child "Text".
    static void SetGUIButtonText(const NodeRef& buttonGo, const auto& content) {
        SetButtonLabel(buttonGo, fmt::to_string(content));
    }

    static void SetSliderVal(const NodeRef& go, float val);
    static void SetImageFillAmount(const NodeRef& go, float val);
    static void UpdateInputFieldState(const engine::Ref<engine::InputField>& srcInput,
                                      const engine::Ref<engine::InputField>& desInput);

    // White, or the blue that marks the selected entry.
    static void SetUITxtColor(const NodeRef& txtTr, bool isWhite);

    // Underlines the text and makes it clickable.
    static void CreateLink(const engine::Ref<engine::Text>& text, std::function<void()> onClickBtn);

    // Slides one page out to the local x `hideX` and hides it there, and the other one in to `showX`.
    static void TweenSwitch(const NodeRef& hideTr, const NodeRef& showTr, float hideX, float showX);

private:
    static void SetLabel(const NodeRef& go, std::string content);
    static void SetButtonLabel(const NodeRef& buttonGo, std::string content);
};

}  // namespace game
