#include "engine/scene/log.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr std::size_t maxKeptEntries = 256;  // an error repeated every frame must not fill the memory

constexpr double repeatSeconds = 1;            // the shortest time between two lines of one repeating fault
constexpr std::size_t maxRepeatingKinds = 64;  // beyond, the oldest counts are forgotten

std::mutex mutex;
std::vector<Log::Entry> entries;

// A repeating fault: when it was last written, and how often it has come since.
struct Repeat {
    double writtenAt = 0;  // seconds of the limiter's clock
    int leftOut = 0;
};

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The limiter keeps its own clock: it is read on the link's threads, where the game's clock, which tests
// replace and the game thread advances, may not be.
std::mutex repeatMutex;
std::function<double()> repeatClock = SteadySeconds;
std::map<std::string, Repeat> repeats;

const char* Prefix(Log::Level level) {
    switch (level) {
        case Log::Level::Warning:
            return "warning";
        case Log::Level::Error:
            return "error";
        case Log::Level::Exception:
            break;
    }
    return "exception";
}

// The text with each run of digits as one '#': a packet of 5 bytes and one of 7 are the same fault.
std::string Kind(std::string_view text) {
    std::string kind;
    for (const char letter : text) {
        const bool isDigit = std::isdigit(static_cast<unsigned char>(letter)) != 0;
        if (isDigit && !kind.empty() && kind.back() == '#') continue;
        kind += isDigit ? '#' : letter;
    }
    return kind;
}

// What to write for one more of a repeating fault; nothing while it is to be left out.
std::optional<std::string> Admit(std::string_view text) {
    const std::lock_guard lock(repeatMutex);
    const double now = repeatClock();
    if (repeats.size() >= maxRepeatingKinds) repeats.clear();
    const auto [repeat, isNew] = repeats.try_emplace(Kind(text), Repeat{now});
    if (isNew) return std::string(text);
    Repeat& seen = repeat->second;
    if (now - seen.writtenAt < repeatSeconds) {
        ++seen.leftOut;
        return std::nullopt;
    }
    const int leftOut = std::exchange(seen, {now}).leftOut;
    if (leftOut == 0) return std::string(text);
    return fmt::format("{} ({} more like it left out)", text, leftOut);
}

void Write(Log::Level level, const char* prefix, std::string_view text) {
    const std::lock_guard lock(mutex);
    std::fprintf(stderr, "%s: %.*s\n", prefix, static_cast<int>(text.size()), text.data());
    if (entries.size() == maxKeptEntries) entries.erase(entries.begin());
    entries.push_back({level, std::string(text)});
}

}  // namespace

void Log::Warning(std::string_view text) {
    Write(Level::Warning, Prefix(Level::Warning), text);
}

void Log::Error(std::string_view text) {
    Write(Level::Error, Prefix(Level::Error), text);
}

void Log::Exception(const std::exception& exception) {
    Write(Level::Exception, Prefix(Level::Exception), exception.what());
}

void Log::Repeating(Level level, std::string_view text) {
    if (const auto line = Admit(text)) Write(level, Prefix(level), *line);
}

void Log::UseRepeatClock(std::function<double()> seconds) {
    const std::lock_guard lock(repeatMutex);
    repeatClock = seconds ? std::move(seconds) : SteadySeconds;
}

std::vector<Log::Entry> Log::Take() {
    const std::lock_guard lock(mutex);
    return std::exchange(entries, {});
}

}  // namespace engine
