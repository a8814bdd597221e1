#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "game/core/helpers/bytes.h"
#include "game/net/net_types.h"

namespace game {

class NetHandler;

// The connection to a room server, for use on the main thread, which it never holds up. Connecting and
// receiving happen on workers, and the commands that arrive go into the handler's queue. A server that
// goes away or sends nonsense is logged and the connection closed.
class ClientSocket {
public:
    static constexpr int BUFFER_SIZE = 2048;  // the most that one read takes

    ClientSocket(std::shared_ptr<NetHandler> handler, std::chrono::milliseconds connectTimeout);
    ClientSocket(const ClientSocket&) = delete;
    ClientSocket& operator=(const ClientSocket&) = delete;
    ~ClientSocket() { Close(); }

    // While connecting or connected, only keeps the address for DoReconnect.
    void StartConnect(std::string ip, int port);
    void DoReconnect();
    void Close();

    CsocketState socketState() const;
    bool IsConnected() const { return socketState() == CsocketState::CONNECT_OK; }

    // Sends one frame with `data` as its payload.
    void SendData(ByteView data);
    static Bytes ParseSentData(ByteView data);

private:
    class Connection;

    const std::shared_ptr<NetHandler> myHandler;
    const std::chrono::milliseconds connectTimeout;
    std::string ip;
    int port = 0;
    std::shared_ptr<Connection> mySocket;
    bool wasClosed = false;
};

}  // namespace game
