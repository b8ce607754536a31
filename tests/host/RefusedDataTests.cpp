#include "Display.h"
#include "server/Environment.h"
#include "server/Samples.h"
#include "server/Server.h"
#include "server/accounts/Accounts.h"
#include "tests/support/PrivateNetwork.h"

#include <gmock/gmock.h>

#include <sqlite3.h>

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <tuple>

namespace pomo::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

constexpr char kProfile[] = "player";
// The buttons of the sign-in screen and of a message box with one button.
constexpr Vec2 kSecondSignInButton = fromCentre(0, -410);
constexpr Vec2 kBoxOk = fromCentre(0, -104);

/// Mounts that only this test's process and its children see, and that go with it.
bool enterPrivateMounts()
{
    return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

void mountOrThrow(const char* source, const std::string& target, const char* type, unsigned long flags,
                  const char* data = nullptr)
{
    if (mount(source, target.c_str(), type, flags, data) != 0)
        throw DriverError("cannot mount on " + target + ": " + std::strerror(errno));
}

/// `target` seen read-only, as after a bind mount of a file or folder that cannot be written.
void makeReadOnly(const std::string& target)
{
    mountOrThrow(target.c_str(), target, nullptr, MS_BIND);
    mountOrThrow(nullptr, target, nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY);
}

std::string contents(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void overwrite(const std::string& path, std::size_t offset, std::size_t count)
{
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(static_cast<std::streamoff>(offset));
    for (std::size_t at = 0; at < count; ++at)
        file.put(static_cast<char>((at * 167 + 91) % 251));
}

/// What SQLite's own check says of the file.
std::string quickCheck(const std::string& path)
{
    sqlite3* opened = nullptr;
    sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
    std::string answer;
    sqlite3_exec(
        opened, "PRAGMA quick_check",
        [](void* into, int, char** values, char**) {
            *static_cast<std::string*>(into) += values[0] ? values[0] : "";
            return 0;
        },
        &answer, nullptr);
    sqlite3_close(opened);
    return answer;
}

/// Another program that writes to the accounts: it holds the file's write lock until it lets go.
class OtherWriter final {
public:
    explicit OtherWriter(const std::string& path)
    {
        sqlite3_open(path.c_str(), &m_connection);
        if (sqlite3_exec(m_connection, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK)
            throw DriverError(std::string("cannot hold the accounts: ") + sqlite3_errmsg(m_connection));
    }
    OtherWriter(const OtherWriter&) = delete;
    OtherWriter& operator=(const OtherWriter&) = delete;
    ~OtherWriter() { letGo(); }

    void letGo()
    {
        if (m_connection)
            sqlite3_exec(m_connection, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(std::exchange(m_connection, nullptr));
    }

private:
    sqlite3* m_connection = nullptr;
};

struct Words {
    const char* english;
    const char* korean;
};

/// A state in which a real machine may hand the game its accounts, and what the player does about it.
struct Refusal {
    const char* name;
    /// What the box says, in each language, beside the path where it names one.
    Words words;
    bool namesThePath;
};

void PrintTo(const Refusal& refusal, std::ostream* out)
{
    *out << refusal.name;
}

const Refusal kRefusals[]{
    {"HeldByAnotherWriter", {"Another program is using", "다른 프로그램이"}, false},
    {"DamagedHeader", {"is damaged", "손상됐어요"}, true},
    {"DamagedPage", {"is damaged", "손상됐어요"}, true},
    {"ReadOnlyFile", {"can't save in", "이곳에 저장할 수 없어요"}, true},
    {"FullDisk", {"The disk is full", "디스크가 가득 차서"}, true},
};

/// A folder where screenshots go, when the one who runs the tests asks for them.
std::optional<std::string> shotsFolder()
{
    const char* folder = std::getenv("POMO_SHOTS");
    if (!folder || !*folder)
        return std::nullopt;
    fs::create_directories(folder);
    return folder;
}

/// A machine of its own, in network and mounts, whose player already has an account in the folder's file.
class OwnMachine : public testing::Test {
protected:
    void SetUp() override
    {
        if (!enterPrivateNetwork() || !enterPrivateMounts())
            GTEST_SKIP() << "a network and mounts of its own need root";
        std::ofstream(m_knownLeaks) << "leak:libdbus-1.so\n";
    }

    void TearDown() override
    {
        for (auto mounted = m_mounts.rbegin(); mounted != m_mounts.rend(); ++mounted)
            umount2(mounted->c_str(), MNT_DETACH);
    }

    std::unique_ptr<Program> startGame(const std::string& dataDir, const std::string& language)
    {
        return std::make_unique<Program>(
            std::vector<std::string>{Program::built("pomo"), "--verbose", "--data-dir", dataDir, "--profile", kProfile,
                                     "--lang", language},
            std::vector<std::string>{m_display.setting(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                                     "LSAN_OPTIONS=suppressions=" + m_knownLeaks, "HOME=" + m_temp.path()});
    }

    void mounted(const std::string& target) { m_mounts.push_back(target); }

    void screenshot(const std::string& name) const
    {
        if (const auto folder = shotsFolder())
            m_display.screenshot(*folder + '/' + name + ".png");
    }

    const TempDir m_temp;
    const std::string m_knownLeaks = m_temp.path() + "/known-leaks";
    const Display m_display;
    std::vector<std::string> m_mounts;
};

class RefusedAccounts : public OwnMachine, public testing::WithParamInterface<std::tuple<Refusal, const char*>> {
protected:
    void SetUp() override
    {
        OwnMachine::SetUp();
        if (IsSkipped())
            return;
        // A small disk of its own, which one case fills.
        fs::create_directories(m_data);
        mountOrThrow("tmpfs", m_data, "tmpfs", 0, "size=4m");
        mounted(m_data);

        server::Environment world;
        server::Accounts accounts(m_accounts, world);
        m_idx = accounts.findOrCreate(std::string(server::kFriendsUserPrefix) + kProfile).idx();
    }

    const Refusal& refusal() const { return std::get<0>(GetParam()); }
    std::string language() const { return std::get<1>(GetParam()); }
    const char* expectedWords() const { return language() == "ko" ? refusal().words.korean : refusal().words.english; }

    /// Puts the file in the state of the case, and gives what ends it.
    std::function<void()> refuse()
    {
        const std::string name = refusal().name;
        if (name == "HeldByAnotherWriter") {
            auto writer = std::make_shared<OtherWriter>(m_accounts);
            return [writer] { writer->letGo(); };
        }
        if (name == "DamagedHeader" || name == "DamagedPage") {
            const std::string sound = contents(m_accounts);
            constexpr std::size_t kPage = 4096;
            if (name == "DamagedHeader")
                overwrite(m_accounts, 0, 100);
            else
                overwrite(m_accounts, sound.size() / kPage / 2 * kPage, kPage);
            EXPECT_NE(quickCheck(m_accounts), "ok");
            m_damaged = contents(m_accounts);
            // The player puts back the copy that they kept.
            return [this, sound] { std::ofstream(m_accounts, std::ios::binary) << sound; };
        }
        if (name == "ReadOnlyFile") {
            makeReadOnly(m_accounts);
            return [this] { umount2(m_accounts.c_str(), 0); };
        }
        // Filled up by another program's file.
        const std::string filler = m_data + "/filler";
        std::ofstream(filler, std::ios::binary) << std::string(8 << 20, 'x');
        return [filler] { fs::remove(filler); };
    }

    const std::string m_data = m_temp.path() + "/data";
    const std::string m_accounts = m_data + '/' + server::kDatabaseFileName;
    int m_idx = 0;
    std::string m_damaged;
};

// The box says what is wrong in the player's language, and where the file is; the file is left as it is. Once the
// cause is gone, OK finds the server, and the player reaches the lobby of their own account without a restart.
TEST_P(RefusedAccounts, AreExplainedAndTheRetryWorksOnceTheCauseIsGone)
{
    const std::function<void()> cure = refuse();
    const auto game = startGame(m_data, language());
    game->waitForLine("waiting for a choice of sign-in");
    m_display.click(kSecondSignInButton);
    const std::string shown = game->waitForLine("waiting for OK on why the server cannot serve");
    EXPECT_THAT(shown, HasSubstr(expectedWords()));
    // As the player would type it.
    if (refusal().namesThePath) {
        EXPECT_THAT(shown, HasSubstr(std::string("~/data/") + server::kDatabaseFileName));
    }
    EXPECT_THAT(game->output(), HasSubstr("error: the local server cannot open its accounts"));
    EXPECT_THAT(game->output(), Not(HasSubstr("ANS_ENTER GAME SERVER")));
    screenshot(fmt::format("refused-{}-{}", refusal().name, language()));
    if (!m_damaged.empty()) {
        EXPECT_TRUE(contents(m_accounts) == m_damaged) << "the damaged file was changed";
    }

    cure();
    m_display.click(kBoxOk);
    game->waitForLine("[ans ANS_ENTER GAME SERVER]");
    game->waitForLine("waiting for the notice to be closed");
    EXPECT_THAT(game->output(), HasSubstr(fmt::format("serverFetchUserInfo: user {},", m_idx)));
    game->signal(SIGTERM);
    EXPECT_EQ(game->waitForExit(), 0) << game->output();
}

std::string refusalName(const testing::TestParamInfo<std::tuple<Refusal, const char*>>& info)
{
    return std::string(std::get<0>(info.param).name) + '_' + std::get<1>(info.param);
}

INSTANTIATE_TEST_SUITE_P(Refusal, RefusedAccounts,
                         testing::Combine(testing::ValuesIn(kRefusals), testing::Values("en", "ko")), refusalName);

// A file of no bytes holds no account to lose, as when a disk filled up as it was made: it is taken as a new one.
TEST_F(OwnMachine, AnEmptyFileOfAccountsIsTakenAsANewOne)
{
    const std::string data = m_temp.path() + "/data";
    const std::string accounts = data + '/' + server::kDatabaseFileName;
    fs::create_directories(data);
    std::ofstream{accounts};
    const auto game = startGame(data, "en");
    game->waitForLine("waiting for a choice of sign-in");
    m_display.click(kSecondSignInButton);
    game->waitForLine("waiting for the notice to be closed");
    game->signal(SIGTERM);
    EXPECT_EQ(game->waitForExit(), 0) << game->output();
    server::Environment world;
    EXPECT_TRUE(server::Accounts(accounts, world).find(std::string(server::kFriendsUserPrefix) + kProfile));
}

class UnwritableFolder : public OwnMachine, public testing::WithParamInterface<std::tuple<const char*, const char*>> {};

// Before the game's own window exists, a window says why it cannot start; the game ends when it is closed.
TEST_P(UnwritableFolder, IsToldInAWindowBeforeTheGameEnds)
{
    const std::string data = m_temp.path() + "/data";
    const std::string which = std::get<0>(GetParam());
    const std::string readOnly = which == "Data" ? data : data + "/profiles";
    fs::create_directories(readOnly);
    makeReadOnly(readOnly);
    mounted(readOnly);

    const auto game = startGame(data, std::get<1>(GetParam()));
    game->waitForLine("pomo: cannot write to " + data + "/profiles/" + kProfile);
    EXPECT_THAT(m_display.onWindow({"getwindowname"}), HasSubstr("Pomo"));
    screenshot(fmt::format("unwritable-{}-{}", which, std::get<1>(GetParam())));
    // The words stand in the middle, as far from either side.
    const std::string place = m_display.onWindow({"getwindowgeometry", "--shell"});
    const auto number = [&](const std::string& name) {
        return std::stoi(place.substr(place.find(name) + name.size()));
    };
    const int left = number("\nX=");
    const int top = number("\nY=");
    const int width = number("WIDTH=");
    const int height = number("HEIGHT=");
    // A window that has just appeared is drawn within a few frames.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    const Image shown = m_display.screen();
    const auto at = [&](int x, int y) {
        const Color pixel = shown.pixels[static_cast<std::size_t>(y * shown.width + x)];
        return std::tuple{pixel.r, pixel.g, pixel.b};
    };
    const auto board = at(left + 1, top + 1);
    int firstInked = width;
    int lastInked = -1;
    // Above the button.
    for (int y = top; y < top + height - 80; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(left + x, y) != board) {
                firstInked = std::min(firstInked, x);
                lastInked = std::max(lastInked, x);
            }
        }
    }
    ASSERT_LT(firstInked, lastInked) << "no words";
    EXPECT_NEAR(firstInked, width - 1 - lastInked, 3);
    // Other keys leave it open for reading.
    m_display.onWindow({"key", "shift", "a"});
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    siginfo_t ended{};
    waitid(P_PID, static_cast<id_t>(game->pid()), &ended, WEXITED | WNOHANG | WNOWAIT);
    EXPECT_EQ(ended.si_pid, 0) << "a key that does not close the window closed it";
    // By the keyboard, or by its button, which stands in the middle below the words. Only Enter, either of them, or
    // Escape closes it.
    if (which == "Data") {
        m_display.onWindow({"key", std::get<1>(GetParam()) == std::string_view("en") ? "KP_Enter" : "Return"});
    } else {
        m_display.onWindow(
            {"mousemove", "--window", "%1", std::to_string(width / 2), std::to_string(height - 53), "click", "1"});
    }
    EXPECT_EQ(game->waitForExit(), 1) << game->output();
}

std::string folderName(const testing::TestParamInfo<std::tuple<const char*, const char*>>& info)
{
    return std::string(std::get<0>(info.param)) + '_' + std::get<1>(info.param);
}

INSTANTIATE_TEST_SUITE_P(ReadOnly, UnwritableFolder,
                         testing::Combine(testing::Values("Data", "Profile"), testing::Values("en", "ko")), folderName);

} // namespace
} // namespace pomo::test
