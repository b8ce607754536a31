#pragma once

#include "engine/Application.h"
#include "engine/core/Geometry.h"
#include "engine/services/Audio.h"
#include "engine/services/Environment.h"

#include <memory>
#include <string>

namespace engine {

class Renderer;

/// A window with its renderer and sound.
///
///     Desktop desktop("name", canvas);
///     Runtime runtime({desktop.renderer(), desktop.audio(), ...});
///     desktop.run(application);
class Desktop final {
public:
    enum class Mode { Window, Offscreen };

    /// Opens in the canvas's proportions, as large as fits the screen. Throws `std::runtime_error`, with one line for
    /// the user, when there is no display. Offscreen needs no display, has the canvas's size unless `window` gives
    /// one in pixels, and is silent.
    Desktop(const std::string& title, Size canvas, Mode mode = Mode::Window, Size window = {});
    ~Desktop();

    Renderer& renderer() const;
    /// Silent when there is no sound card.
    Audio& audio() const;
    static Language systemLanguage();

    /// Launches the application and runs frames until the window is closed or the director quits.
    /// The mouse is the finger, Escape the back key, and minimising the background. False when the launch failed.
    bool run(Application& application);

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

/// The package folder that the build puts beside the programs' folder.
std::string packageBesideProgram();

} // namespace engine
