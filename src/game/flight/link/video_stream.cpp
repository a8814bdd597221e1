/*
 * Joins the native video library to the game. OnAdded starts the library, makes the texture,
 * registers the callbacks and then opens the stream. From there frames go from the library's
 * thread through videoQueue to OnLateFrame, which fills the texture and judges whether the picture
 * has stalled, while serial bytes go to DealFlyCtrlData.
 */
#include "game/flight/link/video_stream.h"

#include "engine/platform/main_thread.h"
#include "engine/platform/native_library.h"
#include "engine/render/gpu/texture.h"
#include "engine/scene/clock.h"
#include "engine/scene/component_types.h"
#include "engine/scene/node.h"
#include "game/core/overlays/net_loading.h"
#include "game/core/ui/ui_manager.h"
#include "game/data/texts/language_data.h"
#include "game/flight/link/deal_fly_ctrl_data.h"
#include "game/flight/link/native_call.h"

namespace game {
namespace {

const engine::ComponentType<VideoStream> videoStreamType("VideoStream");
const engine::ComponentType<VideoForShow> videoForShowType("VideoForShow");

// The argument types make up the signature the function is called with, so they have to match the
// library's own.
template <class... Arguments>
void CallLibrary(const char* function, Arguments... arguments) {
    engine::NativeLibrary::Bind<void(Arguments...)>("nvvideo", function)(arguments...);
}

}  // namespace

void VideoStream::OnAdded() {
    GetNode().Add<NativeCall>();
    instance = this;
    init();
    create();
    // Opened last, so that the texture and both callbacks are in place before data can arrive.
    OpenVideoStream();
}

void VideoStream::init() {
    initResolution();
    initVideoLib();
}

void VideoStream::create() {
    createTextureBuf();
    setVideoCallback();
    setSerialCallback();
}

void VideoStream::createTextureBuf() {
    tex = std::make_shared<engine::Texture>(VIDEO_WIDTH, VIDEO_HEIGHT);
}

void VideoStream::OnLateFrame() {
    bool isNew = false;
    // Asks again after each upload, as another frame may have come in meanwhile. Without a texture
    // the queue is left alone.
    while (tex && videoQueue.TakeNewest(newestFrame)) {
        tex->SetPixels(newestFrame);
        isNew = true;
    }
    const float now = engine::Clock::RealTime();
    if (isNew) {
        lastPictureTime = now;
        // A new picture outdates the reason, which would otherwise be shown again at the next
        // stall.
        problem.clear();
    }
    // With the last picture at 10.0 s, 10.3 s still counts as running and 10.5 s as lost.
    ShowVideoLost(isVideoStarted && now - lastPictureTime > lostPictureSeconds);
}

void VideoStream::OnVideoProblem(const std::string& textId) {
    // A stall alone tells nothing that the snow does not.
    if (!isVideoStarted || textId.empty()) return;
    // Kept even while the picture still runs: the reason may come before the stall is noticed, and
    // ShowVideoLost then shows it.
    problem = LanguageDataMgr::GetLanDataItemById(textId);
    if (isVideoLost) NetLoading::ShowVideoProblem(problem);
}

void VideoStream::ShowVideoLost(bool lost) {
    // Called every frame, so it acts only on a change.
    if (lost == isVideoLost) return;
    isVideoLost = lost;
    UIManager::ShowDistrotion(lost);
    NetLoading::ShowVideoProblem(lost ? problem : std::string());
}

void VideoStream::OnVideoFrameCopy(const std::uint8_t* ptrData, std::int32_t dataSize) {
    // A frame has to be exactly 720 * 400 * 4 = 1,152,000 bytes, as that many are read from the
    // pointer whatever dataSize says.
    if (!ptrData || dataSize != VIDEO_BUFF_SIZE) return;
    videoQueue.Push({ptrData, VIDEO_BUFF_SIZE});
    engine::MainThread::Wake();  // a pilot flies by it, so it is drawn without waiting for the next frame
}

void VideoStream::OnSerialDataCopy(const std::uint8_t* ptrData, std::int32_t dataSize) {
    if (ptrData && dataSize > 0) DealFlyCtrlData::PushData({ptrData, static_cast<std::size_t>(dataSize)});
}

void VideoStream::ConnectVFSerial() {
    NativeCall::GetInstance()->ConnectVFSerial_Android();
}

void VideoStream::DisconnectVFSerial() {
    NativeCall::GetInstance()->DisconnectVFSerial_Android();
}

void VideoStream::initVideoLib() {
    CallLibrary("initVideoLib_Android");
}

void VideoStream::unInitVideoLib() {
    CallLibrary("unInitVideoLib_Android");
}

void VideoStream::setVideoCallback() {
    CallLibrary<VideoFrameCopy>("setVideoCallback_Android", OnVideoFrameCopy);
}

void VideoStream::setSerialCallback() {
    CallLibrary<SerialDataCopy>("setSerialCallback_Android", OnSerialDataCopy);
}

void VideoStream::OpenVideoStream() {
    CallLibrary("openVideoStream_Android");
}

void VideoStream::CloseVideoStream() {
    CallLibrary("closeVideoStream_Android");
}

void VideoStream::StartVideoRender() {
    isVideoStarted = true;
    // Counts as a picture, so the first real one has the full 0.4 seconds to come before the snow
    // appears.
    lastPictureTime = engine::Clock::RealTime();
    problem.clear();
    CallLibrary("startVideo_Android");
}

void VideoStream::StopVideoRender() {
    isVideoStarted = false;
    problem.clear();
    // Takes the snow and the reason away at once; with isVideoStarted false, OnLateFrame will not
    // bring them back.
    ShowVideoLost(false);
    CallLibrary("stopVideo_Android");
}

std::string VideoStream::toHexString(ByteView bytes) {
    std::string text;
    for (const std::uint8_t byte : bytes) text += fmt::format("{:02X} ", byte);
    return text;
}

}  // namespace game
