/*
 * Puts the engine's services through their edge and failure cases: settings that cannot be written
 * or read, pictures and sounds that fail to load, requests that go wrong or outlive their owner,
 * and values outside their range. A Driver runs the engine, and the tests reach its services
 * through accessors such as settings(), textureCache() and http(). Callbacks of loads and requests
 * run inside driver.step(), so their results are checked after a step. Persistence is checked by
 * restarting the runtime, so that values have to come back from disk.
 */
#include "tests/support/Driver.h"

#include "engine/core/Base64.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/services/Audio.h"
#include "engine/services/Http.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <thread>

namespace pomo::test {
namespace {

void restart(Driver& driver)
{
    driver.stopRuntime();
    driver.startRuntime();
}

TEST(SettingsStore, AWriteCutOffHalfWayLeavesTheOldFile)
{
    Driver driver;
    settings().set("name", " <포모> & co ");
    settings().set("time", 1767780000.0);
    ASSERT_TRUE(settings().flush());

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops, to 60 bytes. The hard limit stays as it was, because an
    // unprivileged process could not raise it again.
    const rlimit tight{60, usual.rlim_max};
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that flush() can report.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setLogLevel(LogLevel::Off);
    setrlimit(RLIMIT_FSIZE, &tight);
    settings().set("name", "lost");
    const bool written = settings().flush();
    // The limit holds for the whole process, test output sent to a file included, so it is lifted
    // before the first check; the result waits in a variable until then.
    setrlimit(RLIMIT_FSIZE, &usual);
    setLogLevel(LogLevel::Warning);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(written);
    restart(driver);
    EXPECT_EQ(settings().getText("name"), " <포모> & co ");
    EXPECT_EQ(settings().getDouble("time"), 1767780000.0);
    // Text read as a number gives the caller's fallback, here 7.
    EXPECT_EQ(settings().getInt("name", 7), 7);
}

TEST(SettingsStore, EveryKindOfChangeIsKeptAndTheFolderIsMadeOnFirstUse)
{
    const TempDir folder;
    // Two levels of this path, "not" and "yet", do not exist, so the first flush has to create
    // both.
    Driver driver({.dataDir = folder.path() + "/not/yet"});
    // Each key gets two different values in turn. A flush that took the second for no change would
    // leave the first on disk, and the restart would bring it back.
    const std::vector<std::pair<std::string, Value>> changes = {{"sound", true}, {"sound", false}, {"stage", 3},
                                                                {"stage", 4},    {"name", "a"},    {"name", "b"}};
    for (const auto& [key, value] : changes) {
        settings().set(key, value);
        ASSERT_TRUE(settings().flush());
        restart(driver);
        // The stored value is read as all three kinds and compared with the same conversions of
        // the original, so a change of kind on the way through the file can show too.
        EXPECT_EQ(std::tuple(settings().getBool(key), settings().getInt(key, -1), settings().getText(key)),
                  std::tuple(value.asBool(), value.asInt(-1), value.asText()))
            << key;
    }
}

TEST(SettingsStore, AnUnreadableFileIsSetAside)
{
    Driver driver;
    const std::string path = files().writablePath() + "settings.plist";
    // The text ends inside the number, so neither the value nor the elements around it are closed.
    const std::string torn = "<plist><dict><key>highscore</key><integer>12";
    files().write(path, torn);
    restart(driver);
    settings().set("highscore", 1);
    EXPECT_TRUE(settings().flush());
    // The new settings were saved under the usual name, while the torn bytes survive unchanged
    // beside them.
    EXPECT_EQ(files().read(path + ".damaged"), torn);
}

TEST(Loading, FailedLoadsCompleteInOrderAndFailTheTestThatAsked)
{
    Driver driver;
    Owner owner;
    std::string trace;
    textureCache().loadAsync(owner, "nothing.png", [&] { trace += 'a'; });
    textureCache().loadAsync(owner, "font/Anja.ttf", [&] { trace += 'b'; });
    EXPECT_EQ(trace, "");
    // The step throws for the failed loads, but only after both callbacks have run, so code
    // waiting on a load is not left hanging.
    EXPECT_THROW(driver.step(), DriverError);
    EXPECT_EQ(trace, "ab");
}

// Loads asked for while the loader works on earlier ones, as a screen full of pictures does; run with the thread
// checker, this also shows the loader's line being changed by both threads at once.
TEST(Loading, ManyPicturesCompleteInOrderWhileFramesGoOn)
{
    Driver driver({.pixels = true});
    Owner owner;
    std::vector<int> done;
    for (int i = 0; i < 60; ++i) {
        // The same file is asked for each time. With the cache emptied first, a request cannot
        // simply be met by the picture of an earlier one.
        textureCache().purge();
        textureCache().loadAsync(owner, "particle/TileHeaven_particle.png", [&done, i] { done.push_back(i); });
        if (i % 3 == 0)
            driver.step();
    }
    // The last step in the loop comes at i = 57, so requests 58 and 59 are still to be completed
    // here.
    driver.step();
    ASSERT_EQ(done.size(), 60u);
    EXPECT_TRUE(std::ranges::is_sorted(done));
}

TEST(Loading, AMissingSoundFailsTheTest)
{
    Driver driver({.tolerateMissing = true});
    audio().preloadEffect("sounds/none.ogg");
    audio().playEffect("sounds/none.ogg");
    audio().playMusic("sounds/no_music.ogg", true);
    // Preloading and playing each report the missing effect, so its name appears twice, in the
    // order of the calls.
    EXPECT_EQ(driver.takeMissing(), (std::vector<std::string>{"sound sounds/none.ogg", "sound sounds/none.ogg",
                                                              "sound sounds/no_music.ogg"}));
}

TEST(Sound, EffectsPausedInTheBackgroundPlayOnWhenTheGameComesBack)
{
    Driver driver;
    const TempDir folder;
    const std::string path = folder.path() + "/hum.wav";
    {
        // A second of silence, 16-bit mono at 44.1 kHz.
        const auto word = [](std::string& out, std::uint32_t value, int bytes) {
            // WAV numbers are little-endian: 44100 is 0xAC44 and goes out as 44 AC 00 00.
            for (int i = 0; i < bytes; ++i)
                out += static_cast<char>(value >> (8 * i) & 0xFF);
        };
        constexpr std::uint32_t kData = 88200;
        std::string wav = "RIFF";
        // This size counts what follows it: 4 bytes of "WAVE", 24 of the format chunk and 8 of the
        // data chunk's header make 36, plus the samples.
        word(wav, 36 + kData, 4);
        wav += "WAVEfmt ";
        for (const auto& [value, bytes] :
             {std::pair{16u, 4}, {1u, 2}, {1u, 2}, {44100u, 4}, {88200u, 4}, {2u, 2}, {16u, 2}})
            word(wav, value, bytes);
        wav += "data";
        word(wav, kData, 4);
        wav.resize(wav.size() + kData, '\0');
        ASSERT_TRUE(files().write(path, wav));
    }
    // The dummy driver needs no sound hardware. The variable is set only while the device is
    // opened.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto sound = openAudio();
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(Mix_QuerySpec(nullptr, nullptr, nullptr)) << "no mixer even on the dummy device";

    const SoundId id = sound->playEffect(path, 1);
    // The mixer marks a pause with the clock's milliseconds, so it cannot mark one in the first.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    sound->pause();
    EXPECT_EQ(Mix_Paused(-1), 1);
    sound->resume();
    EXPECT_EQ(Mix_Paused(-1), 0);
    // The sound lasts a second and only milliseconds have passed, so its channel must still be
    // busy.
    EXPECT_EQ(Mix_Playing(-1), 1);
    sound->stopEffect(id);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST(Values, ReadsOutOfRangeGiveNothingAndAnEmptyRangeDrawsNothing)
{
    Driver driver;
    // The slot past the end still holds the number that was taken out.
    const auto array = Array::of({1, 2, 3});
    array->values().pop_back();
    for (const int index : {-1, 2})
        EXPECT_EQ(array->at(index).asInt(7), 7) << index;
    driver.scriptDraws({5});
    EXPECT_EQ(randomBelow(0), 0);
    EXPECT_EQ(randomBelow(-3), 0);
    // The scripted 5 is still there: a bound of zero or less returns 0 without using up a draw.
    EXPECT_EQ(driver.scriptedDrawsLeft(), 1);
}

TEST(Calendar, TheSystemOneTellsTheLocalTime)
{
    // The value is copied because setenv may invalidate the pointer that getenv returned.
    const std::string usual = std::getenv("TZ") ? std::getenv("TZ") : "";
    // POSIX counts the offset westwards, so -9 means nine hours ahead of UTC: 10:00 UTC reads as
    // 19.
    setenv("TZ", "KST-9", 1);
    tzset();
    const std::tm local = SystemCalendar().localTime(1767780000);
    usual.empty() ? unsetenv("TZ") : setenv("TZ", usual.c_str(), 1);
    tzset();
    EXPECT_EQ(std::vector({local.tm_year, local.tm_mon, local.tm_mday, local.tm_hour, local.tm_wday}),
              std::vector({126, 0, 7, 19, 3}));
}

TEST(Http, AlwaysCompletesUnlessItsOwnerHasGone)
{
    httplib::Server server;
    server.Post("/echo",
                [](const auto& request, auto& response) { response.status = 901, response.body = request.body; });
    server.Get("/file", [](const auto&, auto& response) { response.set_redirect("file:///etc/passwd"); });
    // 9 << 20 is 9 MiB, a body the client is expected to give up on.
    server.Get("/huge", [](const auto&, auto& response) { response.body.assign(9 << 20, 'x'); });
    // Binding before the thread starts makes the port known for the URLs below.
    const std::string base = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    const std::jthread serving([&] { server.listen_after_bind(); });

    Driver driver;
    Owner owner;
    // Sends, steps once and joins status and body into one text, such as "901hello". A callback
    // that did not run shows up as "no answer", distinct from a failure.
    const auto fetch = [&](HttpRequest request) {
        std::optional<HttpResponse> answer;
        http().send(owner, std::move(request), [&](const HttpResponse& response) { answer = response; });
        driver.step();
        return answer ? std::to_string(answer->status) + answer->body : "no answer";
    };
    EXPECT_EQ(fetch({base + "/echo", "hello"}), "901hello");
    // A failed request still calls back, with status 0 and no body. A file address is refused both
    // when asked for directly and when a redirect leads to it.
    for (const std::string& url : {base + "/file", base + "/huge", std::string("file:///etc/passwd"), std::string()})
        EXPECT_EQ(fetch({url}), "0") << url;

    http().send(owner, {base + "/echo", "late"}, [](const HttpResponse&) { ADD_FAILURE(); });
    // The request is already under way; ending the owner's callbacks before the step must keep its
    // answer from being delivered.
    owner.endCallbacks();
    driver.step();
    // Without this the serving thread would not return, and its destructor would wait for it
    // forever.
    server.stop();
}

TEST(Base64, DecodesOrRefuses)
{
    EXPECT_EQ(decodeBase64("7Y+s66qo\nIQ=="), "포모!");
    EXPECT_EQ(decodeBase64("TWFu"), "Man");
    // One character outside the alphabet refuses the whole text; no partial result comes back.
    EXPECT_EQ(decodeBase64("a*b"), std::nullopt);
}

} // namespace
} // namespace pomo::test
