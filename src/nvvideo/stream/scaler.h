#pragma once

#include <optional>

#include "nvvideo/stream/ffmpeg.h"

namespace nvvideo {

// Turns decoded pictures into the link's frames. Their size and colour format may change at any time.
class Scaler {
public:
    Scaler();

    // The frame's bytes, valid until the next call. Throws when the picture's format cannot be converted.
    const std::uint8_t* Convert(const AVFrame& picture);

private:
    struct Format {
        int width;
        int height;
        AVPixelFormat pixels;
        AVColorSpace colours;
        AVColorRange range;

        bool operator==(const Format&) const = default;
    };

    void Prepare(const Format& wanted);

    std::optional<Format> format;
    ffmpeg::Owned<SwsContext> context;
    ffmpeg::Owned<AVFrame> frame;
};

}  // namespace nvvideo
