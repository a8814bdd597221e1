// Feeds the serial stream to a running flight, so that whatever decodes also reaches the craft and the HUD.

#include <numeric>

#include <fuzzer/FuzzedDataProvider.h>

#include "game/flight/link/video_stream.h"
#include "support/stage_launcher.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto driver = [] {
        auto flight = std::make_unique<support::Driver>();
        support::StartStage(*flight, "12001");
        flight->drone.DropLink();
        return flight;
    }();

    FuzzedDataProvider input(data, size);
    while (input.remaining_bytes() > 0) {
        auto chunk = input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegralInRange(1, 40));
        if (input.ConsumeBool()) {  // chance alone would hardly ever get past the checksum
            chunk.push_back(static_cast<std::uint8_t>(std::accumulate(chunk.begin(), chunk.end(), 0xBA)));
            chunk.insert(chunk.end(), {0xDD, 0xDD});
        }
        game::VideoStream::OnSerialDataCopy(chunk.data(), static_cast<std::int32_t>(chunk.size()));
    }
    driver->RunFrames(2);
    return 0;
}
