#include "tests/support/Driver.h"

#include "engine/Runtime.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/Desktop.h"
#include "engine/services/Http.h"
#include "engine/services/RandomSource.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <filesystem>

namespace pomo::test {

namespace {

constexpr double kWednesdayAtTen = 1'767'780'000;

class SteppedCalendar final : public Calendar {
public:
    double now() const override { return m_now; }
    void set(double now) { m_now = now; }

    std::tm localTime(std::time_t time) const override
    {
        std::tm utc{};
        gmtime_r(&time, &utc);
        return utc;
    }

private:
    std::atomic<double> m_now = 0;
};

class ScriptedRandom final : public RandomSource {
public:
    using RandomSource::RandomSource;

    int next() override
    {
        if (script.empty())
            return RandomSource::next();
        const int draw = script.front();
        script.pop_front();
        return draw;
    }

    std::deque<int> script;
};

void waitForWorkers()
{
    http().waitUntilIdle();
    textureCache().waitUntilIdle();
}

std::string soundName(const std::string& path)
{
    return std::filesystem::path(path).stem();
}

class RecordingAudio final : public Audio {
public:
    explicit RecordingAudio(const double& now) : m_now(now) {}

    SoundId playEffect(const std::string& path, float gain) override
    {
        played.push_back({soundName(path), path, gain, m_now});
        return m_lastId = Audio::playEffect(path, gain);
    }

    void stopEffect(SoundId id) override
    {
        if (const std::size_t age = m_lastId - id; id != 0 && age < played.size())
            played[played.size() - 1 - age].stopped = true;
    }

    void playMusic(const std::string& path, bool loop) override
    {
        Audio::playMusic(path, loop);
        music = soundName(path);
    }

    void stopMusic() override { music.clear(); }
    void setMusicVolume(float volume) override { musicVolume = volume; }

    std::vector<PlayedSound> played;
    std::string music;
    float musicVolume = 1;

private:
    const double& m_now;
    SoundId m_lastId = 0;
};

} // namespace

TempDir::TempDir()
{
    // Every settings write is synced, which is slow on a real disk.
    const std::filesystem::path parent =
        access("/dev/shm", W_OK) == 0 ? "/dev/shm" : std::filesystem::temp_directory_path();
    m_path = parent / "pomo-test-XXXXXX";
    if (!mkdtemp(m_path.data()))
        throw DriverError("cannot make a temporary folder in " + parent.string());
}

TempDir::~TempDir()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

struct Driver::State {
    explicit State(DriverOptions given) : options(std::move(given)), random(options.seed) {}

    DriverOptions options;
    std::optional<TempDir> temporaryData;
    double now = 0;
    SteppedCalendar calendar;
    ScriptedRandom random;
    RecordingAudio audio{now};
    NullRenderer nullRenderer;
    std::optional<Desktop> desktop;
    std::vector<std::pair<Watch, std::function<void()>>> hooks;
    std::vector<std::string> posted;
    std::vector<std::string> missing;
    Vec2 finger;
    Owner timers;
    Application* application = nullptr;
    std::optional<Runtime> runtime;
    long framesDrawn = 0;
};

Driver::Driver(DriverOptions options) : m_state(std::make_unique<State>(std::move(options)))
{
    State& state = *m_state;
    if (state.options.dataDir.empty())
        state.options.dataDir = state.temporaryData.emplace().path();
    state.options.pixels = state.options.pixels || state.options.checkRedraw > 0;
    if (state.options.pixels)
        state.desktop.emplace("test", kCanvas,
                              state.options.onDisplay ? Desktop::Mode::Window : Desktop::Mode::Offscreen,
                              state.options.window);
    setCalendar(state.options.startTime.value_or(kWednesdayAtTen + state.options.seed));
    startRuntime();
}

Driver::~Driver()
{
    stopRuntime();
}

void Driver::startRuntime()
{
    State& state = *m_state;
    state.runtime.emplace(Platform{
        .renderer = state.desktop ? state.desktop->renderer() : state.nullRenderer,
        .audio = state.audio,
        .calendar = state.calendar,
        .random = state.random,
        .packageDir = packageBesideProgram(),
        .writableDir = state.options.dataDir,
        .language = state.options.language,
        .onMissing = [&state](std::string_view kind,
                              std::string_view name) { state.missing.push_back(fmt::format("{} {}", kind, name)); },
    });
    director().setCanvasSize(kCanvas);
    notifications().setTap([&state](std::string_view name, const Value&) { state.posted.emplace_back(name); });
}

void Driver::stopRuntime()
{
    m_state->runtime.reset();
    m_state->application = nullptr;
    m_state->audio.stopMusic();
}

void Driver::launch(Application& application)
{
    m_state->application = &application;
    if (!application.applicationDidFinishLaunching())
        throw DriverError("the application did not launch");
    step();
}

const DriverOptions& Driver::options() const
{
    return m_state->options;
}

void Driver::step(int frames)
{
    for (int frame = 0; frame < frames; ++frame)
        stepBy(kFrame);
}

void Driver::stepBy(double seconds)
{
    State& state = *m_state;
    waitForWorkers();
    std::erase_if(state.hooks, [](const auto& hook) { return !hook.first; });
    for (const auto& [owner, hook] : std::vector(state.hooks)) {
        if (owner)
            hook();
    }

    state.now += seconds;
    state.calendar.set(state.calendar.now() + seconds);
    // Work that an action or a timer begins could end in this frame or in the next, and a seed would not repeat.
    scheduler().after(state.timers, "workers", 0, waitForWorkers);
    if (director().isAnimating())
        director().update(seconds);
    throwIfMissing();
    if (const int every = state.options.checkRedraw; every > 0 && director().isAnimating())
        drawAndCompare(++state.framesDrawn % every == 0);
}

void Driver::drawAndCompare(bool compare)
{
    if (!compare)
        return director().drawFrame(renderer());
    if (const std::string difference = director().drawFrameAndCompare(renderer()); !difference.empty())
        throw DriverError(fmt::format("at {:.3f} s, {}", now(), difference));
}

void Driver::advance(double seconds)
{
    step(static_cast<int>(std::ceil(seconds / kFrame - 0.01)));
}

bool Driver::runUntil(const std::function<bool()>& condition, double seconds)
{
    for (const double deadline = now() + seconds; !condition(); step()) {
        if (now() >= deadline)
            return false;
    }
    return true;
}

double Driver::waitFor(std::string_view what, const std::function<bool()>& condition, double seconds)
{
    const double start = now();
    if (runUntil(condition, seconds))
        return now() - start;

    std::string shown;
    for (const std::string& text : labels())
        shown += fmt::format(" \"{}\"", text);
    for (const Button* touchable : buttons({})) {
        if (const auto* picture = find<Sprite>(touchable))
            shown += fmt::format(" [{}]", picture->pictureName());
    }
    throw DriverError(fmt::format("waited {} s in vain for {}; on screen:{}", seconds, what, shown));
}

double Driver::now() const
{
    return m_state->now;
}

void Driver::beforeFrame(const Owner& owner, std::function<void()> hook)
{
    m_state->hooks.emplace_back(owner.watch(), std::move(hook));
}

const Calendar& Driver::steppedCalendar() const
{
    return m_state->calendar;
}

void Driver::setCalendar(double secondsSince1970)
{
    m_state->calendar.set(secondsSince1970);
}

void Driver::scriptDraws(const std::vector<int>& draws)
{
    m_state->random.script.assign(draws.begin(), draws.end());
}

int Driver::scriptedDrawsLeft() const
{
    return static_cast<int>(m_state->random.script.size());
}

void Driver::press(Vec2 point)
{
    input().touchBegan(m_state->finger = point);
    step();
}

void Driver::moveFinger(Vec2 point)
{
    input().touchMoved(m_state->finger = point);
    step();
}

void Driver::release()
{
    input().touchEnded(m_state->finger);
    step();
}

void Driver::toBackground()
{
    input().touchCancelled();
    m_state->application->applicationDidEnterBackground();
    step();
}

void Driver::toForeground()
{
    m_state->application->applicationWillEnterForeground();
    step();
}

const std::vector<PlayedSound>& Driver::sounds() const
{
    return m_state->audio.played;
}

int Driver::timesPlayed(std::string_view name) const
{
    return static_cast<int>(std::ranges::count(sounds(), name, &PlayedSound::name));
}

void Driver::clearSounds()
{
    m_state->audio.played.clear();
}

const std::string& Driver::music() const
{
    return m_state->audio.music;
}

float Driver::musicVolume() const
{
    return m_state->audio.musicVolume;
}

const std::vector<std::string>& Driver::posted() const
{
    return m_state->posted;
}

int Driver::timesPosted(std::string_view name) const
{
    return static_cast<int>(std::ranges::count(posted(), name));
}

void Driver::clearPosted()
{
    m_state->posted.clear();
}

std::vector<std::string> Driver::takeMissing()
{
    return std::exchange(m_state->missing, {});
}

void Driver::throwIfMissing()
{
    if (m_state->missing.empty() || m_state->options.tolerateMissing)
        return;
    std::string list;
    for (const std::string& name : takeMissing())
        list += (list.empty() ? "" : ", ") + name;
    throw DriverError("missing " + list);
}

} // namespace pomo::test
