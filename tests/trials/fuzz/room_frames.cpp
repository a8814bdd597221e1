// Cuts the input into frames and decodes each as a command, as a room connection does. Refusing it is fine.

#include "game/data/record.h"
#include "game/net/cmd.pb.h"
#include "game/net/frame_reader.h"
#include "game/net/net_types.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::size_t chunkSize = size % 13 + 1;
    game::FrameReader frames;
    try {
        for (game::ByteView rest(data, size); !rest.empty();
             rest = rest.subspan(std::min(chunkSize, rest.size()))) {
            frames.Append(rest.first(std::min(chunkSize, rest.size())));
            while (const auto payload = frames.Next()) {
                game::CmdMsg command;
                if (command.ParseFromArray(payload->data(), static_cast<int>(payload->size())))
                    game::ToString(command);
            }
        }
    } catch (const std::exception&) {
    }
    return 0;
}
