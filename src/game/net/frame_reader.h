#pragma once

#include <optional>

#include "game/core/helpers/bytes.h"

namespace game {

// Cuts a stream of bytes into the payloads of its frames, however the stream was split on its way. A frame
// is the length of its payload, as a little-endian 32-bit integer, and then the payload.
class FrameReader {
public:
    static constexpr int HEAD_LENGTH = 4;
    static constexpr int maxPayloadBytes = 1024 * 1024;

    void Append(ByteView bytes);

    // The oldest payload that has arrived whole. Throws at a length that no frame can have; there is no
    // finding the next frame after that.
    std::optional<Bytes> Next();

private:
    Bytes readBuffer;
    std::size_t consumed = 0;
};

}  // namespace game
