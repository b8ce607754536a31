/*
 * Plays a series of seeded games, each in a forked process, and adds up their tallies and results.
 * `start` forks the child, which plays and then writes its tally to a pipe as lines of name and
 * count. `finish` reads the pipe to its end, waits for the child and reports how it died if it
 * could not say so itself. `main` keeps up to `jobs` children in a queue and finishes them in the
 * order they were started.
 */
#include "LogTail.h"
#include "Soak.h"

#include <CLI/CLI.hpp>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <deque>
#include <iostream>
#include <sstream>

namespace {

using namespace pomo;

/// The exit status of a run that has said why it failed.
constexpr int kFailed = 3;

// Holds the parent's ends of a run. `finish` closes both descriptors, so each child must go
// through it exactly once.
struct Child {
    std::uint32_t seed;
    pid_t process;
    int tallyPipe;
    /// What the run wrote to its standard error, the game's log among it; none when that goes to the terminal.
    int log;
};

bool play(soak::Mode::Play mode, std::uint32_t seed, int tallyPipe)
{
    soak::Run run(seed);
    try {
        mode(run);
    } catch (const std::exception& error) {
        std::cout << "seed " << seed << " failed: " << error.what() << std::endl;
        return false;
    }
    // Reached only when the mode did not throw, so a failed run adds nothing to the totals.
    // `finish` splits at white space, so a name must not contain any.
    for (const auto& [name, count] : run.tally)
        dprintf(tallyPipe, "%s %d\n", name.c_str(), count);
    return true;
}

// A process for each run, so that a crash costs one seed and still names it.
Child start(soak::Mode::Play mode, std::uint32_t seed, bool verbose)
{
    int ends[2];
    const int log = verbose ? -1 : memfd_create("pomo-soak-log", MFD_CLOEXEC);
    // Without a pipe, or a log where one is wanted, nothing is forked and the -1 leads to the
    // error below.
    const pid_t process = pipe(ends) == 0 && (verbose || log >= 0) ? fork() : -1;
    if (process < 0) {
        std::cerr << "pomo-soak: cannot start a run: " << std::strerror(errno) << '\n';
        std::exit(EXIT_FAILURE);
    }
    if (process == 0) {
        // The log is kept for the failure report, so it is written in full.
        if (!verbose) {
            dup2(log, STDERR_FILENO);
            engine::setLogLevel(engine::LogLevel::Debug);
        }
        // The child must end here and not return into the loop of `main`. It inherits output that
        // the parent has not yet written and would print it again on exit, so `finish` flushes
        // what it prints.
        std::exit(play(mode, seed, ends[1]) ? EXIT_SUCCESS : kFailed);
    }
    // The pipe reaches its end only when no process holds this side open. If the parent kept it,
    // the reading in `finish` would never stop.
    close(ends[1]);
    return {seed, process, ends[0], log};
}

bool finish(const Child& child, test::Tally& tally)
{
    std::stringstream report;
    char buffer[4096];
    // Reading comes before `waitpid`: a child whose tally overfills the pipe blocks until someone
    // reads, so waiting first could hang both.
    for (ssize_t count; (count = read(child.tallyPipe, buffer, sizeof buffer)) > 0;)
        report.write(buffer, count);
    close(child.tallyPipe);

    std::string name;
    for (int count; report >> name >> count;)
        tally[name] += count;

    int status = 0;
    waitpid(child.process, &status, 0);
    // A run that exits with `kFailed` has already printed its reason, so only signals and other
    // exit statuses are reported here.
    if (WIFSIGNALED(status))
        std::cout << "seed " << child.seed << " failed: " << strsignal(WTERMSIG(status)) << std::endl;
    else if (WEXITSTATUS(status) != EXIT_SUCCESS && WEXITSTATUS(status) != kFailed)
        std::cout << "seed " << child.seed << " failed: exit status " << WEXITSTATUS(status) << std::endl;
    if (child.log >= 0) {
        if (status != 0)
            std::cout << soak::logTail(soak::readAll(child.log), "  | ") << std::flush;
        close(child.log);
    }
    return status == 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::string mode = "guest";
    std::uint32_t runs = 10;
    std::uint32_t seed = 1;
    std::uint32_t jobs = 1;
    bool verbose = false;

    CLI::App app("Plays whole games through real touches on a stepped clock.", "pomo-soak");
    app.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return "pomo-soak: " + std::string(error.what()) + '\n'; });
    app.add_option("--mode", mode, "What to play (default: guest)")->check(CLI::IsMember(soak::Mode::all()));
    app.add_option("--runs", runs, "How many games (default: 10)")->check(CLI::Range(1, 1'000'000));
    app.add_option("--seed", seed, "The first game's seed; the others count on from it (default: 1)");
    app.add_option("--jobs", jobs, "How many games at a time (default: 1)")->check(CLI::Range(1, 64));
    app.add_option("--check-redraw", soak::Run::checkRedraw,
                   "Every N frames, compare the frame drawn in parts with the whole one, pixel for pixel")
        ->check(CLI::Range(1, 1'000'000))
        ->type_name("N");
    app.add_flag_callback(
        "--verbose",
        [&verbose] {
            verbose = true;
            engine::setLogLevel(engine::LogLevel::Debug);
        },
        "Print the game's log as it goes, rather than its end after a failure");
    CLI11_PARSE(app, argc, argv);

    test::Tally tally;
    std::deque<Child> running;
    std::uint32_t passed = 0;
    // With 3 runs and 2 jobs, this starts two, waits for the first, starts the third, then waits
    // for the second and the third.
    for (std::uint32_t started = 0; started < runs || !running.empty();) {
        if (started < runs && running.size() < jobs) {
            running.push_back(start(soak::Mode::all().at(mode), seed + started++, verbose));
        } else {
            passed += finish(running.front(), tally);
            running.pop_front();
        }
    }

    for (const auto& [name, count] : tally)
        std::cout << name << ' ' << count << '\n';
    std::cout << passed << " passed, " << runs - passed << " failed\n";
    return passed == runs ? EXIT_SUCCESS : EXIT_FAILURE;
}
