#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/graphics/graphic.h"
#include "engine/ui/text/text_layout.h"

namespace engine {

// Shows a text in its rectangle, sharp at any scale. It wraps, and shrinks when it still does not fit; along
// a side of length zero it has all the room it wants. "\n" breaks a line, and <color=#rrggbbaa>...</color>
// colours a run.
//
//     <Text text="Start" size="24" color="cyan" align="left" bold="true"/>
//
//     align           center, left, top-left ...; by default centred, or at the pivot along a side of zero
//     wrap, fit       "false" keeps the lines whole, or the size as given
//     minSize         how far it may shrink; half of `size` by default
//     italic, lineSpacing (1), letterSpacing (0, in font sizes), colorTags (true)
class Text : public Graphic {
public:
    Text() : Graphic(std::nullopt) {}

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { Change(text, std::move(value)); }

    // The size it has unless it must shrink.
    float FontSize() const { return style.size; }
    void SetFontSize(float size) { Change(style.size, size); }
    void SetLineSpacing(float spacing) { Change(style.lineSpacing, spacing); }
    void SetBold(bool bold) { Change(style.bold, bold); }
    void SetItalic(bool italic) { Change(style.italic, italic); }
    void SetColorTags(bool obey) { Change(style.colorTags, obey); }
    void SetWrap(bool value) { Change(wrap, value); }
    void SetFit(bool value) { Change(fit, value); }

    Vec2 Alignment() const;
    void SetAlignment(Vec2 spot) { Change(alignment, {spot}); }

    // The width without wrapping, and the height when wrapped to the rectangle; neither shrinks.
    float PreferredWidth() const;
    float PreferredHeight() const;

    // The text as it is shown now.
    TextLayout Layout() const;

    void Load(const Properties& properties) override;

private:
    void Prepare(View& view) override;
    Shape MakeShape(const Area& area) override;

    std::string text;
    TextStyle style;
    std::optional<Vec2> alignment;
    std::optional<float> minSize;
    bool wrap = true;
    bool fit = true;

    float density = 0;              // the pixels to a unit that the glyphs are made for
    float lastMagnification = 0;    // in the last frame painted
    float magnificationBefore = 0;  // in the frame painted before that
    std::int64_t preparedInFrame = -1;
};

}  // namespace engine
