#include "tests/tools/fuzz/Fuzz.h"

#include "data/CommData.h"
#include "net/CommMulti.h"
#include "tests/support/MatchBot.h"
#include "tests/support/OfflineMatch.h"
#include "tests/support/StagedMatch.h"

#include <algorithm>

namespace pomo::fuzz {
namespace {

void receive(std::string_view bytes)
{
    CommMulti::sharedObject().reciveJsonData(bytes);
}

/// The relay client, with no screen. "Await" first asks for the board, and "Send" starts to send the one received.
class RelayMessages final : public Target {
public:
    void feed(std::string_view input) override
    {
        CommData::resetObject();
        Singleton<CommMulti>::reset();
        CommMulti& relay = CommMulti::sharedObject();
        relay.setServerInfo({}, 0, 2, 1);
        for (const Line& line : linesOf(input)) {
            if (line.has("Await")) {
                relay.sendGameSceneLoadEnd();
                relay.sendOrderDefine();
                relay.sendMapDataWaiting();
            }
            if (line.has("Send") && relay.getMapData())
                relay.sendMapData(relay.getMapData(), 0);
            deliver(line, receive);
        }
        receive(input);
        m_driver.step();
        m_driver.clearPosted();
    }

private:
    test::Driver m_driver;
};

/// A two-player match against whatever the lines say. Before each, the player plays on for "After" tenths of a second.
/// The first line may skip the set-up, and have a side "Land" on that tile: on the "Item" there, or the special "Kind".
class RelayedMatch final : public Target {
public:
    void feed(std::string_view input) override
    {
        constexpr int kLongestPause = 150;
        test::GameDriver game;
        test::OfflineMatch match(game, {.mode = test::Lineup::Mode::TwoPlayer, .chanceItems = 1});
        const auto lines = linesOf(input);
        if (!lines.empty() && lines.front().has("Land")) {
            match.toRoll();
            land(test::StagedMatch(game), lines.front());
        }

        test::MatchBot bot(game, 1);
        for (const Line& line : lines) {
            for (int tenth = std::min(line.number("After"), kLongestPause); tenth > 0; --tenth) {
                game.stepBy(0.1);
                if (tenth % 5 == 0 && GameMain::current())
                    bot.act();
            }
            deliver(line, receive);
        }
        game.stepBy(1);
    }

private:
    static void land(test::StagedMatch staged, const Line& line)
    {
        constexpr std::array kKinds{TileKind::Friend, TileKind::Hit, TileKind::Gold, TileKind::Fever, TileKind::Hell};
        const Side lander = line.has("ByPlayer") ? Side::Player : Side::Enemy;
        const int tile = std::clamp(line.number("Land"), 1, kGoalTile - 1);
        const std::string name = line.word("Item");
        if (isBlanket(name) || (isSlotItem(name) && name != item::kFeverAdd))
            return staged.landOnItem(lander, tile, name, line.has("OwnItem") ? lander : other(lander));
        staged.setKind(tile, kKinds[static_cast<unsigned>(line.number("Kind")) % kKinds.size()]);
        staged.land(lander, tile);
    }
};

const Entry<RelayMessages> kMessages("relay");
const Entry<RelayedMatch> kMatch("match");

} // namespace
} // namespace pomo::fuzz
