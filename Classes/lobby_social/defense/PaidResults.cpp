#include "lobby_social/defense/PaidResults.h"

#include "data/CommData.h"
#include "data/Settings.h"

namespace pomo::defense {
namespace {

std::string settingKey()
{
    return setting::kPaidDefensePosts + CommData::sharedObject().GetFBUserId();
}

// Each key ends with the separator and the text begins with it, so that one key is never found inside another.
constexpr char kSeparator = ';';

std::string keyText(int lIdx, int hIdx)
{
    return fmt::format("{}:{}{}", lIdx, hIdx, kSeparator);
}

} // namespace

PostKeys storedResults()
{
    const CommData& data = CommData::sharedObject();
    PostKeys posts;
    for (int index = 0; index < data.getPostCount(); ++index) {
        const auto post = data.getPostDicAtIndex(index);
        posts.emplace_back(post->getInt(key::kLowIdx), post->getInt(key::kHighIdx));
    }
    return posts;
}

void rememberPaidResults(const PostKeys& posts)
{
    std::string paid = engine::settings().getText(settingKey(), std::string(1, kSeparator));
    for (const auto& [lIdx, hIdx] : posts)
        paid += keyText(lIdx, hIdx);
    saveSetting(settingKey(), paid);
}

void forgetPaidResults(const PostKeys& posts)
{
    std::string paid = engine::settings().getText(settingKey());
    for (const auto& [lIdx, hIdx] : posts) {
        if (const auto at = paid.find(kSeparator + keyText(lIdx, hIdx)); at != std::string::npos)
            paid.erase(at + 1, keyText(lIdx, hIdx).size());
    }
    saveSetting(settingKey(), paid);
}

PostKeys dropPaidResults()
{
    const std::string paid = engine::settings().getText(settingKey());
    PostKeys dropped;
    CommData::sharedObject().serverKeepPosts([&](int lIdx, int hIdx) {
        if (paid.find(kSeparator + keyText(lIdx, hIdx)) == std::string::npos)
            return true;
        dropped.emplace_back(lIdx, hIdx);
        return false;
    });
    // Those that are no longer listed have gone by other roads, and are not remembered for ever.
    std::string stillListed(1, kSeparator);
    for (const auto& [lIdx, hIdx] : dropped)
        stillListed += keyText(lIdx, hIdx);
    if (!paid.empty() && stillListed != paid)
        saveSetting(settingKey(), stillListed);
    return dropped;
}

} // namespace pomo::defense
