/*
 * Runs the video and telemetry workers for a real drone. The public methods set what is wanted and
 * start workers or ask them to stop; the workers write to the shared feeds, from which the status
 * methods read. SetSources must come first, since without sources neither worker starts.
 */
#include "nvvideo/stream/real_drone.h"

#include <array>
#include <stdexcept>
#include <system_error>

#include <arpa/inet.h>
#include <netdb.h>

#include "nvvideo/stream/name_lookup.h"
#include "nvvideo/stream/scaler.h"
#include "nvvideo/stream/video_source.h"

namespace nvvideo {
namespace {

// The camera's host by its numeric address, looked up by `names`, or throws the reason in the pilot's words.
std::string CameraHostAddress(NameLookup& names, const std::string& host, const std::stop_token& stop) {
    // A file, or a udp address that names just a port, has nothing to look up.
    if (host.empty()) return host;
    try {
        // The port is a filler, as just the host's part of the result is read.
        const PeerList found = names.Find(stop, {host, "0"});
        std::array<char, INET6_ADDRSTRLEN> text{};
        getnameinfo(found->ai_addr, found->ai_addrlen, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST);
        return text.data();
    } catch (const NameLookup::Slow&) {
        // Find throws Slow for a stop as well as for a late answer.
        if (stop.stop_requested()) throw std::runtime_error("it was asked to stop");
        throw std::runtime_error(
            "the name server does not answer, so the camera's host name cannot be looked up: "
            "check the network, or give the camera's address in numbers");
    } catch (const std::system_error& error) {
        const int code = error.code().value();
        if (code == EAI_NONAME || code == EAI_NODATA || code == EAI_FAIL) {
            throw std::runtime_error("the camera's host name is not known: check the video's address");
        }
        if (code == EAI_AGAIN) {
            throw std::runtime_error(
                "the name server cannot look up the camera's host name now: check the network");
        }
        throw std::runtime_error(error.code().message());
    }
}

// A worker that has been asked to stop counts as gone, though its thread may still be running, so
// a new one can be started in its place.
bool IsAtWork(const std::optional<Worker>& worker) {
    return worker && !worker->IsStopping();
}

void ReceiveVideo(const std::stop_token& stop, const VideoAddress& address, Feed& feed) {
    // Declared outside the connection, so that a lookup still pending is taken up by the next
    // attempt.
    NameLookup names(longestSilence);
    feed.KeepConnected(stop, [&] {
        // The host is looked up anew for each attempt, so a camera whose address has changed is
        // found again.
        VideoSource source(address.WithHostAddress(CameraHostAddress(names, address.Host(), stop)), stop);
        Scaler scaler;
        bool hasPictures = false;
        while (const AVFrame* picture = source.NextPicture()) {
            const std::uint8_t* frame = scaler.Convert(*picture);
            // Asked again after the conversion, so that a picture finished after a stop is
            // dropped. KeepConnected then sees the same request and ends.
            if (stop.stop_requested()) return;
            feed.Deliver(frame, frameBytes);
            hasPictures = true;
        }
        // A file that has played to its end starts again.
        if (!address.isFile) throw std::runtime_error("the camera closed the connection");
        // Without this throw such a file would be reopened over and over with no pause.
        if (!hasPictures) throw std::runtime_error("the file holds no pictures");
    });
}

}  // namespace

void RealDrone::SetSources(const std::string& videoText, const std::string& telemetryText,
                           ProblemCallback onProblem) {
    VideoAddress videoAddress = ParseVideoAddress(videoText);
    // Both texts are parsed before the assignment, so a malformed one leaves the earlier sources
    // in place. Workers already running keep the address they were started with.
    sources = Sources{std::move(videoAddress), ParseTelemetryAddress(telemetryText)};
    video->onProblem = telemetry->onProblem = onProblem;
}

void RealDrone::Open() {
    isOpen = true;
    UpdateTelemetry();
}

void RealDrone::Close() {
    isOpen = false;
    StopVideo();
    UpdateTelemetry();
    // Both have been asked to stop by now, so the two waits overlap.
    videoWorker.reset();
    telemetryWorker.reset();
}

void RealDrone::StartVideo() {
    if (!sources || IsAtWork(videoWorker)) return;
    // Otherwise the time since the last picture of an earlier run would count, and IsVideoStalled
    // could be true at once.
    video->RestartSilence();
    // The address is copied and the feed shared, so the thread needs nothing of this object.
    videoWorker.emplace([address = sources->video, feed = video](const std::stop_token& stop) {
        ReceiveVideo(stop, address, *feed);
    });
}

void RealDrone::StopVideo() {
    if (videoWorker) videoWorker->AskToStop();
}

void RealDrone::EnableLink(bool enabled) {
    isLinkEnabled = enabled;
    UpdateTelemetry();
}

bool RealDrone::IsLinked() const {
    return IsAtWork(telemetryWorker) && telemetry->isUp;
}

bool RealDrone::IsVideoStalled() const {
    return IsAtWork(videoWorker) && video->IsSilent();
}

Trouble RealDrone::TelemetryTrouble() const {
    return IsAtWork(telemetryWorker) ? telemetry->CurrentTrouble() : Trouble::None;
}

// Brings the worker in line with the sources and the two flags. It may be called at any time: a
// worker already at work is left alone.
void RealDrone::UpdateTelemetry() {
    if (!sources || !isOpen || !isLinkEnabled) {
        if (telemetryWorker) telemetryWorker->AskToStop();
    } else if (!IsAtWork(telemetryWorker)) {
        telemetryWorker.reset();
        // Clears what the last run left, so that TelemetryTrouble gives None until the first
        // attempt has failed or the line is open.
        telemetry->Failed(Trouble::None);
        telemetryWorker.emplace([address = sources->telemetry, feed = telemetry](
                                    const std::stop_token& stop) { ReceiveTelemetry(stop, address, *feed); });
    }
}

}  // namespace nvvideo
