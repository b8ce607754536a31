/*
 * Sells ruby packs through a chain of steps: the purchase is recorded over HTTP, made in the
 * host's store, and its receipt is then sent to the lobby server for crediting. One optional
 * purchase record holds the state between the steps and doubles as the busy flag, so answers that
 * come without it are dropped. Success, failure and a timeout meet in one ending, which clears the
 * record, the timer, the observers and the loading indicator together.
 */
#include "lobby_shop/stores/MainRubyshopLayer.h"

#include "data/ui/CommLoading.h"
#include "engine/services/Http.h"
#include "lobby_shop/stores/PackBar.h"
#include "net/Endpoints.h"
#include "net/Json.h"

namespace pomo {
namespace {

constexpr char kFolder[] = "main/rubyshop/";
constexpr int kPackCount = 5;
constexpr int kRubyPacksGroup = 1;
constexpr int kMarket = 11;
constexpr float kAlertDelay = 0.5f;
constexpr char kGuardSchedule[] = "receiptGuard";

} // namespace

MainRubyshopLayer::MainRubyshopLayer() : ShopPopup({68, 433}, {285, 350})
{
    WrapperClass& bridge = WrapperClass::Instance();
    bridge.setIAB();
    // The store's answers come back through this delegate, to onIABComplete() and onIABFailed().
    bridge.purchaseAndAdDelegate = this;

    content().addAt(makePicture(kFolder, "rubyshop_bg.png"), fromCentre(1, 26));
    for (int row = 0; row < kPackCount; ++row)
        addPack(row);
    // Runs after the loop, because addPack() fills the list of buttons to disable.
    applyLocks();
}

void MainRubyshopLayer::addPack(int row)
{
    const CommData& data = CommData::sharedObject();
    const int bonus = CommData::getProductBonusValue(row);
    const auto button = addPackBar(
        content(), static_cast<float>(237 - 118 * row),
        {.barPicture = picturePath(kFolder, "rubyshop_bar.png"),
         .buttonPicture = picturePath(kFolder, data.isKorean() ? "rubyshop_bt_buy.png" : "rubyshop_bt_buyDollar.png"),
         .amount = makeLabel(std::to_string(CommData::getProductRubyValue(row)), Font::Display, 70, ink::kYellow),
         .amountX = -139,
         .bonusX = -135,
         .bonus = bonus > 0 ? fmt::format("+{}", bonus) : "",
         .price = data.getProductCashValue(row),
         .buy = [this, row] { beginPurchase(row); }});

    // A row without a product id stays visible but tinted. The button is remembered, not just
    // disabled, so that applyLocks() can disable it again later.
    if (data.getProductId(row).empty()) {
        button->setColor(kSpentTint);
        m_unavailable.push_back(button);
    }
}

void MainRubyshopLayer::applyLocks()
{
    for (const auto& button : m_unavailable)
        button->setEnabled(false);
}

void MainRubyshopLayer::beginPurchase(int row)
{
    // A second touch during a purchase is ignored; otherwise it would overwrite the row and the
    // ruby count that the running one depends on.
    if (m_purchase)
        return;
    const CommData& data = CommData::sharedObject();
    m_purchase = Purchase{.row = row, .rubiesBefore = data.getUserRuby()};
    CommLoading::showLoading(false);
    // Observed from the start, because HttpRequestComplete() reports a failed recording by posting
    // this same note.
    observe(note::kPointBuyFailed, [this] { pointBuyFailed(); });
    sendPurchaseRecord(build::kGameCode, data.GetFBUserId(), data.getProductId(row));
}

void MainRubyshopLayer::sendPurchaseRecord(std::string_view gameCode, std::string_view userSeq,
                                           std::string_view cashCode)
{
    // The values are encoded one by one, so that a character such as & inside one cannot split the
    // query.
    const std::string target =
        fmt::format("/v2/vc/uvchgetA9.php?game_code={}&user_seq={}&cash_code={}", CommUtil::UrlEncoding(gameCode),
                    CommUtil::UrlEncoding(userSeq), CommUtil::UrlEncoding(cashCode));
    http().send(*this, {.url = Endpoints::shared().httpUrl(target)},
                [this](const HttpResponse& response) { HttpRequestComplete(response); });
}

void MainRubyshopLayer::HttpRequestComplete(const HttpResponse& response)
{
    if (!m_purchase)
        return;
    const auto record = response.succeeded() ? parseJsonObject(response.body) : nullptr;
    // Recording counts as done only with a true "result" and an integer "hseq". Without both, the
    // store is never opened and no money is asked for.
    const auto sequence = record && record->getBool("result") ? findInt(*record, "hseq") : std::nullopt;
    if (!sequence) {
        logWarning("the purchase was not recorded: status {} {}", response.status, response.error);
        return notifications().post(note::kPointBuyFailed);
    }
    // Kept for checkReceipt(), which sends it along with the receipt to tie the payment to its
    // record.
    m_purchase->sequence = *sequence;
    runOnMainThread(*this, [row = m_purchase->row] { WrapperClass::Instance().purchaseInApp(row); });
}

void MainRubyshopLayer::onIABComplete(const std::string& /*productId*/, const std::string& /*transactionId*/,
                                      const std::string& /*date*/, const std::string& receipt,
                                      const std::string& signature)
{
    // A store answer that arrives with no purchase under way is ignored, as checkReceipt() reads
    // the row and sequence from it.
    if (m_purchase)
        checkReceipt(CommData::sharedObject().GetFBUserId(), receipt, signature);
}

// Not a `request()`, which gives up at a renewed sign-in: this one is sent again then.
void MainRubyshopLayer::checkReceipt(const std::string& userId, const std::string& receipt,
                                     const std::string& signature)
{
    observe(note::kPointBuyCompleted, [this] { pointBuyCompleted(); });
    // If neither note arrives in time, the guard ends the purchase as a failure, so the loading
    // indicator cannot stay up for good.
    after(kGuardSchedule, Exchange().guardSeconds, [this] { pointBuyFailed(); });
    // Packs are numbered from 1 here, while the store call takes the row from 0: row 0 is pack 1.
    CommNet::sharedObject().requestCashBuy(static_cast<int>(Currency::Ruby), kRubyPacksGroup, m_purchase->row + 1,
                                           build::kGameCode, userId, receipt, signature, userId, m_purchase->sequence,
                                           kMarket);
}

void MainRubyshopLayer::pointBuyCompleted()
{
    endPurchase();
    refreshHeader();
}

// Compares the ruby count with the one taken at the start: 100 before and 130 now means the credit
// arrived, and the purchase ends as a success. It needs m_purchase to be set, which holds because
// endPurchase() removes the observer and the guard that lead here.
void MainRubyshopLayer::pointBuyFailed()
{
    // The server refuses a repeated receipt, when only its first answer was lost.
    if (CommData::sharedObject().getUserRuby() > m_purchase->rubiesBefore)
        return pointBuyCompleted();
    endPurchase();
    // The purchase is already over when the message appears half a second later, so the indicator
    // is down by then.
    after("alertWithDelay", kAlertDelay, [this] { showMessage(*this, Text::PurchaseFailed); });
}

// Can run before the guard and the completion observer exist, as when recording fails. The store's
// own failure comes straight here, so it ends without the message that pointBuyFailed() shows.
void MainRubyshopLayer::endPurchase()
{
    m_purchase.reset();
    unschedule(kGuardSchedule);
    forget(note::kPointBuyCompleted);
    forget(note::kPointBuyFailed);
    CommLoading::closeLoading();
}

} // namespace pomo
