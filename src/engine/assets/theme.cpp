/*
 * Answers lookups of named colours and numbers, reading the theme file at the first one. Both
 * finders go through Values, and parsing an entry can come back here in the middle of the load; it
 * then sees only the entries read so far.
 */
#include "engine/assets/theme.h"

#include <map>

#include "engine/assets/markup.h"
#include "engine/assets/resources.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// std::less<> allows a lookup by string_view without making a string.
template <class T>
using Named = std::map<std::string, T, std::less<>>;

struct ThemeValues : System {
    Named<Color> colors{{"white", colors::white}, {"black", colors::black}, {"clear", colors::clear}};
    Named<float> numbers;
    bool isLoaded = false;
};

void Load(ThemeValues& values) {
    const auto file = Resources::Folder() / "Prefabs/Theme.xml";
    // Having no theme is no mistake; the built-in colours remain.
    if (!std::filesystem::exists(file)) return;
    const Properties theme = Markup::Read(file);
    for (const Properties& entry : theme.Children()) {
        const auto name = entry.Require<std::string>("name");
        if (entry.Element() == "Color") {
            // emplace keeps what is there, so neither an entry called "white" nor a second one of
            // the same name replaces the first.
            values.colors.emplace(name, entry.Require<Color>("value"));
        } else {
            values.numbers.emplace(name, entry.Require<float>("value"));
        }
    }
}

// Marked as loaded first, because an entry may name an earlier one.
const ThemeValues& Values() {
    auto& values = World::Get<ThemeValues>();
    // If the file is malformed, the exception reaches this first lookup only. Later ones find the
    // entries that came before the mistake.
    if (!std::exchange(values.isLoaded, true)) Load(values);
    return values;
}

template <class T>
std::optional<T> Find(const Named<T>& values, std::string_view name) {
    const auto found = values.find(name);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

std::optional<Color> Theme::FindColor(std::string_view name) {
    return Find(Values().colors, name);
}

std::optional<float> Theme::FindNumber(std::string_view name) {
    return Find(Values().numbers, name);
}

}  // namespace engine
