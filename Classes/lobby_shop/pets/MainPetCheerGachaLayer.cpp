/*
 * Plays one pet box after another: four boxes pop up, the player touches one, and it bursts to
 * show the pet that the server drew. The touch and the pet's arrival may come in either order;
 * each leaves its half in m_deal and calls openWhenReady, which goes on once both are there. When
 * the show is over, buttons appear for closing and for one more box. The latter buys through the
 * parent popup, and initBox then starts again with a fresh m_deal.
 */
#include "lobby_shop/pets/MainPetCheerGachaLayer.h"

#include "data/CommSnd.h"
#include "lobby/DailyGoals.h"
#include "lobby_shop/pets/MainPetCheersLayer.h"
#include "lobby_shop/pets/PetParts.h"

#include <algorithm>

namespace pomo {
namespace {

constexpr int kBoxCount = MainPetCheerGachaLayer::kBoxCount;
constexpr Vec2 kBoxPlaces[kBoxCount]{fromCentre(-84, 68), fromCentre(84, 68), fromCentre(-84, -86),
                                     fromCentre(84, -86)};
constexpr float kPopDelays[kBoxCount]{0.3f, 0.38f, 0.46f, 0.54f};
constexpr Vec2 kTitlePlace = fromCentre(0, 161);
constexpr float kTitleRoom = 370;

// The last box to pop has settled after 0.54 + 0.08 + 0.12 = 0.74 seconds, so touches count from
// just after that. Longer pop delays need a longer lock.
constexpr float kLockedSeconds = 0.75f;
constexpr float kBurstAfter = 1.28f;
constexpr float kResultAfter = 3;
constexpr char kLidSchedule[] = "checkbutton";

enum class Tag { Close = 500, Boxes = 502, OneMore = 600 };
// Result and Boxes order the popup's content, and Lid lies inside a box's button. Within a deal's
// layer the shade at 55 covers the boxes at 54, and the chosen box is lifted to 56, in front of
// the shade and the pet.
enum class Z {
    Title = 4,
    Result = 10,
    Box = 54,
    Shade = 55,
    Lid = 55,
    Pet = 55,
    Chosen = 56,
    Boxes = 56,
    Front = 57,
    Glow = 100
};

int returnRandomValue()
{
    return randomBelow(kBoxCount);
}

/// The order in which the boxes pop up.
std::vector<int> shuffledTurns()
{
    std::vector<int> turns;
    while (std::ssize(turns) < kBoxCount) {
        // A number that has come before is thrown away and drawn again, so the result holds 0 to 3
        // once each. Draws of 2, 2, 0, 3, 1 give {2, 0, 3, 1}, and box 0 then pops after
        // kPopDelays[2], which is 0.46 seconds.
        if (const int turn = returnRandomValue(); std::ranges::count(turns, turn) == 0)
            turns.push_back(turn);
    }
    return turns;
}

} // namespace

MainPetCheerGachaLayer::MainPetCheerGachaLayer(MainPetCheersLayer& parent, PetBox box) : m_parent(parent), m_box(box)
{
    removeCloseBtn();
    content().addAt(makePetPicture(box.board), kCanvasCentre);
    initBox();
}

void MainPetCheerGachaLayer::initBox()
{
    content().removeChild(Tag::Boxes);
    // Back to the defaults: busy, untouched and without a pet. A touch or pet left from the
    // previous deal would otherwise open a box at once.
    m_deal = {};
    m_deal.layer = content().add(make<Layer>(), Z::Boxes, Tag::Boxes);
    m_deal.title =
        m_deal.layer->addAt(makePetLabel(Text::PetBoxPick, 26, kTitleRoom, anchor::kCentre), kTitlePlace, Z::Title);
    const std::vector<int> turns = shuffledTurns();
    for (int index = 0; index < kBoxCount; ++index)
        addBox(index, kPopDelays[turns[index]]);
    m_deal.layer->runAfter(kLockedSeconds, [this] { m_deal.busy = false; });
    everyFrame(kLidSchedule, [this] { checkbutton(); });

    const auto arrived = [this] {
        m_deal.pet = lastDrawnPet();
        openWhenReady();
    };
    // It is unknown by then whether the server has drawn a pet, so the parent fetches the whole
    // list.
    const auto giveUp = [this] {
        removePopupLayer();
        m_parent.relistPets();
    };
    // The purchase's answer has already sent the request.
    m_deal.arrival = request(*this, {.send = [](CommNet&) {},
                                     .commands = {Command::UnpackItem},
                                     .reply = note::kPetDrawn,
                                     .onReply = arrived,
                                     .indicator = Indicator::None,
                                     .onDismiss = giveUp});
}

void MainPetCheerGachaLayer::addBox(int index, float popsAfter)
{
    // The number has two digits: with a firstPicture of 5, the box at index 2 takes
    // petlch_giftbox07_bottom.png and petlch_giftbox07_top.png.
    const auto picture = [&](std::string_view half) {
        return petPath(fmt::format("petlch_giftbox{:02}_{}.png", m_box.firstPicture + index, half));
    };
    Box& box = m_deal.boxes[index];
    box.button = addButton(
        *m_deal.layer, picture("bottom"), kBoxPlaces[index], [this, index] { btnResultGachaCallBack(index); }, Z::Box);
    box.lid = box.button->addAt(make<Sprite>(picture("top")), {90, 90}, Z::Lid);
    box.button->setScale(0);
    box.button->run(sequence(delay(popsAfter), scaleTo(0.08f, 0.9f), scaleTo(0.12f, 0.75f)));
}

// The lid is no part of the pressed picture, so it has to shrink along.
void MainPetCheerGachaLayer::checkbutton()
{
    for (const Box& box : m_deal.boxes)
        box.lid->setScale(box.button->isHeld() ? 0.84f : 1);
}

void MainPetCheerGachaLayer::btnResultGachaCallBack(int index)
{
    // Asks and locks in one step: the first touch after the lock finds false and leaves true, and
    // a later one finds true and is dropped. It stays true until the next deal.
    if (std::exchange(m_deal.busy, true))
        return;
    for (const Box& box : m_deal.boxes)
        static_cast<Menu*>(box.button->parent())->setEnabled(false);
    m_deal.touched = index;
    openWhenReady();
}

void MainPetCheerGachaLayer::openWhenReady()
{
    if (!m_deal.touched || !m_deal.pet)
        return;
    CommSnd::sharedObject().effectPlay("se_pet_04");
    // The pet is adopted at the start of the show, but the parent's strip is reloaded after it, so
    // the list does not give the pet away.
    adoptPet(*m_deal.pet);
    m_deal.title->run(sequence(fadeOut(0.48f), removeSelf()));
    burstBox(m_deal.boxes[*m_deal.touched]);
    presentPet(*m_deal.pet);
    m_deal.layer->runAfter(kResultAfter, [this] {
        showResultButtons();
        checkDailyMission();
        m_parent.reloadStrip();
    });
}

// Two actions run on the button side by side and meet at kBurstAfter: the moves take 0.32 + 0.36 +
// 0.56 + 0.04 = 1.28 seconds, the shaking 0.76 + 6 * 0.08 + 0.04 = 1.28. The glow is at its
// brightest then too, after 1.2 + 0.08. Whoever changes one duration has to change the others.
void MainPetCheerGachaLayer::burstBox(const Box& box)
{
    const auto shade = m_deal.layer->addAt(makePetPicture("petlch_board_choice_dark.png"), kCanvasCentre, Z::Shade);
    shade->setOpacity(0);
    shade->run(fadeIn(0.32f));

    box.button->parent()->setZ(Z::Chosen);
    box.button->run(sequence(moveTo(0.32f, kCanvasCentre), delay(0.36f),
                             squashTo(0.56f, fromCentre(0, -32), 0.9f, 0.6f),
                             squashTo(0.04f, kCanvasCentre, 1.3f, 1.3f), scaleTo(0.12f, 1)));
    box.button->run(
        sequence(delay(0.76f), repeat(sequence(rotateTo(0.04f, -3), rotateTo(0.04f, 3)), 6), rotateTo(0.04f, 0)));
    box.lid->run(sequence(delay(kBurstAfter), fadeOut(0), delay(3), removeSelf()));

    const auto glow = m_deal.layer->addAt(makePetPicture("boxGlow.png"), kCanvasCentre, Z::Glow);
    glow->setBlend(Blend::Additive);
    glow->setOpacity(0);
    glow->run(sequence(delay(1.2f), fadeIn(0.08f), fadeOut(0.3f)));
    CommUtil::particleMake(*this, particlePath("pet_confetti_01.plist"), kBurstAfter, CommUtil::kFileDuration,
                           kCanvasCentre, Z::Front, false);
}

// The pet stays hidden for 1.6 seconds, until the glow has faded at 1.58. Its last move ends at
// 2.56 and the greeting's at 2.68, both before kResultAfter brings the buttons.
void MainPetCheerGachaLayer::presentPet(const OwnedPet& pet)
{
    const auto figure = m_deal.layer->addAt(CommUtil::petMake(pet.name(), 1), fromCentre(0, -36), Z::Pet);
    figure->setVisible(false);
    figure->setScale(1, 0.6f);
    figure->run(sequence(delay(1.6f), show(), squashTo(0.68f, fromCentre(0, -7), 1, 1),
                         squashTo(0.08f, fromCentre(0, 40), 0.9f, 1.15f),
                         squashTo(0.12f, fromCentre(0, 32), 1.08f, 0.92f), squashTo(0.08f, fromCentre(0, 36), 1, 1)));

    const auto greeting = makePetLabel(text(Text::PetBoxGot, pet.name()), 26, kTitleRoom, anchor::kCentre);
    m_deal.layer->addAt(greeting, kTitlePlace, Z::Front)->setVisible(false);
    greeting->run(sequence(delay(2.48f), show(), scaleTo(0.08f, 1.1f), scaleTo(0.12f, 1)));
}

// Comes at the end of a show, and again when buying one more box has failed.
void MainPetCheerGachaLayer::showResultButtons()
{
    unschedule(kLidSchedule);
    addButton(
        content(), petPath("petch_btn_close.png"), fromCentre(-118, -216), [this] { removePopupLayer(); }, Z::Result,
        Tag::Close);
    const auto oneMore = addButton(
        content(), petPath(m_box.oneMoreButton), fromCentre(60, -216), [this] { btnRetryGachaCallBack(); }, Z::Result,
        Tag::OneMore);
    showBoxPrice(*oneMore, m_box.oneMoreItem, {60, m_box.oneMorePriceRise});
}

// If nothing was sent, the buttons stay as they are. Otherwise they go, so that no second purchase
// starts meanwhile, and the answer leads either to initBox or back to showResultButtons.
void MainPetCheerGachaLayer::btnRetryGachaCallBack()
{
    // With its buttons gone, this popup lives as long as the one that waits.
    if (!m_parent.buyBox(
            m_box.oneMoreItem, [this] { initBox(); }, [this] { showResultButtons(); }))
        return;
    content().removeChild(Tag::Close);
    content().removeChild(Tag::OneMore);
}

// Taking the pet out of m_deal marks it as presented, so a second call for the same deal reports
// nothing. The exchange stands first in the condition so that the pet is also cleared for a box
// that does not count.
void MainPetCheerGachaLayer::checkDailyMission()
{
    if (std::exchange(m_deal.pet, std::nullopt) && m_box.countsForMission)
        reportDailyGoal(DailyGoal::DrawPets);
}

void MainPetCheerGachaLayer::onExit()
{
    if (!m_deal.pet || !m_parent.isClosing())
        return;
    adoptPet(*m_deal.pet);
    checkDailyMission();
}

} // namespace pomo
