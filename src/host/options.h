#pragma once

#include <filesystem>
#include <optional>
#include <variant>

#include "engine/platform/application.h"
#include "host/link/drone_link.h"
#include "host/remote/axis_order.h"

namespace host {

// What the command line asks of the host. The game itself reads no options.
struct Options {
    std::filesystem::path dataFolder;
    engine::Resolution window{1136, 640};
    std::optional<DroneSources> realDrone;
    std::optional<AxisOrder> axes;
};

// The options, or the exit code when the command line has been answered already: help, the version, or
// one line about a mistake.
std::variant<Options, int> ParseOptions(int argc, const char* const* argv);

}  // namespace host
