/*
 * Runs the built game on a profile that still keeps two receipt checks, a damaged one and one that
 * the server refuses, and expects both to be gone once the player is in the lobby. The fixture
 * writes its input to disk before the game starts: the account goes into the database and the
 * checks into the settings file, both under the temporary folder that the game gets as its data
 * folder. The game is a process of its own, so the test judges it by its output, its exit code and
 * the settings file that it leaves.
 */
#include "Display.h"
#include "data/Settings.h"
#include "engine/services/PropertyList.h"
#include "net/wire/Frame.h"
#include "server/Environment.h"
#include "server/Samples.h"
#include "server/Server.h"
#include "server/accounts/Accounts.h"
#include "tests/support/PrivateNetwork.h"

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace pomo::test {
namespace {

using testing::HasSubstr;

constexpr char kProfile[] = "player";
// Expected in the output as "12345 gold", which ties the sign-in to the account that makeAccount()
// prepared.
constexpr int kGold = 12'345;
/// Refused by the server, which has no purchase of that number.
constexpr char kSoundCheck[] =
    R"({"Cmd":25,"Type":1,"GroupIdx":1,"PosIdx":2,"Charge":{"gameid":"G","receipt":"s","receiptdata":"d",)"
    R"("uid":"u","userseq":"u","hseq":4242,"market":11}})";

// The name becomes the suffix of the test's name, so GoogleTest needs it unique and made of
// letters, digits or underscores.
struct DamagedLine {
    const char* name;
    std::string line;
};

std::string tooLongForTheServer()
{
    std::string check = kSoundCheck;
    // Grows the receipt from inside its quotes, so the line is still well-formed JSON and only its
    // length is wrong.
    check.insert(check.find(R"("s")") + 1, wire::kLargestRequestFrame, 's');
    return check;
}

class KeptReceipt : public testing::TestWithParam<DamagedLine> {
protected:
    void SetUp() override
    {
        if (!enterPrivateNetwork())
            GTEST_SKIP() << "a network of its own needs root";
        std::ofstream(m_knownLeaks) << "leak:libdbus-1.so\n";
    }

    std::string settingsPath() const
    {
        return m_data.path() + "/profiles/" + kProfile + '/' + std::string(engine::Settings::kFileName);
    }

    /// The player's account, with a balance of its own, in the database that the game's server will serve.
    int makeAccount() const
    {
        server::Environment world;
        server::Accounts accounts(m_data.path() + '/' + server::kDatabaseFileName, world);
        int idx = 0;
        accounts.transaction([&] {
            server::Account account = accounts.findOrCreate(m_userId);
            account.setBalance(server::gold(kGold));
            idx = account.idx();
        });
        return idx;
    }

    /// A profile that signs in at once, with these checks still to be answered.
    void keepChecks(const std::string& checks) const
    {
        // An output stream creates no folders: without this the settings would silently not be
        // written.
        std::filesystem::create_directories(std::filesystem::path(settingsPath()).parent_path());
        const auto values =
            engine::Dictionary::of({{setting::kLoginType, 2}, {setting::kUnansweredReceipts + m_userId, checks}});
        std::ofstream(settingsPath()) << engine::formatPropertyList(*values);
    }

    std::string keptChecks() const
    {
        std::stringstream text;
        text << std::ifstream(settingsPath()).rdbuf();
        const auto values = engine::parsePropertyList(text.str());
        // Settings that do not parse give a text of their own, so they cannot pass for the empty
        // list that the test expects.
        return values ? values->getText(setting::kUnansweredReceipts + m_userId) : "(unreadable settings)";
    }

    std::unique_ptr<Program> startGame()
    {
        return std::make_unique<Program>(
            std::vector<std::string>{Program::built("pomo"), "--verbose", "--data-dir", m_data.path()},
            std::vector<std::string>{m_display.setting(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                                     "LSAN_OPTIONS=suppressions=" + m_knownLeaks});
    }

    // Must stay the first member, since m_knownLeaks is built from its path.
    const TempDir m_data;
    const std::string m_knownLeaks = m_data.path() + "/known-leaks";
    const std::string m_userId = std::string(server::kFriendsUserPrefix) + kProfile;
    const Display m_display;
};

// The damaged line would make the server end every sign-in; the sound one after it is refused, as it was never paid.
TEST_P(KeptReceipt, IsDroppedAndThePlayerReachesTheLobbyOfTheirOwnAccount)
{
    const int idx = makeAccount();
    // One check to a line, the damaged one first, so the refusal of the second shows that the game
    // got past the first.
    keepChecks(GetParam().line + '\n' + kSoundCheck);
    const auto game = startGame();

    game->waitForLine("waiting for the notice to be closed");
    EXPECT_THAT(game->output(), HasSubstr(fmt::format("serverFetchUserInfo: user {},", idx)));
    EXPECT_THAT(game->output(), HasSubstr(fmt::format("{} gold", kGold)));
    EXPECT_THAT(game->output(), HasSubstr("is dropped unsent"));
    EXPECT_THAT(game->output(), HasSubstr("Dropped the receipt checks that the server refused: 1"));
    // Read while the game still runs, so the drop must be on disk before any orderly exit.
    EXPECT_EQ(keptChecks(), "");
    game->signal(SIGTERM);
    EXPECT_EQ(game->waitForExit(), 0) << game->output();
}

INSTANTIATE_TEST_SUITE_P(Damaged, KeptReceipt,
                         testing::Values(DamagedLine{"NotJson", R"({"Cmd":25,"Type":1,"GroupIdx":1,"Charge":{"hs)"},
                                         DamagedLine{"LongerThanTheServerReads", tooLongForTheServer()}),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace pomo::test
