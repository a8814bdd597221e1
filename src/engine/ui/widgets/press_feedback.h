#pragma once

#include <optional>
#include <string>

#include "engine/scene/node.h"

namespace engine {

class Graphic;

// Lightens a graphic while the pointer is over this node or a descendant, and darkens it while it presses. It
// takes no events, so it works whatever handles the click. Buttons, toggles and drop-downs bring one along.
//
//     <PressFeedback target="Icon"/>
//
//     target   the path of the graphic; by default the first visible one on or below this node
class PressFeedback : public Component {
public:
    void Load(const Properties& properties) override;
    void OnFrame() override;
    void OnHidden() override { Show(0); }

private:
    Ref<Graphic> FindTarget() const;
    void Show(float value);

    std::optional<std::string> targetPath;
    Ref<Graphic> target;
    float highlight = 0;
};

}  // namespace engine
