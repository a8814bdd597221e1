#pragma once

#include <filesystem>

#include "score.h"

namespace synth {

// Reads a `.sound` file, whose language assets/Audio/README.md describes. A mistake throws, naming
// the file and the line.
Score ReadScore(const std::filesystem::path& file);

}  // namespace synth
