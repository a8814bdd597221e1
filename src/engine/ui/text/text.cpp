#include "engine/ui/text/text.h"

#include <utility>

#include "engine/assets/properties.h"
#include "engine/scene/clock.h"
#include "engine/scene/component_types.h"
#include "engine/ui/canvas/attributes.h"
#include "engine/ui/text/glyph_cache.h"

namespace engine {
namespace {

const ComponentType<Text> textType("Text");

constexpr float scaleTolerance = 0.002f;

bool AreAlike(float a, float b) {
    return std::abs(a - b) <= a * scaleTolerance;
}

// An attribute cannot hold a line break in a readable way.
std::string WithLineBreaks(std::string text) {
    for (size_t at = 0; (at = text.find("\\n", at)) != text.npos;) text.replace(at, 2, "\n");
    return text;
}

}  // namespace

void Text::Load(const Properties& properties) {
    Graphic::Load(properties);
    text = WithLineBreaks(properties.Get<std::string>("text"));
    properties.Read("size", style.size);
    properties.Read("bold", style.bold);
    properties.Read("italic", style.italic);
    properties.Read("lineSpacing", style.lineSpacing);
    properties.Read("letterSpacing", style.letterSpacing);
    properties.Read("colorTags", style.colorTags);
    properties.Read("wrap", wrap);
    properties.Read("fit", fit);
    if (properties.Has("minSize")) minSize = properties.Get<float>("minSize");
    if (Vec2 spot; ReadSpot(properties, "align", spot)) alignment = spot;
}

Vec2 Text::Alignment() const {
    if (alignment) return *alignment;
    const Rect& rect = GetRect();
    return glm::mix(Vec2(0.5f), rect.Pivot(), glm::equal(rect.Size(), Vec2(0)));
}

float Text::PreferredWidth() const {
    return TextLayout(text, style).Size().x;
}

float Text::PreferredHeight() const {
    TextLayout layout(text, style);
    if (wrap) layout.Wrap(GetRect().Size().x);
    return layout.Size().y;
}

TextLayout Text::Layout() const {
    TextLayout layout(text, style);
    layout.ShrinkToFit(GetRect().Size(), fit ? minSize.value_or(style.size / 2) : style.size, wrap);
    return layout;
}

// At rest the glyphs are made for exactly the size shown. While the scale changes they are made for the next
// power of two, so that an animation costs one set of glyphs and not one a frame. A frame may be painted
// twice, first to learn whether its picture changed, so the size is compared with the frame before.
void Text::Prepare(View& view) {
    const float magnification = view.toScreen.Magnification();
    if (preparedInFrame != Clock::FrameCount()) {
        preparedInFrame = Clock::FrameCount();
        magnificationBefore = lastMagnification;
    }
    lastMagnification = magnification;
    const bool atRest = AreAlike(magnification, magnificationBefore);
    const float doublings = std::ceil(std::log2(magnification / view.canvasPixelsPerUnit) - scaleTolerance);
    const float wanted = atRest ? magnification : view.canvasPixelsPerUnit * std::exp2(doublings);
    if (!AreAlike(wanted, density)) Change(density, wanted);

    if (view.toScreen.IsUpright()) view.toScreen.origin = glm::round(view.toScreen.origin);
}

Shape Text::MakeShape(const Area& area) {
    const Vec2 spot = Alignment();
    return GlyphCache::Shared().MakeShape(Layout(), area.At(spot), spot, density);
}

}  // namespace engine
