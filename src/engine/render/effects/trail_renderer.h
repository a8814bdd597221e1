#pragma once

#include <deque>

#include "engine/render/effects/ribbon.h"

namespace engine {

// A band over the way that its node has come in the last `seconds`, starting at the node. It begins afresh
// each time it is shown.
//
//   <TrailRenderer seconds="1" spacing="0.1" ...attributes of a Ribbon.../>
class TrailRenderer : public Ribbon {
public:
    // Call after moving the node by a jump.
    void Clear() { marks.clear(); }

    void Load(const Properties& properties) override;
    void OnShown() override;
    void OnLateFrame() override;

private:
    struct Mark {
        Vec3 position;
        float gameTime;
    };

    std::vector<Knot> Path() const override;

    float seconds = 1;
    float spacing = 0.1f;    // the least distance between two marks
    std::deque<Mark> marks;  // the newest first
};

}  // namespace engine
