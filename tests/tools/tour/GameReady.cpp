/*
 * Visits the ready popup in its three modes, the tutorials and the mailbox, making named stops on
 * the way. An area first puts what it needs on the test server or in the calendar, then opens the
 * screen and taps through it. The two-player area also plays the opponent's part, by having a
 * TestOpponent take each step of the pairing when the script says so. stockUp() and turnPages()
 * hold the parts that several areas share.
 */
#include "Tour.h"

#include "data/CommData.h"
#include "lobby/MainScene.h"
#include "lobby/ready/ReadyLayout.h"
#include "tests/support/TestOpponent.h"

namespace pomo::tour {
namespace {

using server::Account;

// Both callers run this before they open the popup, so that the stock is there when the popup is
// built.
void stockUp(Tour& tour)
{
    tour.server().account(tour.userId(), [](Account& account) {
        for (const int blanket : {4002, 4006, 4009})
            account.give(blanket, server::kWeek);
        account.give(1003, 12);
        account.give(1000, 2);
        account.give(2002, 3);
    });
}

const Area kSingle("ready", [](Tour& tour) {
    stockUp(tour);
    Layer& popup = tour.toGameReady(ReadyMode::Single);
    tour.stopAfter(kSettle, "single");
    // Tapped while no opponent has been chosen, to catch how the popup answers that; the choices
    // follow below.
    tour.tapButton("grn_buttonGoDis.png");
    tour.stopAfter(0.2, "no-opponent");

    tour.chooseOpponent(1);
    tour.chooseBlanket(1);
    tour.equip(1);
    tour.equip(3);
    // Tags of one row are consecutive, so the offset picks the item: + 3 is the fourth chance
    // item, and + 2 further down the third attack item.
    tour.tap(*findButton(popup, ready::Tag::FirstChanceItem + 3));
    tour.stopAfter(1.5, "equipped");
    tour.tapButton("grn_button_info.png");
    tour.stopAfter(kSettle, "opponent-card");
    // The card is not tapped away. Two seconds pass before the script touches the popup again.
    tour.advance(2);
    tour.tap(*findButton(popup, ready::Tag::FirstAttackItem + 2));
    tour.tap(*findButton(popup, ready::Tag::BuyAttack));
    tour.stopAfter(kSettle, "bought");
});

// The later bosses of the week also give a pet.
const Area kBoss("ready", [](Tour& tour) {
    // Moved before the popup is opened, so that it shows the boss of the day two days ahead.
    tour.setCalendar(tour.steppedCalendar().now() + 2 * server::kDay);
    tour.toGameReady(ReadyMode::Boss);
    tour.stopAfter(kSettle, "boss");
    tour.tapButton("grn_button_info.png");
    tour.stopAfter(kSettle, "boss-card");
    tour.advance(2);
    tour.tapButton("grn_buttonGo.png");
    tour.stopAfter(0.2, "die-spent");
});

const Area kTwoPlayer("ready", [](Tour& tour) {
    stockUp(tour);
    test::TestOpponent rival(tour.server());
    tour.toGameReady(ReadyMode::TwoPlayer);
    tour.stopAfter(kSettle, "searching");
    // The rival has not paired up yet, so the search runs dry. Pairing before this stop would lose
    // it.
    tour.stopAfter(9, "nobody-found");
    rival.pairUp();
    // A few frames lie between the pairing and the introduction, so that the game meets them as
    // two separate events.
    tour.step(5);
    rival.introduce();
    tour.stopAfter(kSettle, "opponent-found");
    tour.equip(1);
    tour.tapButton("grm_buttonGo.png");
    tour.stopAfter(kSettle, "waiting");
    // Must come before the rival gets ready: with the start request unanswered, the popup stays
    // open for the last stop.
    tour.server().ignore(wire::Command::StartGame);
    rival.getReady();
    tour.stopAfter(kSettle, "both-ready");
});

// Makes one stop more than there are pages to turn. With 8 it yields lobby-0 to lobby-8, the last
// one showing what the eighth tap leads to.
void turnPages(Tour& tour, std::string_view name, int pages)
{
    tour.waitFor("the tutorial", [&] { return tour.button("comon_btn_next.png") != nullptr; });
    tour.stopAfter(1.2, fmt::format("{}-0", name));
    for (int page = 1; page <= pages; ++page) {
        tour.tapButton("comon_btn_next.png");
        tour.stopAfter(0.1, fmt::format("{}-{}", name, page));
    }
}

const Area kFirstTutorials("tutorial", [](Tour& tour) {
    tour.toLobby();
    // The startup notice is not skipped in this area, so it has to be closed before the tutorial
    // can be paged through.
    tour.tapButton("notice_btn_x.png");
    turnPages(tour, "lobby", 8);
    tour.tapButton("main_btn_start01.png");
    tour.advance(0.5);
    turnPages(tour, "ready", 3);
});

const Area kOnlineTutorial("tutorial", [](Tour& tour) {
    tour.skipStartupPopups();
    tour.server().account(tour.userId(), [](Account& account) { account.save(server::Quest{server::kTutorialQuest}); });
    tour.toLobby();
    CommData::sharedObject().setTouturialGamePlayCompleted(true);
    turnPages(tour, "online", 9);
});

const Area kMail("mail", [](Tour& tour) {
    using server::PostType;
    const int ann = tour.server().idxOf("sample-ann");
    tour.server().account(tour.userId(), [ann](Account& account) {
        // The eight posts differ in what they carry: gold, an item with or without a term, a pack,
        // a sender or extra JSON content. The list thus shows rows of different make.
        for (const server::Post& post : std::initializer_list<server::Post>{
                 {PostType::FriendGift, {server::kFriendGift}, "", ann},
                 {PostType::Quest, {{}, server::kLevelPack}},
                 {PostType::Mission, {server::gold(1500)}},
                 {PostType::Mission, {{}, 4002, server::kGiftRental}, R"({"MissionType":2})"},
                 {PostType::WeeklyRank, server::kWeeklyRewards[0]},
                 {PostType::Gift, {{}, 10002}},
                 {PostType::Gift, {{}, 3003, server::kWeek}},
                 {PostType::Quest, server::kTutorialReward}})
            account.mail(post);
    });
    tour.toHome();
    tour.tapButton("weekly_list_btn_send.png");
    tour.stopAfter(kSettle, "gift");
    tour.tapButton("comon_btn_ok.png");
    tour.advance(0.6);
    tour.tapButton("weekly_letterbox.png");
    tour.stopAfter(kSettle, "posts");
    // Passing the cell limits the search to that row. Without it, the search could return the same
    // button in another row.
    tour.tap(*tour.button("msg_btn_get.png", tour.find<TableView>()->cell(2)));
    tour.stopAfter(kSettle, "one-taken");
    tour.scrollTo(*tour.find<TableView>(), 6);
    tour.stopAfter(kSettle, "more-posts");
    tour.tapButton("msg_btn_all.png");
    tour.stopAfter(kSettle, "empty");
});

} // namespace
} // namespace pomo::tour
