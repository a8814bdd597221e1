/*
 * Looks up widgets on UI nodes and changes them, and builds links and page slides out of several
 * engine parts. The setters for sprites, labels, sliders and fill amounts go through WidgetOf,
 * which logs a failed lookup and returns null, so they only test the result and add no message for
 * it. CreateLink and TweenSwitch work on whole nodes instead: one makes an extra child, the other
 * runs two tweens side by side.
 */
#include "game/core/ui/gui_helper.h"

#include "engine/tween/node_tweens.h"
#include "engine/ui/canvas/rect.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/slider.h"
#include "game/core/app/asset_manager.h"
#include "game/core/app/atlas_manager.h"
#include "game/core/helpers/logger.h"
#include "game/core/helpers/numbers.h"
#include "game/core/helpers/scene_helper.h"

namespace game {
namespace {

using engine::Image;
using engine::Text;

constexpr engine::Color selectedBlue{0.07f, 0.718f, 0.961f, 1};
constexpr float underlineSpacing = 0.55f;
constexpr float slideOutSeconds = 0.3f;
constexpr float slideInSeconds = 0.5f;

void Complain(std::string_view operation, std::string_view fault) {
    Logger::LogError(fmt::format("GuiHelper {} error, {}", operation, fault));
}

template <class Widget>
engine::Ref<Widget> WidgetOf(const GuiHelper::NodeRef& go, std::string_view operation,
                             std::string_view kind) {
    engine::Ref<Widget> widget = go ? go->Get<Widget>() : nullptr;
    // `operation` is the name under which the failure appears in the log, and the text tells a
    // null node from a node that lacks the widget.
    if (!widget) Complain(operation, go ? fmt::format("can not get Component {}!", kind) : "go is null!");
    return widget;
}

}  // namespace

void GuiHelper::ChangeSprite(const NodeRef& go, std::string_view atlasName, std::string_view spriteName) {
    const auto image = WidgetOf<Image>(go, "ChangeSprite", "Image");
    if (!image) return;
    // If the sprite is not found, the image keeps the one it had.
    if (auto sprite = AssetManager::GetAtlasManager()->GetSprite(atlasName, spriteName)) {
        return image->SetSprite(std::move(sprite));
    }
    Complain("ChangeSprite",
             fmt::format("can not load sprite for  atlasName = {}  spriteName = {}", atlasName, spriteName));
}

void GuiHelper::SetLabel(const NodeRef& go, std::string content) {
    if (const auto text = WidgetOf<Text>(go, "SetGUILabel", "Text")) text->SetText(std::move(content));
}

void GuiHelper::SetButtonLabel(const NodeRef& buttonGo, std::string content) {
    constexpr auto operation = "SetGUIButtonText";
    if (!buttonGo) return Complain(operation, "buttonGo is null!");
    // The label is a child node, so a missing child and a child without a Text are reported with
    // different messages.
    const NodeRef label = buttonGo->Find("Text");
    if (!label) return Complain(operation, "buttonTextGo is null!");
    if (const auto text = WidgetOf<Text>(label, operation, "Text")) text->SetText(std::move(content));
}

void GuiHelper::SetSliderVal(const NodeRef& go, float val) {
    if (const auto slider = WidgetOf<engine::Slider>(go, "SetSliderVal", "Slider")) slider->SetValue(val);
}

void GuiHelper::SetImageFillAmount(const NodeRef& go, float val) {
    // Failures here are logged under SetSliderImageVal, which is the name to search for.
    if (const auto image = WidgetOf<Image>(go, "SetSliderImageVal", "Image")) image->SetFillAmount(val);
}

void GuiHelper::UpdateInputFieldState(const engine::Ref<engine::InputField>& srcInput,
                                      const engine::Ref<engine::InputField>& desInput) {
    // Both fields, their placeholders and their labels must exist. The enabled states are copied
    // along with the text, so that both fields show the same parts.
    desInput->SetText(srcInput->GetText());
    desInput->Placeholder()->SetEnabled(srcInput->Placeholder()->IsEnabled());
    desInput->Label()->SetEnabled(srcInput->Label()->IsEnabled());
}

void GuiHelper::SetUITxtColor(const NodeRef& txtTr, bool isWhite) {
    const auto text = txtTr->Get<Text>();
    if (!text) return Logger::LogError("GuiHelper SetUITxtColor txtTr can not get txt component!");
    text->SetColor(isWhite ? engine::colors::white : selectedBlue);
}

void GuiHelper::CreateLink(const engine::Ref<Text>& text, std::function<void()> onClickBtn) {
    if (!text) return;
    engine::Node& node = text->GetNode();
    // The underline is a copy of the text's own node, placed below it, so it starts with the same
    // text settings. It is made before the Button is added further down, which is therefore not
    // copied along.
    const auto underline = SceneHelper::InstantiateToParent(node, node, "Underline", true)->Get<Text>();
    underline->GetRect().FillParent();
    underline->SetLineSpacing(underlineSpacing);
    underline->SetBold(true);
    underline->SetItalic(true);
    underline->SetText("_");
    // A single underscore was set first so that its width can be measured. A text 104 wide and an
    // underscore 10 wide give 10.4, which is rounded to 10 characters.
    const int count = RoundToInt(text->PreferredWidth() / underline->PreferredWidth());
    // A text narrower than half an underscore would round to 0, and still gets one.
    underline->SetText(std::string(std::max(count, 1), '_'));
    // Each call makes another underline and adds another handler, so call this once for a text.
    node.GetOrAdd<engine::Button>()->clicked.Add(std::move(onClickBtn));
}

void GuiHelper::TweenSwitch(const NodeRef& hideTr, const NodeRef& showTr, float hideX, float showX) {
    // A slide left over from a quick switch the other way would hide the page that is now coming in.
    engine::Tween::KillOf(*hideTr);
    engine::Tween::KillOf(*showTr);
    // The outgoing page stays active until its slide ends after 0.3 s. The incoming slide starts
    // at once and takes 0.5 s, so the two overlap.
    engine::tween::MoveLocalX(*hideTr, hideX, slideOutSeconds)
        .OnComplete(engine::Bind(hideTr.Get(), &engine::Node::SetActive, false));
    showTr->SetActive(true);
    engine::tween::MoveLocalX(*showTr, showX, slideInSeconds);
}

}  // namespace game
