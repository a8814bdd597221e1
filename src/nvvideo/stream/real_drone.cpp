#include "nvvideo/stream/real_drone.h"

#include "nvvideo/stream/scaler.h"
#include "nvvideo/stream/video_source.h"

namespace nvvideo {
namespace {

bool IsAtWork(const std::optional<Worker>& worker) {
    return worker && !worker->IsStopping();
}

void ReceiveVideo(const std::stop_token& stop, const VideoAddress& address, Feed& feed) {
    feed.KeepConnected(stop, [&] {
        VideoSource source(address, stop);
        Scaler scaler;
        bool hasPictures = false;
        while (const AVFrame* picture = source.NextPicture()) {
            const std::uint8_t* frame = scaler.Convert(*picture);
            if (stop.stop_requested()) return;
            feed.Deliver(frame, frameBytes);
            hasPictures = true;
        }
        // A file that has played to its end starts again.
        if (!address.isFile) throw std::runtime_error("it closed the connection");
        if (!hasPictures) throw std::runtime_error("the file holds no pictures");
    });
}

}  // namespace

void RealDrone::SetSources(const std::string& videoText, const std::string& telemetryText,
                           ProblemCallback onProblem) {
    VideoAddress videoAddress = ParseVideoAddress(videoText);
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
    video->RestartSilence();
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

void RealDrone::UpdateTelemetry() {
    if (!sources || !isOpen || !isLinkEnabled) {
        if (telemetryWorker) telemetryWorker->AskToStop();
    } else if (!IsAtWork(telemetryWorker)) {
        telemetryWorker.reset();
        telemetry->Failed(Trouble::None);
        telemetryWorker.emplace([address = sources->telemetry, feed = telemetry](
                                    const std::stop_token& stop) { ReceiveTelemetry(stop, address, *feed); });
    }
}

}  // namespace nvvideo
