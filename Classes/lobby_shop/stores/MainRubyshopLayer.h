#pragma once

#include "lobby_shop/Shop.h"
#include "net/WrapperClass.h"

namespace engine {
struct HttpResponse;
}

namespace pomo {

/// Five packs of rubies, paid in money. A purchase is recorded over HTTP, made in the host's store, and credited by the
/// lobby server for its receipt.
class MainRubyshopLayer final : public ShopPopup, public WrapperClassDelegate {
public:
    MainRubyshopLayer();
    static Ref<MainRubyshopLayer> create() { return make<MainRubyshopLayer>(); }

    void applyLocks() override;
    void onIABComplete(const std::string& productId, const std::string& transactionId, const std::string& date,
                       const std::string& receipt, const std::string& signature) override;
    void onIABFailed() override { endPurchase(); }

private:
    struct Purchase {
        int row = 0;
        int rubiesBefore = 0;
        /// The number that the purchase record gave it.
        int sequence = -1;
    };

    bool isTrading() const override { return m_purchase.has_value(); }

    void addPack(int row);
    void beginPurchase(int row);
    void sendPurchaseRecord(std::string_view gameCode, std::string_view userSeq, std::string_view cashCode);
    void HttpRequestComplete(const HttpResponse& response);
    void checkReceipt(const std::string& userId, const std::string& receipt, const std::string& signature);
    void pointBuyCompleted();
    void pointBuyFailed();
    void endPurchase();

    std::optional<Purchase> m_purchase;
    /// The buttons of the rows for which the store has no product.
    std::vector<Ref<Button>> m_unavailable;
};

} // namespace pomo
