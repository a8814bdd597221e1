#pragma once

#include <memory>
#include <stop_token>
#include <string>

#include "nvvideo/pause.h"

namespace nvvideo {

// Finds the address of a host by its name, without waiting longer than a pilot would for the reason why it
// cannot be found. A name server may never answer, and a lookup cannot be interrupted: one that takes too
// long goes on by itself, and the next call waits for that one instead of starting another.
class NameLookup {
public:
    // The host's numeric address, or throws std::runtime_error with a reason in the pilot's words. A name
    // that is an address already is given back at once.
    std::string Find(const std::string& host, const std::stop_token& stop, Clock::duration patience);

private:
    struct Lookup;

    std::string pendingHost;
    std::shared_ptr<Lookup> pending;
};

}  // namespace nvvideo
