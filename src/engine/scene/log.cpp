#include "engine/scene/log.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <limits>
#include <map>
#include <mutex>
#include <utility>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr std::size_t maxKeptEntries = 256;  // an error repeated every frame must not fill the memory

constexpr double repeatSeconds = 1;  // the shortest time between two lines of one repeating fault
// Beyond this many kinds, new ones share one count, so that varied texts are limited too.
constexpr std::size_t maxRepeatingKinds = 64;

std::mutex mutex;
std::vector<Log::Entry> entries;

// A repeating fault. Each of its lines stands for one that came and tells how many more were left out since
// the line before, so that no count is lost and none is carried into the next episode.
struct Repeat {
    Log::Level level = Log::Level::Warning;
    double writtenAt = -std::numeric_limits<double>::infinity();  // seconds of the limiter's clock
    double seenAt = -std::numeric_limits<double>::infinity();
    int leftOut = 0;
    std::string lastLeftOut;  // the text of the last one left out
    bool isMixed = false;     // it counts faults of many kinds

    bool IsOver(double now) const { return now - seenAt >= repeatSeconds; }
};

struct Line {
    Log::Level level;
    std::string text;
};

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The limiter keeps its own clock: it is read on the link's threads, where the game's clock, which tests
// replace and the game thread advances, may not be.
std::mutex repeatMutex;
std::function<double()> repeatClock = SteadySeconds;
std::map<std::string, Repeat> repeats;
Repeat otherRepeats{.isMixed = true};  // the kinds that found no room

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

std::string WithCount(const Repeat& repeat, std::string_view text, int leftOut) {
    if (leftOut == 0) return std::string(text);
    return fmt::format("{} ({} more {} left out)", text, leftOut,
                       repeat.isMixed ? "of other kinds" : "like it");
}

// The line that closes an episode with what was left out at its end, written as the last of them.
void Close(Repeat& repeat, std::vector<Line>& lines) {
    if (repeat.leftOut == 0) return;
    lines.push_back({repeat.level, WithCount(repeat, repeat.lastLeftOut, repeat.leftOut - 1)});
    repeat.leftOut = 0;
    repeat.writtenAt = repeat.seenAt;
}

void CloseEpisodes(double now, std::vector<Line>& lines, bool all = false) {
    for (auto& [kind, repeat] : repeats) {
        if (all || repeat.IsOver(now)) Close(repeat, lines);
    }
    if (all || otherRepeats.IsOver(now)) Close(otherRepeats, lines);
}

// A kind whose episode is over and told has nothing left to remember.
Repeat& Find(const std::string& kind, double now) {
    if (const auto found = repeats.find(kind); found != repeats.end()) return found->second;
    if (repeats.size() >= maxRepeatingKinds) {
        std::erase_if(repeats, [&](const auto& entry) {
            return entry.second.leftOut == 0 && entry.second.IsOver(now);
        });
    }
    if (repeats.size() >= maxRepeatingKinds) return otherRepeats;
    return repeats[kind];
}

// What to write for one more of a repeating fault, after what is owed for the episodes that have ended.
std::vector<Line> Admit(Log::Level level, std::string_view text) {
    const std::lock_guard lock(repeatMutex);
    const double now = repeatClock();
    std::vector<Line> lines;
    CloseEpisodes(now, lines);
    Repeat& repeat = Find(Kind(text), now);
    repeat.level = level;
    repeat.seenAt = now;
    if (now - repeat.writtenAt < repeatSeconds) {
        ++repeat.leftOut;
        repeat.lastLeftOut = text;
    } else {
        lines.push_back({level, WithCount(repeat, text, std::exchange(repeat.leftOut, 0))});
        repeat.writtenAt = now;
    }
    return lines;
}

// All of them, when the clock is about to be replaced: its owner may be gone already.
std::vector<Line> EndedEpisodes(bool all = false) {
    const std::lock_guard lock(repeatMutex);
    std::vector<Line> lines;
    CloseEpisodes(all ? 0 : repeatClock(), lines, all);
    return lines;
}

void Write(Log::Level level, const char* prefix, std::string_view text) {
    const std::lock_guard lock(mutex);
    std::fprintf(stderr, "%s: %.*s\n", prefix, static_cast<int>(text.size()), text.data());
    if (entries.size() == maxKeptEntries) entries.erase(entries.begin());
    entries.push_back({level, std::string(text)});
}

void WriteLines(const std::vector<Line>& lines) {
    for (const auto& line : lines) Write(line.level, Prefix(line.level), line.text);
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
    WriteLines(Admit(level, text));
}

void Log::WriteEndedRepeats() {
    WriteLines(EndedEpisodes());
}

// Times of one clock mean nothing on another, so what is owed is written and the rest forgotten.
void Log::UseRepeatClock(std::function<double()> seconds) {
    WriteLines(EndedEpisodes(true));
    const std::lock_guard lock(repeatMutex);
    repeatClock = seconds ? std::move(seconds) : SteadySeconds;
    repeats.clear();
    otherRepeats = {.isMixed = true};
}

std::vector<Log::Entry> Log::Take() {
    WriteEndedRepeats();
    const std::lock_guard lock(mutex);
    return std::exchange(entries, {});
}

}  // namespace engine
