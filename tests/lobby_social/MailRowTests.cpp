/*
 * Checks how a post turns into a row of the letter box. The first test puts one post at a time
 * into the shared CommData, shows it in a fresh cell and compares the cell with a table; the
 * second mails a letter through the test server and taps its way to it. Expected lines come from
 * the game's own text lookup, so the table proves which text and arguments are chosen, not the
 * wording.
 */
#include "data/CommData.h"
#include "data/Ui.h"
#include "lobby_social/MsgTableDataSource.h"
#include "tests/support/GameDriver.h"
#include "tests/support/TestServer.h"

#include <gmock/gmock.h>

namespace pomo::test {
namespace {

using testing::EndsWith;

// The table fills this by position, so the order of the fields matters: {11, 1000, 1, 2} is type
// 11, id 1000, amount 1 and pointType 2.
struct Post {
    int type;
    int id = 0;
    int amount = 0;
    int pointType = 0;
    std::string contents{};
    int sender = 0;
};

struct Row {
    Post post;
    int title;
    std::string line;
    const char* picture = "msg_btn_gift.png";
};

constexpr int kPoints = 500;

std::string said(int number, const auto&... arguments)
{
    return text(static_cast<Text>(number), arguments...);
}

// `count` is the number expected on the row, not the post's amount: item 1000 with 2 * 86400
// expects 2, item 3005 with 3600 expects 60, and an amount of -5 expects 0.
std::string arrived(int name, int count, int unit)
{
    return fmt::format("{}({}{}) {}", said(name), count, said(unit), said(336));
}

Ref<MsgTableCell> rowOf(const Post& post)
{
    CommData& data = CommData::sharedObject();
    // CommData outlives a row, so the list is emptied first; otherwise index 0 below would still
    // be the table's first post.
    data.serverInitPostList();
    data.serverAddPostList(1, 1, post.type, post.contents, post.sender, 0, post.id, post.amount, post.pointType,
                           kPoints, 0);
    auto cell = make<MsgTableCell>();
    cell->show(*data.getPostDicAtIndex(0));
    return cell;
}

TEST(MailRows, EveryKindOfPostGetsItsTitleLineAndPicture)
{
    GameDriver game;
    game.toHome();
    const int ann = game.server().idxOf("sample-ann");
    // Among the edge cases are an unknown sender (777), a text with %s that must come through
    // unchanged, JSON that breaks off after its brace, and types with nothing else set, which must
    // still get a title and a line.
    const Row rows[]{
        {{.type = 6, .sender = ann}, 19, said(9, "Sample Ann"), "msg_btn_dice.png"},
        {{.type = 6, .sender = 777}, 19, said(9, text(Text::MailUnknownSender)), "msg_btn_dice.png"},
        {{11, 1000, 1, 1}, 24, said(114, kPoints), "msg_btn_fish.png"},
        {{11, 1000, 1, 2}, 24, said(6, kPoints), "icon_gold.png"},
        {{11, 2001, 3}, 24, arrived(330, 3, 334), "grn_btn_sipping.png"},
        {{11, 10002, 1}, 24, arrived(173, 1, 335), "pet_cha03.png"},
        {{11, 4010, 1}, 24, arrived(72, 1, 333), "pomo_00_orange.png"},
        {{11, 1000, 2 * 86400}, 24, arrived(319, 2, 333), "item_sweep.png"},
        {{11, 1003, 2 * 3600}, 24, arrived(322, 2, 333), "item_glue.png"},
        {{11, 3005, 3600}, 24, arrived(328, 60, 333), "item_blind.png"},
        {{11, 4009, -5}, 24, arrived(85, 0, 333), "pomo_03_giantBread.png"},
        {{11, 5000, 1}, 24, said(271)},
        {{.type = 7, .contents = "SGVsbG8="}, 17, "Hello"},
        {{.type = 12, .contents = "100%s"}, 18, "100%s"},
        {{12, 0, 0, 3}, 18, said(241, kPoints), "msg_btn_dice.png"},
        {{3, 2003, 0, 0, R"({"MissionType":2})"}, 23, said(99), "roll_btn_double.png"},
        {{3, 4002, 0, 0, R"({"MissionType":1})"}, 15, said(130), "pomo_07_slip.png"},
        {{3, 4004, 0, 0, "{"}, 15, said(196)},
        {{4, 8001, 0, 101}, 20, said(214)},
        {{4, 0, 0, 2}, 20, said(251, kPoints), "icon_gold.png"},
        {{4, 9002}, 26, said(253)},
        {{4}, 20, said(174)},
        {{2, 9001, 0, 2}, 14, said(109)},
        {{2, 9600, 0, 2}, 21, said(6, kPoints), "icon_gold.png"},
        {{2, 9606}, 16, said(144)},
        {{2, 9700}, 25, said(273)},
        {{2}, 21, said(257)},
        {{5, 9002}, 26, said(253)},
        {{99}, 22, said(198)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(fmt::format("kind {}, item {}", row.post.type, row.post.id));
        const auto cell = rowOf(row.post);
        EXPECT_EQ(cell->getTitleLabel().text(), said(row.title));
        EXPECT_EQ(cell->getTextLabel().text(), row.line);
        EXPECT_THAT(std::string(cell->getTypeSprite().pictureName()), EndsWith(row.picture));
        // Both sides are booleans: Ann's row must not show this picture, while the unknown sender
        // and posts without a sender must.
        EXPECT_EQ(cell->getProfilePhoto().pictureName().ends_with("msg_pomoboss.png"), row.post.sender != ann);
        const Rect photo = cell->getProfilePhoto().worldBox();
        EXPECT_NEAR(photo.size.width, 80, 0.5);
        EXPECT_NEAR(photo.size.height, 80, 0.5);
        EXPECT_LE(cell->getTextLabel().worldBox().size.width, 370);
        // The picture tells what the post brings, so it lies on the button that takes it, not under it.
        const auto front = game.shownNodes(cell.get());
        // Nodes nearer the front come earlier in the list. A picture that is not shown yields the
        // end, which comes before nothing, and so fails here too.
        EXPECT_LT(std::ranges::find(front, &cell->getTypeSprite()), std::ranges::find(front, &cell->getBtnReceive()));
    }
    game.step();
}

// The tutorial's letter is one of a kind, and its line names the rubies that the server puts in it.
TEST(MailRows, TheTutorialsLetterSaysWhatItHolds)
{
    // The word looked for below is the one for rubies, so the test stops here if the reward is of
    // another kind.
    ASSERT_EQ(server::kTutorialReward.points.type, server::Point::Ruby);
    for (const Language language : {Language::English, Language::Korean}) {
        GameDriver game({.language = language});
        game.server().account(game.userId(), [](server::Account& account) {
            account.mail({server::PostType::Quest, server::kTutorialReward});
        });
        game.toHome();
        game.tapButton("weekly_letterbox.png");
        game.advance(0.6);
        const std::string line = game.find<MsgTableCell>()->getTextLabel().text();
        EXPECT_THAT(line, testing::HasSubstr(std::to_string(server::kTutorialReward.points.count)));
        EXPECT_THAT(line, testing::HasSubstr(text(Text::RubiesWord)));
    }
}

} // namespace
} // namespace pomo::test
