/*
 * Checks what the command line turns into, which profile names are taken, and what a player is
 * told when the game cannot start. Most option tests go through Parsed, which runs parseOptions in
 * this process and keeps its two output streams beside the result. Two others start real programs
 * from a bare temporary folder and compare exit code and output. The profile tests make real
 * folders on disk, while the StartFailure test reads just the message that would be shown.
 */
#include "engine/sdl/Desktop.h"
#include "host/Options.h"
#include "host/Profile.h"
#include "host/StartFailure.h"
#include "tests/support/Driver.h"
#include "tests/support/Program.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace pomo::host {
namespace {

// Holds one run of the parser, which ends either in Options or in an ExitCode. Asking for the one
// that did not come makes std::get throw std::bad_variant_access, so a test fails at once if a
// line is accepted or refused against its expectation.
struct Parsed {
    explicit Parsed(std::vector<const char*> arguments)
    {
        // The parser gets the program's name first, as in argv, so an empty list stands for a
        // start without options.
        arguments.insert(arguments.begin(), "pomo");
        result = parseOptions(arguments, out, err);
    }

    const Options& options() const { return std::get<Options>(result); }
    int exitCode() const { return std::get<ExitCode>(result).value; }

    std::ostringstream out;
    std::ostringstream err;
    std::variant<Options, ExitCode> result;
};

TEST(Options, AServerTakesTheHttpAddressesAlong)
{
    EXPECT_FALSE(Parsed({"--data-dir", "d"}).options().server);

    // The Parsed is a temporary that dies at the end of this statement, so the endpoints are
    // copied out, not held by reference.
    const Endpoints plain = *Parsed({"--data-dir", "d", "--server", "games.example"}).options().server;
    EXPECT_EQ(plain.authPort, 9090);
    // Without a port the two defaults, 9090 and 5001, are unrelated; with one, HTTP takes the next
    // number, so 7000 gives 7001 below.
    EXPECT_EQ(plain.httpUrl("/coupon/use"), "http://games.example:5001/coupon/use");

    const Endpoints withPort = *Parsed({"--data-dir", "d", "--server", "10.0.0.2:7000"}).options().server;
    EXPECT_EQ(withPort.authPort, 7000);
    EXPECT_EQ(withPort.httpUrl("/"), "http://10.0.0.2:7001/");

    // The HTTP port comes next, so the last port that leaves room for it is the highest taken.
    for (const auto& [server, port] : {std::pair{"h:1", 1}, {"h:65534", 65534}})
        EXPECT_EQ(Parsed({"--data-dir", "d", "--server", server}).options().server->authPort, port) << server;
}

TEST(Options, DataLivesUnderTheDataHome)
{
    setenv("HOME", "/home/ann", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(Parsed({}).options().dataDir, "/data/pomo");
    // A variable that is set but empty counts as unset, and the path then comes from HOME.
    setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(Parsed({}).options().dataDir, "/home/ann/.local/share/pomo");
}

TEST(Options, HelpAndVersionSucceed)
{
    for (const char* option : {"--help", "--version"}) {
        const Parsed parsed({option});
        EXPECT_EQ(parsed.exitCode(), 0);
        EXPECT_NE(parsed.out.str().find("pomo"), std::string::npos);
    }
}

// A new machine has nothing built yet, and building takes minutes.
TEST(Options, TheRunCommandGivesHelpAndVersionWithoutBuilding)
{
    // With nothing but these two files in the folder there are no sources to compile, so a good
    // exit shows that the command answered without a build.
    const test::TempDir bare;
    for (const char* file : {"run", "CMakeLists.txt"})
        std::filesystem::copy_file(std::string(POMO_SOURCE_DIR) + '/' + file, bare.path() + '/' + file);
    for (const char* option : {"--help", "--version"}) {
        test::Program run({bare.path() + "/run", option});
        EXPECT_EQ(run.waitForExit(), 0) << run.output();
        // The texts must match to the last character, so a change to the parser's help or version
        // text has to show up in the run command too.
        EXPECT_EQ(run.output(), Parsed({option}).out.str());
    }
}

// Nothing on the screen can say it, so the terminal must.
TEST(Options, AGameWithoutItsPackageSaysSoAndFails)
{
    namespace fs = std::filesystem;
    const test::TempDir bare;
    const fs::path built = test::Program::built("pomo");
    fs::create_directory(bare.path() + "/bin");
    fs::copy_file(built, bare.path() + "/bin/pomo");
    // The copied program keeps a lib folder beside its bin, as where it was built, so that the
    // package is what it lacks.
    fs::create_directory_symlink(fs::canonical(built.parent_path() / "../lib"), bare.path() + "/lib");
    test::Program pomo({bare.path() + "/bin/pomo", "--data-dir", bare.path() + "/data"}, {"SDL_VIDEODRIVER=dummy"});
    EXPECT_EQ(pomo.waitForExit(), 1);
    EXPECT_THAT(pomo.output(), testing::HasSubstr("pomo: no game package in " + bare.path() + "/package"));
}

TEST(Options, ABadOptionGetsOneLine)
{
    // The port 65535 is refused since HTTP would need 65536, and the long profile name has 17
    // characters, one too many.
    const std::vector<const char*> cases[]{
        {"--nonsense"},           {"stray"},
        {"--lang", "fr"},         {"--profile"},
        {"--profile", "../evil"}, {"--profile", "seventeen-letters"},
        {"--server", ":9090"},    {"--server", "host:"},
        {"--server", "host:80x"}, {"--server", "host:65535"},
        {"--server", "host:0"},   {"--server", "a/b@c"},
    };
    for (const auto& arguments : cases) {
        const Parsed parsed(arguments);
        const std::string complaint = parsed.err.str();
        EXPECT_NE(parsed.exitCode(), 0) << arguments.back();
        EXPECT_EQ(std::count(complaint.begin(), complaint.end(), '\n'), 1) << complaint;
    }
}

TEST(Profile, NamesAreLettersDigitsDashesAndUnderscoresUpToSixteen)
{
    for (const std::string_view name : {"a", "z", "A", "Z", "0", "9", "-", "_", "ann_B-07", "sixteen-letters1"})
        EXPECT_TRUE(Profile::isValidName(name)) << name;
    // The single signs from @ to / are the ASCII neighbours of A, Z, a, z, 9 and 0, so a range
    // that is off by one is caught. The last name is one accented letter in UTF-8, which must not
    // pass as a letter.
    for (const std::string_view name :
         {"", "seventeen-letters", "a b", "a.b", "..", "a/b", "@", "[", "`", "{", ":", "/", "\xc3\xa4"})
        EXPECT_FALSE(Profile::isValidName(name)) << name;
}

TEST(Profile, KnowsItsNeighboursAndRefusesAFolderThatCannotBeMade)
{
    const test::TempDir data;
    const Profile ann(data.path(), "ann");
    const Profile ben(data.path(), "ben");
    EXPECT_NE(ann.folder(), ben.folder());
    EXPECT_EQ(ann.neighbours(), std::vector<std::string>{"ben"});
    // In the same order at every start, whatever order the folder lists them in.
    for (const char* name : {"eve", "cat", "fay", "dan"})
        Profile(data.path(), name);
    // The profile made first also sees those made after it, so the list is not fixed at
    // construction.
    EXPECT_EQ(ann.neighbours(), (std::vector<std::string>{"ben", "cat", "dan", "eve", "fay"}));

    // A plain file stands where the data folder should be, so no folder can be made below it, even
    // by root.
    std::ofstream(data.path() + "/file").put('x');
    EXPECT_THROW(Profile(data.path() + "/file", "ann"), std::runtime_error);
    EXPECT_THROW(Profile(data.path(), ".."), std::runtime_error);
}

// A player who starts the game from a launcher learns from the window alone what is wrong and where.
TEST(StartFailure, SaysWhyInThePlayersLanguageAndElseNamesTheBareFolder)
{
    using testing::AllOf;
    using testing::HasSubstr;
    const std::string folder = "/data/profiles/ann";
    EXPECT_THAT(
        StartFailure(engine::packageBesideProgram(), engine::Language::English, Text::FolderReadOnly, folder).message(),
        AllOf(HasSubstr("Pomo can't save in"), HasSubstr(folder)));
    EXPECT_THAT(
        StartFailure(engine::packageBesideProgram(), engine::Language::Korean, Text::FolderReadOnly, folder).message(),
        AllOf(HasSubstr("저장할 수 없어요"), HasSubstr(folder)));
    // An empty folder has no texts to load, so the message is the path and nothing more.
    const test::TempDir noPackage;
    EXPECT_EQ(StartFailure(noPackage.path(), engine::Language::English, Text::FolderReadOnly, folder).message(),
              folder);
}

} // namespace
} // namespace pomo::host
