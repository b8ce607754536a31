/*
 * Signs the game in against HTTP answers chosen by the test and checks which notices come up, in
 * what order, and what they leave in settings and files. Each sign-in sets the answer, restarts
 * the game and goes only as far as the lobby, where a notice holds up the rest of the start. What
 * earlier sign-ins stored survives the restart, and the tests build on that: a notice marked away
 * stays away, and a fetched picture is used again.
 */
#include "tests/lobby/HomeTest.h"

#include "lobby_social/MainNotice.h"

#include <fmt/ranges.h>

namespace pomo::test {
namespace {

constexpr char kClose[] = "notice_btn_x.png";
constexpr char kPicture[] = "notices/welcome.png";

// Numbers are written as JSON strings, and the link ends in the notice's number. `picture` goes in
// as it is, so the caller has to escape backslashes for JSON.
std::string notice(int number, int isOpen, std::string_view picture = "")
{
    return fmt::format(R"({{"seq":"{0}","is_open":"{1}","req_attach":"{2}","link_url":"https://example.org/{0}"}})",
                       number, isOpen, picture);
}

std::string listOf(const std::vector<std::string>& entries)
{
    return fmt::format(R"({{"list":[{}]}})", fmt::join(entries, ","));
}

class NoticeTest : public HomeTest {
protected:
    void signInTo(const server::HttpAnswer& list)
    {
        server.behave();
        server.answerHttp("/appnotice/", list);
        game.skipStartupPopups();
        game.restart();
        game.toLobby();
    }
    std::string site(std::string_view path) { return server.endpoints().httpUrl(path); }

    /// Follows the link of the notice that is up, which tells them apart.
    std::string openLink()
    {
        // The tap leaves the notice open, so the caller has to close it before asking for the
        // next.
        waitForPopup<MainNotice>();
        game.advance(0.5);
        game.tap(kCanvasCentre);
        return game.host().browsed.back();
    }
    bool showsPicture()
    {
        waitForPopup<MainNotice>();
        game.advance(0.5);
        // A notice without a picture has no Sprite directly under its background, so one such
        // child is proof enough.
        return std::ranges::any_of(game.sprite("notice_back.png")->children(),
                                   [](const auto& child) { return dynamic_cast<const Sprite*>(child.get()); });
    }
    bool queueHasBegun() { return game.button("main_btn_start01.png") != nullptr; }
};

TEST_F(NoticeTest, OpenOnesShowInOrderOncePerSignInUntilMarkedNeverAgain)
{
    // Only an is_open of 1 shows, so 6 and 8 are passed over and 5, 7 and 9 remain.
    const std::string list = listOf({notice(5, 1), notice(6, 0), notice(7, 1), notice(8, 2), notice(9, 1)});
    signInTo({200, list});
    EXPECT_EQ(openLink(), "https://example.org/5");
    tapTwice(kClose);
    EXPECT_EQ(openLink(), "https://example.org/7");
    game.tapButton("notice_btn_nosee.png");
    EXPECT_EQ(openLink(), "https://example.org/9");
    EXPECT_FALSE(queueHasBegun());
    game.pressBack();
    game.advance(0.5);
    EXPECT_TRUE(queueHasBegun());
    EXPECT_EQ(settings().getText(setting::kNoticeNeverSee), "7,0,");

    reenter();
    game.waitForHome();
    EXPECT_EQ(std::ranges::count(server.httpCalls(), "/appnotice/getPostJ?pjseq=9", &TestServer::HttpCall::target), 1);

    signInTo({200, list});
    EXPECT_EQ(openLink(), "https://example.org/5");
    game.tapButton(kClose);
    EXPECT_EQ(openLink(), "https://example.org/9");
}

TEST_F(NoticeTest, ABadListIsSkippedSilently)
{
    // The first body is a good list, so the status alone has to reject it; the last is a proper
    // list whose entries are each unusable.
    const server::HttpAnswer answers[]{
        {500, listOf({notice(1, 1)})},
        {200, "<html>"},
        {200, R"({"list":7})"},
        {200, R"({"list":[null,{},{"seq":"x","is_open":"1"},{"seq":[],"is_open":"1"}]})"}};
    for (const auto& answer : answers) {
        signInTo(answer);
        game.waitForHome();
        EXPECT_TRUE(queueHasBegun()) << answer.body;
        EXPECT_FALSE(boxIsUp());
    }
}

TEST_F(NoticeTest, ThePictureIsFetchedOnceAndABrokenCopyIsThrownAway)
{
    // This address and the working one end in the same file name and so share one local copy. That
    // is why the picture still shows when the address fails, and why a spoiled copy is not
    // replaced by a new download here.
    const std::string gone = listOf({notice(1, 1, site("/gone/welcome.png"))});
    signInTo({200, gone});
    EXPECT_FALSE(showsPicture());

    signInTo({200, listOf({notice(1, 1, site("/notice/welcome.png"))})});
    EXPECT_TRUE(showsPicture());
    signInTo({200, gone});
    EXPECT_TRUE(showsPicture());

    files().write(files().writablePath() + kPicture, "no picture");
    signInTo({200, gone});
    EXPECT_FALSE(showsPicture());
    EXPECT_FALSE(CommUtil::existFileFromWriteablePath(kPicture));
}

TEST_F(NoticeTest, TheServerCannotNameAFileOutsideTheNoticesFolder)
{
    game.start();
    // Only the last part of an address is kept. In the last case four backslashes in the source
    // are two in the JSON text and one after parsing; that one and the question mark become
    // underscores.
    const std::pair<const char*, const char*> cases[]{{"http://a/b/news.png", "notices/news.png"},
                                                      {"news.png", "notices/news.png"},
                                                      {"http://a/..", "notices/_."},
                                                      {"http://a/x\\\\y?z", "notices/x_y_z"}};
    for (const auto& [address, path] : cases)
        EXPECT_EQ(parseNotices(listOf({notice(1, 1, address)})).at(0).imagePath(), path);
}

} // namespace
} // namespace pomo::test
