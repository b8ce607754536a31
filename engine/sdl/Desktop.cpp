/*
 * Opens a window through SDL, with its renderer and sound, and runs the application in it. Impl
 * owns the parts and holds the main loop: each round handles the waiting events, updates the
 * director, follows the keyboard focus and draws a frame. While nothing is animating, the loop
 * sleeps until an event comes. handle() turns SDL events into calls on the input, the director,
 * the renderer or the application, with positions converted to canvas points. The rest reads the
 * environment for the user's language and finds the package folder.
 */
#include "engine/sdl/Desktop.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlRenderer.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <vector>

#include <dlfcn.h>
#include <link.h>

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// Leaves room for the title bar and a panel.
constexpr float kScreenShare = 0.9f;
constexpr float kPointsPerWheelNotch = 70;
/// After a stall the game goes on where it was.
constexpr double kLongestFrame = 0.5;

#ifdef __SANITIZE_ADDRESS__
constexpr bool kChecksLeaks = true;
#else
constexpr bool kChecksLeaks = false;
#endif

/// Once SDL has unloaded a driver, the leak checker takes all that the driver's globals held for lost.
void keepLibrariesLoaded()
{
    using Names = std::vector<std::string>;
    // Returning 0 keeps the walk going; any other value would end it at the first library.
    const auto collect = [](dl_phdr_info* library, std::size_t, void* names) {
        static_cast<Names*>(names)->emplace_back(library->dlpi_name);
        return 0;
    };
    Names names;
    dl_iterate_phdr(collect, &names);
    // RTLD_NOLOAD loads nothing new; the call only adds RTLD_NODELETE to a library that is already
    // there.
    for (const std::string& name : names)
        dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

// Starts SDL's video and shuts SDL down again, so it must outlive everything made with SDL.
class VideoSystem final {
public:
    explicit VideoSystem(Desktop::Mode mode)
    {
        const bool offscreen = mode == Desktop::Mode::Offscreen;
        const bool chosenByUser = std::getenv("SDL_VIDEODRIVER") != nullptr;
        if (offscreen) {
            // Only the override priority wins over SDL_VIDEODRIVER in the environment.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            // Otherwise SDL would turn an interrupt or a request to terminate into a quit event,
            // which does nothing until the loop reads it.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        } else if (!chosenByUser) {
            // Left alone, SDL would fall back to a window that nobody can see.
            const bool x11 = std::getenv("DISPLAY") != nullptr;
            const bool wayland = std::getenv("WAYLAND_DISPLAY") != nullptr;
            if (!x11 && !wayland)
                throw std::runtime_error("there is no display to open a window on");
            // X11 comes first even under Wayland, where it runs through XWayland; Wayland itself
            // is the second choice.
            SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland" : "x11");
        }
        // The click that brings the window to the front also arrives as a press.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // By default SDL asks X11 window managers to switch off compositing for its windows; this
        // leaves it on.
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            throw std::runtime_error(std::string("cannot open the display: ") + SDL_GetError());
    }

    VideoSystem(const VideoSystem&) = delete;
    ~VideoSystem()
    {
        SDL_Quit();
        // So that a window opened later in the same process is not kept off screen.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
};

using Window = Handle<SDL_Window, SDL_DestroyWindow>;

Window openWindow(const std::string& title, Size canvas, Desktop::Mode mode, Size size)
{
    float scale = 1;
    if (SDL_Rect screen; mode == Desktop::Mode::Window && SDL_GetDisplayUsableBounds(0, &screen) == 0) {
        // A canvas of 960 x 640 on a usable area of 1920 x 1080 gives 0.9 * min(2, 1.69) = 1.52, a
        // window of 1458 x 972. Offscreen, or when the screen's size is not known, the scale stays
        // 1.
        scale = kScreenShare *
                std::min(static_cast<float>(screen.w) / canvas.width, static_cast<float>(screen.h) / canvas.height);
        if (scale > 1 && scale < 1.25f)
            scale = 1; // pixel for pixel looks better than a little larger
    }
    // A size from the caller replaces the computed one, scale and all.
    if (size.empty())
        size = {canvas.width * scale, canvas.height * scale};
    Window window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(size.width), static_cast<int>(size.height),
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window)
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    return window;
}

} // namespace

class Desktop::Impl final {
public:
    Impl(const std::string& title, Size canvas, Mode mode, Size window)
        : m_video(mode), m_window(openWindow(title, canvas, mode, window)), m_renderer(*m_window, mode == Mode::Window),
          m_audio(mode == Mode::Window ? openAudio() : std::make_unique<Audio>())
    {
        // Comes last, because only libraries that are loaded by now, the drivers among them, can
        // be kept.
        if (kChecksLeaks)
            keepLibrariesLoaded();
    }

    Renderer& renderer() { return m_renderer; }
    Audio& audio() { return *m_audio; }

    bool run(Application& application)
    {
        // For comparing: every frame drawn whole, as before the engine kept frames.
        if (const char* drawing = std::getenv("POMO_DRAW"); drawing && std::string_view(drawing) == "whole")
            director().setDrawInParts(false);
        if (!application.applicationDidFinishLaunching())
            return false;
        // SDL may start with text input on; from here followKeyboardFocus() decides.
        SDL_StopTextInput();

        auto lastFrame = Clock::now();
        while (!director().isQuitting()) {
            SDL_Event event;
            // Without animation nothing is updated or drawn, and the wait costs no processor time.
            // Each event is followed by a new look at the director, since handling it may have
            // started an animation or quit.
            if (!director().isAnimating()) {
                if (SDL_WaitEvent(&event))
                    handle(event, application);
                // The time spent waiting must not count as part of the next step.
                lastFrame = Clock::now();
                continue;
            }

            const auto now = Clock::now();
            while (SDL_PollEvent(&event))
                handle(event, application);
            // The step runs from the start of the last frame to the start of this one. A stall of
            // 3 seconds advances the game by 0.5.
            director().update(std::min(Seconds(now - std::exchange(lastFrame, now)).count(), kLongestFrame));
            // After the events and the update, so that a focus changed by either counts in this
            // frame.
            followKeyboardFocus();
            director().drawFrame(m_renderer);
            if (!std::exchange(m_hasDrawn, true))
                logDebug("the first frame is drawn");
            // A millisecond early, so that a display of the same rate sets the pace.
            std::this_thread::sleep_until(now + Seconds(director().frameInterval() - 0.001));
        }
        return true;
    }

private:
    Vec2 toCanvas(int x, int y) const
    {
        // Mouse positions come in window units, which on a high-density display are not pixels, so
        // the window's size is asked for and not the renderer's. The y axis is turned over: on a
        // canvas of 960 x 640 in a window of 1458 x 972, (729, 243) becomes (480, 480).
        int width = 1;
        int height = 1;
        SDL_GetWindowSize(m_window.get(), &width, &height);
        const Size canvas = director().canvasSize();
        return {canvas.width * static_cast<float>(x) / static_cast<float>(width),
                canvas.height * (1 - static_cast<float>(y) / static_cast<float>(height))};
    }

    void handle(const SDL_Event& event, Application& application)
    {
        switch (event.type) {
        case SDL_QUIT: return director().quit();
        case SDL_WINDOWEVENT: return handleWindow(event.window, application);
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                input().touchBegan(toCanvas(event.button.x, event.button.y));
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                input().touchEnded(toCanvas(event.button.x, event.button.y));
            return;
        case SDL_MOUSEMOTION:
            // Kept for the wheel, whose turns are reported at the last place the mouse moved to.
            m_pointer = toCanvas(event.motion.x, event.motion.y);
            return input().touchMoved(m_pointer);
        case SDL_MOUSEWHEEL:
            // Both axes end in one number: half a notch up gives 35 points, and a notch to the
            // right gives -70.
            return input().wheelTurned(m_pointer, (event.wheel.preciseY - event.wheel.preciseX) * kPointsPerWheelNotch);
        case SDL_TEXTINPUT: return input().textTyped(event.text.text);
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: return m_renderer.forgetKeptFrame();
        // SDL repeats this event while a key is held, so a held backspace goes on deleting. Escape
        // is taken on release, which comes once.
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_BACKSPACE)
                input().backspacePressed();
            else if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER)
                input().returnPressed();
            return;
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE)
                input().backKeyReleased();
            return;
        default: return;
        }
    }

    void handleWindow(const SDL_WindowEvent& event, Application& application)
    {
        // After these the window may no longer hold what was last drawn on it.
        if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.event == SDL_WINDOWEVENT_EXPOSED ||
            event.event == SDL_WINDOWEVENT_DISPLAY_CHANGED || event.event == SDL_WINDOWEVENT_SHOWN ||
            event.event == SDL_WINDOWEVENT_RESTORED)
            m_renderer.forgetKeptFrame();
        const bool leaves = event.event == SDL_WINDOWEVENT_MINIMIZED || event.event == SDL_WINDOWEVENT_HIDDEN;
        const bool returns = event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED ||
                             event.event == SDL_WINDOWEVENT_SHOWN;
        // The flag pairs the two calls: a window that is minimised and then hidden enters the
        // background once, and one restored from full size, without having left, reports no
        // return.
        if (leaves && !std::exchange(m_inBackground, true)) {
            logDebug("the window is minimised");
            // The release of a button held now may never arrive, so the touch ends before the
            // application is told.
            input().touchCancelled();
            application.applicationDidEnterBackground();
        } else if (returns && std::exchange(m_inBackground, false)) {
            logDebug("the window is back");
            application.applicationWillEnterForeground();
        }
    }

    static void followKeyboardFocus()
    {
        const bool wanted = input().focus() != nullptr;
        // SDL is called only on a change, though this runs every frame.
        if (wanted == static_cast<bool>(SDL_IsTextInputActive()))
            return;
        if (wanted)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }

    // The order matters: members are built downwards and destroyed upwards. The window needs the
    // video system, the renderer needs the window, and the sound closes before SDL_Quit().
    VideoSystem m_video;
    Window m_window;
    SdlRenderer m_renderer;
    std::unique_ptr<Audio> m_audio;
    Vec2 m_pointer;
    bool m_hasDrawn = false;
    bool m_inBackground = false;
};

Desktop::Desktop(const std::string& title, Size canvas, Mode mode, Size window)
    : m_impl(std::make_unique<Impl>(title, canvas, mode, window))
{
}
// Defined here because destroying the pointer needs the whole of Impl.
Desktop::~Desktop() = default;

Renderer& Desktop::renderer() const
{
    return m_impl->renderer();
}

Audio& Desktop::audio() const
{
    return m_impl->audio();
}

bool Desktop::run(Application& application)
{
    return m_impl->run(application);
}

Language Desktop::systemLanguage()
{
    // The first variable that is not empty decides, even when its language is unknown: with
    // LC_ALL=C and LANG=de_DE.UTF-8 the answer is English.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (const std::string_view locale = value ? value : ""; !locale.empty())
            return locale.starts_with("ko")   ? Language::Korean
                   : locale.starts_with("de") ? Language::German
                                              : Language::English;
    }
    return Language::English;
}

std::string packageBesideProgram()
{
    // A program at /opt/game/bin/game gets /opt/game/package. Throws when the link cannot be read.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "package";
}

} // namespace engine
