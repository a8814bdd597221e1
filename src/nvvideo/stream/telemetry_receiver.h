#pragma once

#include "nvvideo/stream/addresses.h"
#include "nvvideo/stream/feed.h"
#include "nvvideo/stream/stream.h"

namespace nvvideo {

// The telemetry's feed. It is up only while good packets come, and knows why it is not.
class TelemetryFeed : public Feed {
public:
    TelemetryFeed() : Feed("telemetry") {}

    Trouble CurrentTrouble() const;

    // For the receiver.
    void Opened();
    void Failed(Trouble trouble);
    void HeardBytes() { hasBytesSinceAPacket = true; }
    void HeardAPacket();

private:
    std::atomic<bool> isOpen = false;
    std::atomic<bool> hasBytesSinceAPacket = false;
    std::atomic<Trouble> openingTrouble = Trouble::None;
};

// Passes the bytes of a TCP peer or a serial device to `feed`, unchanged, until asked to stop. The source is
// opened again whenever it closes; while it stays open, a silence only takes the link down until packets
// come again.
void ReceiveTelemetry(const std::stop_token& stop, const TelemetryAddress& address, TelemetryFeed& feed);

}  // namespace nvvideo
