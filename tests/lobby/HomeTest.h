#pragma once

#include "data/CommData.h"
#include "data/Settings.h"
#include "lobby/MainScene.h"
#include "tests/support/GameDriver.h"
#include "tests/support/TestServer.h"

#include <gmock/gmock.h>

#include <cmath>

namespace pomo::test {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

/// The lobby of a player whose friends are the sample accounts and one stock character.
class HomeTest : public testing::Test {
protected:
    using Account = server::Account;
    using Command = wire::Command;

    /// The ranking's rows while the player has no score.
    enum Row { kBoss, kAnn, kBen, kDot, kCoco, kPlayer };
    /// Dot's row, once `dropOneFriend` has put a stock character in her place.
    static constexpr Row kStock = kDot;

    static constexpr double kHour = 3600;
    static constexpr double kDay = 24 * kHour;

    template <class Work>
    auto account(Work work)
    {
        return server.account(game.userId(), work);
    }

    /// Sets the calendar within the day on which the tests begin, a Wednesday.
    void setTimeOfDay(double seconds) { game.setCalendar(m_midnight + seconds); }

    /// With a friend fewer, a stock character fills the list.
    void dropOneFriend() { game.dropFriend("sample-dot"); }

    /// As after a match.
    void reenter()
    {
        director().replaceScene(MainScene::sceneWithResult());
        game.step(2);
    }

    void flipBy(const Node& opener)
    {
        game.tap(opener);
        game.advance(0.5);
    }
    void openRow(int row)
    {
        game.tapRow(ranking(), row);
        game.advance(0.5);
    }
    void flipHome()
    {
        game.pressBack();
        game.advance(0.5);
        game.waitForHome();
    }

    template <class Popup>
    Popup& waitForPopup()
    {
        game.waitFor("the popup", [&] { return game.find<Popup>() && !game.find<Popup>()->isClosing(); });
        return *game.find<Popup>();
    }

    /// Faster than any popup closes.
    void tapTwice(std::string_view picture)
    {
        const Vec2 place = game.button(picture)->worldBox().centre();
        game.tap(place);
        game.tap(place);
    }

    static CommData& data() { return CommData::sharedObject(); }
    MainScene& lobby() { return *game.screen<MainScene>(); }
    Layer& home() { return *lobby().panel(Panel::Home); }
    TableView& ranking() { return *home().child<TableView>(HomeTag::Ranking); }
    bool boxIsUp() { return game.find<CommAlertMsg>() != nullptr; }
    std::string mailBadge()
    {
        const Label* badge = home().child<Label>(HomeTag::MailBadge);
        return badge ? badge->text() : "";
    }

    GameDriver game;
    TestServer& server = game.server();

private:
    double m_midnight = std::floor(game.steppedCalendar().now() / kDay) * kDay;
};

} // namespace pomo::test
