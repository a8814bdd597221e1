/*
 * Calls the host activity by method name and turns its answers into actions of the game. OnAdded
 * registers the callbacks under the name its node has at that moment. A failed or lost link shows
 * the busy overlay and goes through VideoStream back to ConnectVFSerial_Android, so the retries
 * are paced by the activity's answers, with no timer or count here.
 */
#include "game/flight/link/native_call.h"

#include "engine/platform/host_activity.h"
#include "engine/scene/node.h"
#include "game/core/app/event_hook.h"
#include "game/core/overlays/net_loading.h"
#include "game/data/texts/language_data.h"
#include "game/flight/link/video_stream.h"

namespace game {

using engine::HostActivity;

void NativeCall::OnAdded() {
    instance = this;
    init();
}

void NativeCall::init() {
    const auto listen = [this](const char* name, void (NativeCall::*callback)(const std::string&)) {
        HostActivity::Listen(GetNode().Name(), name, engine::Bind(this, callback));
    };
    listen("connectVFSerialSuccessCB", &NativeCall::connectVFSerialSuccessCB);
    // The failure and loss callbacks end in the same handler, so both show a reason and ask for
    // the link again.
    listen("connectVFSerialFailCB", &NativeCall::connectVFSerialFailCB);
    listen("disconnectVFSerialCB", &NativeCall::disconnectVFSerialCB);
    listen("connectRtspTimeoutCB", &NativeCall::connectRtspTimeoutCB);
}

void NativeCall::ConnectVFSerial_Android() {
    HostActivity::Call("TryConnectVFSerial");
}

void NativeCall::DisconnectVFSerial_Android() {
    HostActivity::Call("DisconnectVFSerial");
}

void NativeCall::JumpWifiSetting() {
    HostActivity::Call("JumpWifiSetting");
}

bool NativeCall::SendVFSerialData_Android(ByteView data) {
    return HostActivity::Call("SendVFSerialData", data);
}

void NativeCall::connectVFSerialSuccessCB(const std::string& /*str*/) {
    NetLoading::Show(false, "");
    EventHook::OnConnectSerialOk();
}

void NativeCall::connectVFSerialFailCB(const std::string& str) {
    NetLoading::Show(true, ReasonText(str));
    VideoStream::GetInstance()->ConnectVFSerial();
}

void NativeCall::connectRtspTimeoutCB(const std::string& str) {
    if (const auto video = VideoStream::GetInstance()) video->OnVideoProblem(str);
}

std::string NativeCall::ReasonText(const std::string& textId) {
    // An empty id skips the lookup. An id whose text turns out empty gets the general text too, so
    // the overlay has a reason to show.
    std::string text = textId.empty() ? std::string() : LanguageDataMgr::GetLanDataItemById(textId);
    return text.empty() ? LanguageDataMgr::GetLanguageTxt(LanguageId::CONNECT_VIDEO_SRC_TIMEOUT) : text;
}

}  // namespace game
