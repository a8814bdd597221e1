#pragma once

#include <string>
#include <vector>

#include "engine/scene/log.h"

// Takes what has been logged since the last call.
inline std::vector<std::string> LogTexts() {
    std::vector<std::string> texts;
    for (const auto& entry : engine::Log::Take()) texts.push_back(entry.text);
    return texts;
}
