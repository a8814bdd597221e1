/*
 * Connects to a room server on one worker, reads from it on another, and hands each decoded
 * command to the handler's queue. Every attempt is a Connection of its own: closing ends the old
 * one and lets go of it, while its workers hold their own share until they finish. The main thread
 * sees the progress through the state alone. Outgoing data is framed and sent straight from
 * SendData.
 */
#include "game/net/client_socket.h"

#include <array>
#include <atomic>

#include <fmt/format.h>

#include "engine/platform/thread_pool.h"
#include "game/core/app/loom.h"
#include "game/core/helpers/logger.h"
#include "game/core/helpers/proto_helper.h"
#include "game/core/helpers/string_helper.h"
#include "game/net/cmd.pb.h"
#include "game/net/frame_reader.h"
#include "game/net/net_handler.h"
#include "game/net/net_manager.h"
#include "game/net/tcp_stream.h"

namespace game {

// One attempt to connect and what follows from it, shared with its workers. Each attempt has its own, so a
// worker that is slow to end can touch neither the state nor the bytes of the next.
class ClientSocket::Connection : public std::enable_shared_from_this<Connection> {
public:
    explicit Connection(std::shared_ptr<NetHandler> handler) : handler(std::move(handler)) {}

    void Connect(const std::string& ip, int port, std::chrono::milliseconds timeout) {
        const bool succeeded = stream.Connect(ip, port, timeout);
        // Already false if End ran during the wait. The state set there then stands, and the late
        // result is neither reported nor used.
        if (!canReceive) return;
        if (!succeeded) {
            Logger::LogError(fmt::format("ClientSocket connect to {} : {} failed!!!", ip, port));
            return End(CsocketState::CONNECT_FAIL);
        }
        // Set before OnConnected is queued, so that a command sent from there passes the
        // IsConnected check in SendData.
        state = CsocketState::CONNECT_OK;
        // The captured pointer keeps the connection alive while it reads, even after ClientSocket
        // has dropped it.
        Loom::RunAsync([self = shared_from_this()] { self->DoReceive(); });
        Loom::QueueOnMainThread(NetManager::OnConnected);
        Logger::Log(fmt::format("ClientSocket connect to {} : {} success!", ip, port));
    }

    void End(CsocketState lastState) {
        // Cleared before the stream closes, so that the receive loop finds it false at its next
        // check.
        canReceive = false;
        stream.Close();
        state = lastState;
    }

    TcpStream stream;
    // Atomic because workers write it while the main thread reads it through socketState.
    std::atomic<CsocketState> state = CsocketState::CONNECTING;

private:
    void DoReceive() {
        std::array<std::uint8_t, BUFFER_SIZE> receiveBuffer;
        // The handler around the loop also covers unpacking and decoding, so an exception from a
        // bad message ends the connection just as a failed read does.
        try {
            while (canReceive) DealReceivedMsg(stream.Receive(receiveBuffer));
        } catch (const std::exception& failure) {
            Logger::LogError(fmt::format("ClientSocket receive failed, {}", failure.what()));
            End(CsocketState::CONNECT_CLOSE);
        }
    }

    void DealReceivedMsg(ByteView bytes) {
        // TCP keeps no message bounds: one read may bring several frames or part of one. Whole
        // payloads are taken out in turn, and a remainder waits for the next read.
        frames.Append(bytes);
        while (const auto payload = frames.Next()) DealMsg(*payload);
    }

    void DealMsg(ByteView payload) { handler->EnqueueMessage(ProtoHelper::Deserialize<CmdMsg>(payload)); }

    const std::shared_ptr<NetHandler> handler;
    std::atomic<bool> canReceive = true;
    FrameReader frames;
};

ClientSocket::ClientSocket(std::shared_ptr<NetHandler> handler, std::chrono::milliseconds connectTimeout)
    : myHandler(std::move(handler)), connectTimeout(connectTimeout) {}

void ClientSocket::StartConnect(std::string newIp, int newPort) {
    // The address is kept in any case, but a new attempt starts only from NONE, CONNECT_FAIL or
    // CONNECT_CLOSE.
    ip = std::move(newIp);
    port = newPort;
    const CsocketState state = socketState();
    if (state != CsocketState::CONNECTING && state != CsocketState::CONNECT_OK) DoReconnect();
}

void ClientSocket::DoReconnect() {
    Close();
    mySocket = std::make_shared<Connection>(myHandler);
    // Not through Loom, which makes its caller wait when all its workers are busy.
    engine::ThreadPool::Run([connection = mySocket, ip = ip, port = port, timeout = connectTimeout] {
        // Works on its own copies of the address, so a StartConnect in the meantime cannot change
        // this attempt.
        connection->Connect(ip, port, timeout);
    });
}

void ClientSocket::Close() {
    if (mySocket) mySocket->End(CsocketState::CONNECT_CLOSE);
    mySocket = nullptr;
    // Lets socketState tell a socket that was closed from one that was never used, as both have no
    // connection.
    wasClosed = true;
}

CsocketState ClientSocket::socketState() const {
    if (mySocket) return mySocket->state;
    return wasClosed ? CsocketState::CONNECT_CLOSE : CsocketState::NONE;
}

void ClientSocket::SendData(ByteView data) {
    // Also guards the pointer used below: without a connection the state is NONE or CONNECT_CLOSE.
    if (!IsConnected())
        return Logger::LogError("ClientSocket SendData, Please ensure connect server success!!");
    if (data.empty()) return Logger::LogError("ClientSocket SendData, data is null or empty!");
    if (!mySocket->stream.Send(ParseSentData(data))) Logger::LogError("ClientSocket send byte failed!");
}

Bytes ClientSocket::ParseSentData(ByteView data) {
    // The length in front counts the payload alone: for 10 bytes of data it says 10, without its
    // own bytes.
    Bytes frame = StringHelper::IntToBytes(static_cast<std::int32_t>(data.size()));
    frame.insert(frame.end(), data.begin(), data.end());
    return frame;
}

}  // namespace game
