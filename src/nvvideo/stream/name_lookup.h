#pragma once

#include <memory>
#include <stdexcept>
#include <stop_token>
#include <system_error>

#include <netdb.h>

#include "nvvideo/pause.h"
#include "nvvideo/stream/addresses.h"

namespace nvvideo {

using PeerList = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

// Finds the addresses of a drone. A name server may take many seconds to answer, or never answer, and a
// lookup cannot be interrupted: so a lookup that outlasts the patience of one attempt goes on by itself on a
// thread of its own, and the next attempt waits for the same answer instead of asking again.
class NameLookup {
public:
    // `patience`: how long one attempt waits for the name server.
    explicit NameLookup(Clock::duration patience = std::chrono::seconds(1)) : patience(patience) {}

    // Throws std::system_error with the lookup's own error code for an address that does not resolve, and
    // NameLookup::Slow when no answer has come in time.
    PeerList Find(const std::stop_token& stop, const TcpAddress& address);

    struct Slow : std::runtime_error {
        Slow() : std::runtime_error("the name server does not answer") {}
    };

    // The error category of a lookup's own codes.
    static const std::error_category& Errors();

private:
    struct Answer;

    Clock::duration patience;
    std::shared_ptr<Answer> pending;
};

}  // namespace nvvideo
