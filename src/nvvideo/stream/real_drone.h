#pragma once

#include <memory>
#include <optional>

#include "nvvideo/drone.h"
#include "nvvideo/stream/addresses.h"
#include "nvvideo/stream/feed.h"
#include "nvvideo/stream/telemetry_receiver.h"
#include "nvvideo/stream/worker.h"

namespace nvvideo {

// The link to a real drone. Video and telemetry have a thread each and know nothing of one another, so
// either can drop and come back alone.
class RealDrone final : public Drone {
public:
    // Throws std::invalid_argument for a malformed address.
    void SetSources(const std::string& videoText, const std::string& telemetryText,
                    ProblemCallback onProblem);

    Outlet& Frames() override { return video->outlet; }
    Outlet& Serial() override { return telemetry->outlet; }

    void Open() override;
    void Close() override;
    void StartVideo() override;
    void StopVideo() override;

    void EnableLink(bool enabled) override;
    bool IsLinked() const override;
    bool IsVideoStalled() const override;

    Trouble TelemetryTrouble() const;

private:
    struct Sources {
        VideoAddress video;
        TelemetryAddress telemetry;
    };

    void UpdateTelemetry();

    std::optional<Sources> sources;
    bool isOpen = false;
    bool isLinkEnabled = true;

    // Shared with the workers, which may outlive this.
    std::shared_ptr<Feed> video = std::make_shared<Feed>("video");
    std::shared_ptr<TelemetryFeed> telemetry = std::make_shared<TelemetryFeed>();
    std::optional<Worker> videoWorker;
    std::optional<Worker> telemetryWorker;
};

}  // namespace nvvideo
