#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/node.h"

namespace engine {

class Graphic;

// Lightens a graphic while the pointer is over this node or a descendant, and darkens it while it presses. It
// takes no events, so it works whatever handles the click. Buttons, toggles and drop-downs bring one along.
// Where the same widget is shown twice, as in two views of one screen, each copy also shows the pointer over
// the other: the twin finder tells which node that is.
//
//     <PressFeedback target="Icon"/>
//
//     target   the path of the graphic; by default the first visible one on or below this node
class PressFeedback : public Component {
public:
    // Answers the node that shows the same widget elsewhere, or none. It is asked each time a feedback is
    // shown.
    using TwinFinder = std::function<Ref<Node>(const Node&)>;
    static void SetTwinFinder(TwinFinder finder) { twinFinder = std::move(finder); }

    void Load(const Properties& properties) override;
    void OnFrame() override;
    void OnHidden() override;

private:
    Ref<Graphic> FindTarget() const;
    void Show(float value);

    static inline TwinFinder twinFinder;

    std::optional<std::string> targetPath;
    Ref<Graphic> target;
    Ref<Node> twin;
    bool isTwinSought = false;
    float highlight = 0;
};

}  // namespace engine
