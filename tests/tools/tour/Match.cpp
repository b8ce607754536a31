/*
 * Stages moments of a running match: its start, the items, the gold cards, the special tiles, a
 * two-player fever and the end on time. Most areas call beginPlay(), where a bot plays to the
 * first roll, and then dictate landings through a StagedMatch. Stops are timed from the landing or
 * from a sprite that marks the moment. Where an area goes on to another moment, untilNextRoll()
 * finishes the current turn first. Duels and fevers are left to the bot, as they need steady
 * input.
 */
#include "Tour.h"

#include "data/Items.h"
#include "ingame_ui/PopupLayer.h"
#include "match/Stage.h"
#include "net/Notifications.h"
#include "tests/support/MatchBot.h"
#include "tests/support/OfflineMatch.h"
#include "tests/support/StagedMatch.h"

namespace pomo::tour {
namespace {

using test::MatchBot;
using test::StagedMatch;

StagedMatch beginPlay(Tour& tour)
{
    tour.toGuestMatch();
    MatchBot(tour, 1).playToFirstRoll();
    return StagedMatch(tour);
}

// The board must hold a tile of that kind, since front() of an empty list is undefined.
int firstOf(const StagedMatch& play, TileKind kind)
{
    return play.board.tiles().tilesOf(kind).front();
}

const Area kStart("match", [](Tour& tour) {
    GameMain& match = tour.toGuestMatch();
    MatchBot(tour, 1).playUntil("the stakes", [&] { return tour.sprite("hud_fish.png") != nullptr; });
    tour.stopAfter(0.4, "stakes");
    tour.stopAfter(2.3, "start");
    // The start sequence has to be over before a StagedMatch can dictate a roll.
    tour.waitFor("the first roll", [&] { return match.state().rollCount > 0; });
    StagedMatch(tour).roll(Side::Player, 11);
    tour.stopAfter(1.1, "walk");
    match.logoutOtherSync();
    tour.stopAfter(0.4, "signed-in-elsewhere");
});

// The best moment of each item, in a match of its own.
template <Item item, int hundredths>
void visitItem(Tour& tour)
{
    // The enemy lands here while the player waits on tile 3, well away from the effect. The time
    // is given in hundredths of a second as an integer template argument, which makes each pair of
    // item and time a plain function that fits the table below.
    constexpr int kMidBoard = 31;
    StagedMatch play = beginPlay(tour);
    play.place(Side::Player, 3);
    // The last argument is the item's owner. A harmful item belongs to the player, so the enemy
    // steps on an opponent's item; any other belongs to the enemy who lands on it.
    play.landOnItem(Side::Enemy, kMidBoard, nameOf(item),
                    classOf(item) == ItemClass::Harmful ? Side::Player : Side::Enemy);
    constexpr double kCaptionShown = 0.3;
    tour.advance(kCaptionShown);
    if (tour.sprite(fmt::format("ingame_popup_{}.png", nameOf(item))))
        tour.stop(fmt::format("item-{}-caption", nameOf(item)));
    // Subtracts the time already spent, so hundredths counts from the landing: Slip's 35 leaves
    // 0.05 seconds, Casket's 260 leaves 2.3. A value below 30 would ask for a negative wait.
    tour.stopAfter(hundredths / 100.0 - kCaptionShown, fmt::format("item-{}", nameOf(item)));
}

const Area kItems[]{
    {"match", visitItem<Item::Slip, 35>},       {"match", visitItem<Item::Hammer, 45>},
    {"match", visitItem<Item::Bomb, 90>},       {"match", visitItem<Item::GiantBread, 130>},
    {"match", visitItem<Item::Facebook, 70>},   {"match", visitItem<Item::Balloon, 80>},
    {"match", visitItem<Item::Fireworks, 190>}, {"match", visitItem<Item::Return, 50>},
    {"match", visitItem<Item::Hypnosis, 130>},  {"match", visitItem<Item::Sweep, 220>},
    {"match", visitItem<Item::HellMove, 170>},  {"match", visitItem<Item::Cannon, 200>},
    {"match", visitItem<Item::Casket, 260>},    {"match", visitItem<Item::DeadZone, 130>},
    {"match", visitItem<Item::Freeze, 130>},    {"match", visitItem<Item::Blind, 130>},
};

const Area kWalking("match", [](Tour& tour) {
    StagedMatch play = beginPlay(tour);
    // Leaves no tiles in the way except those that the steps below put there.
    play.clearBoard();
    play.landOnItem(Side::Player, 19, item::kSpeed, Side::Player);
    tour.stopAfter(0.4, "item-speed");
    play.untilNextRoll();
    play.landOnItem(Side::Enemy, 2, item::kPopBread, Side::Player);
    play.untilNextRoll();

    play.board.putItem(24, item::kGlue, Side::Enemy);
    // Effects taken up earlier show on the next roll of the same side: the speed from tile 19 as a
    // dash here, the popBread from tile 2 on the enemy's roll of 5 below.
    play.roll(Side::Player, 4);
    tour.stopAfter(0.55, "dash");
    tour.stopAfter(0.45, "item-glue");
    play.untilNextRoll();
    play.roll(Side::Enemy, 5);
    tour.stopAfter(1.2, "item-popBread");
    play.untilNextRoll();

    // The shield must be in hand before the player lands on the enemy's bomb, or there would be no
    // shield button to tap.
    play.giveChanceItem(itemId::kShield);
    play.landOnItem(Side::Player, 30, item::kBomb, Side::Enemy);
    tour.tapButton("ingame_shield_bt01.png");
    tour.stopAfter(0.35, "shield");
    play.untilNextRoll();
    play.landOnItem(Side::Enemy, 21, item::kCasket, Side::Player);
    tour.stopAfter(1.5, "casket-reaper");
    play.untilNextRoll();
    // The casket's result is fed in directly instead of being rolled, so the turn is set and the
    // open roll layer removed by hand first.
    play.turnTo(Side::Enemy);
    play.match.popups().removeRollLayer();
    play.match.actionItemCasketResult(true, 5);
    tour.stopAfter(1.4, "casket-break");
});

template <GoldCard card>
void visitCard(Tour& tour)
{
    StagedMatch play = beginPlay(tour);
    // The enum's value serves as the scripted draw, so the numbering of GoldCard has to agree with
    // the order of the drawn cards. The same number goes into the stop's name.
    play.land(Side::Player, firstOf(play, TileKind::Gold), {static_cast<int>(card)});
    tour.stopAfter(1, fmt::format("gold-card{}", static_cast<int>(card)));
    // These three get a second stop once the card takes effect, 3.5 seconds after the landing for
    // FeverMove and 3.05 for the other two.
    if (card == GoldCard::FeverMove || card == GoldCard::Swap || card == GoldCard::HellAdd)
        tour.stopAfter(card == GoldCard::FeverMove ? 2.5 : 2.05,
                       fmt::format("gold-card{}-acts", static_cast<int>(card)));
}

const Area kCards[]{
    {"match", visitCard<GoldCard::Forward3>},   {"match", visitCard<GoldCard::Forward5>},
    {"match", visitCard<GoldCard::Back3>},      {"match", visitCard<GoldCard::Back5>},
    {"match", visitCard<GoldCard::HellMove>},   {"match", visitCard<GoldCard::FeverMove>},
    {"match", visitCard<GoldCard::Swap>},       {"match", visitCard<GoldCard::HellAdd>},
    {"match", visitCard<GoldCard::GiantBread>}, {"match", visitCard<GoldCard::Blank>},
};

const Area kSpecialTiles("match", [](Tour& tour) {
    StagedMatch play = beginPlay(tour);
    MatchBot bot(tour, 1);
    // Lets the bot play on for a given time. The end is worked out once, when the lambda is made:
    // called at 40 with 2.5, it stops at the first moment from 42.5 on.
    const auto playFor = [&](double seconds) {
        bot.playUntil("the moment", [&, end = tour.now() + seconds] { return tour.now() >= end; });
    };

    play.land(Side::Player, firstOf(play, TileKind::Friend));
    tour.stopAfter(1, "friend");
    play.untilNextRoll();

    play.land(Side::Enemy, firstOf(play, TileKind::Hell));
    tour.stopAfter(0.33, "hell-warning");
    tour.stopAfter(1.2, "hell");
    play.untilNextRoll();

    play.land(Side::Player, firstOf(play, TileKind::Hit));
    tour.waitFor("the duel", [&] { return tour.sprite("rc_pannel.png") != nullptr; });
    tour.stopAfter(0.55, "duel-go");
    playFor(2.5);
    tour.stop("duel");
    play.untilNextRoll();
    // Takes the first hit tile unless the player is standing there, and then the last one, so that
    // the two pieces do not meet.
    play.land(Side::Enemy, firstOf(play, TileKind::Hit) == play.tile(Side::Player)
                               ? play.board.tiles().lastOf(TileKind::Hit)
                               : firstOf(play, TileKind::Hit));
    tour.waitFor("the computer's hit", [&] { return tour.sprite("hud_fish.png") != nullptr; });
    tour.stopAfter(0.8, "computer-hit");
    play.untilNextRoll();

    play.land(Side::Player, firstOf(play, TileKind::Fever));
    tour.stopAfter(0.4, "fever-title");
    playFor(6);
    tour.stop("fever");
    bot.playUntil("the fever's result", [&] { return play.match.child(MatchTag::FeverResult) != nullptr; });
    tour.stopAfter(0.7, "fever-result");
    play.untilNextRoll();

    // From the last tile a roll of 2 carries the player past the end of the board, which finishes
    // the match.
    play.place(Side::Player, kTileCount);
    play.roll(Side::Player, 2);
    tour.stopAfter(1.5, "goal");
    tour.stopAfter(1.2, "friend-bonus");
    tour.waitFor("the pot", [&] { return tour.sprite("ingame_fishMove_03.png") != nullptr; });
    tour.stopAfter(0.3, "pot-won");
});

const Area kTwoPlayers("match", [](Tour& tour) {
    // The temporary ends with this statement, and the StagedMatch takes over the match it has
    // brought to the roll.
    test::OfflineMatch(tour, {.mode = test::Lineup::Mode::TwoPlayer}).toRoll();
    StagedMatch play(tour);
    // Makes tile 30 a fever tile, so the landing does not depend on how the board was dealt.
    play.setKind(30, TileKind::Fever);
    play.land(Side::Player, 30);
    MatchBot(tour, 1).playUntil("the fever's end", [&] { return play.match.waitingFor() == Wait::FeverTotal; });
    // Stands in for the opponent's score. It is posted once the match waits for the total, which
    // is why the bot has to finish the fever first.
    notifications().post(note::kMultiFeverResponse, Dictionary::of({{"score", 128'400}}));
    tour.stopAfter(0.7, "fever-result-two-players");
    play.untilNextRoll();
    notifications().post(note::kMultiGiveUpResponse);
    tour.stopAfter(1.1, "opponent-gave-up");
});

const Area kTimeOver("match", [](Tour& tour) {
    // Ends the match by a direct call, without letting the clock run down.
    beginPlay(tour).match.gameEndWithTimeOver();
    tour.stopAfter(1.1, "time-over");
    tour.stopAfter(1.2, "pot-lost");
});

} // namespace
} // namespace pomo::tour
