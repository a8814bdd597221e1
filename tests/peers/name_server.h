#pragma once

#include <thread>

#include "peers/loopback.h"

namespace peers {

// The name server of a network that this process makes its own, on 127.0.0.1. It knows no name, or it never
// answers, as one behind a broken link does.
class NameServer {
public:
    enum class Manner { KnowsNoName, Mute };

    // Gives the calling thread, and the threads that it starts from then on, a network of their own with only
    // loopback in it, and a view of the files in which the system asks this server for names. False, with
    // nothing done, when the process may not do so.
    static bool TakeOver();

    explicit NameServer(Manner manner);

private:
    std::jthread thread;
};

}  // namespace peers
