/*
 * Keeps a table from name to value for lookups, while each axis also holds its own value. Register
 * stamps both with a running number, and an axis touches the table's entry only while the numbers
 * match, so one that was replaced cannot remove or overwrite its successor.
 */
#include "engine/input/virtual_axis.h"

#include <map>

namespace engine {
namespace {

struct Entry {
    int registration;
    float value;
};

std::map<std::string, Entry, std::less<>> registry;
int registrations = 0;

}  // namespace

void VirtualAxis::Register() {
    registration = ++registrations;
    registry[name] = {registration, value};
}

void VirtualAxis::Remove() {
    if (IsRegistered()) registry.erase(name);
}

void VirtualAxis::Set(float newValue) {
    // Kept even while unregistered, for a later Register to publish.
    value = newValue;
    if (IsRegistered()) registry[name].value = value;
}

bool VirtualAxis::Exists(std::string_view name) {
    return registry.contains(name);
}

float VirtualAxis::ValueOf(std::string_view name) {
    const auto entry = registry.find(name);
    return entry == registry.end() ? 0 : entry->second.value;
}

bool VirtualAxis::IsRegistered() const {
    const auto entry = registry.find(name);
    return entry != registry.end() && entry->second.registration == registration;
}

}  // namespace engine
