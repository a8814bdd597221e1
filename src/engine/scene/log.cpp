#include "engine/scene/log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

constexpr std::size_t maxKeptEntries = 256;  // an error repeated every frame must not fill the memory

std::mutex mutex;
std::vector<Log::Entry> entries;

void Write(Log::Level level, const char* prefix, std::string_view text) {
    const std::lock_guard lock(mutex);
    std::fprintf(stderr, "%s: %.*s\n", prefix, static_cast<int>(text.size()), text.data());
    if (entries.size() == maxKeptEntries) entries.erase(entries.begin());
    entries.push_back({level, std::string(text)});
}

}  // namespace

void Log::Warning(std::string_view text) {
    Write(Level::Warning, "warning", text);
}

void Log::Error(std::string_view text) {
    Write(Level::Error, "error", text);
}

void Log::Exception(const std::exception& exception) {
    Write(Level::Exception, "exception", exception.what());
}

std::vector<Log::Entry> Log::Take() {
    const std::lock_guard lock(mutex);
    return std::exchange(entries, {});
}

}  // namespace engine
