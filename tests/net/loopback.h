#pragma once

#include <stdexcept>
#include <string>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace game {

// A real TCP server on a free port of this machine, worked by hand and talking to one client at a time.
class Loopback {
public:
    explicit Loopback(int backlog = 8) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* name = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof(address);
        if (bind(listener, name, size) != 0 || listen(listener, backlog) != 0 ||
            getsockname(listener, name, &size) != 0) {
            throw std::runtime_error("cannot listen on loopback");
        }
        port = ntohs(address.sin_port);
    }
    Loopback(const Loopback&) = delete;
    Loopback& operator=(const Loopback&) = delete;

    ~Loopback() {
        HangUp();
        close(listener);
    }

    int Port() const { return port; }

    // Drops the last client for the next.
    void Accept() {
        AwaitInput(listener);
        HangUp();
        client = accept(listener, nullptr, nullptr);
        const int yes = 1;
        setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof(yes));
    }

    void Write(std::string_view bytes) { send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    // Fewer than `count` bytes only when the client has closed the connection.
    std::string Read(size_t count) {
        std::string bytes(count, '\0');
        size_t filled = 0;
        for (ssize_t got = 1; filled < count && got > 0; filled += std::max<ssize_t>(got, 0)) {
            AwaitInput(client);
            got = recv(client, &bytes[filled], count - filled, 0);
        }
        return bytes.substr(0, filled);
    }

    void HangUp() { close(std::exchange(client, -1)); }

    // Hangs up as a crashed program would, with a reset.
    void Vanish() {
        const linger atOnce{.l_onoff = 1, .l_linger = 0};
        setsockopt(client, SOL_SOCKET, SO_LINGER, &atOnce, sizeof(atOnce));
        HangUp();
    }

private:
    static void AwaitInput(int socket) {
        constexpr int patienceMilliseconds = 10000;
        pollfd watched{.fd = socket, .events = POLLIN};
        if (poll(&watched, 1, patienceMilliseconds) != 1) throw std::runtime_error("the client stays silent");
    }

    int listener = socket(AF_INET, SOCK_STREAM, 0);
    int client = -1;
    int port = 0;
};

}  // namespace game
