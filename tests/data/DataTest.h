/*
 * Gives the data tests a running engine with English texts, a signed-in player on request, and a
 * way to read one field from a whole list of records.
 */
#pragma once

#include "data/CommData.h"
#include "data/DBManager.h"
#include "data/Ui.h"
#include "tests/support/Driver.h"

#include <gmock/gmock.h>

namespace pomo::test {

using testing::ElementsAre;
using testing::IsEmpty;

inline CommData& store()
{
    return CommData::sharedObject();
}

/// The engine with the English texts loaded and no screen.
class DataTest : public testing::Test {
protected:
    static constexpr int kPlayerIdx = 7;

    // The engine must be up before the texts load; as a member, game is built before this body
    // runs.
    explicit DataTest(DriverOptions options = {}) : game(std::move(options)) { useLanguage(Language::English); }

    static void useLanguage(Language language)
    {
        // loadTexts takes no language, so the store has to know it first.
        store().setLanguage(language);
        DBManager::Instance().loadTexts();
    }

    /// Level 6, with 20 rubies, 500 gold, 3 dice and 65 s to the next.
    static void signIn()
    {
        store().FBFetchUserInfo("me", "Me", "");
        store().serverFetchUserInfo(kPlayerIdx, 40, 100, 6, 20, 500, 3, 65, "me");
        store().syncUserGold();
        store().syncUserRuby();
        store().syncUserDice();
        store().syncUserDiceTime();
    }

    // Keeps the order of the records, so tests can check sorting too.
    static std::vector<int> column(const Records& records, std::string_view key)
    {
        std::vector<int> values;
        for (const auto& record : records)
            values.push_back(record->getInt(key));
        return values;
    }

    void restart()
    {
        game.stopRuntime();
        game.startRuntime();
    }

    Driver game;
};

} // namespace pomo::test
