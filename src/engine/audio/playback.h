#pragma once

#include <atomic>
#include <memory>

#include "engine/audio/audio_clip.h"

namespace engine {

// One playing of a clip. Its source writes here on the main thread and the speaker reads on its own.
struct Playback {
    const std::shared_ptr<const AudioClip> clip;
    std::atomic<float> volume = 1;
    std::atomic<float> pitch = 1;
    std::atomic<bool> looping = false;
    std::atomic<bool> stopped = false;
};

}  // namespace engine
