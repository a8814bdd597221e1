/*
 * Maps a value between two limits to a fraction along one axis, and the pointer's place back to a
 * value. Drags and callers meet in SetValue, which limits the value, shows it and then reports it.
 * ShowValue moves the anchors of the parts, or sets the fill amount of an image.
 */
#include "engine/ui/widgets/slider.h"

#include "engine/assets/properties.h"
#include "engine/scene/component_types.h"
#include "engine/ui/graphics/image.h"

namespace engine {
namespace {

const ComponentType<Slider> sliderType("Slider");

}  // namespace

void Slider::Load(const Properties& properties) {
    Control::Load(properties);
    properties.Read("value", value);
    properties.Read("min", min);
    properties.Read("max", max);
    if (min > max) properties.Fail("\"min\" is above \"max\"");
    properties.ReadChoice(
        "toward", direction,
        {{"right", {0, false}}, {"left", {0, true}}, {"up", {1, false}}, {"down", {1, true}}});
    properties.Read("fill", fillPath);
    properties.Read("handle", handlePath);
}

void Slider::OnAttached() {
    Control::OnAttached();
    fill = FindPart(fillPath, "Fill");
    handle = FindPart(handlePath, "Handle");
}

void Slider::SetValue(float newValue) {
    // A NaN fails the comparison and so becomes min.
    newValue = newValue > min ? std::min(newValue, max) : min;
    if (newValue == value) return;
    value = newValue;
    ShowValue();
    changed.Raise(value);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    // The handle's anchors are fractions of its parent, so the pointer is measured against that
    // same area.
    const Node& track = handle ? *handle->Parent() : GetNode();
    const std::optional<Vec2> point = event.PositionIn(track);
    if (!point) return;
    const float fraction = Rect::AreaOf(&track).FractionOf(*point)[direction.axis];
    // With limits of 0 and 10 and a reversed direction, a fraction of 0.3 gives 7.
    SetValue(Lerp(min, max, direction.reversed ? 1 - fraction : fraction));
}

void Slider::ShowValue() {
    const float fraction = InverseLerp(min, max, value);
    // Both anchors fall on one point, so the handle moves without being stretched along the axis.
    if (handle) Span(*handle, fraction, fraction);
    if (!fill) return;
    if (const Ref<Image> image = fill->Get<Image>(); image && image->HasFill()) {
        image->SetFillAmount(fraction);
    } else {
        Span(*fill, 0, fraction);
    }
}

void Slider::Span(Node& part, float from, float to) const {
    const Ref<Rect> rect = part.GetOrAdd<Rect>();
    Area anchors = rect->Anchors();
    // Reversed, a span from 0 to 0.3 becomes 0.7 to 1. The ends trade places so that min stays
    // below max, and the other axis keeps its anchors.
    anchors.min[direction.axis] = direction.reversed ? 1 - to : from;
    anchors.max[direction.axis] = direction.reversed ? 1 - from : to;
    rect->SetAnchors(anchors.min, anchors.max);
}

}  // namespace engine
