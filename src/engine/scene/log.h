#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The log of things that went wrong. Every entry goes to stderr at once, and the most recent ones are
// kept so that tests can read them. Any thread may write.
class Log {
public:
    enum class Level { Warning, Error, Exception };

    struct Entry {
        Level level;
        std::string text;
    };

    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Exception(const std::exception& exception);

    // For a fault that can come many times a second, such as a damaged packet or a link that keeps
    // dropping: the first is written at once, then at most one a second, which tells how many like it were
    // left out since the last. Texts that differ only in their numbers count as the same fault.
    static void Repeating(Level level, std::string_view text);

    // Writes the count of those left out at the end of each repeating fault that has stopped coming. The
    // world does it once a frame, and the next repeating fault or Take does it too.
    static void WriteEndedRepeats();

    // The clock, in seconds, that spaces the lines of a repeating fault: the system's steady clock, or for a
    // test one of its own (an empty one gives the steady clock back).
    static void UseRepeatClock(std::function<double()> seconds);

    // The entries written since the last call.
    static std::vector<Entry> Take();
};

// Runs a callback and logs whatever it throws: a failure ends one step, never the program.
template <class Callback>
void Guard(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& exception) {
        Log::Exception(exception);
    } catch (...) {
        Log::Error("a callback threw something that is not an exception");
    }
}

}  // namespace engine
