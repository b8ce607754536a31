/*
 * Plays a customer's dealings with the server and checks what is charged, given, listed and
 * refused: shopping, rentals, the defense set, upgrades, mixes, mail, rewards and pictures.
 * Requests of the game go through a signed-in peer, mostly `amy`, while rewards, coupons and
 * pictures go over HTTP through `fetch` and `post`. Time moves by `pass` and chance is fixed by
 * `scriptDraws`, which has to come before the request that draws. Most tests check the answer
 * first and then read the stored state back through `owned`, `balance` or `defenseSet`, so that a
 * refusal is also seen to have changed nothing.
 */
#include "tests/server/RawClient.h"
#include "tests/server/ServerTest.h"

#include "engine/services/Http.h"
#include "server/Samples.h"
#include "server/Tables.h"

#include <fmt/core.h>

#include <algorithm>

namespace pomo::test {
namespace {

using testing::UnorderedElementsAre;

// Every test gets a new fixture, so the sums count from the same opening account: 20000 gold, 50
// rubies and 5 dice, with pomo 5004 and blanket 4010 in the defense set.
class Economy : public ServerTest {
protected:
    static Json::Value offer(int group, int position) { return object({{"GroupIdx", group}, {"PosIdx", position}}); }

    // The callback writes into the local `answer`, and a single step of the driver has to deliver
    // it. If nothing arrives in that step, the caller gets a default response.
    HttpResponse fetch(const std::string& path, std::optional<std::string> body = {})
    {
        const Owner caller;
        HttpResponse answer;
        http().send(caller, {server.endpoints().httpUrl(path), body}, [&](const HttpResponse& got) { answer = got; });
        driver.step();
        return answer;
    }

    // Speaks for Amy every time; a request for a player who does not exist has to be written out
    // and given to `fetch`.
    HttpResponse post(const std::string& path, const char* key, const Json::Value& value)
    {
        return fetch(path, toText(object({{"user_idx", amy.idx()}, {key, value}})));
    }

    /// The editor ends a save of its defense set by asking for its own profile with the number of steps; gives the
    /// set, or nothing when the save is refused.
    static std::optional<std::vector<int>> saveSet(TestPeer& peer, int steps)
    {
        const Json::Value reply = peer.ask(Command::UserInfo, object({{"TargetIdx", peer.idx()}, {"Save", steps}}));
        if (intAt(reply, "Rtn") != rtn::kOk)
            return std::nullopt;
        return column(reply["TargetInfo"][0]["Item"], "ItemId");
    }
    // A refused save becomes a list that holds just -2, which is no item in any expected set, so
    // the comparison fails instead of passing by chance.
    std::vector<int> saveSet(int steps) { return saveSet(amy, steps).value_or(std::vector{-2}); }
    /// As the lobby and its other screens ask for it.
    static std::vector<int> defenseSet(TestPeer& peer, const TestPeer& of)
    {
        return column(peer.ask(Command::UserInfo, object({{"TargetIdx", of.idx()}}))["TargetInfo"][0]["Item"],
                      "ItemId");
    }
    std::vector<int> defenseSet() { return defenseSet(amy, amy); }
};

// An empty list answers `kNothingFound` on its first page, while a page past the end of a filled
// one answers 2. The 21 pets make one full page of 20, one page with a single pet, and then the
// empty page that ends the reading.
TEST_F(Economy, ListsComeInPagesAndEndWithAnEmptyOne)
{
    EXPECT_EQ(rtnOf(Command::ItemList, json(R"({"Type":6})")), rtn::kNothingFound);
    for (int pet = 0; pet < 21; ++pet)
        give(10000);
    for (const auto& [page, size, result] : {std::tuple(0, 20U, 0), std::tuple(1, 1U, 0), std::tuple(2, 0U, 2)}) {
        const Json::Value reply = amy.ask(Command::ItemList, object({{"Type", 6}, {"Page", page}}));
        EXPECT_EQ(reply["Item"].size(), size);
        EXPECT_EQ(reply["Rtn"], result);
    }
}

// Each group's prices fit one page, which the game reads to its end.
TEST_F(Economy, APriceListComesWholeOnItsFirstPageAndEndsOnTheNext)
{
    const auto prices = [&](int group, int page) {
        return amy.ask(Command::PriceList, object({{"GroupIdx", group}, {"Page", page}}));
    };
    for (const int group : {1, 2, 3, 4, 5, 6, 10}) {
        const Json::Value first = prices(group, 0);
        // Counted from the server's own table, so the test follows when an offer is added to a
        // group, as long as the group still fits one page.
        EXPECT_EQ(first["ShopItem"].size(), std::ranges::count(kOffers, group, &Offer::group)) << group;
        EXPECT_EQ(first["Rtn"], 0) << group;
        EXPECT_TRUE(std::ranges::none_of(first["ShopItem"], [](const Json::Value& row) { return row.isNull(); }));
        const Json::Value next = prices(group, 1);
        EXPECT_THAT(next["ShopItem"], IsEmpty()) << group;
        EXPECT_EQ(next["Rtn"], rtn::kNoMoreData) << group;
    }
    EXPECT_EQ(prices(1, 0)["ShopItem"][2], json(R"({"PosIdx":3,"ItemId":1002,"ItemAmount":1,"Price":400,)"
                                                R"("PriceType":2,"Discount":100})"));
    EXPECT_EQ(prices(7, 0)["Rtn"], rtn::kNothingFound) << "a group with no prices";
    EXPECT_EQ(prices(1, -1)["Rtn"], rtn::kRefused);
}

TEST_F(Economy, BuyingGivesANewItemThenAddsToIt)
{
    // One gold short of three purchases at 300: 899 goes to 599 and then to 299, and the third is
    // refused.
    setBalance(gold(899));
    const Json::Value first = amy.ask(Command::BuyItem, offer(1, 3));
    EXPECT_EQ(first["Point"], json(R"({"Type":2,"Balance":599})")) << "400 less a discount of 100";
    ASSERT_TRUE(first["Item"].isArray());

    const Json::Value more = with(offer(1, 3), "Item", keys(first["Item"][0]));
    // A purchase that names no owned item answers with an array of new ones; one that adds to an
    // owned item answers with that item as a single object.
    EXPECT_EQ(amy.ask(Command::BuyItem, more)["Item"]["Amount"], 2);
    EXPECT_EQ(rtnOf(Command::BuyItem, more), rtn::kRefused);
    EXPECT_EQ(rtnOf(Command::BuyItem, with(more, "PosIdx", 1)), rtn::kRefused) << "the keys of another item";
    EXPECT_EQ(balance(Point::Gold), 299);

    // Two owned: no more than is left may be used, once one has gone as well.
    std::vector<int> uses;
    // Of the two owned, 3 is too many, 1 leaves one, 2 is then too many, 0 is no use at all, 1
    // takes the last, and the final 1 finds nothing left.
    for (const int amount : {3, 1, 2, 0, 1, 1})
        uses.push_back(rtnOf(Command::UseItem, with(keys(first["Item"][0]), "Amount", amount)));
    EXPECT_THAT(uses, ElementsAre(rtn::kRefused, 0, rtn::kRefused, rtn::kRefused, 0, rtn::kRefused));
}

TEST_F(Economy, APomoOrAKeyIsSoldOnce)
{
    for (const int group : {5, 6}) {
        EXPECT_EQ(rtnOf(Command::BuyItem, offer(group, 1)), 0);
        EXPECT_EQ(rtnOf(Command::BuyItem, offer(group, 1)), rtn::kRefused);
    }
    // The two purchases that went through cost 5000 gold and 5 rubies between them, and the two
    // refused ones cost nothing.
    EXPECT_EQ(balance(Point::Gold), 15000);
    EXPECT_EQ(balance(Point::Ruby), 45);
    EXPECT_THAT(column(owned(4), "ItemId"), ElementsAre(4010, 4500));
}

// `ExpireTime` is the time left, not a date, and 0 for the orange blanket, which is not rented.
// The rental runs for 7 days: after one day 6 are left, buying it again makes 13, and merging a
// one-day copy into it makes 14.
TEST_F(Economy, RentalsAreExtendedMergedAndRunOut)
{
    const Json::Value blanket = keys(amy.ask(Command::BuyItem, offer(4, 1))["Item"][0]);
    // Two steps, the orange blanket out and the rented one in, which is the number that the save
    // below has to name.
    amy.ask(Command::UpdateItemPos, with(keys(owned(4)[0]), "Pos", 0));
    EXPECT_EQ(amy.ask(Command::UpdateItemPos, with(blanket, "Pos", 1))["Pos"], 1);
    saveSet(2);
    pass(kDay);
    EXPECT_EQ(amy.ask(Command::BuyItem, offer(4, 1))["Item"]["ExpireTime"], 13 * kDay);

    const Json::Value merged = amy.ask(Command::MergeItem, with(give(4000, kDay), "Item", blanket))["Item"];
    EXPECT_EQ(keys(merged), blanket);
    EXPECT_THAT(column(owned(4), "ExpireTime"), ElementsAre(0, 14 * kDay));

    // Exactly the time that was left: at that moment the rental is off the list, and the orange
    // blanket is in the set without any request for it.
    pass(14 * kDay);
    EXPECT_THAT(column(owned(4), "Pos"), ElementsAre(1)) << "the orange blanket takes over";

    // A game that has been running meanwhile still names the old one.
    pass(kDay);
    EXPECT_EQ(amy.ask(Command::UpdateItemPos, with(blanket, "Pos", 0))["Rtn"], 0);
    EXPECT_EQ(amy.ask(Command::BuyItem, with(offer(4, 1), "Item", blanket))["Item"]["ExpireTime"], 7 * kDay);
    // The game does not know that the orange blanket took over, so its steps name only the rental.
    // The save must still end with the orange one out and the rental in.
    amy.ask(Command::UpdateItemPos, with(blanket, "Pos", 1));
    saveSet(2);
    EXPECT_THAT(column(owned(4), "Pos"), ElementsAre(0, 1));
}

TEST_F(Economy, ADefenseSetIsSavedWholeOrNotAtAll)
{
    const Json::Value cannon = give(3003, kDay);
    const Json::Value casket = give(3001, kDay);
    const Json::Value bomb = give(4005, kDay);
    const Json::Value orange = keys(owned(4)[0]);
    amy.ask(Command::UpdateItemPos, with(cannon, "Pos", 1));
    EXPECT_THAT(saveSet(1), ElementsAre(5004, 4010, 3003));

    TestPeer challenger{server};
    challenger.signIn("bob");
    const auto before = ElementsAre(5004, 4010, 3003);
    // From the set of 5004, 4010 and 3003 these four steps lead to 5004, 4005 and 3001. Partway
    // there is no blanket at all, so a set written step by step would at times be incomplete for a
    // challenger.
    const auto steps =
        std::vector{with(cannon, "Pos", 0), with(orange, "Pos", 0), with(bomb, "Pos", 1), with(casket, "Pos", 1)};
    for (const auto& ending : {"cut", "refused", "given up", "given up between the steps", "named one step short"}) {
        SCOPED_TRACE(ending);
        TestPeer device{server};
        device.signIn("amy");
        for (const Json::Value& step : steps) {
            // Each step is answered as if it were done, though it is only held until the save
            // names it.
            EXPECT_EQ(device.ask(Command::UpdateItemPos, step)["Pos"], step["Pos"]);
            // Asking for an item list drops the steps held so far. Here that leaves only the last
            // two, so a save that names four does not match.
            if (step == steps[1] && ending == std::string_view("given up between the steps"))
                device.ask(Command::ItemList, object({{"Type", 4}}));
        }
        EXPECT_THAT(defenseSet(challenger, amy), before) << "nothing is written before the end";
        if (ending == std::string_view("cut")) {
            device.close();
            amy.signIn("amy");
            EXPECT_THAT(defenseSet(), before);
            continue;
        }
        // One refused step spoils the whole save, although the four before it were accepted.
        if (ending == std::string_view("refused"))
            EXPECT_EQ(intAt(device.ask(Command::UpdateItemPos, with(give(1000), "Pos", 1)), "Rtn"), rtn::kRefused);
        else if (ending == std::string_view("given up"))
            device.ask(Command::ItemList, object({{"Type", 3}}));
        // The four steps are named as they are, except in the last case, where 3 is named for 4.
        const auto named = std::ssize(steps) - (ending == std::string_view("named one step short") ? 1 : 0);
        EXPECT_EQ(saveSet(device, named), std::nullopt) << "the steps that are held are not the save";
        EXPECT_THAT(defenseSet(challenger, amy), before);
    }
    amy.signIn("amy");

    // The lobby's own requests, such as its opening profile or those of the greetings after a slow notice, may fall
    // between the steps.
    for (const Json::Value& step : steps) {
        amy.ask(Command::UpdateItemPos, step);
        amy.ask(Command::PostList);
        amy.ask(Command::QuestList);
        EXPECT_THAT(defenseSet(), before);
        amy.ask(Command::UserInfo, object({{"TargetIdx", challenger.idx()}}));
    }
    EXPECT_THAT(defenseSet(challenger, amy), before);
    EXPECT_THAT(saveSet(std::ssize(steps)), UnorderedElementsAre(5004, 4005, 3001));
    EXPECT_THAT(defenseSet(challenger, amy), UnorderedElementsAre(5004, 4005, 3001));
}

TEST_F(Economy, ASaveMustLeaveOneBlanketAndNoMoreItemsThanSlots)
{
    const Json::Value bomb = keys(amy.ask(Command::BuyItem, offer(4, 1))["Item"][0]);
    const Json::Value orange = keys(owned(4)[0]);
    std::vector<Json::Value> items;
    for (const int item : {3000, 3001, 3002, 3003})
        items.push_back(give(item, kDay));
    const auto put = [&](const Json::Value& item) { return with(item, "Pos", 1); };
    const auto take = [&](const Json::Value& item) { return with(item, "Pos", 0); };
    // A save of no steps is accepted when the set is already whole.
    EXPECT_THAT(saveSet(0), ElementsAre(5004, 4010));
    for (const Json::Value& step : {take(orange), put(bomb), put(items[0]), put(items[1]), put(items[2])})
        amy.ask(Command::UpdateItemPos, step);
    // Three defense items fill the slots; with the pomo and the one blanket this is the largest
    // set.
    const auto whole = UnorderedElementsAre(5004, 4000, 3000, 3001, 3002);
    EXPECT_THAT(saveSet(5), whole) << "every slot filled";

    // Each case is one step away from the full set, so a single rule is broken at a time: the only
    // blanket taken out, a second one put in, or a fourth item added.
    const std::vector<std::pair<const char*, std::vector<Json::Value>>> refused{
        {"no blanket", {take(bomb)}},
        {"two blankets", {put(orange)}},
        {"four items", {put(items[3])}},
    };
    for (const auto& [name, steps] : refused) {
        SCOPED_TRACE(name);
        for (const Json::Value& step : steps)
            amy.ask(Command::UpdateItemPos, step);
        EXPECT_EQ(saveSet(amy, std::ssize(steps)), std::nullopt);
        EXPECT_THAT(defenseSet(), whole);
    }
    // Nor is a save that names fewer steps than it holds; and a refused save holds nothing back for the next one.
    const auto swap = [&] {
        for (const Json::Value& step : {take(items[0]), put(items[3])})
            amy.ask(Command::UpdateItemPos, step);
    };
    swap();
    EXPECT_EQ(saveSet(amy, 1), std::nullopt);
    EXPECT_THAT(defenseSet(), whole);
    // If the two steps of the refused save were still held, there would now be four, and a save
    // that names two would be refused as well.
    swap();
    EXPECT_THAT(saveSet(2), UnorderedElementsAre(5004, 4000, 3001, 3002, 3003));
}

// Taking the pomo out is only remembered. It does not count as a step of a save, so the saves
// below name 0 and 1, and the set changes when another pomo is put in, with no save needed.
TEST_F(Economy, APomoSwapIsWrittenWhenTheNewOneGoesIn)
{
    const Json::Value glass = give(5000);
    const Json::Value plain = keys(owned(5)[0]);
    amy.ask(Command::UpdateItemPos, with(plain, "Pos", 0));
    amy.ask(Command::PostList);
    EXPECT_THAT(defenseSet(), ElementsAre(5004, 4010)) << "a swap cut short keeps the pomo";
    amy.ask(Command::UpdateItemPos, with(plain, "Pos", 0));
    EXPECT_THAT(saveSet(0), ElementsAre(5004, 4010)) << "nor is it written by the end of a save";
    amy.ask(Command::UpdateItemPos, with(plain, "Pos", 0));
    amy.ask(Command::UpdateItemPos, with(keys(owned(4)[0]), "Pos", 1));
    EXPECT_THAT(saveSet(1), ElementsAre(5004, 4010)) << "nor by a save that follows it";
    amy.ask(Command::UpdateItemPos, with(plain, "Pos", 0));
    amy.ask(Command::UpdateItemPos, with(glass, "Pos", 1));
    amy.ask(Command::PostList);
    EXPECT_THAT(defenseSet(), UnorderedElementsAre(5000, 4010));
}

// The lobby's own requests may fall between the two steps of a swap as they may between those of a save.
TEST_F(Economy, APomoSwapKeepsOnePomoWhateverFallsBetweenItsSteps)
{
    const Json::Value glass = give(5000);
    const Json::Value plain = keys(owned(5)[0]);
    amy.ask(Command::UpdateItemPos, with(plain, "Pos", 0));
    amy.ask(Command::PostList);
    amy.ask(Command::UpdateItemPos, with(glass, "Pos", 1));
    amy.ask(Command::PostList);
    EXPECT_THAT(defenseSet(), UnorderedElementsAre(5000, 4010));

    // A set that has come to hold two pomos: the game takes both out before it puts one in.
    const Json::Value crown = give(5001);
    // Written straight into the account, because the swaps above leave just one pomo. Both 5004
    // and 5000 are now in the set, and putting the crown in must replace the two of them.
    server.account("amy", [](Account& account) {
        Item item = *account.findItem(5004);
        item.inDefenseSet = true;
        account.save(item);
    });
    amy.ask(Command::UpdateItemPos, with(plain, "Pos", 0));
    amy.ask(Command::UpdateItemPos, with(glass, "Pos", 0));
    amy.ask(Command::UpdateItemPos, with(crown, "Pos", 1));
    EXPECT_THAT(defenseSet(), UnorderedElementsAre(5001, 4010));
}

// The two rentals end alike but are treated differently: the defense item stays in the player's
// own list with its place and no time left, while the blanket leaves the list. Neither of them is
// in the set that a challenger meets.
TEST_F(Economy, ADefenseItemThatRanOutIsStillListedInItsPlaceWithNoTimeLeft)
{
    const Json::Value casket = give(3001, 100);
    give(4000, 100);
    amy.ask(Command::UpdateItemPos, with(casket, "Pos", 1));
    EXPECT_THAT(saveSet(1), ElementsAre(5004, 4010, 3001));

    pass(101);
    ASSERT_EQ(owned(3).size(), 1U);
    EXPECT_EQ(owned(3)[0], json(fmt::format(R"({{"lIdx":{},"hIdx":{},"ItemId":3001,"Amount":1,"Enhance":0,"Pos":1,)"
                                            R"("ExpireTime":0,"Data":""}})",
                                            casket["lIdx"].asInt(), amy.idx())));
    EXPECT_THAT(column(owned(4), "ItemId"), ElementsAre(4010)) << "a blanket that ran out is no longer worn";
    EXPECT_THAT(defenseSet(), ElementsAre(5004, 4010)) << "nobody meets it";

    // Renting it again, with or without its keys, brings back the same one.
    EXPECT_EQ(amy.ask(Command::BuyItem, offer(3, 2))["Item"]["ExpireTime"], kWeek);
    EXPECT_EQ(balance(Point::Gold), 20000 - 1000);
    pass(kWeek + 1);
    EXPECT_EQ(amy.ask(Command::BuyItem, with(offer(3, 2), "Item", casket))["Item"]["ExpireTime"], kWeek);
    // Still the one index after two renewals, the first found by its item and the second by its
    // keys. It kept its place too, so it is back in the defense set without another save.
    EXPECT_THAT(column(owned(3), "lIdx"), ElementsAre(casket["lIdx"].asInt()));
    EXPECT_THAT(defenseSet(), ElementsAre(5004, 4010, 3001));

    // The week that was left and four more: once a defense item has been over for four weeks it is
    // no longer listed.
    pass(kWeek + 4 * kWeek);
    EXPECT_THAT(owned(3), IsEmpty());
}

// Mail brings a rental that the player already has; its time goes to the one owned.
TEST_F(Economy, OnlyTwoOfTheSameRentalMerge)
{
    const Json::Value kept = give(4000, kDay);
    const Json::Value pet = give(10000);
    // `extra` is the one that is used up and `into` the one that stays and gains its time.
    const auto merge = [&](const Json::Value& extra, const Json::Value& into) {
        return rtnOf(Command::MergeItem, with(extra, "Item", into));
    };
    EXPECT_EQ(merge(kept, kept), rtn::kRefused) << "itself";
    EXPECT_EQ(merge(give(4001, kDay), kept), rtn::kRefused) << "another blanket";
    EXPECT_EQ(merge(give(10000), pet), rtn::kRefused) << "not a rental";
    // The refusals left everything as it was: the orange blanket without an end, the two rentals
    // with a day each, and both pets.
    EXPECT_THAT(column(owned(4), "ExpireTime"), ElementsAre(0, kDay, kDay));
    EXPECT_THAT(column(owned(6), "ItemId"), ElementsAre(10000, 10000));

    EXPECT_EQ(merge(give(4000, 2 * kDay), kept), 0);
    // One day and two days make three on the blanket that was kept; the other rental, of item
    // 4001, still has its own day.
    EXPECT_THAT(column(owned(4), "ExpireTime"), ElementsAre(0, 3 * kDay, kDay));
}

// Whoever attacks a stock account meets a pomo, a blanket and nothing but defense items. Its profile shows half its
// week score as its best, for this week and for ever.
TEST_F(Economy, EveryStockAccountDefendsWithAWholeSet)
{
    for (const SampleAccount& sample : kSampleAccounts) {
        const int idx = server.account(sample.userId, [](Account& account) { return account.idx(); });
        const Json::Value profile = amy.ask(Command::UserInfo, object({{"TargetIdx", idx}}))["TargetInfo"][0];
        EXPECT_THAT(column(profile["BestRanking"], "RankPoint"),
                    testing::ElementsAre(sample.weekScore / 2, sample.weekScore / 2))
            << sample.userId;
        std::vector<ItemKind> kinds;
        for (const int itemId : column(profile["Item"], "ItemId"))
            kinds.push_back(kindOf(itemId));
        EXPECT_EQ(std::ranges::count(kinds, ItemKind::Pomo), 1) << sample.userId;
        EXPECT_EQ(std::ranges::count(kinds, ItemKind::Blanket), 1) << sample.userId;
        EXPECT_EQ(std::ranges::count(kinds, ItemKind::Defense), std::ssize(kinds) - 2) << sample.userId;
    }
}

TEST_F(Economy, RubiesBuyGoldAndDice)
{
    // Enough for one purchase of each and no more: 300 rubies buy 195000 gold, the last 5 buy 5
    // dice, and the third request finds none left. The balances come in the order rubies, gold,
    // dice.
    setBalance(rubies(305));
    EXPECT_THAT(column(amy.ask(Command::BuyPoints, offer(2, 4))["Point"], "Balance"), ElementsAre(5, 215000, 5));
    EXPECT_THAT(column(amy.ask(Command::BuyPoints, offer(3, 1))["Point"], "Balance"), ElementsAre(0, 215000, 10));
    EXPECT_EQ(rtnOf(Command::BuyPoints, offer(3, 1)), rtn::kRefused);
}

TEST_F(Economy, AStorePurchaseCountsOnceAndForItsOwnProduct)
{
    // The fourth product in the store's list, counted from 0 here, is the offer at position 4. The
    // record made for its code pays for that offer alone.
    const std::string code = amy.ask(Command::PointShopList)["ShopPoint"][3]["Code"].asString();
    const std::string record = "/v2/vc/uvchgetA9.php?game_code=x&user_seq=amy&cash_code=";
    EXPECT_EQ(json(fetch(record + "other").body)["result"], false);
    const Json::Value charge = object({{"hseq", json(fetch(record + code).body)["hseq"]}});

    // The wrong offers come first, to show that a refusal does not use up the record. The right
    // one then takes it, and naming it again is refused.
    EXPECT_EQ(rtnOf(Command::BuyPoints, with(offer(1, 5), "Charge", charge)), rtn::kRefused);
    EXPECT_EQ(rtnOf(Command::BuyPoints, with(offer(1, 99), "Charge", charge)), rtn::kRefused) << "no such product";
    EXPECT_EQ(rtnOf(Command::BuyPoints, with(offer(1, 4), "Charge", charge)), 0);
    EXPECT_EQ(rtnOf(Command::BuyPoints, with(offer(1, 4), "Charge", charge)), rtn::kRefused);
    EXPECT_EQ(balance(Point::Ruby), 50 + 390);
}

TEST_F(Economy, ABoxHoldsOnePetAndIsNotLostWithTheConnection)
{
    server.scriptDraws({40, 0});
    const Json::Value box = keys(amy.ask(Command::BuyItem, offer(10, 1))["Item"][0]);
    const Json::Value pet = amy.ask(Command::UnpackItem, box)["Item"][0];
    EXPECT_EQ(pet["ItemId"], 10001);
    EXPECT_NE(keys(pet), box);
    EXPECT_EQ(rtnOf(Command::UnpackItem, box), rtn::kRefused);

    // This box is bought but never unpacked by a request. After the next sign-in its pet 10002 is
    // among the pets, and the two one-day rentals of item 3000 have become a single one of two
    // days.
    amy.ask(Command::BuyItem, offer(10, 3));
    give(3000, kDay);
    give(3000, kDay);
    amy.signIn("amy");
    EXPECT_THAT(column(owned(6), "ItemId"), ElementsAre(10001, 10002));
    EXPECT_THAT(column(owned(3), "ExpireTime"), ElementsAre(2 * kDay));
}

TEST_F(Economy, UpgradesChargeWhatTheGameDeducts)
{
    struct Step {
        const char* option;
        int draw, result, enhance, gold, rubies;
    };
    const Json::Value pomo = give(5000);
    // Level 4 is set directly so that the steps pass from a level paid for in gold to one paid for
    // in rubies.
    server.account("amy", [](Account& account) {
        Item item = *account.findItem(5000);
        item.enhance = 4;
        account.save(item);
    });
    // At level 4 a try costs 1000 gold, and blocking the loss adds 2 rubies. The plain try with
    // draw 0 reaches level 5, where the next costs 2 rubies and its failure falls back to 4.
    // Recovering then costs 4 rubies and restores level 5.
    for (const Step& step : {Step{"BlockFail", 99, 0, 4, 19000, 48}, Step{"Plain", 0, 1, 5, 18000, 48},
                             Step{"Plain", 99, 0, 4, 18000, 46}, Step{"Recover", 99, 1, 5, 18000, 42}}) {
        server.scriptDraws({step.draw});
        EXPECT_EQ(amy.ask(Command::EnhanceItem, with(pomo, step.option, 1))["Result"], step.result);
        EXPECT_EQ(owned(5)[1]["Enhance"], step.enhance);
        EXPECT_EQ(balance(Point::Gold), step.gold);
        EXPECT_EQ(balance(Point::Ruby), step.rubies);
    }
    // The lost level has just been restored, so there is nothing more to recover.
    EXPECT_EQ(rtnOf(Command::EnhanceItem, with(pomo, "Recover", 1)), rtn::kRefused);

    // At level 5 the try itself costs 2 rubies, which 3 would cover, but not the blocking on top
    // of it. The part already paid has to come back with the refusal.
    setBalance(rubies(3));
    EXPECT_EQ(rtnOf(Command::EnhanceItem, with(pomo, "BlockFail", 1)), rtn::kRefused);
    EXPECT_EQ(balance(Point::Ruby), 3) << "half a payment is undone";

    // A pomo of the first level has no level to lose.
    const Json::Value fresh = give(5001);
    server.scriptDraws({99});
    EXPECT_EQ(amy.ask(Command::EnhanceItem, fresh)["Result"], 0);
    EXPECT_EQ(amy.ask(Command::ItemList, object({{"Type", 5}}))["Item"][2]["Enhance"], 0);
}

TEST_F(Economy, MixingTrustsTheStoredPointsOnly)
{
    const Json::Value target = give(10004);
    const auto mix = [&](const Json::Value& material) {
        return amy.ask(Command::MixItem, with(target, "Item", material));
    };
    // The target itself, a pet too far below it, one above it and an item that is no pet. For
    // 10004 the mixes below do accept 10001, 10002 and 10003.
    for (const Json::Value& unfit : {target, give(10000), give(10005), give(2000)})
        EXPECT_EQ(mix(unfit)["Rtn"], rtn::kRefused);

    server.scriptDraws({25, 99});
    // The request claims a `Prob` of 100, yet the mix fails on the scripted draws, so the number
    // sent by the game has no effect.
    const Json::Value failed = mix(with(give(10002), "Prob", 100));
    EXPECT_EQ(failed["Result"], 0);
    EXPECT_EQ(failed["Point"]["Balance"], 20000 - 450);
    // The second number in `Data` holds the points: the failed mix earned 17, and the material was
    // used up all the same.
    EXPECT_EQ(owned(6)[0]["Data"], "999,17");

    amy.ask(Command::UpdateItem, with(target, "Data", "3,100"));
    const Json::Value won = mix(give(10001));
    EXPECT_EQ(won["Result"], 1);
    EXPECT_EQ(keys(won), target);
    // The target became 10005 in its old place and with its old keys. The other two are the
    // materials refused at the start, and both pets that were mixed in are gone.
    EXPECT_THAT(column(owned(6), "ItemId"), ElementsAre(10005, 10000, 10005));
    EXPECT_EQ(owned(6)[0]["Data"], "3,0");

    // Points that reach the sure mix partway stop there, and the next mix is sure.
    amy.ask(Command::UpdateItem, with(target, "Data", "3,90"));
    // The same draws twice: from 90 points the first mix fails and stops at 100, and the second
    // succeeds because of those points, not because of its draw.
    server.scriptDraws({99, 99});
    EXPECT_EQ(mix(give(10003))["Result"], 0);
    EXPECT_EQ(owned(6)[0]["Data"], "3,100");
    server.scriptDraws({99, 99});
    EXPECT_EQ(mix(give(10003))["Result"], 1);
    EXPECT_EQ(owned(6)[0]["ItemId"], 10006);

    // Two pets of one level always make one of the next, whatever the draw.
    setBalance(gold(50 * 1000));
    int made = 0;
    for (int mixed = 0; mixed < 1000; ++mixed)
        made += amy.ask(Command::MixItem, with(give(10000), "Item", give(10000)))["Result"].asInt();
    EXPECT_EQ(made, 1000);

    // The last level is reached by a mix, and a pet goes no further.
    setBalance(gold(20000));
    const Json::Value nine = give(10008);
    EXPECT_EQ(amy.ask(Command::MixItem, with(nine, "Item", give(10008)))["ItemId"], 10009);
    EXPECT_EQ(rtnOf(Command::MixItem, with(nine, "Item", give(10009))), rtn::kRefused);
    // Only the mix that reached 10009 was paid for; the refused one cost nothing.
    EXPECT_EQ(balance(Point::Gold), 20000 - 12800);
}

TEST_F(Economy, APostIsPaidOnce)
{
    server.account("amy", [](Account& account) {
        for (const int amount : {500, 70})
            account.mail({PostType::Gift, {gold(amount)}});
    });
    const Json::Value first = keys(posts()[0]);
    const Json::Value second = keys(posts()[1]);
    const auto take = [&](std::vector<Json::Value> keys) {
        return rtnOf(Command::TakePost, object({{"Post", arrayOf(keys, std::identity())}}));
    };
    // A list that names one post twice is refused whole, so it does not pay even once.
    EXPECT_EQ(take({first, first}), rtn::kRefused);
    EXPECT_EQ(take({first}), 0);
    // Taken partway, as by another device: the rest of a list that names it again is not paid either.
    EXPECT_EQ(take({second, first}), rtn::kRefused);
    EXPECT_EQ(balance(Point::Gold), 20500);
    // The second post was not paid with the refused list, so its 70 still arrives here: 20500 + 70
    // = 20570.
    EXPECT_THAT(column(takeMail()["Point"], "Balance"), ElementsAre(50, 20570, 5));
    EXPECT_EQ(rtnOf(Command::PostList), rtn::kNothingFound);
}

TEST_F(Economy, AdsPartnerAndCouponsHaveTheirLimits)
{
    for (int ad = 1; ad <= 25; ++ad)
        ASSERT_EQ(json(post("/user/reward", "reward_id", 1001).body)["reward_count"], ad);
    const HttpResponse refused = post("/user/reward", "reward_id", 1001);
    EXPECT_EQ(refused.status, 901);
    EXPECT_EQ(json(refused.body)["reward_count"].asInt(), 25) << "a refused ad is not counted";
    // The count is the day's, until midnight.
    pass(kDay - static_cast<int>(driver.steppedCalendar().seconds() % kDay) - 1);
    EXPECT_EQ(post("/user/reward", "reward_id", 1001).status, 901);
    pass(1);
    EXPECT_EQ(json(post("/user/reward", "reward_id", 1001).body)["reward_count"], 1);

    // A reward that does not exist, or a player who does not, is no claim at all.
    EXPECT_EQ(post("/user/reward", "reward_id", 1003).status, 400);
    EXPECT_EQ(fetch("/user/reward", R"({"user_idx":999999,"reward_id":1001})").status, 400);
    EXPECT_EQ(json(fetch("/user/reward/check", R"({"user_idx":999999})").body)["result"], false);
    // The partner's reward can be claimed once: the check says false before the claim and true
    // after it, and a second claim gets 901 like an ad over the limit.
    EXPECT_EQ(json(post("/user/reward/check", "reward_id", 1002).body)["result"], false);
    const HttpResponse partner = post("/user/reward", "reward_id", 1002);
    EXPECT_EQ(partner.status, 200);
    EXPECT_EQ(json(partner.body)["reward_count"], 1);
    EXPECT_EQ(json(post("/user/reward/check", "reward_id", 1002).body)["result"], true);
    EXPECT_EQ(post("/user/reward", "reward_id", 1002).status, 901);

    EXPECT_TRUE(post("/coupon/use", "coupon_code", "POMO-WELCOME").succeeded());
    EXPECT_FALSE(post("/coupon/use", "coupon_code", "POMO-WELCOME").succeeded());
    EXPECT_FALSE(post("/coupon/use", "coupon_code", "POMO-UNKNOWN").succeeded());
    EXPECT_TRUE(post("/coupon/use", "coupon_code", "pomo-GoldBag").succeeded()) << "typed in small letters";
    // The same coupon as the one typed in small letters, so the spelling does not open a second
    // use.
    EXPECT_EQ(post("/coupon/use", "coupon_code", "POMO-GOLDBAG").status, 901);
    EXPECT_EQ(fetch("/coupon/use", "[").status, 400);

    takeMail();
    takeMail();
    // The opening 50 rubies, 26 ads at 2 each (25 on the first day and one on the next), and 50
    // and 30 from the other rewards: 182 in all.
    EXPECT_EQ(balance(Point::Ruby), 50 + 26 * 2 + 50 + 30);
}

TEST_F(Economy, EveryPictureThatTheServerNamesCanBeFetched)
{
    std::vector<std::string> urls{json(fetch("/appnotice/getPostJ?pjseq=9").body)["list"][0]["req_attach"].asString()};
    const Json::Value buddies = amy.ask(Command::BuddyList)["Buddy"];
    // `SData` has other text in front of the address, so it is cut at "http". Without an address
    // `find` gives `npos`, and `substr` then throws, which fails the test.
    for (const Json::Value& buddy : buddies)
        urls.push_back(buddy["SData"].asString().substr(buddy["SData"].asString().find("http")));
    for (const char* id : {"a", "b", "c", "d", "e", "f", "..%2F..%2Fsecret"})
        urls.push_back(server.endpoints().httpUrl(fmt::format("/profile/{}.png", id)));

    // `fetch` puts the server's address in front of the path itself, so it is taken off here. The
    // check is on the signature that every PNG begins with, so an error page would not pass.
    for (const std::string& url : urls)
        EXPECT_THAT(fetch(url.substr(server.endpoints().httpUrl("").size())).body, testing::StartsWith("\x89PNG"))
            << url;
}

TEST_F(Economy, TheDoorAnswersOnlyGetAndHead)
{
    // Each request gets its own connection and is written out as text, which allows any method.
    // Without an answer in five seconds the text is "no answer", which matches none of the
    // expectations.
    const auto ask = [&](std::string_view method, std::string_view path) {
        RawClient client(server.endpoints().httpPort);
        client.send(fmt::format("{} {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 0\r\n\r\n", method, path));
        return client.untilClosed(std::chrono::seconds(5)).value_or("no answer");
    };
    using testing::EndsWith;
    using testing::StartsWith;
    for (const char* path : {"/hello", "/notice/welcome.png", "/profile/sample-ann.png"}) {
        // The same paths are found with GET and HEAD, so the 404 for the other methods comes from
        // the method and not from the path. The answer to HEAD ends at the blank line after its
        // headers, with no body behind it.
        EXPECT_THAT(ask("GET", path), StartsWith("HTTP/1.1 200")) << path;
        EXPECT_THAT(ask("HEAD", path), AllOf(StartsWith("HTTP/1.1 200"), EndsWith("\r\n\r\n"))) << path;
        for (const char* method : {"POST", "PUT", "DELETE"})
            EXPECT_THAT(ask(method, path), StartsWith("HTTP/1.1 404")) << method << ' ' << path;
    }
}

} // namespace
} // namespace pomo::test
