#include "tests/tools/fuzz/Fuzz.h"

#include "data/CommData.h"
#include "net/CommNet.h"
#include "tests/support/GameDriver.h"
#include "tests/support/TestServer.h"

#include <algorithm>

namespace pomo::fuzz {
namespace {

/// The lobby client and the store, with no screen. "Group" first asks for that kind of item in every way.
class LobbyReplies final : public Target {
public:
    void feed(std::string_view input) override
    {
        CommData::resetObject();
        Singleton<CommNet>::reset();
        CommData& data = CommData::sharedObject();
        CommNet& net = CommNet::sharedObject();
        const auto lines = linesOf(input);
        const bool google = !lines.empty() && lines.front().has("Google");
        data.setLoginTYPE(google ? eLoginTYPE::Google : eLoginTYPE::Facebook);
        data.FBFetchUserInfo("me", "Me", "");
        data.FBAddFriend("pal", "Pal", "", 0, false, 1);

        for (const Line& line : lines) {
            if (line.has("Group"))
                ask(net, static_cast<ItemGroup>(line.number("Group")));
            deliver(line, [&](std::string_view bytes) { net.reciveJsonData(bytes); });
            if (line.has("Rebuild"))
                data.initFriendData();
        }
        net.reciveJsonData(input);
        m_driver.step();
        m_driver.clearPosted();
    }

private:
    static void ask(CommNet& net, ItemGroup group)
    {
        net.requestItemList(group);
        net.requestItemUse(group, 1, 2);
        net.requestPriceList(group);
        net.requestItemBuy(group, group, 1);
        net.requestItemPosUpdate(group, 1, 2, 1);
        net.requestMissionUpdate(static_cast<int>(group), 1);
        net.requestPostInfo(group == ItemGroup::Defense ? PostFilter::DefenseResults : PostFilter::Mail);
        if (group == ItemGroup::Pet)
            net.requestQuestlistCheckCompleted();
    }

    test::Driver m_driver;
};

/// The whole game, from the sign-in on. A reply takes the place of the server's next one with that "Cmd", a "Path" with
/// "Status" and "Body" that of an HTTP answer. "Tap" presses that button, or else the back key, and "Row" a list's row.
class LobbyScreens final : public Target {
public:
    void feed(std::string_view input) override
    {
        test::GameDriver game({.tolerateMissing = true});
        game.skipStartupPopups();
        game.server().behave();
        bool signedIn = false;
        for (const Line& line : linesOf(input)) {
            if (!line.has("Tap") && !line.has("Row")) {
                standIn(game.server(), line);
                continue;
            }
            if (!std::exchange(signedIn, true)) {
                game.start();
                pass(game, kSecondsToSignIn);
                game.beginSignIn();
                pass(game, kSecondsToLobby);
            }
            touch(game, line);
            pass(game, kSecondsPerTouch);
        }
    }

private:
    static constexpr int kSecondsToSignIn = 6;
    static constexpr int kSecondsToLobby = 8;
    static constexpr int kSecondsPerTouch = 2;
    static constexpr int kFramesPerSecond = 10;

    static void pass(test::Driver& game, int seconds)
    {
        for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame)
            game.stepBy(1.0 / kFramesPerSecond);
    }

    static void standIn(test::TestServer& server, const Line& line)
    {
        constexpr int kFirstStatus = 200;
        constexpr int kLastStatus = 999;
        // The replies before and after these name an address to connect to.
        const int command = std::clamp(line.number("Cmd"), replyTo(Command::Login), replyTo(Command::CancelGame));
        if (line.has("Path")) {
            server.answerHttp(line.word("Path"), {std::clamp(line.number("Status"), kFirstStatus, kLastStatus),
                                                  server::toText(line.members["Body"])});
        } else if (command == line.number("Cmd")) {
            // The server has to see the login itself, so a false one comes in answer to the request after it.
            const auto request = static_cast<Command>(command - 1);
            server.answerWith(request == Command::Login ? Command::UpdateProfile : request,
                              server::toText(line.members));
        }
    }

    static void touch(test::GameDriver& game, const Line& line)
    {
        if (const auto* list = game.find<TableView>(); list && line.has("Row")) {
            if (const auto row = list->cell(line.number("Row")))
                game.tap(row->worldBox().origin + list->source().rowSize(line.number("Row")).centre());
        } else if (const Button* button = game.button(line.word("Tap"))) {
            game.tap(*button);
        } else {
            game.pressBack();
        }
    }
};

const Entry<LobbyReplies> kReplies("lobby");
const Entry<LobbyScreens> kScreens("screens");

} // namespace
} // namespace pomo::fuzz
