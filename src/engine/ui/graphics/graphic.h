#pragma once

#include <optional>

#include "engine/scene/node.h"
#include "engine/ui/canvas/placement.h"
#include "engine/ui/canvas/rect.h"
#include "engine/ui/graphics/shape.h"

namespace engine {

enum class Blend;

// Something that a canvas draws in a node's rectangle; a node has at most one. All kinds read:
//
//     color           multiplies the picture; white by default
//     additive        "true" only ever brightens, for glows
//     blocksPointer   whether it takes the pointer and so hides from it what lies beneath. Images do by
//                     default, even clear ones; a text only as part of something that handles the pointer.
class Graphic : public Component {
public:
    // How the graphic is about to be seen.
    struct View {
        Area area;
        Placement toScreen;  // a graphic may nudge it onto the pixel grid
        float canvasPixelsPerUnit = 1;
    };

    Rect& GetRect() const { return *GetNode().Get<Rect>(); }

    const Color& GetColor() const { return color; }
    void SetColor(const Color& value) { color = value; }
    void SetAlpha(float alpha) { color.a = alpha; }

    // Lightens (up to 1) or darkens (down to -1) the graphic and leaves its colour alone.
    float Highlight() const { return highlight; }
    void SetHighlight(float value) { highlight = value; }

    Blend GetBlend() const;

    std::optional<bool> BlocksPointer() const { return blocksPointer; }
    void SetBlocksPointer(bool value) { blocksPointer = value; }

    // The size of the picture itself, and whether it looks right at any other shape.
    virtual Vec2 NativeSize() const { return Vec2(0); }
    virtual bool Stretches() const { return true; }

    const Shape& ShapeFor(View& view);

    void Load(const Properties& properties) override;
    void SetAnimated(std::string_view property, const Vec4& value) override;  // "color", "alpha"
    void OnAttached() override;

protected:
    explicit Graphic(std::optional<bool> blocksPointer = true) : blocksPointer(blocksPointer) {}

    virtual void Prepare(View&) {}
    virtual Shape MakeShape(const Area& area) = 0;

    void ForgetShape() { shapeArea.reset(); }

    // Sets a field that the shape depends on.
    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        ForgetShape();
    }

private:
    Color color;
    float highlight = 0;
    bool additive = false;
    std::optional<bool> blocksPointer;

    Shape shape;
    std::optional<Area> shapeArea;  // what the shape was made for
};

}  // namespace engine
