#pragma once

#include <string>

#include "engine/ui/canvas/rect.h"

namespace game {

// A strip on which the children "North", "East", "South" and "West" slide by as its target turns.
//
//     <qm_MMCompass target="../TargetRotation"/>      without a target it goes by its own node
class qm_MMCompass : public engine::Component {
public:
    void Load(const engine::Properties& properties) override;
    void OnAttached() override;
    void OnFrame() override;

private:
    std::string targetPath;
    engine::Ref<engine::Node> Target;
    engine::Ref<engine::Rect> North, East, South, West;
};

}  // namespace game
