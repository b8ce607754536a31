/*
 * Runs one device of a two-player match and speaks for the other by handing framed JSON messages
 * to CommMulti. A tap on the link collects what this device sends, and the tests compare those
 * commands, in order, with the exchange they expect. In between, the match runs until its next
 * roll or until it waits for a certain message, so a test can send that message early, in time,
 * with a bad value or not at all.
 */
#include "MatchTest.h"

#include "net/CommMulti.h"
#include "net/Json.h"
#include "net/wire/Frame.h"

#include <map>

namespace pomo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// `members` is raw JSON without its braces, and the comma before it is written only when there is
// something to add. peerSends(131, R"("itemMode":9)") makes the body
// {"Cmd":131,"Idx":1,"itemMode":9}.
void peerSends(int command, std::string_view members = {})
{
    CommMulti::sharedObject().reciveJsonData(
        wire::makeFrame(fmt::format(R"({{"Cmd":{},"Idx":1{}{}}})", command, members.empty() ? "" : ",", members), 1));
}

// `from` is the tile the opponent walks from and `score` the pot it tells, which replaces the one
// here. peerThrows(2, 3, 10, 4321) takes the enemy to 10 + 5 = 15 and the pot to 4321.
void peerThrows(int a, int b, int from, int score = kOpeningPot)
{
    peerSends(129, fmt::format(R"("diceMode":1,"diceResultA":{},"diceResultB":{},"score":{},"startPosition":{})", a, b,
                               score, from));
}

void peerLeaves()
{
    peerSends(4);
}

// The other device makes this one the master, and lays no item.
void shakeHands(GameDriver& game)
{
    // This runs while PlainMatch is still building its bases, so the match is taken from
    // GameMain::current() and not from a member.
    const GameMain& match = *GameMain::current();
    MatchBot bot(game, 1);
    // The bot keeps playing until the match stands at the given wait, so the map and the placement
    // are answered when they are asked for.
    const auto playUntilWaitFor = [&](Wait wait) {
        bot.playUntil("a wait", [&] { return match.waitingFor() == wait; });
    };
    peerSends(138);
    peerSends(121, R"("Master":2)");
    playUntilWaitFor(Wait::Map);
    peerSends(124);
    for (int page = 0; page < 6; ++page)
        peerSends(125, fmt::format(R"("Page":{})", page));
    playUntilWaitFor(Wait::Placement);
    peerSends(128);
}

/// One device of a two-player match; the test speaks for the other.
struct RelayedMatch : PlainMatch {
    RelayedMatch() : PlainMatch(shakeHands, true)
    {
        // Set after PlainMatch is complete, so the messages of the handshake are not collected.
        // The body is only a view, so it is parsed at once. The lambda holds `this`, so the object
        // must not be moved while the link can call it.
        CommMulti::sharedObject().link().setTap(
            [this](std::string_view body) { messages.push_back(parseJsonObject(body)); });
    }

    /// What was sent since the last call: each command, with its item mode.
    std::vector<std::string> takeSent()
    {
        // A command with an item mode reads like "130(9)" and one without like "135". A second
        // call straight after the first returns an empty list.
        std::vector<std::string> sent;
        for (; read < messages.size(); ++read) {
            const Dictionary& message = *messages[read];
            sent.push_back(std::to_string(message.getInt("Cmd")));
            if (message.has("itemMode"))
                sent.back() += fmt::format("({})", message.getInt("itemMode"));
        }
        return sent;
    }

    void untilWaitingFor(Wait wait)
    {
        waitFor("a wait", [&] { return match.waitingFor() == wait; });
    }

    /// The first message with that "Cmd", if one has been sent.
    const Dictionary* firstSent(int command) const
    {
        // The pointer is borrowed from the Ref in `messages`, which keeps the dictionary alive for
        // as long as the match object lives.
        const auto sent =
            std::ranges::find_if(messages, [=](const auto& message) { return message->getInt("Cmd") == command; });
        return sent == messages.end() ? nullptr : sent->get();
    }

    std::vector<Ref<Dictionary>> messages;
    // Index of the first message that takeSent has not returned yet. Messages stay in the list
    // after that, so firstSent and messages.back() still see them.
    std::size_t read = 0;
};

TEST(Relay, AThrowIsHeldUntilItsTurnAndThenStands)
{
    RelayedMatch game;
    game.roll(kPlayer, 8);
    // Comes while the player's piece is still on its way. It may neither open a roll nor move the
    // enemy yet.
    peerThrows(2, 3, 10, 4321);
    game.advance(1);
    EXPECT_FALSE(game.isOpen(PopupLayer::Tag::Roll));
    EXPECT_EQ(game.tile(kEnemy), 0);

    // This runs to the enemy's roll, where the held throw brings its pot; the second call runs
    // through the enemy's walk.
    game.untilNextRoll();
    EXPECT_EQ(game.pot(), 4321);
    game.untilNextRoll();
    EXPECT_EQ(game.tile(kEnemy), 15);
    EXPECT_THAT(game.takeSent(), IsEmpty());
}

// The last rows of a sweep are still flying here when the opponent throws, and the pot that it tells holds them.
TEST(Relay, APotToldWithAThrowAlreadyHoldsTheScoresFlyingHere)
{
    RelayedMatch game;
    game.clearBoard();
    game.landOnItem(kPlayer, 30, item::kSweep, kEnemy);
    game.untilWaitingFor(Wait::Dice);
    // Makes sure that some scores are still in the air. With none flying the two pots would be
    // equal and the test would prove nothing.
    ASSERT_GT(game.match.potWhenLanded(), game.pot());
    // The opponent walks over swept tiles, which pay nothing.
    const int told = game.match.potWhenLanded();
    peerThrows(1, 2, 0, told);
    game.untilNextRoll();
    // Time for the flying scores to land. If they were added to the told pot once more, it would
    // end above `told`.
    game.advance(3);
    EXPECT_EQ(game.pot(), told);
}

TEST(Relay, ACasketTakesItsParityFromItsTileAndOpensOneRoll)
{
    RelayedMatch game;
    game.landOnItem(kEnemy, 21, item::kCasket, kPlayer);
    // Item mode 9 is the question of the shield, and a usebool of 0 lets the item act; 1 stops it.
    peerSends(130, R"("itemMode":9,"usebool":0)");
    game.untilNextRoll();
    // Tile 21 makes the casket odd. 3 + 3 = 6 does not match, so the enemy stays on 21 and keeps
    // the casket. 3 + 4 = 7 does, and it walks to 28.
    for (const int dieB : {3, 4}) {
        game.turnTo(kEnemy);
        game.advance(1);
        EXPECT_FALSE(game.isOpen(PopupLayer::Tag::Roll));
        peerThrows(3, dieB, 21);
        EXPECT_TRUE(game.sprite("roll_backCasket_odd.png"));
        game.untilNextRoll();
        EXPECT_EQ(game.tile(kEnemy), dieB == 3 ? 21 : 28);
        EXPECT_EQ(game.turn(), kPlayer);
    }
}

TEST(Relay, TheLanderAnswersForABombAndTheOtherDeviceAsks)
{
    RelayedMatch game;
    game.landOnItem(kPlayer, 30, item::kBomb, kEnemy);
    game.advance(1);
    // The lander's device sends nothing of its own accord: 131 asks and 130 answers with the same
    // item mode, first for the shield and then for the bomb.
    EXPECT_THAT(game.takeSent(), IsEmpty());
    peerSends(131, R"("itemMode":9)");
    peerSends(131, R"("itemMode":1)");
    EXPECT_THAT(game.takeSent(), ElementsAre("130(9)", "130(1)"));
    EXPECT_NEAR(game.untilNextRoll(), 4, kSlack);
    // The last message sent is the bomb's answer, and the tile in it has to be the one where the
    // piece came down here.
    EXPECT_EQ(game.tile(kPlayer), game.messages.back()->getInt("itemData"));

    // The bomb left the player on a drawn tile, so it is moved to 0 to keep it clear of tiles 40
    // and 11.
    game.place(kPlayer, 0);
    game.landOnItem(kEnemy, 40, item::kBomb, kPlayer);
    peerSends(130, R"("itemMode":9,"usebool":0)");
    EXPECT_THAT(game.takeSent(), ElementsAre("131(9)", "131(1)"));
    peerSends(130, R"("itemMode":1,"itemData":11)");
    EXPECT_NEAR(game.untilNextRoll(), 4, kSlack);
    EXPECT_EQ(game.tile(kEnemy), 11);
}

TEST(Relay, TheOpponentsShieldStopsTheItemHereToo)
{
    RelayedMatch game;
    game.landOnItem(kEnemy, 40, item::kBomb, kPlayer);
    peerSends(130, R"("itemMode":9,"usebool":1)");
    EXPECT_NEAR(game.untilNextRoll(), 2, kSlack);
    EXPECT_EQ(game.tile(kEnemy), 40);
    // Once the shield is used, the question about the bomb itself is not sent.
    EXPECT_THAT(game.takeSent(), ElementsAre("131(9)"));
}

TEST(Relay, AnItemsResultWaitsForItsOwnTurnToAnswer)
{
    RelayedMatch game;
    game.landOnItem(kEnemy, 40, item::kBomb, kPlayer);
    // The bomb's result overtakes the shield's answer. It has to be kept until the shield is
    // settled, and must not count as a message out of place, which would show the opponent as
    // gone.
    peerSends(130, R"("itemMode":1,"itemData":11)");
    peerSends(130, R"("itemMode":9,"usebool":0)");
    EXPECT_NEAR(game.untilNextRoll(), 4, kSlack);
    EXPECT_EQ(game.tile(kEnemy), 11);
    EXPECT_FALSE(CommData::sharedObject().isMultiplayOutMode());
}

TEST(Relay, TheBoardChangesOnTheReceivedEntries)
{
    struct Row {
        const char* item;
        const char* result;
        TileKind kind;
        std::vector<int> tiles;
    };
    // Received positions count from 0 and tiles from 1: the fish at 0, 60, 7 and 9 go to tiles 1,
    // 61, 8 and 10, and the entry of -1 is passed over. The hammer at 49 is copied to tile 50,
    // next to the one on tile 30 that was landed on.
    const Row rows[]{
        {"fireworks",
         R"("itemMode":2,"pos1":0,"pos2":60,"pos3":7,"pos4":-1,"pos5":9)",
         TileKind::OnFish,
         {1, 8, 10, 61}},
        {"facebook", R"("itemMode":3,"pos1":4,"pos2":3,"pos3":2,"pos4":1,"pos5":-1)", TileKind::Friend, {2, 3, 4, 5}},
        {"hammer", R"("itemMode":5,"pos":49)", TileKind::Item, {30, 50}},
    };
    for (const Row& row : rows) {
        RelayedMatch game;
        game.landOnItem(kEnemy, 30, row.item, kEnemy);
        peerSends(130, row.result);
        game.untilNextRoll();
        EXPECT_EQ(game.board.tiles().tilesOf(row.kind), row.tiles) << row.item;
        // One message, because the item is the lander's own and no shield has to be asked about
        // first.
        EXPECT_EQ(game.takeSent().size(), 1u) << row.item;
    }
}

TEST(Relay, HypnosisIsAskedAndToldByItsOwner)
{
    RelayedMatch game;
    game.landOnItem(kEnemy, 50, item::kHypnosis, kPlayer);
    peerSends(130, R"("itemMode":9,"usebool":0)");
    // The player owns the hypnosis, so the throw is made on this device. It asks for the shield,
    // announces the item and then tells the total, which the enemy goes back by.
    game.tapButton("roll_button.png");
    game.untilNextRoll();
    EXPECT_THAT(game.takeSent(), ElementsAre("131(9)", "131(4)", "130(4)"));
    EXPECT_EQ(game.tile(kEnemy), 50 - game.messages.back()->getInt("result"));
}

TEST(Relay, TheOwnersHypnosisOfAnyTotalSendsThePlayerBack)
{
    // A die lost in the dark zone leaves a total of 1.
    for (const int result : {1, 6, 12}) {
        RelayedMatch victim;
        victim.landOnItem(kPlayer, 20, item::kHypnosis, kEnemy);
        peerSends(131, R"("itemMode":9)");
        peerSends(131, R"("itemMode":4)");
        peerSends(130, fmt::format(R"("itemMode":4,"result":{})", result));
        victim.untilNextRoll();
        EXPECT_EQ(victim.tile(kPlayer), 20 - result);
        // The victim's device answers for the shield and nothing else; the total is the owner's to
        // tell.
        EXPECT_THAT(victim.takeSent(), ElementsAre("130(9)"));
        EXPECT_FALSE(CommData::sharedObject().isMultiplayOutMode()) << result;
    }
}

TEST(Relay, GoldCardsAndHellFollowTheLandersDraw)
{
    RelayedMatch game;
    game.setKind(20, TileKind::Gold);
    game.land(kPlayer, 20);
    // Scripted between the landing and the request, so that the card drawn for the answer is the
    // one that adds a hell tile.
    game.scriptDraws({static_cast<int>(GoldCard::HellAdd)});
    peerSends(131, R"("itemMode":7)");
    game.untilNextRoll();
    const int hell = game.messages.back()->getInt("hellnum");
    EXPECT_THAT(game.board.tiles().tilesOf(TileKind::Hell), ElementsAre(hell));

    game.land(kEnemy, hell);
    peerSends(130, R"("itemMode":10,"usebool":0)");
    // Here the position is the tile number itself, 12 for tile 12, unlike the hammer's, which
    // counts from 0.
    peerSends(130, R"("itemMode":6,"pos":12)");
    game.untilNextRoll();
    EXPECT_EQ(game.tile(kEnemy), 12);
    EXPECT_THAT(game.takeSent(), ElementsAre("130(7)", "131(10)", "131(6)"));
}

/// The player lands on a duel tile, with the opponent's piece on tile 30, and the duel opens.
void openPlayersDuel(RelayedMatch& game)
{
    game.setKind(5, TileKind::Hit);
    game.place(kEnemy, 30);
    game.land(kPlayer, 5);
    peerSends(131, R"("itemMode":8)");
    game.waitFor("the duel", [&] { return game.sprite("rc_stopwatch_01.png") != nullptr; });
}

TEST(Relay, TheHittersDeviceDrawsADuelOf5To8Seconds)
{
    // The rows fit 5 + draw % 4: a draw of 0 gives 5 seconds, 3 gives 8, and 5 wraps round to 1
    // and gives 6.
    for (const auto& [draw, seconds] : {std::pair{0, 5}, {3, 8}, {5, 6}}) {
        RelayedMatch game;
        game.setKind(5, TileKind::Hit);
        game.place(kEnemy, 30);
        game.land(kPlayer, 5);
        // The draws have to be in place before the request arrives, and openPlayersDuel leaves no
        // room for that between its landing and its request.
        game.scriptDraws({1, draw});
        peerSends(131, R"("itemMode":8)");
        game.waitFor("the duel's length", [&] { return game.firstSent(132) != nullptr; });
        EXPECT_EQ(game.firstSent(132)->getInt("time"), seconds) << draw;
    }
}

TEST(Relay, ADuelIsSentTapByTap)
{
    RelayedMatch game;
    openPlayersDuel(game);
    game.tap(BackgroundLayer::pointOf(30));
    game.tap(BackgroundLayer::pointOf(30));
    game.untilNextRoll();
    // One message starts the duel, one goes out for each of the two taps, and the last one ends it
    // with the pot.
    EXPECT_THAT(game.takeSent(), ElementsAre("132", "133", "133", "134"));
    EXPECT_EQ(game.messages.back()->getInt("lastScore"), game.pot());
}

// Taps up to the end of the duel, whose scores are still flying when the pot is told.
TEST(Relay, TheLastTapsOfADuelCountInThePotThatItsEndTells)
{
    RelayedMatch game;
    openPlayersDuel(game);
    // Searches again on each call, because the message it waits for is added while the loop below
    // runs.
    const auto told = [&] { return game.firstSent(134); };
    while (!told()) {
        game.tap(BackgroundLayer::pointOf(30));
        game.advance(0.05);
    }
    game.untilNextRoll();
    // The scores of the last taps have to land before the pot can equal what was told.
    game.advance(2);
    EXPECT_EQ(told()->getInt("lastScore"), game.pot());
}

TEST(Relay, TapsWaitForTheirCardAndEndTheVictimsStatusHereToo)
{
    RelayedMatch game;
    game.landOnItem(kPlayer, 20, item::kDeadZone, kEnemy);
    peerSends(131, R"("itemMode":9)");
    game.untilNextRoll();

    // A tap and an end that arrive with no duel on. Neither may have an effect: just two hits are
    // counted below, and the pot ends at 7777, not at 1.
    peerSends(133, R"("data":1)");
    peerSends(134, R"("enemyPos":3,"lastScore":1)");
    game.setKind(5, TileKind::Hit);
    game.land(kEnemy, 5);
    peerSends(132, R"("type":1,"time":5)");
    peerSends(133, R"("data":1)");
    peerSends(133, R"("data":2)");
    // These two taps belong to the duel but came before its card was done, so they are held until
    // the match waits for taps.
    EXPECT_EQ(game.timesPlayed("sound_hit"), 0);
    game.untilWaitingFor(Wait::HitTaps);
    EXPECT_EQ(game.timesPlayed("sound_hit"), 2);

    game.advance(2);
    peerSends(134, R"("enemyPos":20,"lastScore":7777)");
    EXPECT_NEAR(game.untilNextRoll(), 1.5, kSlack);
    EXPECT_EQ(game.pot(), 7777);
    // The hit has ended the player's dead zone; otherwise this roll would be DeadZone3.
    EXPECT_EQ(game.match.state().rollType, RollType::Normal);
}

TEST(Relay, AnEarlyFeverTotalWaitsForTheEndOfFeverHere)
{
    RelayedMatch game;
    const int pot = game.pot();
    game.setKind(30, TileKind::Fever);
    game.land(kEnemy, 30);
    // Sent at the landing, long before the fever ends. It is held and paid in with the end of
    // fever time here, so the next roll comes no sooner.
    peerSends(135, R"("score":640)");
    EXPECT_NEAR(game.untilNextRoll(), 11 + 2.86, kSlack);
    EXPECT_EQ(game.pot() - pot, 640);
    EXPECT_THAT(game.takeSent(), ElementsAre("135"));
}

// Stars touched at the end of fever time are still flying when its total is told, and the total holds them.
TEST(Relay, AFeverTotalHoldsTheStarsStillFlyingHere)
{
    RelayedMatch game;
    const int pot = game.pot();
    game.setKind(30, TileKind::Fever);
    game.land(kEnemy, 30);
    const auto told = [&] { return game.firstSent(135); };
    // Each star is touched as late as it can be, so that the last ones set off just before the end.
    std::map<int, double> opened;
    while (!told()) {
        for (const int tile : game.board.tiles().tilesOf(TileKind::FeverOpen)) {
            // try_emplace leaves an entry that is already there alone, so this is the time since
            // the tile was first seen open.
            if (game.now() - opened.try_emplace(tile, game.now()).first->second >= 0.7)
                game.tap(BackgroundLayer::pointOf(tile));
        }
        // Forgets tiles that have closed, so that one opening again starts a new count.
        std::erase_if(opened,
                      [&](const auto& entry) { return !game.board.tiles().is(entry.first, TileKind::FeverOpen); });
        game.advance(0.02);
    }
    const int landed = game.pot() - pot;
    // The opponent's total is 0, so whatever the pot gains from here on comes from stars touched
    // on this device.
    peerSends(135, R"("score":0)");
    game.untilNextRoll();
    ASSERT_GT(game.pot() - pot, landed) << "no star was on its way as the total went";
    EXPECT_EQ(told()->getInt("score"), game.pot() - pot);
}

TEST(Relay, EveryWaitGoesOnOnceWhenTheOpponentLeaves)
{
    struct Row {
        const char* what;
        Wait wait;
        std::function<void(RelayedMatch&)> begin;
    };
    // The returned function holds its own copies of the side and the kind, so it can be called
    // after this one has returned.
    const auto on = [](Side side, TileKind kind) {
        return [=](RelayedMatch& game) { game.setKind(40, kind), game.land(side, 40); };
    };
    const Row rows[]{
        {"dice", Wait::Dice, [](RelayedMatch& game) { game.turnTo(kEnemy); }},
        {"own card", Wait::ItemRequest, on(kPlayer, TileKind::Gold)},
        {"hell", Wait::ItemResult, on(kEnemy, TileKind::Hell)},
        {"shield", Wait::ItemResult, [](RelayedMatch& game) { game.landOnItem(kEnemy, 40, item::kBomb, kPlayer); }},
        {"hypnosis", Wait::ItemResult,
         [](RelayedMatch& game) {
             game.landOnItem(kPlayer, 40, item::kHypnosis, kEnemy);
             peerSends(131, R"("itemMode":9)");
             peerSends(131, R"("itemMode":4)");
         }},
        {"own duel", Wait::ItemRequest, on(kPlayer, TileKind::Hit)},
        {"duel", Wait::HitStart, on(kEnemy, TileKind::Hit)},
        {"taps", Wait::HitTaps,
         [&](RelayedMatch& game) { on(kEnemy, TileKind::Hit)(game), peerSends(132, R"("type":0,"time":8)"); }},
        {"fever", Wait::FeverTotal, on(kPlayer, TileKind::Fever)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        RelayedMatch game;
        game.board.addHellTileNumber(50);
        row.begin(game);
        game.untilWaitingFor(row.wait);
        const int rolls = game.match.state().rollCount;
        // The result is dropped on purpose: it marks what was sent up to the wait as read, and the
        // later check sees just what follows the leaving.
        game.takeSent();
        peerLeaves();
        // Leaving is told twice, and the second time must change nothing: one roll more, not two,
        // and one set of buttons.
        peerLeaves();
        game.untilNextRoll();
        // Gives a second roll, if one were wrongly started, time to show in the count.
        game.advance(1);
        EXPECT_EQ(game.match.state().rollCount, rolls + 1);
        EXPECT_THAT(game.takeSent(), IsEmpty());
        EXPECT_EQ(game.sprites("msg_giveup_bt00.png").size(), 0u);
        EXPECT_EQ(game.buttons("msg_pause_bt00.png").size(), 1u);
        EXPECT_EQ(game.buttons("ingame_btn_auto_off.png").size(), 1u);
    }
}

TEST(Relay, ThrowsThatCameBeforeTheOpponentLeftStillCount)
{
    RelayedMatch game;
    game.turnTo(kEnemy);
    // The three throws lead from 10 to 12, from 12 to 16 and from 16 to 17. The first two are
    // doubles, which keep the turn with the enemy; after the third it passes to the player. The 0
    // stands for a die lost in the dark zone.
    peerThrows(1, 1, 10);
    peerThrows(2, 2, 12);
    peerThrows(0, 1, 16);
    peerLeaves();
    for (const int tile : {12, 16, 17}) {
        game.untilNextRoll();
        EXPECT_EQ(game.tile(kEnemy), tile);
    }
    EXPECT_EQ(game.turn(), kPlayer);
}

TEST(Relay, AValueOutOfRangeCountsAsLeaving)
{
    // Several rows go one past a value that is accepted elsewhere here: a fish position of 60
    // becomes tile 61 but 61 is refused, a hypnosis of 12 is taken but not 13, and a duel of 8
    // seconds but not 9. The first die may be 0, as in the test above, but the second may not.
    const std::pair<int, const char*> rows[]{
        {129, R"("diceMode":1,"diceResultA":7,"diceResultB":1,"score":0,"startPosition":0)"},
        {129, R"("diceMode":1,"diceResultA":1,"diceResultB":0,"score":0,"startPosition":0)"},
        {129, R"("diceMode":1,"diceResultA":1,"diceResultB":1,"score":-1,"startPosition":0)"},
        {129, R"("diceMode":1,"diceResultA":1,"diceResultB":1,"score":0,"startPosition":63)"},
        {130, R"("itemMode":1,"itemData":-1)"},
        {130, R"("itemMode":2,"pos1":0,"pos2":0,"pos3":0,"pos4":0,"pos5":61)"},
        {130, R"("itemMode":4,"result":13)"},
        {130, R"("itemMode":5,"pos":-2)"},
        {130, R"("itemMode":6,"pos":63)"},
        {130, R"("itemMode":7,"type":10)"},
        {130, R"("itemMode":7,"type":7,"hellnum":99)"},
        {132, R"("type":0,"time":9)"},
        {135, R"("score":10000000)"},
    };
    for (const auto& [command, members] : rows) {
        const RelayedMatch game;
        peerSends(command, members);
        EXPECT_TRUE(CommData::sharedObject().isMultiplayOutMode()) << members;
    }
}

TEST(Relay, OnceTheMatchIsOverNothingTheOpponentSendsCountsAsLeaving)
{
    RelayedMatch game;
    game.match.gameEndWithTimeOver();
    // The same throw as in the first row of the table above, where it counts as leaving because
    // the match is still on.
    peerSends(129, R"("diceMode":1,"diceResultA":7,"diceResultB":1,"score":0,"startPosition":0)");
    game.advance(3);
    EXPECT_FALSE(CommData::sharedObject().isMultiplayOutMode());
    EXPECT_FALSE(game.label(text(Text::OpponentLeft)));
}

TEST(Relay, GivingUpEndsTheMatchOnlyWithTheAnswer)
{
    RelayedMatch game;
    game.place(kPlayer, 30);
    // An answer to a question that was never asked, which must not end the match, now or when the
    // player does give up.
    peerSends(137);
    game.pressBack();
    game.tapButton("msg_giveup_btn01.png");
    game.tapButton("msg_giveup_bt00.png");
    game.tapButton("msg_giveup_btn02.png");
    EXPECT_THAT(game.takeSent(), ElementsAre("136"));
    EXPECT_FALSE(game.match.isGameOver());

    peerSends(137);
    // The opponent gives up as well, after the match has been decided. It still gets its answer,
    // but the winner stays the enemy.
    peerSends(136);
    EXPECT_THAT(game.takeSent(), ElementsAre("137"));
    EXPECT_EQ(game.match.state().winner, kEnemy);
    // The pieces show the outcome: the side that gave up stands on the start tile and the winner
    // on the goal.
    EXPECT_EQ(game.tile(kPlayer), kStartTile);
    EXPECT_EQ(game.tile(kEnemy), kGoalTile);
}

TEST(Relay, TheOpponentsGivingUpWinsOnceWhateverWasPending)
{
    RelayedMatch game;
    game.landOnItem(kPlayer, 20, item::kPopBread, kPlayer);
    peerSends(136);
    // A throw that arrives after the opponent gave up. It must not move the enemy, which ends on
    // the start tile, and the win is sounded just once.
    peerThrows(6, 6, 60);
    MatchBot(game, 1).playToResult();
    EXPECT_THAT(game.takeSent(), ElementsAre("137"));
    EXPECT_EQ(game.tile(kPlayer), kGoalTile);
    EXPECT_EQ(game.tile(kEnemy), kStartTile);
    EXPECT_EQ(game.timesPlayed("se_end_win"), 1);
}

} // namespace
} // namespace pomo::test
