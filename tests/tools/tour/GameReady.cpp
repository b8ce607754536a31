#include "Tour.h"

#include "data/CommData.h"
#include "lobby/MainScene.h"
#include "lobby/ready/ReadyLayout.h"
#include "tests/support/TestOpponent.h"

namespace pomo::tour {
namespace {

using server::Account;

void look(Tour& tour, std::string_view name, double after = 0.6)
{
    tour.advance(after);
    tour.stop(name);
}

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
    look(tour, "single");
    tour.tapButton("grn_buttonGoDis.png");
    look(tour, "no-opponent", 0.2);

    tour.chooseOpponent(1);
    tour.chooseBlanket(1);
    tour.equip(1);
    tour.equip(3);
    tour.tap(*findButton(popup, ready::Tag::FirstChanceItem + 3));
    look(tour, "equipped", 1.5);
    tour.tapButton("grn_button_info.png");
    look(tour, "opponent-card");
    tour.advance(2);
    tour.tap(*findButton(popup, ready::Tag::FirstAttackItem + 2));
    tour.tap(*findButton(popup, ready::Tag::BuyAttack));
    look(tour, "bought");
});

// The later bosses of the week also give a pet.
const Area kBoss("ready", [](Tour& tour) {
    tour.setCalendar(tour.steppedCalendar().now() + 2 * server::kDay);
    tour.toGameReady(ReadyMode::Boss);
    look(tour, "boss");
    tour.tapButton("grn_button_info.png");
    look(tour, "boss-card");
    tour.advance(2);
    tour.tapButton("grn_buttonGo.png");
    look(tour, "die-spent", 0.2);
});

const Area kTwoPlayer("ready", [](Tour& tour) {
    stockUp(tour);
    test::TestOpponent rival(tour.server());
    tour.toGameReady(ReadyMode::TwoPlayer);
    look(tour, "searching");
    look(tour, "nobody-found", 9);
    rival.pairUp();
    tour.step(5);
    rival.introduce();
    look(tour, "opponent-found");
    tour.equip(1);
    tour.tapButton("grm_buttonGo.png");
    look(tour, "waiting");
    tour.server().ignore(wire::Command::StartGame);
    rival.getReady();
    look(tour, "both-ready");
});

void turnPages(Tour& tour, std::string_view name, int pages)
{
    tour.waitFor("the tutorial", [&] { return tour.button("comon_btn_next.png") != nullptr; });
    look(tour, fmt::format("{}-0", name), 1.2);
    for (int page = 1; page <= pages; ++page) {
        tour.tapButton("comon_btn_next.png");
        look(tour, fmt::format("{}-{}", name, page), 0.1);
    }
}

const Area kFirstTutorials("tutorial", [](Tour& tour) {
    tour.toLobby();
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
    look(tour, "gift");
    tour.tapButton("comon_btn_ok.png");
    tour.advance(0.6);
    tour.tapButton("weekly_letterbox.png");
    look(tour, "posts");
    tour.scrollTo(*tour.find<TableView>(), 7);
    look(tour, "more-posts");
    tour.tapButton("msg_btn_all.png");
    look(tour, "empty");
});

} // namespace
} // namespace pomo::tour
