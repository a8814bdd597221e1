#include "host/link/drone_link.h"

#include <mutex>
#include <stdexcept>
#include <string>

#include "engine/platform/host_activity.h"
#include "engine/scene/log.h"
#include "game/data/texts/language_id.h"

namespace host {
namespace {

using engine::HostActivity;

constexpr const char* connectMethod = "TryConnectVFSerial";
constexpr const char* disconnectMethod = "DisconnectVFSerial";
constexpr const char* wifiMethod = "JumpWifiSetting";
constexpr const char* sendMethod = "SendVFSerialData";

// The game asks again the moment it is refused, so this is also what keeps it from spinning.
constexpr double secondsBeforeFailure = 1;

void Tell(const char* callback, std::string text = {}) {
    HostActivity::Send("VideoStream", callback, std::move(text));
}

// The latest reason why the video is down, as the library told it on its thread, and how many it has told.
std::mutex videoProblemLock;
std::string videoProblem;
int videoProblemCount = 0;

// The game's text for each of the library's reasons why the video is down, found by their words.
game::LanguageId VideoProblemText(const std::string& problem) {
    using game::LanguageId;
    static const std::pair<const char*, LanguageId> texts[] = {
        {"host name is not known", LanguageId::VIDEO_UNKNOWN_HOST},
        {"name server", LanguageId::VIDEO_NAME_SERVER_SILENT},
        {"nothing has come", LanguageId::VIDEO_SILENT},
        {"user name or password", LanguageId::VIDEO_LOGIN_REFUSED},
        {"closed the connection", LanguageId::VIDEO_CLOSED},
        {"refused the connection", LanguageId::VIDEO_REFUSED}};
    for (const auto& [words, text] : texts) {
        if (problem.find(words) != std::string::npos) return text;
    }
    return LanguageId::VIDEO_LOST;
}

// The game's text for each trouble of the telemetry.
game::LanguageId ReasonText(nvvideo::Trouble trouble) {
    using enum nvvideo::Trouble;
    using game::LanguageId;
    switch (trouble) {
        case None:
            break;
        case Silent:
            return LanguageId::LINK_TELEMETRY_SILENT;
        case NoPackets:
            return LanguageId::LINK_TELEMETRY_NO_PACKETS;
        case NoSuchDevice:
            return LanguageId::LINK_SERIAL_MISSING;
        case NotAllowed:
            return LanguageId::LINK_SERIAL_DENIED;
        case NotSerial:
            return LanguageId::LINK_NOT_SERIAL;
        case Busy:
            return LanguageId::LINK_SERIAL_BUSY;
        case Unplugged:
            return LanguageId::LINK_SERIAL_GONE;
        case Refused:
            return LanguageId::LINK_REFUSED;
        case Unreachable:
            return LanguageId::LINK_UNREACHABLE;
        case NoAnswer:
            return LanguageId::LINK_NO_ANSWER;
        case UnknownName:
            return LanguageId::LINK_UNKNOWN_NAME;
        case NameServerSilent:
            return LanguageId::LINK_NAME_SERVER_SILENT;
        case Closed:
            return LanguageId::LINK_CLOSED;
        case Other:
            return LanguageId::LINK_TELEMETRY_FAULT;
    }
    return LanguageId::CONNECT_VIDEO_SRC_TIMEOUT;
}

void SetSources(const DroneSources& sources) {
    const char* complaint = HOST_LINK_FUNCTION(streamSetSources)(
        sources.video.c_str(), sources.telemetry.c_str(), [](const char* problem) {
            engine::Log::Repeating(engine::Log::Level::Warning, problem);
            if (std::string_view(problem).starts_with("no video")) {
                const std::scoped_lock lock(videoProblemLock);
                videoProblem = problem;
                ++videoProblemCount;
            }
        });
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
    if (isPractice) {
        setChannels = HOST_LINK_FUNCTION(practiceSetChannels);
    } else {
        telemetryTrouble = HOST_LINK_FUNCTION(streamTelemetryTrouble);
    }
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
        Tell("connectVFSerialFailCB", TelemetryReason());
    } else if (state == State::Linked && !isUp) {
        state = State::Idle;
        Tell("disconnectVFSerialCB", TelemetryReason());
    }
}

// Empty when the library cannot tell, which the game takes for its default text.
std::string DroneLink::TelemetryReason() const {
    const auto trouble = static_cast<nvvideo::Trouble>(telemetryTrouble ? telemetryTrouble() : 0);
    if (trouble == nvvideo::Trouble::None) return {};
    return std::to_string(static_cast<int>(ReasonText(trouble)));
}

// The game is told each reason that the library gives, and of a stall even without one.
void DroneLink::WatchVideo() {
    const bool isStalled = isVideoStalled && isVideoStalled();
    std::unique_lock lock(videoProblemLock);
    const bool isNewProblem = videoProblemCount != toldVideoProblems;
    toldVideoProblems = videoProblemCount;
    const std::string problem = videoProblem;
    lock.unlock();
    if (isNewProblem || (isStalled && !wasVideoStalled)) {
        Tell("connectRtspTimeoutCB",
             isNewProblem ? std::to_string(static_cast<int>(VideoProblemText(problem))) : "");
    }
    wasVideoStalled = isStalled;
}

}  // namespace host
