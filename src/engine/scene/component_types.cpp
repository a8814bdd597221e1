/*
 * Maps element names to makers and dynamic types to copiers, so components can be made or copied
 * without knowing their class.
 */
#include "engine/scene/component_types.h"

#include <map>
#include <string>
#include <unordered_map>

namespace engine {
namespace {

struct Registry {
    std::map<std::string, ComponentTypes::Maker, std::less<>> makers;
    std::unordered_map<std::type_index, ComponentTypes::Copier> copiers;
};

Registry& Types() {
    // Built on first use, so static objects in other source files can register in whatever order
    // they are initialised.
    static Registry registry;
    return registry;
}

}  // namespace

void ComponentTypes::Register(std::string_view element, std::type_index type, Maker make, Copier copy) {
    // A name registered twice keeps its first maker.
    Types().makers.emplace(element, make);
    Types().copiers.emplace(type, copy);
}

std::unique_ptr<Component> ComponentTypes::Make(std::string_view element) {
    const auto found = Types().makers.find(element);
    return found == Types().makers.end() ? nullptr : found->second();
}

std::unique_ptr<Component> ComponentTypes::Copy(const Component& original) {
    // Gives the dynamic type, as Component is polymorphic.
    const auto found = Types().copiers.find(typeid(original));
    return found == Types().copiers.end() ? nullptr : found->second(original);
}

}  // namespace engine
