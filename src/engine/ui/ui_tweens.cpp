/*
 * Builds tweens from a getter and a setter of a UI component. Each function names the pair and the
 * end value, and Change wraps them in closures for Tween::To.
 */
#include "engine/ui/ui_tweens.h"

namespace engine::tween {
namespace {

// `owner` is the object the tween belongs to and `target` the one it changes; they differ for a
// Rect. `get` and `set` may be member pointers or lambdas, as std::invoke takes both.
template <class Target, class Get, class Set, class Value>
Tween Change(Object& owner, Target& target, Get get, Set set, Value end, float seconds) {
    const Ref<Target> ref = target;
    // Captures are copies, because the closures are used after this function has returned.
    return Tween::To(
        owner, [=] { return std::invoke(get, *ref); },
        [=](const Value& value) { std::invoke(set, *ref, value); }, end, seconds);
}

}  // namespace

Tween Fade(CanvasGroup& group, float alpha, float seconds) {
    return Change(group, group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

Tween Fade(Graphic& graphic, float alpha, float seconds) {
    const auto alphaOf = [](const Graphic& target) { return target.GetColor().a; };
    return Change(graphic, graphic, alphaOf, &Graphic::SetAlpha, alpha, seconds);
}

// Changes the whole colour, alpha included, so it competes with a Fade that runs on the same
// graphic.
Tween Tint(Graphic& graphic, const Color& color, float seconds) {
    return Change(graphic, graphic, &Graphic::GetColor, &Graphic::SetColor, color, seconds);
}

Tween Fill(Image& image, float amount, float seconds) {
    return Change(image, image, &Image::FillAmount, &Image::SetFillAmount, amount, seconds);
}

Tween MoveAnchored(Rect& rect, Vec2 position, float seconds) {
    return Change(rect.GetNode(), rect, &Rect::AnchoredPosition, &Rect::SetAnchoredPosition, position,
                  seconds);
}

Tween Resize(Rect& rect, Vec2 sizeDelta, float seconds) {
    return Change(rect.GetNode(), rect, &Rect::SizeDelta, &Rect::SetSizeDelta, sizeDelta, seconds);
}

}  // namespace engine::tween
