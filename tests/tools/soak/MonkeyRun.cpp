#include "Elsewhere.h"
#include "Mischief.h"
#include "Monkey.h"
#include "Player.h"
#include "ServerRoads.h"

#include "data/CommData.h"
#include "data/ui/CommLoading.h"
#include "lobby/MainScene.h"
#include "lobby_social/MainTutorialLayer.h"
#include "match/GameMain.h"
#include "net/Notifications.h"

namespace pomo::soak {
namespace {

using test::GameDriver;
using test::SignIn;

constexpr int kRounds = 5;
constexpr int kGesturesPerRound = 400;
/// A whole match, and the longest waits for the server before and after it.
constexpr double kLongestWayHome = 600;
/// For late answers to come and a lost sign-in to be renewed.
constexpr double kAftermath = 30;
constexpr int kFramesOfAChain = 20;
constexpr int kGesturesPerChangeElsewhere = 120;

SignIn signedInAs()
{
    return CommData::sharedObject().getLoginTYPE() == eLoginTYPE::Google ? SignIn::Google : SignIn::Facebook;
}

/// The game-ready popup takes every touch that reaches it, and what it draws hides the lobby's celebrations behind it.
std::vector<Node*> reachableNodes(const GameDriver& game)
{
    auto nodes = uncoveredNodes(game);
    const MainScene* lobby = game.screen<MainScene>();
    if (!lobby || lobby->gameReady().phase == ReadyPhase::Closed || !lobby->gameReady().popup)
        return nodes;
    const Node& ready = *lobby->gameReady().popup;
    const auto behind = std::ranges::find(nodes, &ready);
    if (behind != nodes.end())
        nodes.erase(std::remove_if(behind + 1, nodes.end(), [&](const Node* node) { return !node->isWithin(ready); }),
                    nodes.end());
    return nodes;
}

/// A celebration that comes up in front of a box hides it until it is closed.
bool isReachable(const GameDriver& game, const Node& node)
{
    const auto nodes = reachableNodes(game);
    return std::ranges::find(nodes, &node) != nodes.end();
}

/// Taps the frontmost uncovered button that has one of these pictures.
bool tapOneOf(GameDriver& game, std::initializer_list<std::string_view> pictures, const Node* within = nullptr)
{
    for (const Node* node : within ? game.shownNodes(within) : reachableNodes(game)) {
        if (!dynamic_cast<const Menu*>(node))
            continue;
        for (const std::string_view picture : pictures) {
            if (const Button* button = game.button(picture, node)) {
                game.tap(*button);
                return true;
            }
        }
    }
    return false;
}

bool isBareHome(const GameDriver& game)
{
    const MainScene* lobby = game.screen<MainScene>();
    return lobby && !lobby->isBusy() && lobby->currentPanel() == Panel::Home &&
           lobby->gameReady().phase == ReadyPhase::Closed && !game.find<CommAlertMsg>() &&
           uncoveredNodes(game) == game.shownNodes();
}

/// What a patient player would do next to get back. The lobby's quit box shows that nothing else is left to close.
bool stepHome(GameDriver& game, test::MatchBot& bot)
{
    const CommAlertMsg* box = game.find<CommAlertMsg>();
    const MainScene* lobby = game.screen<MainScene>();
    if (lobby && box && !box->isClosing() && box->message() == text(Text::QuitGame)) {
        tapOneOf(game, {"comon_btn_cancle.png"});
        idle(game, 1);
        game.step(kFramesOfAChain);
        return isBareHome(game);
    }

    if (!director().overlay().children().empty()) {
        game.pressBack();
    } else if (box && isReachable(game, *box)) {
        // A box may wait, disabled, behind a game-ready popup that a tutorial has opened.
        tapOneOf(game, {"comon_btn_cancle.png", "popup_btn_close.png"}, box) ||
            tapOneOf(game, {"comon_btn_ok.png"}, box) || tapOneOf(game, {"popup_btn_close.png"});
    } else if (GameMain::current()) {
        if (!tapOneOf(game, {"msg_pause_bt01.png", "highscore_btn_exit.png", "win_btn_exit.png"})) {
            bot.act();
            return false;
        }
    } else if (!lobby) {
        tapOneOf(game, {"intro_fbbutton.png", "intro_googlelogin.png"});
    } else if (game.find<MainTutorialLayer>()) {
        tapOneOf(game, {"comon_btn_next.png", "main_btn_start01.png", "main_btn_start02.png", "popup_btn_close.png"});
    } else if (!tapOneOf(game, {"checkevent_btn01.png", "rc_btn_close.png", "notice_btn_x.png"})) {
        game.pressBack();
    }
    idle(game, 0.5);
    return false;
}

void comeHome(Run& run, GameDriver& game)
{
    test::MatchBot bot(game, run.seed);
    bot.stutters = true;
    game.waitFor(
        "the home panel",
        [&] {
            if (director().isQuitting())
                game.restart();
            return stepHome(game, bot);
        },
        kLongestWayHome);
}

/// Opens each screen that lists belongings, which also shows that the home panel works.
void visitScreens(Run& run, GameDriver& game, bool comparing)
{
    const auto visit = [&](std::initializer_list<const char*> way, const char* landmark,
                           std::initializer_list<ItemGroup> listed) {
        for (const char* picture : way) {
            game.tapButton(picture);
            idle(game, 1);
            game.step(kFramesOfAChain);
        }
        game.waitFor(landmark, [&] { return game.sprite(landmark) && !CommLoading::isShown(); });
        for (const ItemGroup group : listed) {
            if (comparing)
                checkItems(game, signedInAs(), group);
        }
        comeHome(run, game);
    };
    visit({"main_btn_pomo.png"}, "upg_backimage.png", {ItemGroup::Pomo, ItemGroup::Blanket});
    visit({"main_btn_awayGame.png", "history_buttonSetchange.png"}, "historyset_buttonPomobuy.png",
          {ItemGroup::Defense});
    visit({"main_btn_start01.png"}, "grn_back.png", {ItemGroup::Attack, ItemGroup::Chance});
}

void checkAccount(GameDriver& game)
{
    checkBalances(game, signedInAs());
    checkPets(game, signedInAs());
}

void play(Run& run, GameDriver& game, Monkey& monkey)
{
    // Without faults the game has no excuse for differing from the server at any time.
    const bool calm = run.seed % 3 == 0;
    // A third of the runs, and none that an earlier seed stands for.
    const bool busyElsewhere = run.seed % 3 == 1;
    monkey.furtherAfield = busyElsewhere;
    if (busyElsewhere)
        game.useServer(game.server().endpoints(), {Elsewhere::kIdleFriend});
    for (const SignIn kind : {SignIn::Facebook, SignIn::Google}) {
        if (!run.oneIn(10))
            drawAccount(run, game, kind);
    }
    game.toLobby(run.oneIn(3) ? SignIn::Google : SignIn::Facebook);

    Mischief mischief(run, game.server());
    Elsewhere elsewhere(run, game);
    for (int round = 0; round < kRounds; ++round) {
        for (int gesture = 0; gesture < kGesturesPerRound; ++gesture) {
            if (!calm && run.oneIn(6))
                mischief.strike();
            if (busyElsewhere && run.oneIn(kGesturesPerChangeElsewhere))
                elsewhere.strike();
            monkey.act();
            if (calm && game.timesPosted(note::kRequestFailed) > 0)
                throw test::DriverError("the server refused a request of an untroubled game");
            game.clearPosted();
            if (director().isQuitting())
                game.restart();
        }
        mischief.end();
        do
            idle(game, kAftermath);
        while (game.server().isHoldingBack());
        tallyCommands(run, game.server());
        comeHome(run, game);
        if (calm)
            checkAccount(game);
        visitScreens(run, game, calm);
        game.server().clearLog();
    }

    game.restart();
    comeHome(run, game);
    checkAccount(game);
    checkDice(game, signedInAs());
    visitScreens(run, game, true);
    tallyServerRoads(run, game.server());
}

const Mode kMonkey("monkey", [](Run& run) {
    GameDriver game(drawOptions(run));
    Monkey monkey(run, game);
    try {
        play(run, game, monkey);
    } catch (const test::DriverError& error) {
        throw test::DriverError(
            fmt::format("{}\n    at {:.2f} s, after {}", error.what(), game.now(), monkey.lastGestures()));
    }
});

} // namespace
} // namespace pomo::soak
