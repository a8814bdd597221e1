#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {

// Draws a rim round the graphic of its node, or a shadow under it, which keeps it readable over any ground.
//
//     <Outline color="black 0.5" width="1" shadow="false"/>
class Outline : public Component {
public:
    // Where the copies behind the graphic go, in whole pixels.
    std::vector<Vec2> Offsets(float pixelsPerUnit) const;
    Color ColorBehind(const Color& front) const;

    void Load(const Properties& properties) override;

private:
    Color color{0, 0, 0, 0.5f};
    float width = 1;
    bool shadow = false;
};

}  // namespace engine
