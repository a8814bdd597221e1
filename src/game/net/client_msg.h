#pragma once

#include "game/core/helpers/bytes.h"

namespace game {

// The commands that the game can send to a room server, each with the record it carries.
class ClientMsg {
public:
    static constexpr int CTS_HEART_BEAT = 10000;        // HeartBeat
    static constexpr int CTS_MSG_TEST_MSG = 10001;      // TestMsg
    static constexpr int CTS_JOIN_ROOM = 10003;         // CSJoinRoom
    static constexpr int CTS_UPDATE_STATE = 10005;      // CSUpdateState
    static constexpr int CTS_QUIT_ROOM = 10006;         // CSQuitRoom
    static constexpr int CTS_HOST_START = 10009;        // none
    static constexpr int CTS_LOADING_PROGRESS = 10010;  // CSLoadingProgress

    // Puts an encoded record into its envelope and sends it.
    static void RpcToServer(int msgId, ByteView data);
};

}  // namespace game
