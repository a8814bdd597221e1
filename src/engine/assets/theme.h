#pragma once

#include <optional>
#include <string_view>

#include "engine/math/color.h"

namespace engine {

// The named colours and numbers that all content files share, from "Prefabs/Theme.xml":
//
//     <Theme>
//         <Color name="cyan" value="#12b7f5"/>
//         <Number name="title" value="32"/>
//     </Theme>
//
// "white", "black" and "clear" are always known.
class Theme {
public:
    static std::optional<Color> FindColor(std::string_view name);
    static std::optional<float> FindNumber(std::string_view name);
};

}  // namespace engine
