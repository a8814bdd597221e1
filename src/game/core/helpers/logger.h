#pragma once

#include <exception>
#include <string_view>

#include "engine/scene/log.h"

namespace game {

// The game's door to the log. Only errors and exceptions are written: the informational levels are
// switched off in every build, so that the log holds nothing but faults.
class Logger {
public:
    static void LogError(std::string_view logInfo) { engine::Log::Error(logInfo); }
    // For an error that can come many times a second: it is written at most once a second, with a count.
    static void LogRepeatedError(std::string_view logInfo) {
        engine::Log::Repeating(engine::Log::Level::Error, logInfo);
    }
    static void LogException(const std::exception& exp) { engine::Log::Exception(exp); }

    static void Log(std::string_view /*logInfo*/) {}
    static void LogWarning(std::string_view /*logInfo*/) {}
    static void LogToFile(std::string_view /*logTxt*/, std::string_view /*fileName*/) {}
};

}  // namespace game
