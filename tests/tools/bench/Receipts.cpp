#include "Bench.h"

#include "data/Settings.h"
#include "net/CommNet.h"
#include "net/lobby/Receipts.h"

namespace pomo::bench {
namespace {

constexpr int kChecks = 10'000;

/// From the sign-in to the moment when the settings hold none of the checks kept from before, each of which the
/// server refuses, as it has no purchase of that number.
double workOffKeptChecks()
{
    test::GameDriver game;
    game.server();
    std::vector<std::string> checks;
    for (int hseq = 1; hseq <= kChecks; ++hseq) {
        checks.push_back(fmt::format(R"({{"Cmd":25,"Type":1,"GroupIdx":1,"PosIdx":2,"Charge":{{"gameid":"G",)"
                                     R"("receipt":"{:0>200}","receiptdata":"{:0>200}","uid":"u","userseq":"u",)"
                                     R"("hseq":{},"market":11}}}})",
                                     hseq, hseq, -hseq));
    }
    storeReceipts(game.userId(), checks);

    const Stopwatch watch;
    game.beginSignIn();
    int sent = 0;
    CommNet::sharedObject().link().setTap(
        [&](std::string_view body) { sent += body.find(R"("Charge")") == std::string_view::npos ? 0 : 1; });
    game.waitFor(
        "the checks' answers",
        [&] { return sent >= kChecks && settings().getText(setting::kUnansweredReceipts + game.userId()).empty(); },
        24 * 3600);
    return watch.seconds();
}

} // namespace

void measureKeptReceipts()
{
    // The game's own count of the refused checks is no figure of the bench.
    engine::setLogLevel(engine::LogLevel::Off);
    report("kept_receipts_10000_s", workOffKeptChecks(), "s");
}

} // namespace pomo::bench
