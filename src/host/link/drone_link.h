#pragma once

#include <optional>
#include <string>

#include "engine/platform/native_library.h"
#include "nvvideo/practice/practice.h"
#include "nvvideo/stream/stream.h"

namespace host {

// Where a real drone's two streams come from, as given on the command line.
struct DroneSources {
    std::string video;
    std::string telemetry;
};

// The host's side of the link to the drone. It chooses the library that the game will bind, takes the
// game's requests for the link, and tells it of success, failure and loss. A failure or a loss comes with the
// number of the text that tells the pilot why, when the library knows.
class DroneLink {
public:
    // The name under which the game asks for the library.
    static constexpr const char* library = "nvvideo";

    // Links to the practice drone unless `sources` are given. Throws when one of those is malformed.
    explicit DroneLink(const std::optional<DroneSources>& sources = {});
    DroneLink(const DroneLink&) = delete;
    DroneLink& operator=(const DroneLink&) = delete;
    ~DroneLink();

    // Once a frame, with the real time that has passed.
    void Update(double seconds);

    // A real drone has a remote controller of its own and takes no notice.
    void Steer(const nvvideo::Channels& channels) const;

private:
    enum class State { Idle, Requested, Linked };

    void BindLibrary(bool isPractice);
    void OfferMethods();
    void Request();
    void Disconnect();
    void WatchTelemetry(double seconds);
    void WatchVideo();
    std::string TelemetryReason() const;

    State state = State::Idle;
    double secondsWaited = 0;
    bool wasVideoStalled = false;
    int toldVideoProblems = 0;

    // Null when the library is missing, which leaves the game waiting for a drone.
    decltype(&nvvideoEnableLink) enableLink = nullptr;
    decltype(&nvvideoIsLinked) isLinked = nullptr;
    decltype(&nvvideoIsVideoStalled) isVideoStalled = nullptr;
    decltype(&practiceSetChannels) setChannels = nullptr;
    decltype(&streamTelemetryTrouble) telemetryTrouble = nullptr;
};

}  // namespace host

// A function of the link's library, with the type that its header declares.
#define HOST_LINK_FUNCTION(name) engine::NativeLibrary::Bind<decltype(name)>(host::DroneLink::library, #name)
