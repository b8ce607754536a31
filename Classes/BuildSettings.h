#pragma once

#include <array>
#include <cstdint>
#include <string_view>

/// The addresses, ports and keys that a build is made with.
namespace pomo::build {

/// Serves authentication and, over HTTP, the notices, the purchase records and the rewards.
constexpr std::string_view kServerHost = "127.0.0.1";
constexpr std::uint16_t kAuthPort = 9090;
constexpr std::uint16_t kHttpPort = 5001;

// Web pages. A button whose address is empty does nothing.
constexpr std::string_view kStorePageUrl = "";
constexpr std::string_view kCustomerPageUrl = "";
constexpr std::string_view kPartnerAppUrl = "";
constexpr std::string_view kIntroVideoUrl = "";
constexpr std::array<std::string_view, 3> kVideoClipUrls{"", "", ""};

/// Names this game in purchase records and receipts.
constexpr std::string_view kGameCode = "K753657";

/// The store's 2048-bit RSA public key, in Base64. The desktop host's pretend store needs none.
constexpr std::string_view kBillingPublicKey = "PLACEHOLDER";

} // namespace pomo::build
