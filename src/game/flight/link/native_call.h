#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/core/helpers/bytes.h"

namespace game {

// The bridge to the host activity, which owns the serial link to the drone. The game calls the activity's
// methods by name, and the activity answers with messages to this component's object. After a failure or a
// loss the link is asked for again at once, for as long as it takes.
//
// A message's text may be the number of a language text that tells the pilot why the link is down; the busy
// overlay shows it in the pilot's language, or the general text when there is none.
class NativeCall : public engine::Component {
public:
    static engine::Ref<NativeCall> GetInstance() { return instance; }

    // Makes the callbacks known to the activity.
    void init();

    void ConnectVFSerial_Android();
    void DisconnectVFSerial_Android();
    void JumpWifiSetting();
    bool SendVFSerialData_Android(ByteView data);

    void connectVFSerialSuccessCB(const std::string& str);
    void connectVFSerialFailCB(const std::string& str);
    void disconnectVFSerialCB(const std::string& str) { connectVFSerialFailCB(str); }
    // The text, when there is one, is the number of a language text that tells why.
    void connectRtspTimeoutCB(const std::string& str);

    void OnAdded() override;

    // The text, in the profile's language, for a message's reason.
    static std::string ReasonText(const std::string& textId);

private:
    static inline engine::Ref<NativeCall> instance;
};

}  // namespace game
