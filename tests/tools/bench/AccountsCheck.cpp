#include "Bench.h"

#include "server/Environment.h"
#include "server/Server.h"
#include "server/accounts/Accounts.h"

#include <filesystem>

namespace pomo::bench {
namespace {

constexpr int kAccounts = 20'000;
constexpr int kRepeats = 5;

/// Each with its starting balances, pomo, blanket and sample friends, as a first sign-in leaves it.
void fill(const std::string& path)
{
    server::Environment world;
    server::Accounts accounts(path, world);
    accounts.transaction([&] {
        for (int player = 0; player < kAccounts; ++player)
            accounts.findOrCreate(fmt::format("bench-{}", player));
    });
}

double medianMilliseconds(const std::function<void()>& work)
{
    std::vector<double> samples;
    for (int repeat = 0; repeat < kRepeats; ++repeat) {
        const Stopwatch watch;
        work();
        samples.push_back(watch.seconds() * 1e3);
    }
    return median(samples);
}

} // namespace

// The server checks its file for damage as it opens it; the full check, which also matches every index against its
// table, is timed beside it for comparison.
void measureAccountsCheck()
{
    const test::TempDir folder;
    const std::string path = folder.path() + '/' + server::kDatabaseFileName;
    fill(path);
    report("accounts_20000_file", static_cast<double>(std::filesystem::file_size(path)) / (1 << 20), "MiB");
    report("accounts_20000_open_checked", medianMilliseconds([&] { server::Database opened(path); }), "ms");
    server::Database database(path);
    report("accounts_20000_quick_check", medianMilliseconds([&] { database.run("PRAGMA quick_check"); }), "ms");
    report("accounts_20000_integrity_check", medianMilliseconds([&] { database.run("PRAGMA integrity_check"); }), "ms");
}

} // namespace pomo::bench
