/*
 * Mixes one owned pet, the target, with a material chosen from the strip. A touched row goes to
 * mixPetTableChoice, which has the store work out the cost, the success rate and the points from
 * both levels, and shows them or the reason for a refusal. The mix button repeats that check
 * before it sends the request. The phase decides meanwhile whether the strip and the button react
 * and whether the popup may close. The target is kept as a row of the pet list, so it has to be
 * looked up again when that list has been fetched anew.
 */
#include "lobby_shop/pets/MainPetCheersMixLayer.h"

#include "data/CommData.h"
#include "lobby_shop/pets/MainPetCheersLayer.h"
#include "lobby_shop/pets/PetParts.h"

namespace pomo {
namespace {

/// By the target's "code".
constexpr Text kLevelNotes[kPetKindCount]{
    // A further kind of pet needs a note here too: an entry left out compiles, but holds a default
    // value instead of a note.
    Text::MixNoteLevel1, Text::MixNoteLevel2, Text::MixNoteLevel3, Text::MixNoteLevel4, Text::MixNoteLevel5,
    Text::MixNoteLevel6, Text::MixNoteLevel7, Text::MixNoteLevel8, Text::MixNoteLevel9, Text::MixNoteMaxLevel};

} // namespace

MainPetCheersMixLayer::MainPetCheersMixLayer(MainPetCheersLayer& parent, int target)
    : m_parent(parent), m_target(target),
      m_strip(content(), fromCentre(-279, -224), Tag::Strip, [this](int row) { mixPetTableChoice(row); })
{
    setKeyboardEvent(*this);
    removeCloseBtn();
    addBoards();
    // Has to come before showTarget and any choice of material, because setText expects each label
    // to exist under its tag.
    addLabels();
    addTargetFigure();
    showTarget();
    addButton(
        content(), petPath("petch_bt_unionend.png"), fromCentre(-109, -270), [this] { removePopupLayer(); }, Z::Button);
    addButton(
        content(), petPath("petch_bt_unionstart.png"), fromCentre(84, -270), [this] { btnMixCallBack(); }, Z::Button,
        Tag::MixButton);
    petMixTable();
}

void MainPetCheersMixLayer::petMixTable()
{
    m_strip.setMixTarget(m_target);
    m_strip.reload();
}

void MainPetCheersMixLayer::addBoards()
{
    content().addAt(makePetPicture("petch_bg03.png"), fromCentre(0, 50), Z::Background);
    content().addAt(makePetPicture("petch_signboard02.png"), fromCentre(0, 434), Z::Board);
    content().addAt(makePetPicture("petch_union_board02.png"), fromCentre(0, 323), Z::Board);
    content().addAt(makePetPicture("petch_union_board.png"), fromCentre(0, 116), Z::Cards);
}

void MainPetCheersMixLayer::addLabels()
{
    const bool korean = CommData::sharedObject().isKorean();
    const auto line = [this](Tag tag, Wording wording, float size, Vec2 offset, float room) {
        content().addAt(makePetLabel(std::move(wording), size, room), fromCentre(offset), Z::Label, tag);
    };
    const auto name = [&](Tag tag, float koreanCentre, float left) {
        if (korean)
            content().addAt(makePetLabel("", 26, 84, anchor::kCentre), fromCentre(koreanCentre, 80), Z::Label, tag);
        else
            line(tag, "", 22, {left, 80}, 145);
    };

    const float secondColumn = korean ? -40 : 0;
    // The first column starts at -239, so its lines end 10 short of the second. In Korean the room
    // is -40 + 229 = 189, which ends at -50; otherwise it is 229, which ends at -10.
    const float firstRoom = secondColumn + 229;
    line(Tag::Cost, Text::MixCostEmpty, 23, {-239, 337}, firstRoom);
    line(Tag::Rate, Text::MixRateEmpty, 23, {-239, 307}, firstRoom);
    line(Tag::LevelNote, "", 23, {secondColumn, 337}, 255);
    line(Tag::PointsGained, Text::MixPointsGainEmpty, 23, {secondColumn, 307}, 255);
    name(Tag::TargetName, -162, -200);
    line(Tag::TargetBonus, "", 22, {-246, 37}, 190);
    line(Tag::TargetPoints, "", 22, {-246, 9}, 190);
    name(Tag::MaterialName, 157, 120);
    line(Tag::MaterialBonus, "", 22, {75, 37}, 190);
    content().addAt(makePetLabel("", 17, 216, anchor::kCentre), fromCentre(78, -264), Z::Icon, Tag::Refusal);
}

void MainPetCheersMixLayer::setText(Tag label, Wording wording)
{
    content().child<Label>(label)->setText(std::move(wording.words));
}

// The pet is taken without a check, here as in showTarget and mixPetTableChoice, so m_target must
// be a row that exists.
Node& MainPetCheersMixLayer::addTargetFigure()
{
    return *content().addAt(CommUtil::petMake(petAt(m_target)->name(), 1), fromCentre(kTargetOffset), Z::Pet,
                            Tag::Target);
}

void MainPetCheersMixLayer::showTarget()
{
    const OwnedPet target = *petAt(m_target);
    setText(Tag::TargetName, target.name());
    setText(Tag::TargetBonus, text(Text::MixBonus, target.kind().bonusPercent));
    setText(Tag::TargetPoints, text(Text::MixPoints, target.mixPoints));
    setText(Tag::LevelNote, kLevelNotes[target.code]);
    // The labels are kept and rewritten, but the icon is made anew. Without the removal, a second
    // call would lay one icon over the other.
    content().removeChild(Tag::TargetLevel);
    content().addAt(CommUtil::levelIconMake(target.name(), 1), fromCentre(-224, 80), Z::Icon, Tag::TargetLevel);
}

void MainPetCheersMixLayer::mixPetTableChoice(int material)
{
    const OwnedPet target = *petAt(m_target);
    const OwnedPet pet = *petAt(material);
    content().removeChild(Tag::Material);
    content().removeChild(Tag::MaterialLevel);
    content().addAt(CommUtil::petMake(pet.name(), 1), fromCentre(158, 175), Z::Pet, Tag::Material);
    content().addAt(CommUtil::levelIconMake(pet.name(), 1), fromCentre(97, 80), Z::Icon, Tag::MaterialLevel);

    CommData& store = CommData::sharedObject();
    // The figures read below belong to the levels last passed in here, and the store is shared, so
    // this call has to precede them. btnMixCallBack depends on it as well when it reads the cost.
    store.SetOutputData(target.level(), pet.level());
    const std::optional<Text> refusal = mixRefusal(target, pet);
    // A pair that cannot be mixed promises nothing, even where the levels alone would allow it.
    const auto shown = [&](int value) { return refusal ? 0 : value; };
    setText(Tag::MaterialName, pet.name());
    setText(Tag::MaterialBonus, text(Text::MixBonus, pet.kind().bonusPercent));
    setText(Tag::Cost, text(Text::MixCost, shown(store.GetConsumeGold())));
    setText(Tag::Rate, text(Text::MixRate, shown(store.GetSuccessRate())));
    setText(Tag::PointsGained, text(Text::MixPointsGain, shown(store.GetMixPoint())));
    showVerdict(refusal);
}

void MainPetCheersMixLayer::showVerdict(std::optional<Text> refusal)
{
    Button& mix = *findButton(content(), Tag::MixButton);
    // Both marks go first, whatever the verdict, so that one refusal after another does not pile
    // them up and an accepted pair shows none.
    content().removeChild(Tag::Cross);
    content().removeChild(Tag::Bar);
    setText(Tag::Refusal, refusal ? text(*refusal) : "");
    // The picture is set before the cost is written, because writeOn writes on the pictures that
    // the button has at that moment.
    setButtonPicture(mix, petPath(refusal ? "petch_bt_unionstartDis.png" : "petch_bt_unionstart.png"));
    if (refusal) {
        content().addAt(makePetPicture("petch_unionX_text.png"), fromCentre(96, 236), Z::Front, Tag::Cross);
        content().addAt(makePetPicture("petch_balckbar.png"), fromCentre(78, -270), Z::Bar, Tag::Bar);
    } else {
        writeOn(mix, {std::to_string(CommData::sharedObject().GetConsumeGold()), 23, ink::kCream, {15, 10}});
    }
}

void MainPetCheersMixLayer::btnMixCallBack()
{
    const OwnedPet target = *petAt(m_target);
    const OwnedPet material = *petAt(m_strip.selectedRow());
    // The first row is the material before any has been touched, and so before it has been shown.
    mixPetTableChoice(m_strip.selectedRow());
    // The choice just shown again has already put the reason on the screen, so a refused pair
    // simply ends here.
    if (mixRefusal(target, material))
        return;
    const CommData& store = CommData::sharedObject();
    if (store.getUserGold() <= store.GetConsumeGold()) {
        showShortage(*this, Currency::Gold);
        return;
    }

    // Captures copies of both pets, so the request does not depend on these locals or on the rows
    // staying as they are.
    const auto send = [=](CommNet& net) {
        net.requestPetMix(target.lIdx, target.hIdx, material.lIdx, material.hIdx, target.mixPoints);
    };
    // It is unknown by then whether the server has made the mix and taken the gold, so both the
    // balances and the pets are fetched.
    const auto catchUp = [this, target] {
        fetchBalances();
        m_parent.relistPets([this, target] { followRelistedPets(target); });
    };
    // Locks before anything is sent, so that a second touch cannot send the same pair again. A
    // failure brings Choosing back.
    setPhase(Phase::Waiting);
    request(*this, {.send = send,
                    .commands = {Command::MixItem},
                    .reply = note::kCompletedPetMix,
                    .onReply = [this] { reloadPetData(); },
                    .indicator = Indicator::None,
                    .onFailure = [this] { setPhase(Phase::Choosing); },
                    .onDismiss = catchUp});
}

void MainPetCheersMixLayer::followRelistedPets(const OwnedPet& target)
{
    // In the fetched list the target may sit in another row, or be missing.
    const auto index = indexOfPet(target);
    if (!index) {
        removePopupLayer();
        return;
    }
    m_target = *index;
    content().removeChild(Tag::Target);
    addTargetFigure();
    showTarget();
    m_strip.setMixTarget(m_target);
    // The old material may be gone or have moved, so the choice starts again from the first row.
    m_strip.select(0);
    mixPetTableChoice(0);
}

void MainPetCheersMixLayer::setPhase(Phase phase)
{
    m_phase = phase;
    applyLocks();
}

// Choosing frees both, Settling frees the strip alone, and Waiting frees neither, so the pair on
// show stays the one that was sent.
void MainPetCheersMixLayer::applyLocks()
{
    findButton(content(), Tag::MixButton)->setEnabled(m_phase == Phase::Choosing);
    m_strip.setTouchEnabled(m_phase == Phase::Choosing || m_phase == Phase::Settling);
}

// Ignored while a request is out, because its callbacks work on this popup. The button added in
// the constructor closes through here too.
void MainPetCheersMixLayer::removePopupLayer()
{
    if (m_phase != Phase::Waiting)
        CommPopup::removePopupLayer();
}

} // namespace pomo
