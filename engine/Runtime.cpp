/*
 * Builds the engine's services as one block and hands them out through free functions that read a
 * single global pointer. The constructor sets that pointer and the destructor clears it, so the
 * functions may be called only in between.
 */
#include "engine/Runtime.h"

#include "engine/actions/ActionRunner.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/services/Audio.h"
#include "engine/services/Http.h"
#include "engine/services/Notifications.h"
#include "engine/services/RandomSource.h"
#include "engine/services/Scheduler.h"
#include "engine/services/Settings.h"
#include "engine/ui/Fonts.h"

#include <stdexcept>

namespace engine {

// Members are built from top to bottom and destroyed in reverse: files needs the platform's
// directories, and settings needs files.
struct Runtime::Services {
    explicit Services(Platform given) : platform(std::move(given)) {}

    Platform platform;
    Files files{platform.packageDir, platform.writableDir};
    Settings settings{files};
    std::shared_ptr<MainThreadQueue> mainThread = std::make_shared<MainThreadQueue>();
    FontCache fonts;
    NotificationCenter notifications;
    Scheduler scheduler;
    Input input;
    ActionRunner actions;
    Director director;
    TextureCache textures;
    FrameCache frames;
    HttpClient http;
    std::vector<std::function<void()>> atShutdown;
};

namespace {

Runtime::Services* g_services = nullptr;

} // namespace

Runtime::Runtime(Platform platform)
{
    // Checked before anything is built, so a second runtime throws and leaves the first one's
    // pointer alone.
    if (g_services)
        throw std::logic_error("only one runtime can exist at a time");
    m_services = std::make_unique<Services>(std::move(platform));
    // Set only once all services exist, so no service's constructor may call the functions below.
    g_services = m_services.get();
}

Runtime::~Runtime()
{
    // Either may bring the other back for a moment: a screen's exit hook uses a singleton, a singleton holds nodes.
    auto& pending = m_services->atShutdown;
    // Scenes go first, while the singletons that their exit hooks may use can still be reached.
    director().clear();
    m_services->mainThread->discard();
    while (!pending.empty()) {
        // The last registered action runs first. It is taken off the list before the call because
        // it may register another, which this loop then runs too.
        const auto action = std::move(pending.back());
        pending.pop_back();
        action();
        director().clear();
    }
    // The actions may have posted work after the first discard.
    m_services->mainThread->discard();
    // The global pointer outlasts this reset, so a member's destructor can still reach services
    // that were declared before it.
    m_services.reset();
    g_services = nullptr;
}

void atShutdown(std::function<void()> action)
{
    g_services->atShutdown.push_back(std::move(action));
}

void reportMissing(std::string_view kind, std::string_view name)
{
    logWarning("missing {}: {}", kind, name);
    if (g_services->platform.onMissing)
        g_services->platform.onMissing(kind, name);
}

int randomBelow(int range)
{
    // A range of zero or less gives 0 without drawing a number, which leaves the seeded sequence
    // where it was.
    return range > 0 ? g_services->platform.random.next() % range : 0;
}

void seedRandom(std::uint32_t seed)
{
    g_services->platform.random.seed(seed);
}

Language deviceLanguage()
{
    return g_services->platform.language;
}

const Calendar& calendar()
{
    return g_services->platform.calendar;
}

Renderer& renderer()
{
    return g_services->platform.renderer;
}

Audio& audio()
{
    return g_services->platform.audio;
}

const Files& files()
{
    return g_services->files;
}

Settings& settings()
{
    return g_services->settings;
}

std::shared_ptr<MainThreadQueue> mainThreadQueue()
{
    return g_services->mainThread;
}

FontCache& fontCache()
{
    return g_services->fonts;
}

NotificationCenter& notifications()
{
    return g_services->notifications;
}

Scheduler& scheduler()
{
    return g_services->scheduler;
}

Input& input()
{
    return g_services->input;
}

ActionRunner& actionRunner()
{
    return g_services->actions;
}

Director& director()
{
    return g_services->director;
}

TextureCache& textureCache()
{
    return g_services->textures;
}

FrameCache& frameCache()
{
    return g_services->frames;
}

HttpClient& http()
{
    return g_services->http;
}

} // namespace engine
