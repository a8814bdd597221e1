/*
 * Feeds FrameReader hand-made bytes, in which a four-byte little-endian length comes before each
 * payload, and checks what Next gives back and when it throws.
 */
#include "game/net/frame_reader.h"

#include <gmock/gmock.h>

namespace game {
namespace {

TEST(FrameReader, FindsTheSamePayloadsWhereverTheStreamIsSplit) {
    // The last header promises 9 bytes and one follows, so no split may yield a fourth payload.
    const Bytes stream{1, 0, 0, 0, 'a', 3, 0, 0, 0, 'b', 0, 'c', 2, 0, 0, 0, 'd', 'e', 9, 0, 0, 0, 'f'};
    const ByteView all = stream;
    for (size_t first = 0; first <= all.size(); ++first) {
        for (size_t second = first; second <= all.size(); ++second) {
            FrameReader reader;
            std::vector<Bytes> payloads;
            for (const ByteView piece :
                 {all.first(first), all.subspan(first, second - first), all.subspan(second)}) {
                reader.Append(piece);
                while (const auto payload = reader.Next()) payloads.push_back(*payload);
            }
            EXPECT_EQ(payloads, (std::vector<Bytes>{{'a'}, {'b', 0, 'c'}, {'d', 'e'}}))
                << first << ", " << second;
        }
    }
}

TEST(FrameReader, TakesAMebibyteAndNoMore) {
    FrameReader reader;
    // 0x10 in the third byte is 16 * 65536 = 1048576, the limit. The later header asks for one
    // byte more and is refused before its payload arrives.
    reader.Append(Bytes{0, 0, 0x10, 0});
    reader.Append(Bytes(FrameReader::maxPayloadBytes, 7));
    reader.Append(Bytes{1, 0, 0x10, 0});
    EXPECT_EQ(reader.Next(), Bytes(FrameReader::maxPayloadBytes, 7));
    EXPECT_THROW(reader.Next(), std::runtime_error);
}

}  // namespace
}  // namespace game
