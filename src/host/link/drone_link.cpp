#include "host/link/drone_link.h"

#include <stdexcept>

#include "engine/platform/host_activity.h"
#include "engine/scene/log.h"
#include "nvvideo/stream/stream.h"

namespace host {
namespace {

using engine::HostActivity;

constexpr const char* connectMethod = "TryConnectVFSerial";
constexpr const char* disconnectMethod = "DisconnectVFSerial";
constexpr const char* wifiMethod = "JumpWifiSetting";
constexpr const char* sendMethod = "SendVFSerialData";

// The game asks again the moment it is refused, so this is also what keeps it from spinning.
constexpr double secondsBeforeFailure = 1;

void Tell(const char* callback) {
    HostActivity::Send("VideoStream", callback);
}

void SetSources(const DroneSources& sources) {
    const char* complaint = HOST_LINK_FUNCTION(streamSetSources)(
        sources.video.c_str(), sources.telemetry.c_str(),
        [](const char* problem) { engine::Log::Repeating(engine::Log::Level::Warning, problem); });
    if (complaint) throw std::invalid_argument(complaint);
}

}  // namespace

DroneLink::DroneLink(const std::optional<DroneSources>& sources) {
    engine::NativeLibrary::Locate(library, sources ? "libnvvideo_stream.so" : "libnvvideo_practice.so");
    if (sources) SetSources(*sources);
    engine::Guard([&] { BindLibrary(!sources); });
    OfferMethods();
}

DroneLink::~DroneLink() {
    for (const char* method : {connectMethod, disconnectMethod, wifiMethod, sendMethod}) {
        HostActivity::Offer(method, nullptr);
    }
}

void DroneLink::Update(double seconds) {
    WatchTelemetry(seconds);
    WatchVideo();
}

void DroneLink::Steer(const nvvideo::Channels& channels) const {
    if (setChannels) setChannels(channels);
}

void DroneLink::BindLibrary(bool isPractice) {
    enableLink = HOST_LINK_FUNCTION(nvvideoEnableLink);
    isLinked = HOST_LINK_FUNCTION(nvvideoIsLinked);
    isVideoStalled = HOST_LINK_FUNCTION(nvvideoIsVideoStalled);
    if (isPractice) setChannels = HOST_LINK_FUNCTION(practiceSetChannels);
}

void DroneLink::OfferMethods() {
    const auto offer = [](const char* method, auto action) {
        HostActivity::Offer(method, [action](HostActivity::Bytes) {
            action();
            return false;
        });
    };
    offer(connectMethod, [this] { Request(); });
    offer(disconnectMethod, [this] { Disconnect(); });
    offer(wifiMethod, [] { engine::Log::Warning("join the drone's network in the system's own settings"); });
    offer(sendMethod, [] {});  // the link only receives, so the answer is that nothing was sent
}

void DroneLink::Request() {
    if (state == State::Requested) return;
    if (enableLink) enableLink(true);
    state = State::Requested;
    secondsWaited = 0;
}

// The game is not told: it would take that for a loss and ask for the link again.
void DroneLink::Disconnect() {
    if (enableLink) enableLink(false);
    state = State::Idle;
}

void DroneLink::WatchTelemetry(double seconds) {
    const bool isUp = isLinked && isLinked();
    secondsWaited += seconds;
    if (state == State::Requested && isUp) {
        state = State::Linked;
        Tell("connectVFSerialSuccessCB");
    } else if (state == State::Requested && secondsWaited >= secondsBeforeFailure) {
        state = State::Idle;
        Tell("connectVFSerialFailCB");
    } else if (state == State::Linked && !isUp) {
        state = State::Idle;
        Tell("disconnectVFSerialCB");
    }
}

void DroneLink::WatchVideo() {
    const bool isStalled = isVideoStalled && isVideoStalled();
    if (isStalled && !wasVideoStalled) Tell("connectRtspTimeoutCB");
    wasVideoStalled = isStalled;
}

}  // namespace host
