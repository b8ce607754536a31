/*
 * Builds the lobby's options panel and carries out what its buttons ask for. initOption lays out
 * the panel, copies the stored switch states from CommData into m_options and has
 * optionRenewalButton paint the on and off buttons from that copy. The setters for effects, music
 * and voice then change m_options, repaint, store the value in CommData and hand it to CommSnd.
 * Building and repainting meet through the button tags, so a tag must stay the same in both.
 */
#include "lobby/MainScene.h"

#include "BuildSettings.h"
#include "data/CommData.h"
#include "data/CommSnd.h"
#include "net/GameSharing.h"
#include "net/WrapperClass.h"

namespace pomo {

namespace {

constexpr char kFolder[] = "main/option/";
constexpr int kVersion = 7;
constexpr char kBuild[] = "2017032001";

/// The tag of the "on" button; the "off" button has the next.
enum Switch { kEffect = 1, kMusic = 3, kMessage = 5, kVoice = 7 };

// Returns the button so that a caller can still adjust it, as addAccountButtons does with its
// scale.
Ref<Button> addOption(Layer& options, std::string_view picture, Vec2 offset, Callback<Button&> callback,
                      int tag = kNoTag)
{
    const std::string path = picturePath(kFolder, picture);
    const auto button = addButton(options, path, fromCentre(offset), std::move(callback), 4, tag);
    setButtonPicture(*button, path, kSoftPress);
    return button;
}

using Handler = void (MainScene::*)();

// The off button stands 76 to the right of the on button and takes the tag after it, so kMusic
// uses tags 3 and 4. The closures hold lobby by reference, so it has to outlive the buttons.
void addSwitch(Layer& options, MainScene& lobby, Switch which, Vec2 offset, Handler on, Handler off)
{
    addOption(
        options, "option_on_normal.png", offset, [&lobby, on] { (lobby.*on)(); }, which);
    addOption(
        options, "option_off_normal.png", offset + Vec2{76, 0}, [&lobby, off] { (lobby.*off)(); }, which + 1);
}

// One button of the pair shows its click picture and the other its normal one, which tells the
// player the current state. Both must already be in the layer, because the results of findButton
// are dereferenced directly.
void showSwitch(Layer& options, Switch which, bool on)
{
    setButtonPicture(*findButton(options, which),
                     picturePath(kFolder, on ? "option_on_click.png" : "option_on_normal.png"), kSoftPress);
    setButtonPicture(*findButton(options, which + 1),
                     picturePath(kFolder, on ? "option_off_normal.png" : "option_off_click.png"), kSoftPress);
}

void btnCustomerCallback()
{
    WrapperClass::Instance().openURL(build::kCustomerPageUrl);
}

void addSmallPrint(Layer& options)
{
    // The lines step down by 35, which puts them at -190, -225 and -260.
    float y = -190;
    for (const std::string& line :
         {text(Text::VersionLine, kVersion, kBuild), text(Text::UserIdLine, CommData::sharedObject().GetFBUserId()),
          text(Text::SupportLine)}) {
        const auto label =
            options.addAt(makeLabel(line, Font::Bold, 24, ink::kAmber, anchor::kLeft), fromCentre(-264, y), 59);
        label->setShadow();
        // Anchored on the left at -264, a width of 528 ends at 264, so the text area is centred on
        // the panel.
        label->setMaxWidth(528);
        y -= 35;
    }
}

} // namespace

void MainScene::initOption()
{
    Layer& options = addPanel(Panel::Options, picturePath(kFolder, "option_bg.png"));
    addSwitch(options, *this, kEffect, {-126, 256}, &MainScene::btnSoundOnCallback, &MainScene::btnSoundOffCallback);
    addSwitch(options, *this, kMusic, {164, 256}, &MainScene::btnBGMOnCallback, &MainScene::btnBGMOffCallback);
    addSwitch(options, *this, kVoice, {-126, 186}, &MainScene::btnVoiceOnCallback, &MainScene::btnVoiceOffCallback);
    addSwitch(options, *this, kMessage, {164, 186}, &MainScene::btnMsgOnCallback, &MainScene::btnMsgOffCallback);

    const CommData& data = CommData::sharedObject();
    // The values are taken by position, with push third and voice last, so a change of order here
    // would make one switch show the state of another.
    m_options = {data.getOptionEffect(), data.getOptionBGM(), data.getOptionPush(), data.getOptionVoice()};
    // Has to follow the addSwitch calls and the line above, since it looks up the buttons by tag
    // and reads m_options.
    optionRenewalButton();

    const std::pair<const char*, void (MainScene::*)()> videos[]{
        {"option_btnmovie_intro.png", &MainScene::btnVideoIntro},
        {"option_btnmovie_01.png", &MainScene::btnVideoClip1},
        {"option_btnmovie_02.png", &MainScene::btnVideoClip2},
        {"option_btnmovie_03.png", &MainScene::btnVideoClip3}};
    // Steps of 144 place the buttons at -216, -72, 72 and 216, evenly about the centre.
    float x = -216;
    for (const auto& video : videos) {
        // The member pointer is copied into the closure, because the array it comes from is gone
        // by the time the button is pressed.
        addOption(options, video.first, {x, 86}, [this, play = video.second] { (this->*play)(); });
        x += 144;
    }

    addOption(options, "option_btn_coupon.png", {-144, -18}, [this] { btnCouponCallback(); });
    addOption(options, "option_btn_customer.png", {144, -18}, btnCustomerCallback);
    addAccountButtons(options);
    addSmallPrint(options);
}

void MainScene::btnVideoIntro()
{
    openVideo(build::kIntroVideoUrl);
}

void MainScene::btnVideoClip1()
{
    openVideo(build::kVideoClipUrls[0]);
}

void MainScene::btnVideoClip2()
{
    openVideo(build::kVideoClipUrls[1]);
}

void MainScene::btnVideoClip3()
{
    openVideo(build::kVideoClipUrls[2]);
}

// A press while the lobby is busy is dropped without a sound, so the click is heard only when the
// page is really asked for.
void MainScene::openVideo(std::string_view url)
{
    if (isBusy())
        return;
    playClickSound();
    WrapperClass::Instance().openURL(url);
}

void MainScene::addAccountButtons(Layer& options)
{
    addOption(options, "option_btn_logout_google.png", {-194, -106}, [this] {
        btnLogout(eLoginTYPE::Google);
    })->setScale(0.9f);
    // For a Google login the middle place, at 0, stays empty and the outer buttons keep their
    // positions.
    if (CommData::sharedObject().getLoginTYPE() != eLoginTYPE::Google)
        addOption(options, "option_btn_logout_fb.png", {0, -106}, [this] {
            btnLogout(eLoginTYPE::Facebook);
        })->setScale(0.9f);
    addOption(options, "option_btn_dropout.png", {194, -106}, [this] { btnDropOut(); });
}

// Does nothing while the options panel is closed, so a setter can call it at any time. The next
// initOption reads the states from CommData again.
void MainScene::optionRenewalButton()
{
    Layer* options = panel(Panel::Options);
    if (!options)
        return;
    showSwitch(*options, kEffect, m_options.effect);
    showSwitch(*options, kMusic, m_options.music);
    showSwitch(*options, kMessage, m_options.message);
    showSwitch(*options, kVoice, m_options.voice);
}

void MainScene::setEffectSwitch(bool on)
{
    // The copy changes before the repaint, because optionRenewalButton takes the state from
    // m_options and would otherwise paint the old one.
    m_options.effect = on;
    optionRenewalButton();
    CommData::sharedObject().setOptionEffect(on);
    CommSnd::sharedObject().setEffectEnable(on);
}

void MainScene::setMusicSwitch(bool on)
{
    m_options.music = on;
    optionRenewalButton();
    CommData::sharedObject().setOptionBGM(on);
    CommSnd::sharedObject().setBackgroundMusicEnable(on);
}

void MainScene::setVoiceSwitch(bool on)
{
    m_options.voice = on;
    optionRenewalButton();
    CommData::sharedObject().setOptionVoice(on);
    CommSnd::sharedObject().setVoiceEnable(on);
}

void MainScene::btnOpenArchievementCallback()
{
    if (isBusy())
        return;
    playClickSound();
    runOnMainThread(*this, GameSharing::ShowAchievementsUI);
}

} // namespace pomo
