#pragma once

#include <memory>
#include <string_view>
#include <typeindex>

#include "engine/scene/component.h"

namespace engine {

// The components that templates can hold, by the name of their XML element.
class ComponentTypes {
public:
    using Maker = std::unique_ptr<Component> (*)();
    using Copier = std::unique_ptr<Component> (*)(const Component&);

    static void Register(std::string_view element, std::type_index type, Maker make, Copier copy);

    // Both give null for a type that is not registered.
    static std::unique_ptr<Component> Make(std::string_view element);
    static std::unique_ptr<Component> Copy(const Component& original);
};

// Registers `T`, which must be copyable. One line in the component's source file does it:
//
//     const ComponentType<Lamp> lampType("Lamp");
template <class T>
struct ComponentType {
    explicit ComponentType(std::string_view element) {
        using Owned = std::unique_ptr<Component>;
        ComponentTypes::Register(
            element, typeid(T), []() -> Owned { return std::make_unique<T>(); },
            [](const Component& original) -> Owned {
                return std::make_unique<T>(static_cast<const T&>(original));
            });
    }
};

// A field that belongs to one instance alone, such as a handle into a library: a copy starts afresh.
template <class T>
struct Uncopied : T {
    Uncopied() = default;
    Uncopied(const Uncopied&) : T() {}
    using T::operator=;
};

}  // namespace engine
