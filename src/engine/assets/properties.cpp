/*
 * Turns attribute text into typed values and reports mistakes with their file and line. The
 * reading templates of the header fetch an attribute with Take, which marks it, and hand it to the
 * Parse overload for the field's type. The overloads build on one another: int goes through float,
 * vectors and comma colours go through a list of floats, and a list passes its items back to Parse
 * as small attributes. ExpectAllRead relies on the marks, so it belongs after the last reader.
 */
#include "engine/assets/properties.h"

#include <fmt/format.h>

#include "engine/assets/arithmetic.h"
#include "engine/assets/theme.h"

namespace engine {
namespace {

// The result points into the caller's text and must not outlive it. Text of blanks alone returns
// early, since substr throws when it is given npos as its start.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\n") - first + 1);
}

}  // namespace

void Properties::Place::Fail(std::string_view message) const {
    throw ContentError(fmt::format("{}:{}: {}", file ? *file : "?", line, message));
}

// Leaves the attribute unmarked, so one that is only tested here still fails in ExpectAllRead.
bool Properties::Has(std::string_view name) const {
    return std::ranges::find(attributes, name, &Attribute::name) != attributes.end();
}

const Properties::Attribute* Properties::Take(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    if (found == attributes.end()) return nullptr;
    // The mark is mutable, which lets readers work on const elements. It is set before parsing, so
    // it says that someone asked, not that the value was good.
    found->wasRead = true;
    return &*found;
}

void Properties::Fail(std::string_view message) const {
    place.Fail(fmt::format("<{}>: {}", element, message));
}

void Properties::ExpectAllRead() const {
    for (const Attribute& attribute : attributes) {
        if (attribute.wasRead) continue;
        attribute.place.Fail(fmt::format("<{}> has no attribute \"{}\"", element, attribute.name));
    }
    // An unknown child is noticed through its unread attributes; one without attributes passes.
    for (const Properties& child : children) child.ExpectAllRead();
}

template <class T>
void Properties::ParseList(const Attribute& attribute, char separator, std::vector<T>& values) {
    // Whatever default the caller had in the list goes, even when the text is empty.
    values.clear();
    std::string_view rest = Trimmed(attribute.value);
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find(separator), rest.size());
        // Trimming matters in "red; cyan 0.5": Color takes the text before the first space as its
        // name, and " cyan 0.5" would give an empty one.
        const std::string item(Trimmed(rest.substr(0, end)));
        Parse({attribute.name, item, attribute.place}, values.emplace_back());
        // The last item has no separator behind it, so the step is cut to what is left. A trailing
        // separator adds no item: "1,2," gives 1 and 2.
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
}

template <class Vector>
void Properties::ParseVector(const Attribute& attribute, Vector& value) {
    std::vector<float> numbers;
    Parse(attribute, numbers);
    const auto count = static_cast<int>(numbers.size());
    if (count == 1) {
        value = Vector(numbers.front());
    } else if (count == Vector::length() || (count == 2 && Vector::length() == 3)) {
        // For a Vec3 that holds 1,2,3, the text "5,6" gives 5,6,3.
        for (int i = 0; i < count; ++i) value[i] = numbers[i];
    } else {
        attribute.place.Fail(fmt::format("\"{}\" needs {} numbers", attribute.name, Vector::length()));
    }
}

void Properties::Parse(const Attribute& attribute, std::string& value) {
    value = attribute.value;
}

void Properties::Parse(const Attribute& attribute, bool& value) {
    if (attribute.value != "true" && attribute.value != "false") {
        attribute.place.Fail(fmt::format("\"{}\" is either true or false", attribute.name));
    }
    value = attribute.value == "true";
}

void Properties::Parse(const Attribute& attribute, int& value) {
    float number = 0;
    Parse(attribute, number);
    // NaN fails the first test and infinity the second. The limit keeps the cast within int, as
    // converting a float beyond that range is undefined. Floats hold whole numbers exactly up to
    // 16777216; larger ones may be rounded.
    if (number != std::floor(number) || std::abs(number) > 1e9f) {
        attribute.place.Fail(fmt::format("\"{}\" needs a whole number", attribute.name));
    }
    value = static_cast<int>(number);
}

void Properties::Parse(const Attribute& attribute, float& value) {
    const auto number = EvaluateArithmetic(attribute.value);
    if (!number)
        attribute.place.Fail(fmt::format("{}: \"{}\" is no number", attribute.name, attribute.value));
    value = *number;
}

void Properties::Parse(const Attribute& attribute, Vec2& value) {
    ParseVector(attribute, value);
}

void Properties::Parse(const Attribute& attribute, Vec3& value) {
    ParseVector(attribute, value);
}

void Properties::Parse(const Attribute& attribute, Vec4& value) {
    ParseVector(attribute, value);
}

void Properties::Parse(const Attribute& attribute, Color& value) {
    const std::string_view text = attribute.value;
    const std::string_view word = text.substr(0, text.find(' '));
    // Tested before the word is used, because "0, 0, 0" has spaces too and its first word is no
    // name.
    if (text.find(',') != std::string_view::npos) {
        std::vector<float> channels;
        Parse(attribute, channels);
        // Three channels mean an opaque colour: "1,0,0" becomes 1,0,0,1.
        if (channels.size() == 3) channels.push_back(1);
        if (channels.size() != 4) attribute.place.Fail(attribute.name + ": a colour has 3 or 4 numbers");
        value = {channels[0], channels[1], channels[2], channels[3]};
        return;
    }

    const auto color = word.starts_with('#') ? Color::FromHex(word) : Theme::FindColor(word);
    if (!color) attribute.place.Fail(fmt::format("{}: \"{}\" is no colour", attribute.name, word));
    value = *color;
    // In "cyan 0.4" the word is "cyan" and the rest is parsed as a number that replaces the alpha
    // which the colour came with.
    if (word != text)
        Parse({attribute.name, std::string(text.substr(word.size())), attribute.place}, value.a);
}

void Properties::Parse(const Attribute& attribute, std::vector<float>& values) {
    ParseList(attribute, ',', values);
}

// Items are split at semicolons because commas already separate the numbers within one item.
void Properties::Parse(const Attribute& attribute, std::vector<Vec2>& points) {
    ParseList(attribute, ';', points);
}

void Properties::Parse(const Attribute& attribute, std::vector<Vec3>& points) {
    ParseList(attribute, ';', points);
}

void Properties::Parse(const Attribute& attribute, std::vector<Color>& colors) {
    ParseList(attribute, ';', colors);
}

}  // namespace engine
