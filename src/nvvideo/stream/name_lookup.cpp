#include "nvvideo/stream/name_lookup.h"

#include <array>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <arpa/inet.h>
#include <netdb.h>

namespace nvvideo {
namespace {

bool IsAddress(const std::string& host) {
    std::array<unsigned char, sizeof(in6_addr)> bytes{};
    return inet_pton(AF_INET, host.c_str(), bytes.data()) == 1 ||
           inet_pton(AF_INET6, host.c_str(), bytes.data()) == 1;
}

}  // namespace

struct NameLookup::Lookup {
    std::mutex mutex;
    std::condition_variable_any done;
    bool isDone = false;
    int error = 0;
    std::string address;
};

std::string NameLookup::Find(const std::string& host, const std::stop_token& stop, Clock::duration patience) {
    if (host.empty() || IsAddress(host)) return host;
    if (!pending || pendingHost != host) {
        pendingHost = host;
        pending = std::make_shared<Lookup>();
        // Owns what it uses, since it may outlive this.
        std::thread([lookup = pending, host] {
            const addrinfo hints{.ai_socktype = SOCK_STREAM};
            addrinfo* found = nullptr;
            const int error = getaddrinfo(host.c_str(), nullptr, &hints, &found);
            std::array<char, INET6_ADDRSTRLEN> text{};
            if (error == 0) {
                getnameinfo(found->ai_addr, found->ai_addrlen, text.data(), text.size(), nullptr, 0,
                            NI_NUMERICHOST);
                freeaddrinfo(found);
            }
            const std::scoped_lock lock(lookup->mutex);
            lookup->error = error;
            lookup->address = text.data();
            lookup->isDone = true;
            lookup->done.notify_all();
        }).detach();
    }
    std::unique_lock lock(pending->mutex);
    if (!pending->done.wait_for(lock, stop, patience, [&] { return pending->isDone; })) {
        if (stop.stop_requested()) throw std::runtime_error("it was asked to stop");
        throw std::runtime_error(
            "the name server does not answer, so the camera's host name cannot be looked up: "
            "check the network, or give the camera's address in numbers");
    }
    const int error = pending->error;
    const std::string address = pending->address;
    lock.unlock();
    pending.reset();  // each call after an answer asks afresh
    if (error == EAI_NONAME || error == EAI_NODATA || error == EAI_FAIL) {
        throw std::runtime_error("the camera's host name is not known: check the video's address");
    }
    if (error == EAI_AGAIN) {
        throw std::runtime_error(
            "the name server cannot look up the camera's host name now: check the network");
    }
    if (error != 0) throw std::runtime_error(gai_strerror(error));
    return address;
}

}  // namespace nvvideo
