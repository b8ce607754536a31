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

// Web pages. This build has none of its own: those on the reserved example domain only stand for them, and the
// desktop host tells what a phone would show there.
constexpr std::string_view kPlaceholderSite = "https://pomo.example/";
constexpr std::string_view kStorePageUrl = "";
constexpr std::string_view kCustomerPageUrl = "https://pomo.example/support";
constexpr std::string_view kPartnerAppUrl = "";
constexpr std::string_view kIntroVideoUrl = "https://pomo.example/videos/intro";
constexpr std::array<std::string_view, 3> kVideoClipUrls{
    "https://pomo.example/videos/1", "https://pomo.example/videos/2", "https://pomo.example/videos/3"};

/// Names this game in purchase records and receipts.
constexpr std::string_view kGameCode = "K753657";

/// The store's 2048-bit RSA public key, in Base64. The desktop host's pretend store needs none.
constexpr std::string_view kBillingPublicKey = "PLACEHOLDER";

} // namespace pomo::build
