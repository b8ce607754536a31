#pragma once

#include "data/Text.h"
#include "engine/Runtime.h"

#include <string>

namespace pomo::host {

/// What keeps the game from starting, told in a window of its own as well as on the standard error, for a player who
/// started it from a launcher and never sees a terminal. The game's own window does not exist yet.
class StartFailure final {
public:
    /// The wording comes from the package's texts, in the player's language, with `detail` in its placeholder.
    StartFailure(const std::string& package, engine::Language language, Text wording, const std::string& detail);

    /// The text for the window; the line for the standard error is the caller's.
    const std::string& message() const { return m_message; }
    /// Returns once the player has closed it: by its button, Enter, Escape or the window's own close. Without a
    /// display, at once.
    void show() const;

private:
    std::string m_message;
    std::string m_button;
    std::string m_font;
};

} // namespace pomo::host
