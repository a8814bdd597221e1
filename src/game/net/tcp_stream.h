#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>

#include "game/core/helpers/bytes.h"

namespace game {

// One IPv4 TCP connection, used once. A worker thread waits in Connect and then in Receive; any thread may
// call Send and Close, which never wait.
class TcpStream {
public:
    // A peer that has left this much unread is not going to read it.
    static constexpr std::size_t maxUnsentBytes = std::size_t{16} * 1024 * 1024;

    TcpStream();
    TcpStream(const TcpStream&) = delete;
    TcpStream& operator=(const TcpStream&) = delete;
    ~TcpStream();

    // `host` is an address or a name. False when it is unknown, refuses, takes too long, or after Close.
    bool Connect(const std::string& host, int port, std::chrono::milliseconds timeout);

    // Waits for bytes and gives the part of `buffer` that they fill, meanwhile sending what Send left over.
    // Empty after Close. Throws when the connection is lost.
    ByteView Receive(std::span<std::uint8_t> buffer);

    // Sends all the bytes after those of earlier calls. False, and none are sent, when that cannot be.
    bool Send(ByteView bytes);

    void Close();

private:
    // The events that happened on the socket; 0 after the time-out or a wake-up.
    int WaitFor(short events, int timeoutMilliseconds);
    void Wake();
    bool SendWhatFits();

    const int socket;
    const int wakeUp;
    std::atomic<bool> closed = false;

    std::mutex sendMutex;
    Bytes unsent;
};

}  // namespace game
