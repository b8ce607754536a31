/*
 * Builds the pet popup and keeps its picture, texts and buttons in step with the pet selected in
 * the strip. The constructor shows the boards and asks for the prices; the rest, the strip
 * included, is built by initPetcheers once they have come. From then on petTableChoice shows a
 * touched pet, reloadStrip takes in new ones, and relistPets fetches the list from the server and
 * goes back to the first pet.
 */
#include "lobby_shop/pets/MainPetCheersLayer.h"

#include "data/CommData.h"
#include "lobby_shop/pets/MainPetCheersListLayer.h"
#include "lobby_shop/pets/MainPetCheersMixLayer.h"
#include "lobby_shop/pets/MainPetCheersSetEffectLayer.h"
#include "lobby_shop/pets/PetParts.h"

namespace pomo {
namespace {

constexpr Vec2 kBigPetPlace = fromCentre(-53, 22);

Action idleCycle()
{
    const auto step = [](float seconds, float rise, float scaleX, float scaleY, float tilt) {
        return parallel(squashTo(seconds, kBigPetPlace + Vec2{0, rise}, scaleX, scaleY), rotateTo(seconds, tilt));
    };
    const auto hop = [&](float tilt) {
        return sequence(step(0.16f, -4, 1.05f, 0.9f, 0), step(0.2f, 8, 0.95f, 1.05f, tilt),
                        step(0.16f, -2, 1.03f, 0.96f, 0), step(0.12f, 0, 1, 1, 0));
    };
    return sequence(delay(0.5f), repeat(sequence(hop(4), hop(-4)), 2));
}

} // namespace

MainPetCheersLayer::MainPetCheersLayer() : ShopPopup({-15, -493}, {285, 311})
{
    content().addAt(makePetPicture("petch_bg03.png"), fromCentre(0, -50), Z::Background);
    content().addAt(makePetPicture("petch_cheerboard.png"), fromCentre(0, 215), Z::Board);
    content().addAt(makePetPicture("petch_signboard01.png"), fromCentre(0, 334), Z::Sign);
    fetchPrices(ItemGroup::PetBox, note::kCompletedPetPriceFetch, Indicator::None, [this] { initPetcheers(); });
}

// The order matters: petTableChoice expects to find the action buttons and the labels under their
// tags, so addActionButtons and addDetails have to come before it.
void MainPetCheersLayer::initPetcheers()
{
    addActionButtons();
    addBoxButtons();
    addDetails();
    addSlots();
    cheerSlotCheck();
    petTable();
    petTableChoice(0);
    showBonus();
}

void MainPetCheersLayer::petTable()
{
    m_strip.emplace(content(), fromCentre(-279, -324), Tag::Strip, [this](int row) { petTableChoice(row); });
}

void MainPetCheersLayer::addActionButtons()
{
    Layer& board = content();
    addButton(
        board, petPath("petch_bt_party01.png"), fromCentre(-226, 85), [this] { BtnJoinpetCallback(); }, Z::Button,
        Tag::Join);
    addButton(
        board, petPath("petch_bt_party03.png"), fromCentre(-226, -14), [this] { BtnMixPetCallBack(); }, Z::Button,
        Tag::Mix);
    addButton(
        board, petPath("petch_bt_party02.png"), fromCentre(-226, -114), [this] { BtnOutPetCallBack(); }, Z::Button,
        Tag::Out);
    addButton(
        board, petPath("petch_bt_petlist.png"), fromCentre(-230, -376), [this] { BtnPetListCallback(); }, Z::Button);
    addButton(
        board, picturePath(kPetSetFolder, "petset_btn.png"), fromCentre(270, 155),
        [this] { BtnPetSetEffectCallback(); }, Z::Button);
}

void MainPetCheersLayer::addDetails()
{
    const bool korean = CommData::sharedObject().isKorean();
    Layer& board = content();
    board.addAt(makePetPicture("petch_cha-shell01.png"), fromCentre(52, -17), Z::Shell);
    board.addAt(makePetLabel("", korean ? 30 : 24, 180), fromCentre(korean ? 107 : 85, 79), Z::Detail, Tag::Name);
    board.addAt(makePetLabel("", 20, 224), fromCentre(50, 15), Z::Detail, Tag::Description);
    board.addAt(makePetLabel("", 18, 64, anchor::kCentre), fromCentre(-68, 155), Z::Figure, Tag::OwnBonus);
    board.addAt(makePetLabel("", 18, 64, anchor::kCentre), fromCentre(190, 155), Z::Figure, Tag::SetBonus);
}

void MainPetCheersLayer::petTableChoice(int index)
{
    // A player without pets has none at row 0 either. The texts then stay empty and no big pet is
    // added, which reloadStrip later takes as the sign that nothing has been shown yet.
    const auto pet = petAt(index);
    if (!pet)
        return;
    // The next slot touched would otherwise take the newly selected pet instead of the one that
    // was to be placed.
    stopPlacing();
    showActionsFor(*pet);

    Layer& board = content();
    board.removeChild(Tag::BigPet);
    board.removeChild(Tag::LevelIcon);
    board.addAt(CommUtil::petMake(pet->name(), 1), kBigPetPlace, Z::Detail, Tag::BigPet)->run(forever(idleCycle()));
    board.addAt(CommUtil::levelIconMake(pet->name(), 1), fromCentre(63, 79), Z::Detail, Tag::LevelIcon);
    board.child<Label>(Tag::Name)->setText(pet->name());
    board.child<Label>(Tag::Description)->setText(text(pet->kind().description));
}

// Only the pictures change: a greyed button can still be touched.
void MainPetCheersLayer::showActionsFor(const OwnedPet& pet)
{
    const auto offer = [this](Tag button, const std::string& picture, bool usable) {
        setButtonPicture(*findButton(content(), button), petPath(picture + (usable ? ".png" : "_noneuse.png")));
    };
    // A cheering pet can be taken out but neither joined nor mixed. A resting one can join, and
    // can be mixed unless it has reached the top level.
    offer(Tag::Join, "petch_bt_party01", !pet.isCheering());
    offer(Tag::Out, "petch_bt_party02", pet.isCheering());
    offer(Tag::Mix, "petch_bt_party03", !pet.isCheering() && !pet.isTopLevel());
    markSlot(pet.slot);
}

void MainPetCheersLayer::reloadStrip()
{
    // A delivery can reach this popup before the prices have, and there is no strip until then.
    if (!m_strip)
        return;
    m_strip->reload();
    // The very first pet is selected without ever having been touched.
    if (!content().child(Tag::BigPet))
        petTableChoice(m_strip->selectedRow());
}

// Uses the strip unchecked, so the prices must have come before this is called.
void MainPetCheersLayer::selectFirstPet(bool scroll)
{
    m_strip->select(0);
    if (scroll)
        m_strip->scrollToSelection();
    petTableChoice(0);
}

// On the answer, initPetData runs before the slots, the bonus and the strip are renewed, so that
// they show the fetched pets. `done` runs last, when the first pet has been selected.
void MainPetCheersLayer::relistPets(std::function<void()> done)
{
    const auto listed = [this, done = std::move(done)] {
        CommData::sharedObject().initPetData();
        cheerSlotCheck();
        showBonus();
        selectFirstPet(true);
        if (done)
            done();
    };
    fetchOwned(ItemGroup::Pet, {.reply = note::kCompletedPetList, .onReply = listed, .error = note::kErrorPetList});
}

// A touch on the greyed button gets here too, so the conditions are asked again. The mix popup
// receives the pet's row, not the pet.
void MainPetCheersLayer::BtnMixPetCallBack()
{
    if (const auto pet = selectedPet(); pet && !pet->isCheering() && !pet->isTopLevel() && !isTrading())
        content().add(MainPetCheersMixLayer::create(*this, m_strip->selectedRow()), Z::Popup);
}

void MainPetCheersLayer::BtnPetListCallback()
{
    if (!isTrading())
        content().add(MainPetCheersListLayer::create(), Z::Popup, Tag::Collection);
}

void MainPetCheersLayer::BtnPetSetEffectCallback()
{
    if (!isTrading())
        content().add(MainPetCheersSetEffectLayer::create(), Z::Popup);
}

} // namespace pomo
