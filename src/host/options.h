#pragma once

#include <filesystem>
#include <variant>

#include "engine/platform/application.h"

namespace host {

// What the command line asks of the host. The game itself reads no options.
struct Options {
    std::filesystem::path dataFolder;
    engine::Resolution window{1136, 640};
};

// The options, or the exit code when the command line has been answered already: help, the version, or
// one line about a mistake.
std::variant<Options, int> ParseOptions(int argc, const char* const* argv);

}  // namespace host
