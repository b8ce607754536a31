/*
 * Plays the outcome of an enchant on the enchant node: the old offer fades, the current block
 * moves to the middle and grows, its pomo shakes, and the pictures for success or failure pop up.
 * playUpgradeResult queues nearly all of it in one go, so the order on screen comes from the
 * delays and not from the order of the calls. The enchant node must be open and must still hold
 * the parts of the offer, which are looked up by tag and used at once.
 */
#include "lobby_shop/pomos/MainPomoUpgradeLayer.h"

#include "data/CommSnd.h"

// Times count from the start of the result. Calls are actions of the enchant node, so that closing it ends them.

namespace pomo {
namespace {

constexpr float kFadeSeconds = 0.24f;
constexpr float kSuccessAt = 1.44f;
constexpr float kFailureAt = 1.24f;
constexpr float kStepFigureAt = 1.68f;
constexpr float kFaceAt = 1.9f;
constexpr float kResetUsableAt = 2.2f;
constexpr float kOkAt = 2.28f;
constexpr float kNewLevelAt = 2.7f;
constexpr float kMissionAt = kNewLevelAt + 0.62f;
constexpr float kPopSeconds = 0.12f;

// Runs the same fade on the whole subtree, level by level, so that everything under the node ends
// hidden at the same moment.
void setFadeOut(Node& node, float seconds)
{
    node.run(sequence(fadeOut(seconds), hide()));
    for (const auto& child : node.children())
        setFadeOut(*child, seconds);
}

/// Hidden until `start`, when it grows from nothing.
void appear(Node& node, float start, Action growth)
{
    node.setVisible(false);
    // The scale must be 0 before the growth runs, because scaleTo heads for an absolute size from
    // wherever the node stands.
    node.setScale(0);
    node.run(sequence(delay(start), show(), std::move(growth)));
}

Action pop(float overshoot, float outSeconds, float backSeconds)
{
    return sequence(scaleTo(outSeconds, overshoot), scaleTo(backSeconds, 1));
}

// Two actions run side by side. The move lasts 0.8 s. The scaling reaches 0.8 at 0.8 s, holds
// until 1.32, is squashed flat by 1.36, stretched by 1.48 and settles at 1 by 1.64, just before
// kStepFigureAt.
void takeTheStage(Node& block)
{
    block.setScale(0);
    block.run(easeOut(moveTo(0.8f, fromCentre(0, 37)), 1.5f));
    block.run(sequence(scaleTo(0.8f, 0.8f), delay(0.52f), scaleTo(0.04f, 0.8f, 0.4f), scaleTo(0.12f, 1, 1.2f),
                       scaleTo(0.16f, 1)));
}

// Starts at 0.88 s, once the block has arrived. The shrinking ends at 1.36 with a jump to 1.1, and
// the shakes take equally long: 2 x 0.08 + 4 x 0.08 = 0.48 s. A last turn brings the angle back to
// 0.
void strain(Node& pomo)
{
    const auto wobble = [](float degrees) { return sequence(rotateTo(0.04f, degrees), rotateTo(0.04f, -degrees)); };
    pomo.run(sequence(delay(0.88f), scaleTo(0.48f, 0.9f), scaleTo(0, 1.1f)));
    pomo.run(sequence(delay(0.88f), repeat(wobble(1), 2), repeat(wobble(2), 4), rotateTo(0.04f, 0)));
}

void showFace(Node& pomo, std::string_view picture)
{
    // As a child of the pomo, the face follows its scaling and its hops.
    const auto face = pomo.add(makePicture("main/pomo/", picture));
    face->setVisible(false);
    face->run(sequence(delay(kFaceAt), show()));
}

// The voice name is kept as a bare pointer until `voiceAt`, so it must outlive the delay; the
// callers pass literals. The effect is played at once, so a view is enough for it.
void playSounds(Node& stage, std::string_view effect, const char* voice, float voiceAt)
{
    CommSnd::sharedObject().effectPlay(effect);
    stage.runAfter(voiceAt, [voice] { CommSnd::sharedObject().voicePlay(voice); });
}

} // namespace

void MainPomoUpgradeLayer::playUpgradeResult(bool success)
{
    clearEnchantOffer();
    Node& block = *m_enchant->child(EnchantTag::CurrentBlock);
    Node& pomo = *block.child(BlockTag::Pomo);
    takeTheStage(block);
    strain(pomo);

    // On failure OK sits lower, at -276, which leaves room for the reset button above it at -194.
    const auto ok = addEnchantButton(EnchantTag::Ok, "upgResult_btn_OK.png", {0, success ? -247 : -276},
                                     [this] { removeUpgradeResult(); });
    appear(*ok, kOkAt, sequence(scaleTo(0.08f, 1.1f), scaleTo(0.08f, 0.95f), scaleTo(0.12f, 1)));
    // Done for a failure too. The figures are read when the call fires, not now.
    m_enchant->runAfter(kNewLevelAt, [this] { viewLevelRateData(); });

    if (success)
        upgResult_success(pomo);
    else
        upgResult_fail(pomo);
}

void MainPomoUpgradeLayer::clearEnchantOffer()
{
    using enum EnchantTag;
    // Disabled before the fade, so that these two take no touch while they are still partly
    // visible.
    for (const EnchantTag menu : {Protection, Close})
        enableMenu(menu, false);
    // CurrentBlock is left out because takeTheStage goes on using it.
    for (const EnchantTag part : {Background, Enchant, Protection, RubyPrice, NextBlock, Close})
        setFadeOut(*m_enchant->child(part), kFadeSeconds);
}

void MainPomoUpgradeLayer::upgResult_success(Node& pomo)
{
    playSounds(*m_enchant, "se_develop_good", "vo_develop_01_b", kSuccessAt);
    showFace(pomo, "pomo_face_happy.png");
    // Two hops with no offset, so the pomo lands where it stood. They run from 1.9 to 2.7 s and
    // end as the new level appears.
    pomo.run(sequence(delay(kFaceAt), arcBy(0.8f, {}, 22, 2)));
    showVerdict("upgResult_backimage_success.png", "upgResult_success.png", "upgResult_textSuccess.png", kSuccessAt);
    m_enchant->runAfter(kMissionAt, [this] { checkDailyMission(); });
}

void MainPomoUpgradeLayer::upgResult_fail(Node& pomo)
{
    playSounds(*m_enchant, "se_develop_bad", "vo_develop_02_b", kFailureAt);
    showFace(pomo, "pomo_face_sorrow.png");
    showVerdict("upgResult_backimage_fail.png", "upgResult_fail.png", "upgResult_textFail.png", kFailureAt);

    const auto reset =
        addEnchantButton(EnchantTag::Reset, "upgResult_btn_reset.png", {-141, -194}, [this] { resetPomoEnhance(); });
    appear(*reset, kFailureAt, scaleTo(kPopSeconds, 1));
    appear(*addRubyPrice(kResetRubies), kFailureAt, scaleTo(kPopSeconds, 1));
    // The button can be seen from 1.24 s but works only from 2.2 s, so a touch in between does not
    // start a reset.
    enableMenu(EnchantTag::Reset, false);
    m_enchant->runAfter(kResetUsableAt, [this] { enableMenu(EnchantTag::Reset, true); });
}

// The three pictures follow each other closely: for a success the board comes at 1.44 s, the halo
// at 1.48 and the banner at 1.56. Their z values put the board and the halo behind the block and
// the banner in front of it.
void MainPomoUpgradeLayer::showVerdict(std::string_view board, std::string_view halo, std::string_view banner,
                                       float start)
{
    const auto place = [this](std::string_view picture, float y, EnchantZ z) {
        return m_enchant->addAt(makePicture(kEnchantFolder, picture), fromCentre(0, y), z);
    };
    appear(*place(board, 21, EnchantZ::Background), start, scaleTo(kPopSeconds, 1));
    appear(*place(halo, 94, EnchantZ::Halo), start + 0.04f, pop(1.1f, kPopSeconds, kPopSeconds));
    appear(*place(banner, 230, EnchantZ::Banner), start + 0.12f, pop(1.1f, kPopSeconds, kPopSeconds));

    // It fills a gap in the board's sentence.
    const Vec2 gap = fromCentre(CommData::sharedObject().isKorean() ? -90 : 210, 325);
    appear(*m_enchant->addAt(makeLabel("1", Font::Display, 34, kBrownInk), gap, EnchantZ::Banner), kStepFigureAt,
           pop(1.4f, 0.04f, 0.08f));
}

// Rewrites the two labels in place, so the block must already have them. A crown pomo at level 3
// shows 3 and the value 3 + 4 = 7, by the same sum as in showcase::show.
void MainPomoUpgradeLayer::viewLevelRateData()
{
    const Node& block = *m_enchant->child(EnchantTag::CurrentBlock);
    const auto renew = [&](BlockTag tag, int figure) {
        Label& label = *block.child<Label>(tag);
        label.setText(std::to_string(figure));
        label.setScale(0);
        label.run(pop(1.8f, kPopSeconds, 0.05f));
    };
    const int level = shownLevel();
    renew(BlockTag::Value, level + shown().effectBase);
    renew(BlockTag::Level, level);
}

} // namespace pomo
