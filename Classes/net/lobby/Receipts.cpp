#include "net/lobby/Receipts.h"

#include "data/Settings.h"

namespace pomo {
namespace {

// A check is one line of JSON: its strings escape every line feed.
constexpr char kSeparator = '\n';

std::string keyOf(std::string_view userId)
{
    return setting::kUnansweredReceipts + std::string(userId);
}

} // namespace

std::vector<std::string> storedReceipts(std::string_view userId)
{
    std::vector<std::string> receipts;
    const std::string kept = engine::settings().getText(keyOf(userId));
    for (std::size_t start = 0; start < kept.size();) {
        const std::size_t end = std::min(kept.find(kSeparator, start), kept.size());
        if (end > start)
            receipts.push_back(kept.substr(start, end - start));
        start = end + 1;
    }
    return receipts;
}

void storeReceipts(std::string_view userId, const std::vector<std::string>& receipts)
{
    std::string kept;
    for (const std::string& receipt : receipts)
        kept += (kept.empty() ? "" : std::string(1, kSeparator)) + receipt;
    saveSetting(keyOf(userId), kept);
}

} // namespace pomo
