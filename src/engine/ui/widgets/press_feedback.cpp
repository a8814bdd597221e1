/*
 * Tints a graphic to show what the pointer does: each frame OnFrame asks the pointer system about
 * this node and its twin, and turns the answer into one highlight value. Show passes that value to
 * the target when it changes, and OnHidden takes it back to 0.
 */
#include "engine/ui/widgets/press_feedback.h"

#include "engine/assets/properties.h"
#include "engine/scene/clock.h"
#include "engine/scene/component_types.h"
#include "engine/ui/events/pointer_system.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {
namespace {

const ComponentType<PressFeedback> pressFeedbackType("PressFeedback");

constexpr float hoverHighlight = 0.3f;
constexpr float pressHighlight = -0.3f;
constexpr float changePerSecond = 4;

}  // namespace

void PressFeedback::Load(const Properties& properties) {
    if (properties.Has("target")) targetPath = properties.Get<std::string>("target");
}

void PressFeedback::OnFrame() {
    if (!isTwinSought && twinFinder) twin = twinFinder(GetNode());
    isTwinSought = true;
    const auto& pointers = World::Get<PointerSystem>();
    const auto either = [&](bool (PointerSystem::*test)(const Node&) const) {
        return (pointers.*test)(GetNode()) || (twin && (pointers.*test)(*twin));
    };
    if (either(&PointerSystem::IsPressed)) return Show(pressHighlight);  // at once: a tap may last one frame

    const float wanted = either(&PointerSystem::IsHovered) ? hoverHighlight : 0;
    const float step = changePerSecond * Clock::RealDeltaTime();
    // Moves by one step at most: with frames of 0.02 seconds, a hover goes through 0.08, 0.16 and
    // 0.24 to 0.3.
    Show(std::clamp(wanted, highlight - step, highlight + step));
}

// What was built while this was hidden may have a twin now.
void PressFeedback::OnHidden() {
    Show(0);
    isTwinSought = false;
}

void PressFeedback::Show(float value) {
    if (value == highlight) return;
    // The target is chosen as the highlight leaves 0 and kept until it is back there, so the
    // graphic that was tinted is also the one restored.
    if (highlight == 0) target = FindTarget();
    highlight = value;
    if (target) target->SetHighlight(highlight);
}

Ref<Graphic> PressFeedback::FindTarget() const {
    if (targetPath) return GetNode().At<Graphic>(*targetPath);
    for (const Ref<Graphic>& graphic : GetNode().GetAllInChildren<Graphic>()) {
        if (graphic->IsRunning() && graphic->GetColor().a > 0) return graphic;
    }
    return {};
}

}  // namespace engine
