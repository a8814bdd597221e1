#pragma once

#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/sprite.h"

namespace engine {

// Shows a sprite, or without one a plain colour. A sprite with a border is nine-sliced.
//
//     <Image sprite="Common/frame_tan"/>
//     <Image color="black 0.6"/>
//     <Image sprite="Common/ring" fill="clockwise" amount="0.25"/>
//
//     fill         shows only `amount` of it, growing toward the right, left, up or down, or turning
//     clockwise
//                  or counterclockwise from `fillStart` (degrees clockwise from the top)
//     keepAspect   "true" fits the sprite inside the rectangle instead of stretching it
//     border       scales the border of a nine-sliced sprite
//     hollow       "true" leaves out its middle, which saves time when that is clear anyway
//     opaque       "true" for a sprite without transparency: it draws faster, and spares what it covers
class Image : public Graphic {
public:
    enum class Fill { Right, Left, Up, Down, Clockwise, Counterclockwise };

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<Sprite> value) { Change(sprite, std::move(value)); }

    float FillAmount() const { return amount; }
    void SetFillAmount(float value) { Change(amount, value > 0 ? Clamp01(value) : 0); }
    bool HasFill() const { return fill.has_value(); }
    void SetFill(Fill value) { Change(fill, {value}); }

    // Gives the rectangle the sprite's own size.
    void SetNativeSize();
    Vec2 NativeSize() const override { return sprite ? sprite->size : Vec2(0); }
    bool Stretches() const override { return !sprite || sprite->IsSliced(); }

    void Load(const Properties& properties) override;
    void SetAnimated(std::string_view property, const Vec4& value) override;  // also "fill"

private:
    void Prepare(View& view) override;
    Shape MakeShape(const Area& area) override;
    Area Fitted(const Area& area) const;
    void AddSlices(Patch& patch, const Area& area) const;
    Patch Filled(const Patch& whole, const Area& area) const;

    std::shared_ptr<Sprite> sprite;
    std::optional<Fill> fill;  // a fill amount below 1 without one grows to the right
    float amount = 1;
    float fillStartDegrees = 0;
    float borderScale = 1;
    bool keepAspect = false;
    bool hollow = false;
    bool opaque = false;
};

}  // namespace engine
