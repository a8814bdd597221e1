/*
 * Keeps an on/off state, shows it by activating one part or the other, and settles it within a
 * group. A change goes through SetOn, which shows it, turns the other members off and then reports
 * it. The list of members lives in the group, but the toggles enter and remove themselves.
 */
#include "engine/ui/widgets/toggle.h"

#include "engine/assets/properties.h"

namespace engine {
namespace {

const ComponentType<Toggle> toggleType("Toggle");
const ComponentType<ToggleGroup> toggleGroupType("ToggleGroup");

}  // namespace

void Toggle::Load(const Properties& properties) {
    Control::Load(properties);
    properties.Read("on", on);
    properties.Read("whenOn", whenOnPath);
    properties.Read("whenOff", whenOffPath);
    properties.Read("group", groupPath);
}

void Toggle::OnAttached() {
    Control::OnAttached();
    const Ref<Node> groupNode = GetNode().Find(groupPath.empty() ? ".." : groupPath);
    SetGroup(groupNode ? groupNode->Get<ToggleGroup>() : nullptr);
    ShowState();
}

void Toggle::SetGroup(const Ref<ToggleGroup>& value) {
    if (group) std::erase(group->members, Ref<Toggle>(this));
    group = value;
    if (!group) return;
    std::erase(group->members, Ref<Toggle>());
    group->members.emplace_back(this);
}

void Toggle::SetOn(bool value) {
    if (on == value) return;
    on = value;
    ShowState();
    if (on && group) {
        // Loops over a copy, as a handler of another toggle's change may alter the members. The
        // others go off, so they do not start a loop of their own.
        for (const Ref<Toggle>& other : std::vector<Ref<Toggle>>(group->members)) {
            if (other && other.Get() != this) other->SetOn(false);
        }
    }
    // Such a handler may also have destroyed this toggle or flipped it back, and then the report
    // would be out of date.
    if (IsAlive() && on == value) changed.Raise(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    // Flipping here would leave the group with none on.
    if (on && group) {
        changed.Raise(true);
    } else {
        SetOn(!on);
    }
}

void Toggle::ShowState() {
    const auto show = [&](const std::string& path, std::string_view usualName, bool active) {
        const Ref<Node> part = path.empty() ? GetNode().Find(usualName) : GetNode().At(path);
        if (part) part->SetActive(active);
    };
    show(whenOnPath, "Checkmark", on);
    show(whenOffPath, "Off", !on);
}

}  // namespace engine
