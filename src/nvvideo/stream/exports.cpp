/*
 * Holds the process's one RealDrone and offers it to C callers, turning the exception for a bad
 * address into a returned line of text.
 */
#include <stdexcept>

#include "nvvideo/stream/real_drone.h"
#include "nvvideo/stream/stream.h"

namespace {

nvvideo::RealDrone drone;
std::string complaint;

}  // namespace

nvvideo::Drone& nvvideo::TheDrone() {
    return drone;
}

const char* streamSetSources(const char* video, const char* telemetry, nvvideo::ProblemCallback onProblem) {
    try {
        drone.SetSources(video, telemetry, onProblem);
        return nullptr;
    } catch (const std::invalid_argument& mistake) {
        // Copied because the exception's text dies with it; the returned pointer holds until the
        // next complaint.
        complaint = mistake.what();
        return complaint.c_str();
    }
}

int streamTelemetryTrouble() {
    return static_cast<int>(drone.TelemetryTrouble());
}
