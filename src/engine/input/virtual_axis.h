#pragma once

#include <string>
#include <string_view>

namespace engine {

// An input axis that the game drives itself, such as an on-screen stick. While it is registered,
// Input::Axis reads it by name. Registering a name again replaces the axis that had it.
class VirtualAxis {
public:
    VirtualAxis() = default;
    explicit VirtualAxis(std::string name) : name(std::move(name)) {}

    void Register();
    void Remove();

    void Set(float newValue);
    float Value() const { return value; }
    const std::string& Name() const { return name; }

    static bool Exists(std::string_view name);
    // 0 when no axis has that name.
    static float ValueOf(std::string_view name);

private:
    bool IsRegistered() const;

    std::string name;
    float value = 0;
    int registration = 0;  // tells this axis from a later one of the same name
};

}  // namespace engine
