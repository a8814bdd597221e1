#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/driver.h"

namespace gallery {

// One picture: its name, and the way to it from the main menu.
struct Shot {
    std::string name;
    std::function<void(support::Driver&)> reach;
};

// Every screen, and a flight in each mode and scene.
std::vector<Shot> AllShots();

}  // namespace gallery
