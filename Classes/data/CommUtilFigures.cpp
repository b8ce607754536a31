/*
 * Assembles pomo figures, item slots, pets and level icons by stacking pictures as children of an
 * empty sprite, and chooses the picture for each name or number. Callers can find the main parts
 * again by the tags from CommUtil. The animated figure adds one more layer, so that its idle
 * movement and the caller's scale do not disturb each other. Names that match nothing still give a
 * usable sprite, button or path, not null.
 */
#include "data/CommUtil.h"

#include "data/PetRules.h"
#include "data/Ui.h"

#include <algorithm>

namespace pomo {
namespace {

constexpr char kPomoFolder[] = "main/pomo/";
constexpr char kItemFolder[] = "main/item/";
constexpr char kPetFolder[] = "petcharacters/";

/// In the order in which their pictures are numbered.
constexpr std::string_view kBodies[]{item::kOrange,   item::kSpeed,    item::kBalloon,   item::kGiantBread,
                                     item::kPopBread, item::kFacebook, item::kFireworks, item::kSlip,
                                     item::kReturn,   item::kHammer,   item::kBomb};

// Counts the values of Idle after Random. The random choice covers 1 to this number, so a new kind
// must raise it.
constexpr int kIdleKinds = 5;
constexpr float kIdlePause = 1;

Ref<Sprite> makeHolder(float scale)
{
    auto holder = make<Sprite>();
    holder->setScale(scale);
    return holder;
}

Ref<Sprite> makeBody(std::string_view blanket, float scale)
{
    auto figure = makeHolder(scale);
    figure->add(make<Sprite>(blanketPicture(blanket)), 0, CommUtil::kBodyTag);
    return figure;
}

Ref<Sprite> addFaceFrame(Node& figure, std::string_view picture = "pomo_face_none.png")
{
    return figure.add(makePicture(kPomoFolder, picture), 0, CommUtil::kFaceTag);
}

void addHat(Node& figure, std::string_view name)
{
    // "none" counts as a hat in the item tables but has no picture to add, so it is excluded
    // separately.
    if (isHat(name) && name != hat::kNone)
        figure.add(makePicture(kPomoFolder, fmt::format("pomo_acc_{}.png", name)));
}

Action idleLoop(Action movement)
{
    return forever(sequence(std::move(movement), delay(kIdlePause)));
}

/// There, back twice as far, and home, in one second.
Action swing(Vec2 offset)
{
    // The offsets cancel out, so endless repetition does not drift: an offset of 2 leads to 2,
    // then -2, then 0.
    return sequence(easeOut(moveBy(0.25f, offset)), easeInOut(moveBy(0.5f, offset * -2)),
                    easeIn(moveBy(0.25f, offset)));
}

void startFidgeting(Idle idle, Node& figure, Node& face)
{
    // Figure and face run separate loops. Each movement lasts one second, as swing does, so with
    // the same pause the two stay in step.
    const auto play = [&](Action figureMovement, Vec2 faceSwing) {
        figure.run(idleLoop(std::move(figureMovement)));
        face.run(idleLoop(swing(faceSwing)));
    };
    // Takes half a second, 0.1 for the squash and 0.4 for the longer of the parallel parts, so
    // playing it twice fills the second.
    const Action hop = sequence(scaleTo(0.1f, 1, 0.92f), parallel(scaleTo(0.15f, 1), arcBy(0.4f, {}, 7)));

    // The last branch serves LookAround and any value not named here; Blink is handled by
    // startBlinking and does not come this way.
    if (idle == Idle::Hop)
        play(repeat(hop, 2), {0, 2});
    else if (idle == Idle::Sway)
        play(sequence(rotateTo(0.25f, 5), easeInOut(rotateTo(0.5f, -5)), rotateTo(0.25f, 0)), {2, 0});
    else if (idle == Idle::Breathe)
        play(sequence(scaleTo(0.25f, 1, 1.06f), easeInOut(scaleTo(0.5f, 1, 0.95f)), scaleTo(0.25f, 1)), {0, 1.5f});
    else
        play(swing({-2, 0}), {-4, 0});
}

void startBlinking(Node& figure, Node& face)
{
    const auto closedEyes = figure.add(makePicture(kPomoFolder, "pomo_face_blink.png"));
    closedEyes->setVisible(false);
    const auto eyes = [&](bool open) {
        // Both faces are children of the figure that runs this action, so plain pointers are
        // enough as long as neither is removed while it blinks.
        return call([openFace = &face, closedFace = closedEyes.get(), open] {
            openFace->setVisible(open);
            closedFace->setVisible(!open);
        });
    };
    // Two blinks, of 0.16 and 0.08 seconds. The round ends with open eyes, which then stay open
    // through the pause of idleLoop.
    figure.run(idleLoop(sequence(delay(0.4f), eyes(false), delay(0.16f), eyes(true), delay(0.2f), eyes(false),
                                 delay(0.08f), eyes(true), delay(0.04f))));
}

Ref<Sprite> makeSlot(std::string_view name, float scale, std::string_view frame, std::string_view lock)
{
    const std::string picture = boardItemPicture(name);
    // These names describe the state of a slot, so they never count as items, even if a picture
    // file of that name exists.
    const bool reserved = name == item::kEmpty || name == item::kLock || name == item::kClose;
    const bool filled = !reserved && files().exists(picture);

    auto slot = makeHolder(scale);
    slot->add(makePicture(kItemFolder, filled || name == item::kEmpty ? frame : lock), 0, CommUtil::kSlotFrameTag);
    if (filled)
        slot->add(make<Sprite>(picture), 0, CommUtil::kPictureTag);
    return slot;
}

std::optional<int> petCodeNamed(std::string_view name)
{
    // Compares with the wording of the current language, so a name kept from another language may
    // not match. If two kinds share a wording, the lower code wins.
    for (int code = 0; code < kPetKindCount; ++code) {
        if (text(kPetKinds[code].name) == name)
            return code;
    }
    logWarning("Get Pet Name Failed");
    return std::nullopt;
}

} // namespace

std::string blanketPicture(std::string_view blanket)
{
    // Pictures are numbered by kBodies, not by item number: "speed" is item 4003 but picture 01.
    // Every name in kBlankets must also be in kBodies, or the index would run past its end.
    const auto number = isBlanket(blanket) ? std::ranges::find(kBodies, blanket) - kBodies : 0;
    return picturePath(kPomoFolder, fmt::format("pomo_{:02}_{}.png", number, kBodies[number]));
}

std::string boardItemPicture(std::string_view name)
{
    return picturePath(kItemFolder, fmt::format("item_{}.png", name));
}

std::string chanceItemPicture(int id)
{
    // Numbers without a case of their own, kOddEven among them, share the default picture.
    switch (id) {
    case itemId::kDiceChange: return picturePath("roll/", "roll_btn_change.png");
    case itemId::kShield: return picturePath("roll/", "roll_btn_shield.png");
    case itemId::kDouble: return picturePath("roll/", "roll_btn_double.png");
    default: return picturePath("main/gameready/", "grn_btn_sipping.png");
    }
}

Ref<Sprite> CommUtil::pomoMake(std::string_view blanket, std::string_view hat, float scale)
{
    auto figure = makeBody(blanket, scale);
    const auto frame = addFaceFrame(*figure);
    // The face is a child of its frame here, so it has to be moved to the frame's centre.
    frame->addAt(makePicture(kPomoFolder, "pomo_face.png"), frame->size().centre());
    addHat(*figure, hat);
    return figure;
}

Ref<Sprite> CommUtil::bossPomoMake(std::string_view blanket, std::string_view hat, float scale)
{
    auto figure = makeBody(blanket, scale);
    addFaceFrame(*figure, "pomo_face_boss.png");
    addHat(*figure, hat);
    return figure;
}

Ref<Sprite> CommUtil::pomoMakeWithAnimation(std::string_view blanket, std::string_view hat, float scale, Idle idle)
{
    if (idle == Idle::Random)
        idle = static_cast<Idle>(randomBelow(kIdleKinds) + 1);

    auto holder = makeHolder(scale);
    // The idle movements set absolute scales that end at 1, so the caller's scale stays on the
    // holder. The tagged body and face frame are therefore one level deeper than in pomoMake.
    const auto figure = holder->add(makeBody(blanket, 1));
    addFaceFrame(*figure);
    const auto face = figure->add(makePicture(kPomoFolder, "pomo_face.png"));
    // Before the hat, so that glasses stay in front of the closed eyes.
    if (idle == Idle::Blink)
        startBlinking(*figure, *face);
    else
        startFidgeting(idle, *figure, *face);
    addHat(*figure, hat);
    return holder;
}

Ref<Sprite> CommUtil::itemSlotMake(std::string_view name, float scale)
{
    return makeSlot(name, scale, "item_slot.png", "item_slotLock.png");
}

Ref<Sprite> CommUtil::itemBlueSlotMake(std::string_view name, float scale)
{
    return makeSlot(name, scale, "item_slotblue.png", "item_slotblueLock.png");
}

Ref<Sprite> CommUtil::petMake(std::string_view name, float scale)
{
    auto holder = make<Sprite>();
    // The scale goes on the picture and the holder stays at 1, unlike in levelIconMake, where the
    // holder is scaled.
    if (const auto code = petCodeNamed(name))
        holder->add(make<Sprite>(sharedPath(kPetFolder, petPictureName(*code))), 0, kPictureTag)->setScale(scale);
    return holder;
}

Ref<Button> CommUtil::petMake(std::string_view name)
{
    const auto code = petCodeNamed(name);
    // An unknown name still gives a button, with an empty sprite, so callers need no null check.
    return code ? makePopButton(sharedPath(kPetFolder, petPictureName(*code))) : make<Button>(make<Sprite>());
}

Ref<Sprite> CommUtil::levelIconMake(std::string_view name, float scale)
{
    auto holder = makeHolder(scale);
    // Pet codes count from 0 and icon files from 1, so code 0 shows petch_levelicon01.png.
    if (const auto code = petCodeNamed(name))
        holder->add(makePicture("main/petch/", fmt::format("petch_levelicon{:02}.png", *code + 1)), 0, kPictureTag);
    return holder;
}

} // namespace pomo
