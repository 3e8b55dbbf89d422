#pragma once

#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

// A number read as a double (JSON has no other) as a signed integer type,
// when it is a whole number that the type holds; nothing otherwise.
// Converting a double outside the target's range is undefined, so the range
// is checked first; a caller reads "nothing" as an unknown code, never as
// another valid one.
template <typename Integer>
std::optional<Integer> WholeNumberOf(double value)
{
    static_assert(std::is_integral_v<Integer> && std::is_signed_v<Integer>);
    // The type's lowest value is minus a power of two, exact as a double;
    // its highest is one below that power's magnitude.
    constexpr double lowest = static_cast<double>(std::numeric_limits<Integer>::min());
    if (!(value >= lowest && value < -lowest) || std::trunc(value) != value)
        return std::nullopt;
    return static_cast<Integer>(value);
}
