/*
 * Handles balances, price lists, purchases and the checks of paid receipts. A receipt check is
 * queued in m_session.receipts and saved before it is sent, and it leaves the queue only when
 * responsePointBuy can tie an answer to it; that answer then sends the oldest one left. Price
 * lists are fetched page by page like the item lists. Purchases remember their kind in m_buyKind,
 * which tells responseItemBuy where the goods belong, and a bought pet box is opened by a further
 * request.
 */
#include "data/CommUtil.h"
#include "net/lobby/Receipts.h"
#include "net/lobby/Replies.h"

#include <algorithm>
#include <utility>

namespace pomo {

using namespace replies;

namespace {

// The one name under which saveReceipts cancels the pending write and saveReceiptsSoon looks for
// it.
constexpr char kReceiptsTimer[] = "saveReceipts";
constexpr float kReceiptsPause = 1;

// A null pricesFailed means the shop has no failure notice of its own, and postRefusal is used
// instead.
struct ShopNames {
    ItemGroup group;
    const char* pricesFetched;
    const char* bought;
    const char* pricesFailed = nullptr;
};

constexpr ShopNames kShopNames[]{
    {ItemGroup::Attack, note::kCompletedIngamePriceFetch, note::kCompletedItemBuyIngame, note::kErrorIngamePriceFetch},
    {ItemGroup::Chance, note::kCompletedChancePriceFetch, note::kCompletedItemBuyChance, note::kErrorChancePriceFetch},
    {ItemGroup::Defense, note::kCompletedDefPriceFetch, note::kCompletedItemBuyDef},
    {ItemGroup::Blanket, note::kCompletedBlanketPriceFetch, note::kCompletedItemBuyBlanket},
    {ItemGroup::Pomo, note::kCompletedPomoPriceFetch, note::kCompletedItemBuyPomo},
    {ItemGroup::BlanketKey, note::kCompletedBlanketKeyPriceFetch, note::kCompletedItemBuyBlanketKey},
    {ItemGroup::PetBox, note::kCompletedPetPriceFetch, note::kCompletedItemBuyPetBox},
};

// Gives null for a group that has no row, such as ItemGroup::Pet, so callers must test the result
// before posting.
const ShopNames* namesOf(ItemGroup group)
{
    const auto* names = std::ranges::find(kShopNames, group, &ShopNames::group);
    return names == std::end(kShopNames) ? nullptr : names;
}

void storeAllBalances(const Dictionary& reply)
{
    // Starts from the stored balances and lets the reply update them, then writes all four values
    // back together.
    const Balances balances = Balances::stored().updatedBy(reply);
    logDebug("CommNet serverFetchUserPointUpdate : ruby - {} , gold - {}", balances.ruby, balances.gold);
    store().serverFetchUserPointUpdate(balances.ruby, balances.gold, balances.dice, balances.diceLeftTime);
    store().syncUserDiceTime();
}

// More of an owned item comes as that item again, with its new amount or rental time.
void storeBoughtItem(ItemGroup kind, const Dictionary& item)
{
    // Blanket keys have no list of their own here: what they bring is looked up and stored among
    // the blankets.
    const ItemGroup list = kind == ItemGroup::BlanketKey ? ItemGroup::Blanket : kind;
    for (const auto& owned : store().getOwnedItems(list)) {
        // Both halves of the index must match, as either one alone does not identify an item.
        if (owned->getInt(key::kLowIdx) == item.getInt("lIdx") && owned->getInt(key::kHighIdx) == item.getInt("hIdx")) {
            // The amount is replaced, not added to: with 3 owned and 2 bought the server sends 5.
            // The rental time is changed only if the reply has one.
            owned->set(key::kAmount, item.getInt("Amount"));
            if (const auto expireTime = findInt(item, "ExpireTime"))
                owned->set(key::kOwnedExpireTime, *expireTime);
            return;
        }
    }
    storeOwnedItem(list, item);
}

} // namespace

void CommNet::requestPointInfo()
{
    request(Command::PointList, R"({{"Cmd":{}, "Pos":0 }})");
}

void CommNet::responsePointInfo(Reply reply)
{
    if (result(reply) < rtn::kOk)
        return postRefusal(Command::PointList);
    storeAllBalances(reply);
    post(note::kCheckPointInfoCompleted);
}

void CommNet::requestPointShopList(int group, int type)
{
    request(Command::PointShopList, R"({{"Cmd":{},"GroupIdx":{}, "Type":{}}})", group, type);
}

void CommNet::responsePointShopList(Reply reply)
{
    if (strictResult(reply) != rtn::kOk)
        return postRefusal(Command::PointShopList);
    // The products go straight into the store, and success posts no notice.
    for (const auto& product : recordsAt(reply, "ShopPoint")) {
        store().addProductId(product->getInt("PosIdx"), product->getText("Code"), product->getInt("Discount"),
                             product->getInt("Point"), product->getInt("PointType"), product->getInt("Price"),
                             product->getInt("PriceType"));
    }
}

void CommNet::requestPointBuy(int type, int group, int pos)
{
    request(Command::BuyPoints, R"({{"Cmd":{},"Type":{},"GroupIdx":{},"PosIdx":{}}})", type, group, pos);
}

void CommNet::requestCashBuy(int type, int group, int pos, std::string_view gameId, std::string_view uid,
                             std::string_view receiptData, std::string_view receipt, std::string_view userSeq, int hseq,
                             int market)
{
    // Both receipt texts are URL-encoded first and then quoted as JSON. The finished text is what
    // is queued, saved and sent, so a repeat sends exactly the same check.
    std::string check = fmt::format(
        R"({{"Cmd":{},"Type":{},"GroupIdx":{},"PosIdx":{},"Charge":{{"gameid":{},"receipt":{},"receiptdata":{},)"
        R"("uid":{},"userseq":{},"hseq":{},"market":{}}}}})",
        number(Command::BuyPoints), type, group, pos, jsonString(gameId), jsonString(CommUtil::UrlEncoding(receipt)),
        jsonString(CommUtil::UrlEncoding(receiptData)), jsonString(uid), jsonString(userSeq), hseq, market);
    // Tested before queuing, so a check that cannot be sent never enters the list that is saved
    // and sent again.
    if (const char* fault = receiptFault(check)) {
        logWarning("A receipt check of {} bytes is not sent: {}", check.size(), fault);
        return post(note::kPointBuyFailed);
    }
    // Queued and saved before sending, so the check outlives a lost connection or an ended
    // program.
    m_session.receipts.push_back(std::move(check));
    saveReceipts();
    // While a lost sign-in is being renewed the check only waits in the queue, to go out after the
    // sign-in.
    const bool renewingSignIn = m_session.reconnect && m_session.mode != Mode::LoggedIn;
    // The check goes along as the request's receipt as well as its text, since responsePointBuy
    // recognises the answered check by it.
    if (!renewingSignIn)
        send({.command = Command::BuyPoints, .receipt = m_session.receipts.back()}, m_session.receipts.back());
}

// Sends a single check and leaves it in the queue; with an empty queue it does nothing.
void CommNet::sendOldestReceipt()
{
    if (!m_session.receipts.empty())
        send({.command = Command::BuyPoints, .receipt = m_session.receipts.front()}, m_session.receipts.front());
}

void CommNet::saveReceipts()
{
    // This write covers the whole queue, so a write still waiting on the timer is no longer
    // needed.
    scheduler().unschedule(*this, kReceiptsTimer);
    storeReceipts(m_session.userId, m_session.receipts);
}

// A new check is written at once, since its pack has been paid for. One that has been answered may wait a little:
// were the program to end first, the check would only go again and be refused, which drops it. Writing the settings
// for every answer would cost the whole file each time, however many checks are still to go.
void CommNet::saveReceiptsSoon()
{
    // An emptied queue is saved at once, as no further answers are due that could share the write.
    // Otherwise one timer serves all: three answers within the same second, with checks still
    // left, cause one write.
    if (m_session.receipts.empty())
        return saveReceipts();
    if (!scheduler().isScheduled(*this, kReceiptsTimer))
        scheduler().after(*this, kReceiptsTimer, kReceiptsPause, [this] { saveReceipts(); });
}

// Answers come in order but do not say what they answer, and a gold or dice pack shares the command. So a receipt is
// let go only when nothing else of the kind was asked after it: were its own answer lost, the next would pass for it.
// One that is kept goes again after the next sign-in, where the server refuses it if it has been credited. A check
// that failed on the server's side, or reached it signed out, credited nothing and is kept too.
void CommNet::responsePointBuy(Reply reply)
{
    const int outcome = result(reply);
    const bool creditedNothing = outcome == rtn::kDatabaseProblem || outcome == rtn::kNotSignedIn;
    if (m_answered && !m_answered->receipt.empty() && !m_open.awaits(Command::BuyPoints) && !creditedNothing) {
        // Looked up by its text, not by its place in the queue. A check that is no longer there
        // changes nothing.
        if (const auto answered = std::ranges::find(m_session.receipts, m_answered->receipt);
            answered != m_session.receipts.end()) {
            // Refusals are counted until the queue is empty and then reported together: two
            // refused out of five give one warning with the number 2, and the count starts again
            // at 0.
            m_session.refusedReceipts += outcome < rtn::kOk ? 1 : 0;
            m_session.receipts.erase(answered);
            if (m_session.receipts.empty() && m_session.refusedReceipts > 0)
                logWarning("Dropped the receipt checks that the server refused: {}",
                           std::exchange(m_session.refusedReceipts, 0));
            saveReceiptsSoon();
            // The next check goes out only after this one has been dropped, so the answers
            // themselves work through the queue one by one.
            sendOldestReceipt();
        }
    }
    // The notice follows the outcome of this answer, whether or not its check was kept.
    if (outcome < rtn::kOk)
        return post(note::kPointBuyFailed);
    storeAllBalances(reply);
    post(note::kPointBuyCompleted);
}

void CommNet::requestPriceList(ItemGroup group)
{
    restartList(Command::PriceList, group);
    // Pages only add offers, so the group's old prices must go before page 0 is asked for.
    store().serverInitPriceList(group);
    requestPriceListWithPage(group, 0);
}

void CommNet::requestPriceListWithPage(ItemGroup group, int page)
{
    send({Command::PriceList, group, page}, fmt::format(R"({{"Cmd":{},"GroupIdx":{}, "Page":{}}})",
                                                        number(Command::PriceList), static_cast<int>(group), page));
}

void CommNet::responsePriceList(Reply reply)
{
    // Group and page come from the answered request; without it the reply cannot be assigned to a
    // shop.
    if (!m_answered)
        return;
    const ItemGroup group = m_answered->group;
    const int outcome = result(reply);
    const Records offers = recordsAt(reply, "ShopItem");
    const ShopNames* names = namesOf(group);
    // The end of the list is recognised before the outcome is judged as an error. A group without
    // a row in kShopNames ends silently.
    if (endsList(outcome, offers)) {
        if (names)
            post(names->pricesFetched);
        return;
    }
    // Any other outcome than kOk ends the list, and so does a next page beyond the limit. In that
    // case the offers of the present page are not stored.
    if (outcome != rtn::kOk || isPastLastPage(m_answered->page + 1))
        return names && names->pricesFailed ? post(names->pricesFailed) : postRefusal(Command::PriceList);

    for (const auto& offer : offers) {
        store().serverAddPriceList(group, offer->getInt("PosIdx"), offer->getInt("ItemId"), offer->getInt("ItemAmount"),
                                   offer->getInt("Price"), offer->getInt("PriceType"), offer->getInt("Discount"));
    }
    requestPriceListWithPage(group, m_answered->page + 1);
}

void CommNet::requestItemBuy(ItemGroup kind, ItemGroup group, int pos)
{
    // The kind decides which owned list and which notice the reply uses, while the group only
    // tells the server which shop to take the position from.
    m_buyKind = kind;
    request(Command::BuyItem, R"({{"Cmd":{},"GroupIdx":{},"PosIdx":{}}})", static_cast<int>(group), pos);
}

void CommNet::requestItemBuyExist(ItemGroup kind, ItemGroup group, int pos, int itemId)
{
    // When the item is already owned, its index goes along with the purchase; otherwise this is an
    // ordinary purchase.
    const auto owned = store().getServerItemDicAtItemId(kind, itemId);
    if (!owned)
        return requestItemBuy(kind, group, pos);
    m_buyKind = kind;
    request(Command::BuyItem, R"({{"Cmd":{},"GroupIdx":{},"PosIdx":{},"Item":{{"hIdx":{},"lIdx":{}}}}})",
            static_cast<int>(group), pos, owned->getInt(key::kHighIdx), owned->getInt(key::kLowIdx));
}

void CommNet::responseItemBuy(Reply reply)
{
    // kNothingFound is let through like kOk. For ordinary goods it may leave nothing to store, yet
    // the purchase is still announced; a pet box without a record is refused in responsePetBuy.
    if (const int outcome = strictResult(reply); outcome != rtn::kOk && outcome != rtn::kNothingFound)
        return postRefusal(Command::BuyItem);

    // Comes before the branch for pet boxes, so that their price is taken from the stored balance
    // too.
    storeGoldAndRuby(reply);
    if (m_buyKind == ItemGroup::PetBox)
        return responsePetBuy(reply);
    for (const auto& item : recordOrRecordsAt(reply, "Item"))
        storeBoughtItem(m_buyKind, *item);
    if (const ShopNames* names = namesOf(m_buyKind))
        post(names->bought);
}

void CommNet::responsePetBuy(Reply reply)
{
    const Records boxes = recordOrRecordsAt(reply, "Item");
    // Without this test, back() below would be called on an empty list.
    if (boxes.empty())
        return postRefusal(Command::BuyItem);
    logDebug("sucess item buy");
    // Opens the last box reported: if two come, it is the second.
    requestPetGacha(boxes.back()->getInt("lIdx"), boxes.back()->getInt("hIdx"));
    post(note::kCompletedItemBuyPetBox);
}

void CommNet::requestPetGacha(int lIdx, int hIdx)
{
    // UnpackItem is also the command for mailed packs, and the cleared flag marks this request as
    // not belonging to the mail.
    m_unpackingMail = false;
    request(Command::UnpackItem, R"({{"Cmd":{},"lIdx":{},"hIdx":{}}})", lIdx, hIdx);
}

void CommNet::responsePetGacha(Reply reply)
{
    bool drawn = false;
    if (result(reply) == rtn::kOk) {
        logDebug("gacha succes");
        // The |= calls storeReportedPet for each item even after one has succeeded; a
        // short-circuiting || would skip the rest.
        for (const auto& item : recordsAt(reply, "Item"))
            drawn |= storeReportedPet(*item);
    }
    // At least one stored pet is needed. A reply with kOk but no pet that could be stored is
    // posted as a refusal.
    return drawn ? post(note::kPetDrawn) : postRefusal(Command::UnpackItem);
}

} // namespace pomo
