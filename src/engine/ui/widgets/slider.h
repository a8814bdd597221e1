#pragma once

#include "engine/scene/event.h"
#include "engine/ui/widgets/control.h"

namespace engine {

// A value between two limits, shown by a bar and set by pressing or dragging. A gauge is a slider that is not
// interactable.
//
//     <Slider value="0" min="0" max="1" toward="right|left|up|down" fill="Fill" handle="Handle"/>
//
//     fill, handle   paths; by default the descendants of these names, if there are any. The slider moves
//                    their anchors along their parent, or sets the amount of an image that has a `fill`.
class Slider : public Control {
public:
    float Value() const { return value; }
    // Limits the value, and reports it if it changed.
    void SetValue(float newValue);

    bool TakesDrags() const override { return IsInteractable(); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

    void Load(const Properties& properties) override;
    void OnAttached() override;
    void OnAdded() override { ShowValue(); }

    Event<float> changed;

private:
    struct Direction {
        int axis = 0;
        bool reversed = false;
    };

    void ShowValue();
    void Span(Node& part, float from, float to) const;

    float value = 0;
    float min = 0;
    float max = 1;
    Direction direction;
    std::string fillPath;
    std::string handlePath;
    Ref<Node> fill;
    Ref<Node> handle;
};

}  // namespace engine
