#include "peers/telemetry_peer.h"

#include <cstdlib>
#include <filesystem>

#include <fcntl.h>

namespace peers {
namespace {

class TcpPeer final : public TelemetryPeer {
public:
    std::string Address() const override { return "tcp://127.0.0.1:" + std::to_string(port.Number()); }
    void SwitchOn() override { listener.emplace(port.Listen()); }

    void SwitchOff() override {
        listener.reset();
        client.reset();
    }

    void Send(std::span<const std::uint8_t> bytes) override {
        if (!listener) return;
        while (auto newer = Accept(*listener, {})) client.emplace(std::move(*newer));
        if (client) Write(*client, bytes);
    }

private:
    Port port;
    std::optional<Descriptor> listener;
    std::optional<Descriptor> client;
};

class SerialPeer final : public TelemetryPeer {
public:
    explicit SerialPeer(std::string path) : path(std::move(path)) {}

    std::string Address() const override { return path + ":57600"; }

    void SwitchOn() override {
        terminal.emplace(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC));
        nvvideo::OrThrow(unlockpt(terminal->Get()));
        std::filesystem::create_symlink(ptsname(terminal->Get()), path);
    }

    void SwitchOff() override {
        std::filesystem::remove(path);
        terminal.reset();
    }

    void Send(std::span<const std::uint8_t> bytes) override {
        if (terminal) Write(*terminal, bytes);
    }

private:
    std::string path;
    std::optional<Descriptor> terminal;
};

}  // namespace

std::unique_ptr<TelemetryPeer> TelemetryPeer::Tcp() {
    return std::make_unique<TcpPeer>();
}

std::unique_ptr<TelemetryPeer> TelemetryPeer::Serial(const std::string& path) {
    return std::make_unique<SerialPeer>(path);
}

}  // namespace peers
