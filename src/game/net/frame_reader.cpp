#include "game/net/frame_reader.h"

#include <stdexcept>

#include <fmt/format.h>

#include "game/core/helpers/string_helper.h"

namespace game {

void FrameReader::Append(ByteView bytes) {
    readBuffer.erase(readBuffer.begin(), readBuffer.begin() + static_cast<std::ptrdiff_t>(consumed));
    consumed = 0;
    readBuffer.insert(readBuffer.end(), bytes.begin(), bytes.end());
}

std::optional<Bytes> FrameReader::Next() {
    const ByteView unread = ByteView(readBuffer).subspan(consumed);
    if (std::ssize(unread) < HEAD_LENGTH) return std::nullopt;

    const int length = StringHelper::BytesToInt(unread.first(HEAD_LENGTH));
    if (length <= 0 || length > maxPayloadBytes) {
        throw std::runtime_error(fmt::format("a frame cannot be {} bytes long", length));
    }
    if (std::ssize(unread) < HEAD_LENGTH + length) return std::nullopt;

    const ByteView payload = unread.subspan(HEAD_LENGTH, length);
    consumed += HEAD_LENGTH + payload.size();
    return Bytes(payload.begin(), payload.end());
}

}  // namespace game
