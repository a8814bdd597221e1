#include "engine/scene/ref.h"

#include <string_view>

#include <fmt/format.h>

namespace engine {

// The compiler's signature of Ref's member is the only way to name a type that may be incomplete there.
void ThrowMissingRef(const char* signature, bool destroyed) {
    std::string_view type = signature;
    if (const auto start = type.rfind("T = "); start != std::string_view::npos) {
        type = type.substr(start + 4, type.find_first_of(";]", start) - start - 4);
    }
    throw MissingObject(fmt::format("use of a {} {}", destroyed ? "destroyed" : "missing", type));
}

}  // namespace engine
