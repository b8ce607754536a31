#pragma once

#include "tests/support/Referee.h"

#include <random>

namespace pomo::soak {

/// One game in a process of its own. It fails by throwing, or by crashing.
struct Run {
    explicit Run(std::uint32_t seed) : seed(seed), m_chance(seed) {}

    /// The run's own choices, apart from the game's generator.
    int below(int range) { return static_cast<int>(m_chance() % static_cast<unsigned>(range)); }
    bool oneIn(int times) { return below(times) == 0; }
    template <class List>
    auto oneOf(const List& list)
    {
        return list[below(static_cast<int>(std::size(list)))];
    }

    const std::uint32_t seed;
    test::Tally tally;
    /// For every run of the process: see `DriverOptions::checkRedraw`.
    static inline int checkRedraw = 0;

private:
    std::mt19937 m_chance;
};

/// A way of playing. Each file defines its own, which is all it takes to join the soak:
///
///     const Mode kBoss("boss", [](Run& run) { ... });
struct Mode {
    using Play = void (*)(Run&);

    Mode(std::string name, Play play) { all()[std::move(name)] = play; }
    static std::map<std::string, Play>& all()
    {
        static std::map<std::string, Play> modes;
        return modes;
    }
};

} // namespace pomo::soak
