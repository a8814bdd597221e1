/*
 * Sizes one side of a node to what a text prefers, and measures again only when the text's
 * characters, font size or width differ from last time.
 */
#include "engine/ui/layout/fit_to_text.h"

#include "engine/assets/properties.h"
#include "engine/scene/component_types.h"
#include "engine/ui/text/text.h"

namespace engine {
namespace {

const ComponentType<FitToText> fitToTextType("FitToText");

}  // namespace

void FitToText::Load(const Properties& properties) {
    properties.Read("text", textPath);
    properties.ReadChoice("side", axis, {{"width", 0}, {"height", 1}});
    properties.Read("extra", extra);
}

void FitToText::Fit() {
    const Text& text = *GetNode().At<Text>(textPath);
    // The width counts because lines break differently in a narrower text, which changes its
    // height.
    Measured now{text.GetText(), text.FontSize(), text.GetRect().Size().x};
    if (now == measured) return;
    measured = std::move(now);

    Rect& rect = *GetNode().Get<Rect>();
    Vec2 size = rect.Size();
    size[axis] = (axis == 0 ? text.PreferredWidth() : text.PreferredHeight()) + extra;
    rect.SetSize(size);
}

}  // namespace engine
