/*
 * Leads from the home panel through the game-ready popup into a match, and from the result back
 * home. toGameReady opens the popup, the choosing and equipping methods change what it holds, and
 * startMatch presses go. They all reach the popup through the running MainScene, so the lobby must
 * be the scene on show.
 */
#include "tests/support/GameDriver.h"

#include "lobby/MainScene.h"
#include "lobby/ready/ReadyLayout.h"
#include "lobby_shop/PQBlanketTableDataSource.h"
#include "lobby_social/MainTutorialLayer.h"
#include "match/GameMain.h"

namespace pomo::test {
namespace {

// The popup's phase is already Open while it still drops in, so waitForGameReady lets this time
// pass before anything is tapped.
constexpr double kDropSeconds = 1;
/// Long enough for one popup to go and for the next to arrive.
constexpr double kPopupSeconds = 0.6;

} // namespace

Layer& GameDriver::toGameReady(ReadyMode mode)
{
    MainScene& lobby = screen<MainScene>() ? *screen<MainScene>() : toHome();
    if (mode == ReadyMode::Boss) {
        const TableView& ranking = *find<TableView>(lobby.panel(Panel::Home));
        // The boss's button is looked for inside the ranking only, so the first row has to be in
        // view before the search.
        scrollTo(ranking, 0);
        const Button* fight = button("main_btn_start01.png", &ranking);
        if (!fight)
            throw DriverError("the boss cannot be fought");
        tap(*fight);
    } else {
        tap(mode == ReadyMode::Single ? mainButton::kSingleStart : mainButton::kTwoPlayerStart);
    }
    return waitForGameReady();
}

Layer& GameDriver::waitForGameReady()
{
    const GameReady& ready = screen<MainScene>()->gameReady();
    waitFor("the game-ready popup", [&] { return ready.phase == ReadyPhase::Open; });
    advance(kDropSeconds);
    // The tutorial is looked up again in every round, because a tap on its button may have removed
    // it. While it has no such button, frames just pass.
    while (const auto* tutorial = find<MainTutorialLayer>()) {
        if (const Button* next = button("comon_btn_next.png", tutorial))
            tap(*next);
        step();
    }
    return *ready.popup;
}

void GameDriver::chooseOpponent(int row)
{
    tapRow(*screen<MainScene>()->gameReady().popup->child<TableView>(ready::Tag::Opponents), row);
}

void GameDriver::chooseBlanket(int row)
{
    tapRow(*screen<MainScene>()->gameReady().popup->child<TableView>(PQBlanketTableDataSource::kTableTag), row);
}

// Places count from 0 and are added to the first item's tag, so place 2 is the button tagged
// FirstAttackItem + 2. The tap on it must come before the equip button is pressed.
void GameDriver::equip(int shelfPlace)
{
    tap(*findButton(*screen<MainScene>()->gameReady().popup, ready::Tag::FirstAttackItem + shelfPlace));
    tapButton("grn_equip.png");
}

void GameDriver::scrollTo(const TableView& table, int row)
{
    const Vec2 middle = table.worldBox().centre();
    // Turning by the start of the last row reaches the top from wherever the table stood, so the
    // second turn counts from a known place. With ten rows of 80, row 3 takes 720 one way and 240
    // back.
    turnWheel(middle, table.rowStart(table.rowCount() - 1));
    turnWheel(middle, -table.rowStart(row));
    advance(kPopupSeconds);
    if (!table.cell(row))
        throw DriverError(fmt::format("row {} does not come into view", row));
}

void GameDriver::tapRow(const TableView& table, int row)
{
    scrollTo(table, row);
    tap(table.cell(row)->worldBox().origin + table.source().rowSize(row).centre());
}

GameMain& GameDriver::startMatch()
{
    const GameReady& ready = screen<MainScene>()->gameReady();
    // Only a single match gets an opponent here, and one that was chosen earlier is kept.
    if (ready.mode == ReadyMode::Single && !ready.opponent)
        chooseOpponent(0);
    tapButton(ready.mode == ReadyMode::TwoPlayer ? "grm_buttonGo.png" : "grn_buttonGo.png");
    return waitForScreen<GameMain>("the match");
}

GameMain& GameDriver::toSingleMatch()
{
    toGameReady(ReadyMode::Single);
    return startMatch();
}

GameMain& GameDriver::toBossMatch()
{
    toGameReady(ReadyMode::Boss);
    return startMatch();
}

MainScene& GameDriver::leaveResult()
{
    constexpr char kHighScoreExit[] = "highscore_btn_exit.png";
    tapButton("win_btn_exit.png");
    // Either the lobby or the high-score screen may come next, and only the latter needs another
    // button.
    waitFor("the way out", [&] { return screen<MainScene>() || button(kHighScoreExit); });
    if (!screen<MainScene>())
        tapButton(kHighScoreExit);
    return waitForHome();
}

std::string GameDriver::waitForBox(double seconds)
{
    // Set inside the condition, so that after the wait it is the box that the last look found. A
    // closing box does not count, or the message could be that of the one just answered.
    const CommAlertMsg* box = nullptr;
    waitFor(
        "a box", [&] { return (box = find<CommAlertMsg>()) && !box->isClosing(); }, seconds);
    return box->message();
}

void GameDriver::answerBox(std::string_view picture)
{
    tapButton(picture);
    advance(kPopupSeconds);
}

void GameDriver::closeAnnouncements()
{
    const auto closeButton = [this]() -> Button* {
        for (const char* picture : {"comon_btn_ok.png", "rc_btn_close.png", "notice_btn_x.png", "checkevent_btn01.png",
                                    "DailyEvent_bt01.png"}) {
            if (Button* found = button(picture))
                return found;
        }
        return nullptr;
    };
    // A notice that the server is slow to send holds the greetings back, so their end is awaited as well.
    waitFor("the last announcement", [&] {
        // A round that presses something returns false, since another popup may follow. The wait
        // ends with a round that finds nothing to close and whose lobby has finished its
        // celebrations.
        const MainScene& lobby = waitForHome();
        advance(kPopupSeconds);
        const Button* close = closeButton();
        if (close)
            tap(*close);
        return !close && lobby.celebrationsAreOver();
    });
}

} // namespace pomo::test
