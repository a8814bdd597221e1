#pragma once

#include "engine/scene/component_types.h"
#include "engine/scene/event.h"
#include "engine/ui/widgets/control.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on. The toggles on its node's children join by themselves.
//
//     <ToggleGroup/>
class ToggleGroup : public Component {
private:
    friend class Toggle;

    Uncopied<std::vector<Ref<Toggle>>> members;
};

// A switch that a click flips. In a group a click only ever turns it on, and is reported even if it was on.
//
//     <Toggle on="false" whenOn="Checkmark" whenOff="Off" group="../.."/>
//
//     whenOn, whenOff   the paths of nodes that are active only in that state; by default the children
//                       "Checkmark" and "Off", if there are any
//     group             the path of the group's node; by default the parent, if that has a group
class Toggle : public Control {
public:
    bool IsOn() const { return on; }
    // Reports a change. The others of its group go off, and report that, first.
    void SetOn(bool value);

    const Ref<ToggleGroup>& Group() const { return group; }
    void SetGroup(const Ref<ToggleGroup>& value);

    void Load(const Properties& properties) override;
    void OnAttached() override;
    void OnPointerClick(const PointerEvent& event) override;

    Event<bool> changed;

private:
    void ShowState();

    bool on = false;
    std::string whenOnPath;
    std::string whenOffPath;
    std::string groupPath;
    Ref<ToggleGroup> group;
};

}  // namespace engine
