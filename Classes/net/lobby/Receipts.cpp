#include "net/lobby/Receipts.h"

#include "Prelude.h"
#include "data/Items.h"
#include "data/Settings.h"
#include "net/Json.h"
#include "net/wire/Command.h"
#include "net/wire/Frame.h"

#include <algorithm>

namespace pomo {
namespace {

// A check is one line of JSON: its strings escape every line feed.
constexpr char kSeparator = '\n';
// Store receipts are bought in this group only; any other group would spend rubies on gold or dice.
constexpr int kRubyPacks = 1;

std::string keyOf(std::string_view userId)
{
    return setting::kUnansweredReceipts + std::string(userId);
}

/// Texts and numbers only, but for the one object named: what any reader of JSON takes, however deep it lets
/// objects go.
bool isFlat(const Dictionary& record, std::string_view object = {})
{
    return std::ranges::all_of(record, [&](const Dictionary::Entry& member) {
        return member.first == object || !(member.second.asArray() || member.second.asDictionary());
    });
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
    for (const std::string& receipt : receipts) {
        if (!kept.empty())
            kept += kSeparator;
        kept += receipt;
    }
    saveSetting(keyOf(userId), kept);
}

const char* receiptFault(std::string_view body)
{
    if (!wire::fitsLargestRequest(body))
        return "it is longer than the server reads";
    const auto check = parseJsonObject(body);
    if (!check)
        return "it is not JSON";
    const auto charge = check->getDictionary("Charge");
    const bool buysRubies = check->getInt("Cmd") == number(wire::Command::BuyPoints) &&
                            check->getInt("Type") == static_cast<int>(Currency::Ruby) &&
                            check->getInt("GroupIdx") == kRubyPacks;
    if (!buysRubies || !charge || !isFlat(*check, "Charge") || !isFlat(*charge))
        return "it is not the check of a store receipt";
    return nullptr;
}

std::vector<std::string> sendableReceipts(std::string_view userId)
{
    std::vector<std::string> receipts = storedReceipts(userId);
    const auto dropped = std::erase_if(receipts, [](const std::string& receipt) {
        const char* fault = receiptFault(receipt);
        if (fault)
            logWarning("A kept receipt check of {} bytes is dropped unsent: {}", receipt.size(), fault);
        return fault != nullptr;
    });
    if (dropped > 0)
        storeReceipts(userId, receipts);
    return receipts;
}

} // namespace pomo
