/*
 * Works out an expression by taking characters off the front of `rest`. Whole starts the descent,
 * then Sum, Product and Factor each call the next, so products bind tighter than sums, and Factor
 * goes back to Sum for what stands in brackets. A failed step gives NaN instead of stopping the
 * reading.
 */
#include "engine/assets/arithmetic.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/assets/theme.h"

namespace engine {
namespace {

// Reads by recursive descent. A mistake gives "not a number", which survives all further arithmetic.
class Reader {
public:
    explicit Reader(std::string_view text) : rest(text) {}

    float Whole() {
        const float value = Sum();
        SkipBlanks();
        // Text left over is a mistake too: in "2 3" the 2 is read, no operator follows, and the 3
        // remains.
        return rest.empty() ? value : mistake;
    }

private:
    static constexpr float mistake = std::numeric_limits<float>::quiet_NaN();

    float Sum() {
        float value = Product();
        while (const char sign = Accept("+-")) value += sign == '+' ? Product() : -Product();
        return value;
    }

    float Product() {
        float value = Factor();
        while (const char sign = Accept("*/")) value = sign == '*' ? value * Factor() : value / Factor();
        return value;
    }

    float Factor() {
        // The minus takes one factor only, so "-2 + 5" is 3 and not -7.
        if (Accept("-")) return -Factor();
        if (Accept("(")) {
            const float value = Sum();
            return Accept(")") ? value : mistake;
        }
        // Accept has already skipped the blanks, even where it took nothing. Words such as "inf",
        // which from_chars would read as numbers, go to the theme instead.
        return !rest.empty() && std::isalpha(static_cast<unsigned char>(rest.front())) ? Word() : Number();
    }

    float Word() {
        std::size_t length = 0;
        while (length < rest.size() && std::isalnum(static_cast<unsigned char>(rest[length]))) ++length;
        const auto value = Theme::FindNumber(rest.substr(0, length));
        rest.remove_prefix(length);
        return value.value_or(mistake);
    }

    float Number() {
        float value = mistake;
        // On failure from_chars leaves `value` as it was, so it stays NaN.
        const char* end = std::from_chars(rest.data(), rest.data() + rest.size(), value).ptr;
        rest.remove_prefix(end - rest.data());
        return value;
    }

    // Takes the next character if it is one of `choices`; otherwise gives 0.
    char Accept(std::string_view choices) {
        SkipBlanks();
        if (rest.empty() || choices.find(rest.front()) == std::string_view::npos) return 0;
        const char taken = rest.front();
        rest.remove_prefix(1);
        return taken;
    }

    void SkipBlanks() {
        while (rest.starts_with(' ')) rest.remove_prefix(1);
    }

    std::string_view rest;
};

}  // namespace

std::optional<float> EvaluateArithmetic(std::string_view text) {
    const float value = Reader(text).Whole();
    // Also turns away a division by zero, which gives infinity or NaN.
    return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

}  // namespace engine
