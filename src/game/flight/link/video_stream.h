#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "game/flight/link/drone_protocol.h"
#include "game/flight/link/frame_queue.h"

namespace engine {
class Texture;
}

namespace game {

// The game's end of the link to the drone. It binds the native library, puts the newest frame into the video
// texture after each frame's updates, and has the telemetry decoded each physics step. It lives in the
// start-up scene, for the whole run.
//
// A pilot flies by the picture, so one that has stood still for a moment while the video runs is covered in
// the snow of a failing signal, and the busy overlay tells why once the library says; the first new picture
// takes both away.
class VideoStream : public engine::Component {
public:
    // Called on the library's threads; the bytes are valid only during the call.
    using VideoFrameCopy = void (*)(const std::uint8_t* ptrData, std::int32_t dataSize);
    using SerialDataCopy = VideoFrameCopy;

    static constexpr int VIDEO_WIDTH = 720;
    static constexpr int VIDEO_HEIGHT = 400;
    static constexpr int VIDEO_BUFF_SIZE = VIDEO_WIDTH * VIDEO_HEIGHT * 4;

    static engine::Ref<VideoStream> GetInstance() { return instance; }

    // Null when the library could not be started.
    const std::shared_ptr<engine::Texture>& GetVideoTexture() const { return tex; }

    // These two go to the host, which owns the serial link.
    void ConnectVFSerial();
    void DisconnectVFSerial();

    // These go to the library, and throw when it lacks the function.
    void initVideoLib();
    void unInitVideoLib();
    void setVideoCallback();
    void setSerialCallback();
    void OpenVideoStream();
    void CloseVideoStream();
    void StartVideoRender();
    void StopVideoRender();

    // The two halves of the set-up before the stream is opened. The resolution is fixed in the build.
    void initResolution() {}
    void init();
    void create();
    void createTextureBuf();

    // Why the video is down, as the number of a language text; shown while the video runs and no new picture
    // comes.
    void OnVideoProblem(const std::string& textId);

    static void OnVideoFrameCopy(const std::uint8_t* ptrData, std::int32_t dataSize);
    static void OnSerialDataCopy(const std::uint8_t* ptrData, std::int32_t dataSize);

    // "DD 0A ", for looking at a stream.
    static std::string toHexString(ByteView bytes);

    void OnAdded() override;
    void OnPhysicsStep() override { drone.handleDroneCtrlRawData(); }
    void OnLateFrame() override;
    void OnQuit() override { unInitVideoLib(); }

private:
    static inline engine::Ref<VideoStream> instance;
    static inline FrameQueue videoQueue;

    // Seconds of real time without a new picture after which the one shown counts as lost: a dozen pictures
    // of a camera, and soon enough that the pilot knows within half a second, a frame or two included.
    static constexpr float lostPictureSeconds = 0.4f;

    void ShowVideoLost(bool lost);

    DroneProtocol drone;
    std::shared_ptr<engine::Texture> tex;
    Bytes newestFrame;

    bool isVideoStarted = false;
    float lastPictureTime = 0;  // real time
    bool isVideoLost = false;
    std::string problem;
};

// Marks an object that shows the video. It does nothing.
class VideoForShow : public engine::Component {};

}  // namespace game
