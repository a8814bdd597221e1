#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/assets/resources.h"

namespace engine {

// A sound in a WAV file of 16-bit samples. A clip knows only where its samples lie: they are read a
// little at a time while it plays, so minutes of music load at once and take no memory.
class AudioClip : public Resource {
public:
    struct Layout {
        std::filesystem::path file;
        int channels = 0;
        int sampleRate = 0;
        std::int64_t firstByte = 0;
        std::int64_t byteCount = 0;

        int FrameBytes() const { return channels * static_cast<int>(sizeof(std::int16_t)); }
    };

    static std::shared_ptr<AudioClip> FromFile(const std::filesystem::path& file);

    explicit AudioClip(Layout layout) : layout(std::move(layout)) {}

    // In seconds, at pitch 1.
    float Length() const;
    const Layout& GetLayout() const { return layout; }

private:
    Layout layout;
};

}  // namespace engine
