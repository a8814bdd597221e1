/*
 * Resolves an address in at most two steps: first as a number, on the spot, then by a detached
 * thread that Find waits for with limited patience. The thread and the NameLookup share an Answer,
 * so either may go first.
 */
#include "nvvideo/stream/name_lookup.h"

#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <tuple>
#include <utility>

namespace nvvideo {

struct NameLookup::Answer {
    std::mutex mutex;
    std::condition_variable_any arrived;
    bool isIn = false;
    int error = 0;
    addrinfo* peers = nullptr;

    // Frees a result that no Find took, as when the NameLookup was destroyed before the answer
    // came.
    ~Answer() {
        if (peers) freeaddrinfo(peers);
    }
};

namespace {

class LookupErrors final : public std::error_category {
public:
    const char* name() const noexcept override { return "name lookup"; }
    std::string message(int code) const override { return gai_strerror(code); }
};

int Ask(const TcpAddress& address, int flags, addrinfo** peers) {
    const addrinfo hints{.ai_flags = flags | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    return getaddrinfo(address.host.c_str(), address.port.c_str(), &hints, peers);
}

}  // namespace

const std::error_category& NameLookup::Errors() {
    static const LookupErrors errors;
    return errors;
}

PeerList NameLookup::Find(const std::stop_token& stop, const TcpAddress& address) {
    addrinfo* peers = nullptr;
    // A drone's address in numbers needs no name server and no thread.
    if (const int error = Ask(address, AI_NUMERICHOST, &peers); error != EAI_NONAME) {
        if (error != 0) throw std::system_error(error, Errors());
        return {peers, freeaddrinfo};
    }
    // A pending answer is used whatever `address` says, so one NameLookup must keep to one
    // address.
    if (!pending) {
        pending = std::make_shared<Answer>();
        std::thread([answer = pending, address] {
            addrinfo* found = nullptr;
            const int error = Ask(address, 0, &found);
            const std::scoped_lock lock(answer->mutex);
            std::tie(answer->isIn, answer->error, answer->peers) = std::tuple(true, error, found);
            answer->arrived.notify_all();
        }).detach();
    }
    std::unique_lock lock(pending->mutex);
    // False after the patience runs out and also after a request to stop; `pending` stays for the
    // next call.
    if (!pending->arrived.wait_for(lock, stop, patience, [&] { return pending->isIn; })) throw Slow();
    const int error = pending->error;
    PeerList found(std::exchange(pending->peers, nullptr), freeaddrinfo);
    // Unlocked first, because the reset may destroy the mutex.
    lock.unlock();
    pending.reset();
    if (error != 0) throw std::system_error(error, Errors());
    return found;
}

}  // namespace nvvideo
