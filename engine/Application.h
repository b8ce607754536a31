#pragma once

namespace engine {

/// What a program tells its game.
class Application {
public:
    virtual ~Application() = default;

    /// Sets the canvas and the first scene. False ends the program.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

} // namespace engine
