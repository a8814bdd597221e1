#pragma once

#include <array>
#include <chrono>
#include <fstream>
#include <optional>
#include <vector>

#include "engine/audio/playback.h"

namespace engine {

// Streams one playback from its file into an OpenAL source. Used only on the speaker's thread.
class Voice {
public:
    explicit Voice(std::shared_ptr<const Playback> playback);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    // Follows the playback's settings and tops up the queued samples. False once nothing is left to hear.
    bool Feed();

private:
    bool FadeOut();
    void TakeBackPlayedBuffers();
    bool QueueNextSamples(unsigned buffer);

    std::shared_ptr<const Playback> playback;
    std::ifstream file;
    std::int64_t bytesRead = 0;

    unsigned source = 0;
    std::array<unsigned, 6> buffers{};
    std::vector<unsigned> freeBuffers;
    std::optional<std::chrono::steady_clock::time_point> silentAt;
};

}  // namespace engine
