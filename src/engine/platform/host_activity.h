#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// The border between the game and the activity that hosts it. Neither side links to the other: the game
// calls the activity's methods by name, and the activity answers with messages addressed by the names of
// an object and one of its methods.
class HostActivity {
public:
    using Bytes = std::span<const uint8_t>;
    // A method without argument ignores the bytes, and one without result answers false.
    using Method = std::function<bool(Bytes)>;
    using Receiver = std::function<void(const std::string& text)>;

    // For the game. Calling a method that the activity does not offer throws.
    static bool Call(std::string_view method, Bytes argument = {});
    static void Listen(std::string object, std::string method, Receiver receiver);

    // For the host. Offering an empty method withdraws it.
    static void Offer(std::string name, Method method);
    // Any thread may send. The message arrives on the main thread when the next frame begins; one that
    // nobody listens for is logged.
    static void Send(std::string object, std::string method, std::string text = {});
};

}  // namespace engine
