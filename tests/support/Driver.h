#pragma once

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/render/Image.h"

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace pomo::test {

using namespace engine;

/// Thrown when the driver cannot do what it was told, or the game asked for a missing asset.
struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A folder that is deleted with this object.
class TempDir final {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

struct DriverOptions {
    Language language = Language::English;
    /// Seeds the generator, and moves the calendar on by as many seconds unless `startTime` is given.
    std::uint32_t seed = 1;
    /// Seconds since 1970; the calendar's local time is UTC. By default a Wednesday, at 10:00.
    std::optional<double> startTime;
    /// Uses SDL, with no display, so that screenshots can be taken.
    bool pixels = false;
    /// With pixels, the window's size in pixels; by default the canvas's.
    Size window;
    /// With pixels, a window on the display that DISPLAY names, as the game opens one, in place of one off screen.
    bool onDisplay = false;
    /// With N, each frame is drawn as the window draws it, and every Nth is also drawn whole and compared with it
    /// pixel for pixel: any difference fails the frame. Implies pixels.
    int checkRedraw = 0;
    /// By default a temporary one.
    std::string dataDir;
    /// For a test that provokes missing assets: they wait for `takeMissing` instead of failing the frame.
    bool tolerateMissing = false;
};

struct PlayedSound {
    /// The file's name without folder or ending.
    std::string name;
    std::string path;
    float gain = 1;
    double time = 0;
    bool stopped = false;
};

/// Runs the engine, and an application if one is launched, on a stepped clock, and plays it like a person.
/// Pictures are named by any ending of their path or frame name that starts at a folder: "comon_btn_ok.png".
class Driver {
public:
    static constexpr double kFrame = 1.0 / 60;
    static constexpr Size kCanvas{640, 1136};

    explicit Driver(DriverOptions options = {});
    virtual ~Driver();

    /// The application must stay alive until `stopRuntime` or the driver's end.
    void launch(Application& application);
    /// For tests without an application: puts the node on stage in a scene of its own.
    template <class T>
    Ref<T> stage(Ref<T> node, int tag = kNoTag)
    {
        director().replaceScene(make<Scene>(node, tag));
        step();
        return node;
    }
    /// The end of the program, and a new start on the same data folder and calendar. Hooks stay.
    void stopRuntime();
    void startRuntime();
    const DriverOptions& options() const;

    // Time. Every frame first waits for HTTP requests and picture loads, then runs the hooks.
    // Frames are not drawn: only `capture` and `screenshot` draw.

    void step(int frames = 1);
    void stepBy(double secondsInOneFrame);
    void advance(double seconds);
    /// Steps until the condition holds; false when `seconds` of the stepped clock passed first.
    bool runUntil(const std::function<bool()>& condition, double seconds = 30);
    /// The same, but throws; returns the seconds that it took.
    double waitFor(std::string_view what, const std::function<bool()>& condition, double seconds = 30);
    /// Seconds stepped so far, paused or not.
    double now() const;
    void beforeFrame(const Owner& owner, std::function<void()> hook);
    /// Outlives the runtime; may be read from any thread.
    const Calendar& steppedCalendar() const;
    void setCalendar(double secondsSince1970);

    // Chance

    /// The next draws of the shared generator, before the modulo. Reseeding leaves them waiting.
    void scriptDraws(const std::vector<int>& draws);
    /// How many of the scripted draws have not been taken yet.
    int scriptedDrawsLeft() const;

    // The player's hands. Each steps one frame after every event.

    void press(Vec2 point);
    void moveFinger(Vec2 point);
    void release();
    void tap(Vec2 point);
    void tap(const Node& node);
    /// Waits up to 10 s for a touchable button with that picture, then taps its centre; whatever covers it gets the
    /// tap.
    void tapButton(std::string_view picture);
    void hold(Vec2 point, double seconds);
    void drag(Vec2 from, Vec2 to, double seconds = 0.3);
    void turnWheel(Vec2 point, float points);
    void pressBack();
    void type(std::string_view text);
    void toBackground();
    void toForeground();

    // The player's eyes: only shown nodes count, front to back, below `root` or else on the whole screen.

    std::vector<Node*> shownNodes(const Node* root = nullptr) const;
    template <class T>
    std::vector<T*> findAll(const Node* root = nullptr) const
    {
        std::vector<T*> found;
        for (Node* node : shownNodes(root)) {
            if (auto* match = dynamic_cast<T*>(node))
                found.push_back(match);
        }
        return found;
    }
    template <class T>
    T* find(const Node* root = nullptr) const
    {
        const auto found = findAll<T>(root);
        return found.empty() ? nullptr : found.front();
    }
    std::vector<Sprite*> sprites(std::string_view picture, const Node* root = nullptr) const;
    Sprite* sprite(std::string_view picture, const Node* root = nullptr) const;
    /// Enabled buttons in enabled menus whose centre can be hit; an empty name gives all of them.
    std::vector<Button*> buttons(std::string_view picture, const Node* root = nullptr) const;
    Button* button(std::string_view picture, const Node* root = nullptr) const;
    std::vector<std::string> labels(const Node* root = nullptr) const;
    Label* label(std::string_view text, const Node* root = nullptr) const;
    /// The shown tree as text, for finding out why a test failed.
    std::string describeScreen() const;
    /// Both need `DriverOptions::pixels`.
    Image capture();
    void screenshot(const std::string& path);

    // The player's ears, and the notification centre

    const std::vector<PlayedSound>& sounds() const;
    int timesPlayed(std::string_view name) const;
    void clearSounds();
    /// Empty when no music plays.
    const std::string& music() const;
    float musicVolume() const;
    const std::vector<std::string>& posted() const;
    int timesPosted(std::string_view name) const;
    void clearPosted();

    /// For a test that provokes missing assets: returns them, and keeps the next frame from throwing.
    std::vector<std::string> takeMissing();

private:
    void throwIfMissing();
    void drawAndCompare(bool compare);

    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace pomo::test
