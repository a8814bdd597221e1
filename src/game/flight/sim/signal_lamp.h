#pragma once

#include "engine/scene/component.h"

namespace game {

// The lamps of the simulated craft, seen in the chase view: two red tail lamps, and a yellow pair on each
// side that shows which way the sticks point.
class SignalLamp : public engine::Component {
public:
    void Init();
    void UpdateState(float yaw, float pitch, float roll, bool isThirdView);

    // A stick value with its jitter around the centre removed.
    static float GetNearVal(float inputVal);

private:
    engine::Ref<engine::Node> backRedLeft, backRedRight;
    engine::Ref<engine::Node> yellowRight0, yellowRight1, yellowLeft0, yellowLeft1;
};

}  // namespace game
