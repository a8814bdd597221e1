#pragma once

#include <cerrno>
#include <chrono>
#include <system_error>
#include <utility>

#include <poll.h>
#include <unistd.h>

namespace nvvideo {

// Passes on the result of a system call, or throws its error.
template <class Result>
Result OrThrow(Result result) {
    if (result < 0) throw std::system_error(errno, std::generic_category());
    return result;
}

// Owns an open socket or device.
class Descriptor {
public:
    // Takes the result of the call that opened it, and throws if that failed.
    explicit Descriptor(int opened) : number(OrThrow(opened)) {}
    Descriptor(Descriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}

    ~Descriptor() {
        if (number >= 0) close(number);
    }

    int Get() const { return number; }

    // Whether one of poll's `events`, an error or a hang-up came within `time`.
    bool Await(short events, std::chrono::milliseconds time) const {
        pollfd watched{number, events, 0};
        return poll(&watched, 1, static_cast<int>(time.count())) > 0;
    }

private:
    int number;
};

}  // namespace nvvideo
