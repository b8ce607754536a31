/*
 * Calls the host's entry points and the wrapper's logouts directly, then checks what reached the
 * delegates, the shared data, the settings and the recorded host calls. A driver is built first in
 * each test that touches shared objects, and delegates are set on the wrapper before the event
 * they should hear. The list parser is tested alone, as it needs no running game.
 */
#include "data/CommData.h"
#include "data/Ui.h"
#include "net/GameSharing.h"
#include "net/WrapperClass.h"
#include "net/bridge/HostEvents.h"
#include "net/bridge/HostJson.h"
#include "net/startup/GoogleScene.h"
#include "tests/support/GameDriver.h"

#include <gtest/gtest.h>

namespace pomo::test {
namespace {

using Strings = std::vector<std::string>;

class Recorder final : public WrapperClassDelegate {
public:
    void onFacebookLoginComplete() override { heard.push_back("signed in"); }
    void onFacebookLoginFailed() override { heard.push_back("not signed in"); }
    void onIABComplete(const std::string& productId, const std::string& transactionId, const std::string& date,
                       const std::string& receipt, const std::string& signature) override
    {
        // Assigned as a whole, unlike the sign-in callbacks that append, so the list holds just
        // this purchase in the callback's parameter order.
        heard = {productId, transactionId, date, receipt, signature};
    }

    Strings heard;
};

// The inner scope destroys the recorder while it is still registered. Nothing here resets the
// pointer, so it must turn empty by itself before the next event comes in.
TEST(Bridge, APurchaseReachesItsDelegateInTheHostsOrderAndNeverADeadOne)
{
    Driver driver;
    {
        Recorder shop;
        WrapperClass::Instance().purchaseAndAdDelegate = &shop;
        host_events::purchaseComplete("product", "transaction", "date", "receipt", "signature");
        EXPECT_EQ(shop.heard, (Strings{"product", "transaction", "date", "receipt", "signature"}));
    }
    EXPECT_FALSE(WrapperClass::Instance().purchaseAndAdDelegate);
    host_events::purchaseFailed();
}

TEST(Bridge, StoresTheFacebookUserAndFriends)
{
    Driver driver;
    Recorder screen;
    WrapperClass::Instance().facebookDelegate = &screen;
    // Mistyped fields must not cost the friend: the number 7 becomes the text "7", while an object
    // as name or a string as picture reads as empty. For "installed", "yes" and [0] count as 1,
    // but 0 and {} as 0.
    host_events::facebookLoginComplete(R"({"id":"abc","name":"Me","picture":{"data":{"url":"http://me"}},
        "friends":{"data":[{"id":"a","name":"Ann","installed":"yes","picture":{"data":{"url":"http://ann"}}},
                           {"id":7,"name":{},"installed":0,"picture":"mistyped"},
                           {"id":"b","installed":[0]},{"id":"c","installed":{}}]}})");

    const CommData& data = CommData::sharedObject();
    EXPECT_EQ(data.GetFBUserId(), "abc");
    EXPECT_EQ(data.GetFBUserInfoDictionary()->getText("profile_image_url"), "http://me");
    Strings friends;
    for (const auto& user : data.GetFBFriendsArray()) {
        friends.push_back(user->getText("user_id") + '|' + user->getText("nickname") + '|' +
                          user->getText("profile_image_url") + '|' + std::to_string(user->getInt("app_installed")));
    }
    EXPECT_EQ(friends, (Strings{"a|Ann|http://ann|1", "7|||0", "b|||1", "c|||0"}));

    // The sign-in still succeeds when "friends" is no object, and the earlier four friends must
    // not survive it.
    host_events::facebookLoginComplete(R"({"id":"abc","friends":3})");
    EXPECT_TRUE(data.GetFBFriendsArray().empty());
    EXPECT_EQ(screen.heard, (Strings{"signed in", "signed in"}));
}

TEST(Bridge, AFacebookResultWithoutAUserIsAFailedSignIn)
{
    Driver driver;
    // The last text nests 5000 arrays, which could exhaust the stack of a parser that recurses
    // without a limit. Each pass has its own recorder, so exactly one failure must be heard per
    // text.
    for (const std::string& json : Strings{"", "{\"id\":", "[1]", "{}", std::string(5000, '[')}) {
        Recorder screen;
        WrapperClass::Instance().facebookDelegate = &screen;
        host_events::facebookLoginComplete(json);
        EXPECT_EQ(screen.heard, Strings{"not signed in"}) << json.substr(0, 10);
    }
}

TEST(Bridge, TakesOnlySoundEntriesOfTheAchievementList)
{
    // An entry needs a whole number as its value and a key below both "size" and the limit of 10.
    // In the second case 9 passes, while 10 and -1 are out of range, and "1", 1.5 and [] are no
    // whole numbers.
    const std::pair<const char*, const char*> cases[]{
        {R"({"size":2,"0":1,"1":0,"2":1})", "0=1 1=0 "},
        {R"({"size":2000000000,"0":"1","2":1.5,"3":[],"9":1,"10":1,"-1":1})", "9=1 "},
        {R"({"size":"2","0":1})", ""},
        {"[", ""},
    };
    for (const auto& [json, expected] : cases) {
        std::string taken;
        for (const auto [number, state] : parseAchievementList(json, 10))
            taken += std::to_string(number) + '=' + std::to_string(state) + ' ';
        EXPECT_EQ(taken, expected) << json;
    }
}

TEST(Bridge, UnlocksOnlyWhereTheHostHasAchievements)
{
    GameDriver game;
    game.start();
    game.host().calls.clear();
    GameSharing::UnlockAchivement(3);
    game.host().hasAchievementService = false;
    GameSharing::UnlockAchivement(4);
    GameSharing::ShowAchievementsUI();
    GameSharing::LoadAchievementList();
    EXPECT_EQ(game.host().calls, (Strings{"openAchievement 3", "updateAchievement 100"}));
}

TEST(Bridge, EveryLogoutResetsOnceAndReturnsToTheGate)
{
    const auto googleLogout = [] { WrapperClass::Instance().GooglePlayServicesLogout(); };
    // A Google logout clears the stored kind to 0 for a Google player but leaves a Facebook
    // player's 2. Only the Facebook logout is expected to leave guest mode on.
    const struct {
        const char* name;
        eLoginTYPE kind;
        void (*logOut)();
        int keptKind;
        bool guest;
    } cases[]{
        {"Google", eLoginTYPE::Google, googleLogout, 0, false},
        {"Google, for a Facebook player", eLoginTYPE::Facebook, googleLogout, 2, false},
        {"Facebook", eLoginTYPE::Facebook, [] { WrapperClass::Instance().FacebookLogout(); }, 0, true},
        {"a failure that nobody waits for", eLoginTYPE::Google, host_events::googleLoginFailed, 0, false},
    };
    for (const auto& logout : cases) {
        SCOPED_TRACE(logout.name);
        GameDriver game;
        game.toSignIn();
        CommData::sharedObject().setLoginTYPE(logout.kind);
        CommData::sharedObject().addUserGold(5);
        game.host().calls.clear();

        logout.logOut();
        game.advance(0.9);
        EXPECT_EQ(settings().getInt("userGold"), 1000);
        EXPECT_EQ(settings().getInt("login_type"), logout.keptKind);
        EXPECT_EQ(CommData::sharedObject().isGuestMode(), logout.guest);
        EXPECT_EQ(game.host().timesCalled("googleLogin"), 0);

        // The lobby's own report of the same logout must not start the fade again.
        WrapperClass::Instance().onGooglePlayServicesLogoutComplete();
        // After 0.9 the gate was not yet reached, so a fade begun anew by the second report could
        // not finish within these 0.2.
        game.waitForScreen<GoogleScene>("the gate", 0.2);
        EXPECT_EQ(game.host().timesCalled("googleLogin"), 1);

        game.toSignIn();
        EXPECT_NE(text(Text::QuitGame), "");
        // A second logout in the same game shows that ignoring repeated reports ends once the gate
        // has been reached.
        WrapperClass::Instance().FacebookLogout();
        game.waitForScreen<GoogleScene>("the gate, after the next logout", 1.2);
    }
}

} // namespace
} // namespace pomo::test
