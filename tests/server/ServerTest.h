/*
 * Gives the tests a driver with a calendar that they move themselves, a server that runs on it and
 * one signed-in player. Some helpers ask over amy's connection as the game would; others change
 * her account directly in the server to prepare a case.
 */
#pragma once

#include "tests/support/TestPeer.h"

#include <gmock/gmock.h>

namespace pomo::test {

using namespace server;
using testing::ElementsAre;
using testing::IsEmpty;
using wire::Command;
namespace rtn = wire::rtn;

/// The server, on a Wednesday at 10:00, with "amy" signed in.
class ServerTest : public testing::Test {
protected:
    ServerTest() { amy.signIn("amy"); }

    static Json::Value json(std::string_view text) { return parseObject(text).value(); }
    // An item is named by its own key and the index of its owner, as give returns them.
    static Json::Value keys(const Json::Value& item)
    {
        return object({{"lIdx", item["lIdx"]}, {"hIdx", item["hIdx"]}});
    }

    // Works on a copy, so one item can be varied several times in a test.
    static Json::Value with(Json::Value value, const char* key, const Json::Value& member)
    {
        value[key] = member;
        return value;
    }

    static std::vector<int> column(const Json::Value& rows, const char* key)
    {
        std::vector<int> values;
        for (const Json::Value& row : rows)
            values.push_back(row[key].asInt());
        return values;
    }

    void pass(int seconds) { driver.setCalendar(driver.steppedCalendar().now() + seconds); }
    int balance(Point type) { return server.balance("amy", type); }
    void setBalance(Amount amount)
    {
        server.account("amy", [&](Account& account) { account.setBalance(amount); });
    }

    /// Gives the item, and returns its keys.
    Json::Value give(int itemId, int quantity = 1)
    {
        const int key = server.account("amy", [&](Account& account) { return account.give(itemId, quantity).key; });
        return object({{"lIdx", key}, {"hIdx", amy.idx()}});
    }

    // A reply without a Rtn gives 404, so it does not pass for the 0 of success.
    int rtnOf(Command command, const Json::Value& members = {}) { return intAt(amy.ask(command, members), "Rtn", 404); }
    Json::Value owned(int type) { return amy.ask(Command::ItemList, object({{"Type", type}}))["Item"]; }
    Json::Value posts() { return amy.ask(Command::PostList)["Post"]; }

    /// Takes all the mail and opens its packs, as the game does.
    Json::Value takeMail()
    {
        // The list of posts is asked for first, and then sent back by its keys.
        const Json::Value reply = amy.ask(Command::TakePost, object({{"Post", arrayOf(posts(), keys)}}));
        for (const Json::Value& item : reply["Item"]) {
            if (kindOf(item["ItemId"].asInt()) == ItemKind::Pack)
                amy.ask(Command::UnpackItem, keys(item));
        }
        return reply;
    }

    // The order matters: the server uses the driver and the peer uses the server, and they are
    // destroyed in reverse.
    Driver driver;
    TestServer server{driver};
    TestPeer amy{server};
};

} // namespace pomo::test
