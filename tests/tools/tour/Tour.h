#pragma once

#include "tests/support/GameDriver.h"

#include <string>
#include <string_view>
#include <vector>

namespace pomo::tour {

/// Long enough for a popup or a panel to come to rest.
inline constexpr double kSettle = 0.6;

/// A fresh game with pixels, not yet started, and a camera.
class Tour final : public test::GameDriver {
public:
    /// With `checkRedraw`, see `DriverOptions::checkRedraw`.
    Tour(Language language, std::string filePrefix, int checkRedraw = 0);

    /// Saves the screen as "<area>-<name>.png".
    void stop(std::string_view name);
    void stopAfter(double seconds, std::string_view name);

private:
    std::string m_filePrefix;
};

/// A walk through one part of the game. Each file defines its own, which is all it takes to join the tour:
///
///     const Area kShops("shops", [](Tour& tour) {
///         tour.toLobby();
///         tour.stop("home");
///     });
///
/// Walks may share a name; each gets a game of its own.
struct Area {
    using Walk = void (*)(Tour&);

    Area(std::string_view name, Walk walk);
    static const std::vector<Area>& all();

    std::string_view name;
    Walk walk;
};

} // namespace pomo::tour
