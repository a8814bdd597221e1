/*
 * Routes calls between the game and its host through two tables: methods that the host offers, and
 * receivers that the game registers by object and method name. Call runs the host's method at once
 * on the caller's thread. Send touches neither table and only posts, so the receiver is looked up
 * when the main thread delivers the message, not when it was sent.
 */
#include "engine/platform/host_activity.h"

#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/platform/main_thread.h"
#include "engine/scene/log.h"

namespace engine {
namespace {

using Address = std::pair<std::string, std::string>;  // an object and its method

// The transparent comparison lets Call search with a string_view without building a string.
std::map<std::string, HostActivity::Method, std::less<>> methods;
std::map<Address, HostActivity::Receiver> receivers;

void Deliver(const Address& address, const std::string& text) {
    const auto found = receivers.find(address);
    if (found == receivers.end()) {
        // The host may keep calling, as it does while a link fails.
        Log::Repeating(Log::Level::Error, fmt::format("no object \"{}\" takes the message \"{}\"",
                                                      address.first, address.second));
        return;
    }
    const auto receiver = found->second;  // a copy, as it may replace itself
    receiver(text);
}

}  // namespace

bool HostActivity::Call(std::string_view method, Bytes argument) {
    const auto found = methods.find(method);
    // A withdrawn method stays in the map as an empty function, so finding the name is not enough.
    if (found == methods.end() || !found->second) {
        throw std::runtime_error(fmt::format("the host activity has no method \"{}\"", method));
    }
    return found->second(argument);
}

void HostActivity::Listen(std::string object, std::string method, Receiver receiver) {
    // Listening again at the same address replaces the earlier receiver.
    receivers[{std::move(object), std::move(method)}] = std::move(receiver);
}

void HostActivity::Offer(std::string name, Method method) {
    methods[std::move(name)] = std::move(method);
}

void HostActivity::Send(std::string object, std::string method, std::string text) {
    MainThread::Post([address = Address(std::move(object), std::move(method)), text = std::move(text)] {
        Deliver(address, text);
    });
}

}  // namespace engine
