#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "host/remote/sticks.h"

namespace host {

// Which stick each axis of a radio transmitter stands for.
struct AxisOrder {
    struct Axis {
        float Sticks::*stick = nullptr;  // null for an axis that is passed over
        float sign = 1;
    };

    static constexpr std::string_view usual = "AETR";

    // One letter for each axis: A(ileron), E(levator), T(hrottle) and R(udder) once each, in lower case to
    // invert it, and _ to pass one over. Nothing for any other text.
    static std::optional<AxisOrder> Parse(std::string_view letters);

    std::vector<Axis> axes;
};

}  // namespace host
