/*
 * Builds the error for using an empty handle, with the handle's type in readable form.
 */
#include "game/data/handle.h"

#include <cstdlib>
#include <stdexcept>

#include <cxxabi.h>
#include <fmt/format.h>

namespace game {

void ThrowEmptyHandle(const std::type_info& handleType) {
    // The demangled name is allocated with malloc, hence free; it is null on failure.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(handleType.name(), nullptr, nullptr, nullptr), &std::free);
    throw std::logic_error(fmt::format("used an empty {}", name ? name.get() : handleType.name()));
}

}  // namespace game
