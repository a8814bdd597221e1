#pragma once

#include <string>
#include <vector>

#include "engine/platform/host_activity.h"

namespace support {

// Takes the game's place at the host's link: it notes each callback and the reason it gives, and like the
// game asks for the link again the moment it is refused or lost.
struct LinkListener {
    static constexpr const char* success = "connectVFSerialSuccessCB";
    static constexpr const char* failure = "connectVFSerialFailCB";
    static constexpr const char* loss = "disconnectVFSerialCB";
    static constexpr const char* videoTimeout = "connectRtspTimeoutCB";

    LinkListener() {
        for (const std::string callback : {success, failure, loss, videoTimeout}) {
            engine::HostActivity::Listen("VideoStream", callback, [this, callback](const std::string& text) {
                heard.push_back(callback);
                reasons.push_back(text);
                if (callback == failure || callback == loss) Request();
            });
        }
    }

    static void Request() { engine::HostActivity::Call("TryConnectVFSerial"); }

    std::vector<std::string> heard;
    std::vector<std::string> reasons;  // the number of a language text, or empty
};

}  // namespace support
