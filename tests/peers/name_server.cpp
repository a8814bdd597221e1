#include "peers/name_server.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

#include <arpa/inet.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>

namespace peers {
namespace {

using namespace std::chrono_literals;
using nvvideo::OrThrow;

constexpr int namePort = 53;

// The flags of an answer that the name asked for does not exist, the question's wish for recursion kept.
constexpr std::uint8_t answerFlag = 0x80;
constexpr std::uint8_t recursionWished = 0x01;
constexpr std::uint8_t noSuchName = 0x83;  // recursion available, and the code for an unknown name
constexpr std::size_t headerBytes = 12;

}  // namespace

bool NameServer::TakeOver() {
    if (unshare(CLONE_NEWNS | CLONE_NEWNET) != 0) return false;
    OrThrow(mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr));
    const auto settings = std::filesystem::temp_directory_path() / ("resolv-" + std::to_string(getpid()));
    std::ofstream(settings) << "nameserver 127.0.0.1\noptions timeout:5 attempts:2\n";
    OrThrow(mount(settings.c_str(), "/etc/resolv.conf", nullptr, MS_BIND, nullptr));
    std::filesystem::remove(settings);  // the mount keeps it

    const Descriptor control(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    ifreq loopback{};
    std::ranges::copy(std::string_view("lo"), loopback.ifr_name);
    OrThrow(ioctl(control.Get(), SIOCGIFFLAGS, &loopback));
    loopback.ifr_flags = static_cast<short>(loopback.ifr_flags | IFF_UP);
    OrThrow(ioctl(control.Get(), SIOCSIFFLAGS, &loopback));
    return true;
}

NameServer::NameServer(Manner manner) {
    Descriptor line(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(namePort)};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    OrThrow(bind(line.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address));
    thread = std::jthread([manner, line = std::move(line)](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            if (!line.Await(POLLIN, 20ms)) continue;
            std::array<std::uint8_t, 512> question{};
            sockaddr_in asker{};
            socklen_t askerSize = sizeof asker;
            const ssize_t size = recvfrom(line.Get(), question.data(), question.size(), 0,
                                          reinterpret_cast<sockaddr*>(&asker), &askerSize);
            if (size < static_cast<ssize_t>(headerBytes) || manner == Manner::Mute) continue;
            question[2] = answerFlag | (question[2] & recursionWished);
            question[3] = noSuchName;
            sendto(line.Get(), question.data(), static_cast<std::size_t>(size), 0,
                   reinterpret_cast<const sockaddr*>(&asker), askerSize);
        }
    });
}

}  // namespace peers
