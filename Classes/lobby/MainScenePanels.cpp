/*
 * Shows one lobby panel at a time and flips between them. openPanel asks for a change,
 * changeAnimationWithNowPoupTag turns the container, and at the halfway point removeLayer drops
 * the old panel and createLayer builds the new one. initPopupGuideLayer must run first, as it adds
 * the container that holds the panels.
 */
#include "lobby/MainScene.h"

#include "data/CommSnd.h"

namespace pomo {

namespace {

constexpr float kHalfFlipSeconds = 0.2f;
constexpr int kCloseButtonZ = 3;

} // namespace

void MainScene::initPopupGuideLayer()
{
    add(make<Layer>(), LobbyZ::Panels, LobbyTag::Panels);
}

// Null means either that the container does not exist yet or that this panel is not open, so
// callers also use it as a test.
Layer* MainScene::panel(Panel which) const
{
    const Node* container = child(LobbyTag::Panels);
    return container ? container->child<Layer>(which) : nullptr;
}

Layer& MainScene::addPanel(Panel which, const std::string& background)
{
    Layer& added = *child(LobbyTag::Panels)->add(make<Layer>(), 0, which);
    added.addAt(make<Sprite>(background), kPanelCentre, 0, kPanelBackgroundTag);
    if (which != Panel::Home)
        addButton(
            added, picturePath(kMainFolder, "popup_btn_close.png"), kPanelClose, [this] { btnClosePopupCallback(); },
            kCloseButtonZ);
    return added;
}

void MainScene::openPanel(Panel which)
{
    if (isBusy())
        return;
    playClickSound();
    if (which != m_panel)
        changeAnimationWithNowPoupTag(m_panel, which);
}

void MainScene::changeAnimationWithNowPoupTag(Panel from, Panel to)
{
    stopDiceCountdown();
    playClickSound();
    // A change asked for before createLayer has run is dropped, since stopActions below would
    // otherwise throw away the pending swap.
    if (std::exchange(m_flipping, true))
        return;

    Node& container = *child(LobbyTag::Panels);
    // The flag clears halfway, so the second half of an earlier flip may still be running here.
    container.stopActions();
    container.run(sequence(flipAbout(kHalfFlipSeconds, 0, 90), call([this, from, to] {
                               removeLayer(from);
                               createLayer(to);
                           }),
                           flipAbout(kHalfFlipSeconds, 270, 90)));
}

void MainScene::removeLayer(Panel which)
{
    child(LobbyTag::Panels)->removeChild(which);
}

void MainScene::createLayer(Panel which)
{
    m_panel = which;
    // Profiles of people keep the selection because they look up their entry by it.
    if (which != Panel::OwnProfile && which != Panel::FriendProfile)
        m_selectedFriend.reset();

    switch (which) {
    case Panel::Home: initWeeklyLayer(); break;
    case Panel::OwnProfile:
    case Panel::FriendProfile:
    case Panel::BossProfile: initProfileWithType(which); break;
    case Panel::Options: initOption(); break;
    case Panel::DiceShop: initDiceShop(); break;
    case Panel::Mail: initMessageBox(); break;
    }
    m_flipping = false;
}

} // namespace pomo
