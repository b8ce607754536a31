/*
 * Runs the chosen measures one after another, each in a child process of its own, while the parent
 * waits and gathers the exit statuses. A measure that throws or crashes does not stop those after
 * it, but makes the whole program fail. The environment is set before the first fork, since the
 * children inherit it from the parent.
 */
#include "Bench.h"

#include <CLI/CLI.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <iostream>
#include <set>

namespace {

using namespace pomo::bench;

// The order of running, whatever the order of the names given to --only, which are checked against
// this list.
const std::vector<std::pair<std::string, void (*)()>> kMeasures{
    {"launch", measureLaunch},    {"loading", measureLoading},
    {"frames", measureFrameCost}, {"logic", measureLogic},
    {"drawn", measureDrawnMatch}, {"matches", measureManyMatches},
    {"http", measureHttpCrowds},  {"receipts", measureKeptReceipts},
    {"crowd", measureCrowd},      {"accounts", measureAccountsCheck},
    {"idle", measureIdle},
};

// A process for each, so that none inherits another's memory.
bool takeApart(const std::string& name, void (*measure)())
{
    const pid_t process = fork();
    if (process == 0) {
        try {
            measure();
        } catch (const std::exception& error) {
            std::cerr << "pomo-bench: " << name << ": " << error.what() << '\n';
            std::exit(EXIT_FAILURE);
        }
        // Without this exit the child would go back to the loop in main and take the remaining
        // measures too.
        std::exit(EXIT_SUCCESS);
    }
    int status = 0;
    // A failed fork gives -1, which waitpid would take to mean whichever child ends first, so it
    // is ruled out before. A child killed by a signal fails WIFEXITED.
    const bool ended = process > 0 && waitpid(process, &status, 0) == process && WIFEXITED(status);
    if (!ended)
        std::cerr << "pomo-bench: " << name << " did not run to its end\n";
    return ended && WEXITSTATUS(status) == EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
{
    std::set<std::string> only;

    CLI::App app("Prints the performance figures. Use the release build, on a quiet machine.", "pomo-bench");
    app.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return "pomo-bench: " + std::string(error.what()) + '\n'; });
    app.add_option("--only", only, "Take only these measures")->check(CLI::IsMember(kMeasures));
    CLI11_PARSE(app, argc, argv);

    // The figures are for Mesa's CPU renderer, also where there is a graphics card.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    bool complete = true;
    for (const auto& [name, measure] : kMeasures) {
        if (only.empty() || only.contains(name))
            complete &= takeApart(name, measure);
    }
    return complete ? EXIT_SUCCESS : EXIT_FAILURE;
}
