/*
 * Reads an axis order by taking each named stick out of a map of four, so a repeated or unknown
 * letter finds nothing and a missing one leaves something over; both fail.
 */
#include "host/remote/axis_order.h"

#include <cctype>
#include <map>

namespace host {

std::optional<AxisOrder> AxisOrder::Parse(std::string_view letters) {
    std::map<int, float Sticks::*> unnamed = {
        {'A', &Sticks::right}, {'E', &Sticks::forward}, {'T', &Sticks::climb}, {'R', &Sticks::turn}};
    AxisOrder order;
    for (const unsigned char letter : letters) {
        // Added before the letter is looked at, so a passed-over axis keeps its place in the order
        // with a null stick. In "TAeR" the third entry is `forward` with sign -1.
        Axis& axis = order.axes.emplace_back();
        if (letter == '_') continue;
        const auto named = unnamed.extract(std::toupper(letter));
        if (!named) return std::nullopt;
        axis = {named.mapped(), std::islower(letter) ? -1.f : 1.f};
    }
    if (!unnamed.empty()) return std::nullopt;
    return order;
}

}  // namespace host
