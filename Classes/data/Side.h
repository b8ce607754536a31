/*
 * Names the two sides of a match, turns them into text and back, and keeps one value for each in
 * `PerSide`.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace pomo {

enum class Side { Player, Enemy };

inline constexpr std::array kSides{Side::Player, Side::Enemy};

constexpr Side other(Side side)
{
    return side == Side::Player ? Side::Enemy : Side::Player;
}

/// The side as tile records and picture names spell it.
constexpr const char* sideName(Side side)
{
    return side == Side::Player ? "player" : "enemy";
}

constexpr std::optional<Side> sideNamed(std::string_view name)
{
    // Comparing with `sideName` itself keeps the two directions in step; any other text, the empty
    // one included, gives no side.
    for (const Side side : kSides) {
        if (name == sideName(side))
            return side;
    }
    return std::nullopt;
}

template <typename T>
struct PerSide {
    T player{};
    T enemy{};

    constexpr T& operator[](Side side) { return side == Side::Player ? player : enemy; }
    constexpr const T& operator[](Side side) const { return side == Side::Player ? player : enemy; }
};

} // namespace pomo
