/*
 * Builds the host's dialogs from one Dialog class: a board picture over a backdrop, with buttons
 * added by the function that shows it. Every button and the back key end in Dialog::close, which
 * takes the dialog down and passes the choice on. The link and achievements dialogs only inform,
 * so they hand over an empty Answer.
 */
#include "host/Dialogs.h"

#include "BuildSettings.h"
#include "data/Text.h"
#include "data/Ui.h"

#include <algorithm>

namespace pomo::host {
namespace {

constexpr char kFolder[] = "host/";

// The rows of the achievements board, from its centre.
constexpr Vec2 kFirstAchievement{222, 322};
constexpr float kAchievementPitch = 70;
// A locked row's count stands left of its padlock, clear of the longest goal.
constexpr Vec2 kCountBeforeLock{-28, 0};
constexpr Color kCountBrown{110, 63, 34};

class Dialog final : public Layer {
public:
    Dialog(std::string_view board, Answer answer) : m_answer(std::move(answer))
    {
        // The game below must not react to touches while the dialog is up.
        swallowTouches();
        listenToBackKey([this] { close(false); });
        add(makeBackdrop());
        addAt(makePicture(kFolder, board), kCanvasCentre);
    }

    void addChoice(std::string_view picture, Vec2 offset, bool accepts)
    {
        addButton(*this, picturePath(kFolder, picture), fromCentre(offset), [this, accepts] { close(accepts); });
    }

private:
    void close(bool accepted)
    {
        // The dialog is gone before the answer runs, so an answer that opens another dialog does
        // not stack it on this one. Taking the answer out of the member first keeps a second close
        // from calling it again; an empty one is skipped.
        removeFromParent();
        if (const Answer answer = std::exchange(m_answer, {}))
            answer(accepted);
    }

    Answer m_answer;
};

Ref<Dialog> showQuestion(std::string_view board, std::string_view acceptButton, Answer answer)
{
    // The overlay keeps the dialog alive; the returned reference lets the caller put more on the
    // board.
    const auto dialog = director().overlay().add(make<Dialog>(board, std::move(answer)));
    dialog->addChoice("host_cancel.png", {-118, -190}, false);
    dialog->addChoice(acceptButton, {118, -190}, true);
    return dialog;
}

/// Another server's products may be named in a way that we cannot read.
std::string productName(const std::string& productId)
{
    constexpr std::string_view kRubyPack = "ruby_";
    if (!productId.starts_with(kRubyPack))
        return productId;
    // "ruby_100" becomes "100" followed by the word for rubies.
    return productId.substr(kRubyPack.size()) + ' ' + text(Text::RubiesWord);
}

/// What a phone would show at this build's stand-in addresses.
const char* linkBoard(const std::string& url)
{
    const auto& clips = build::kVideoClipUrls;
    // Addresses have to match exactly; one that differs in a single character falls through to the
    // browser board.
    if (url == build::kIntroVideoUrl || std::ranges::find(clips, url) != clips.end())
        return "host_video.png";
    if (url == build::kCustomerPageUrl)
        return "host_support.png";
    return "host_browser.png";
}

} // namespace

void showStoreDialog(const std::string& productId, Answer answer)
{
    showQuestion("host_store.png", "host_buy.png", std::move(answer))
        ->addAt(makeLabel(productName(productId), Font::ExtraBold, 24), fromCentre(0, 0))
        ->setMaxWidth(340);
}

void showAdDialog(Answer answer)
{
    showQuestion("host_ad.png", "host_watched.png", std::move(answer));
}

void showLinkDialog(const std::string& url)
{
    director().overlay().add(make<Dialog>(linkBoard(url), Answer()))->addChoice("host_close.png", {0, -190}, false);
}

void showAchievementsDialog(const AchievementSet& unlocked)
{
    const auto dialog = director().overlay().add(make<Dialog>("host_achievements.png", Answer()));
    for (int id = 0; id < kAchievementCount; ++id) {
        // Rows go downwards from the first, 70 apart: id 2 stands at 322 - 140 = 182 above the
        // centre. The board picture has to have its rows at the same places.
        const Vec2 place = fromCentre(kFirstAchievement - Vec2(0, kAchievementPitch * id));
        if (unlocked[id]) {
            dialog->addAt(makePicture(kFolder, "host_unlocked.png"), place);
            continue;
        }
        // Asked only for locked rows, and read once as the dialog opens, so the counts do not move
        // while it is shown.
        const auto [progress, goal] = TrophyManager::Instance().standingOf(static_cast<Achievement>(id));
        dialog->addAt(makePicture(kFolder, "host_locked.png"), place);
        // Anchored at its right end, the count grows to the left, away from the padlock.
        dialog->addAt(
            makeLabel(formatText("%d/%d", {progress, goal}), Font::ExtraBold, 20, kCountBrown, anchor::kRight),
            place + kCountBeforeLock);
    }
    dialog->addChoice("host_close.png", {0, -394}, false);
}

} // namespace pomo::host
