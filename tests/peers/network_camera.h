#pragma once

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "nvvideo/pause.h"
#include "peers/loopback.h"
#include "peers/test_card.h"

namespace peers {

// A camera on loopback that films test cards in real time for as long as it lives. It is an RTSP server for
// one viewer, or sends MPEG-TS over UDP whether or not anybody watches.
class NetworkCamera {
public:
    enum class Protocol { Rtsp, Udp };

    NetworkCamera(Protocol protocol, const Port& port, const CardFormat& format = {});

    static std::string Url(Protocol protocol, const Port& port);

    // When a picture was taken, before it was encoded.
    nvvideo::Clock::time_point TakenAt(int number) const;

    // From the next picture on, for a format of several slices.
    void SpaceSlices(std::chrono::milliseconds apart) { slicesApart = apart; }

    // From the next packet on, over RTSP: the last piece of each unit that is too large for one packet
    // comes this long after the others.
    void SpacePieces(std::chrono::milliseconds apart) { piecesApart = apart; }

    // An RTSP camera that lets in only the user and password of Url(), and counts the tries of others.
    void AskForPassword() { asksForPassword = true; }
    int RefusedLogins() const { return refusedLogins; }

private:
    void Serve(const std::stop_token& stop, const Descriptor& listener);
    void Film(CardEncoder& encoder, const std::stop_token& stop);

    CardFormat format;
    std::atomic<std::chrono::milliseconds> slicesApart{};
    std::atomic<std::chrono::milliseconds> piecesApart{};
    std::atomic<bool> asksForPassword = false;
    std::atomic<int> refusedLogins = 0;
    mutable std::mutex mutex;
    std::vector<nvvideo::Clock::time_point> takenAt;
    nvvideo::Clock::time_point due;
    std::jthread thread;
};

}  // namespace peers
