/*
 * Renders the piece's bodies and hats, each with its moves and reactions in a single sheet, then
 * the pictures of blows and three still layers. Blankets appear here only in a still and on the
 * beaten figure.
 */
#include "art/characters/PieceAnimations.h"

namespace art {

namespace {

// Both tables share one prefix, so an animation name may occur in only one of them, or two
// pictures would get the same name.
Pictures everyFrame(const std::string& prefix, const Pomo& layer)
{
    return pieceFrames(prefix, pieceMoves(), layer) + pieceFrames(prefix, pieceReactions(), layer);
}

Picture standing(const std::string& name, const Pomo& layer)
{
    return {name, kPieceFrame, at(square({}, kPieceSide), layer)};
}

// A blow shows the whole picture for a moment, then only its top-left four fifths. The figure stands in the middle
// of that part, so it jolts and is never cut.
Pictures blows(const std::string& prefix, const Pomo& layer, Color bruise)
{
    // Four fifths of 150 is 120, and the middle of that top-left part lies at (-15, 15), which is
    // where the figure goes. Its 104 leaves 8 free on each side there.
    constexpr int kSide = 150;
    constexpr Pose kPoses[] = {
        {.tilt = -10, .squash = 0.14, .arms = 0.8, .eyes = Eyes::Squeezed, .mouth = Mouth::Gasp},
        {.tilt = 8, .squash = 0.28, .arms = 1, .eyes = Eyes::Dizzy, .mouth = Mouth::Gasp, .mood = Mood::Stars},
    };
    return frames(prefix + "Beat_", 0, 1, {kSide, kSide}, [=](Canvas& c, int frame) {
        Pomo posed = layer;
        posed.pose = kPoses[frame];
        c.place(square({-0.1 * kSide, 0.1 * kSide}, kPieceSide), tinted(bruise, posed));
    });
}

} // namespace

void describe(const Package& package)
{
    const Folder sheets = package.shared("Chracter/");
    const Folder beats = package.folder("Beat/");
    sheets.addSheet("bodyPlayer", everyFrame("player", bodyLayer(Skin::Player)));
    sheets.addSheet("enemyPlayer", everyFrame("enemy", bodyLayer(Skin::Enemy)));
    beats.add(blows("pupple", Pomo{.blanket = "fireworks", .skin = Skin::Bruised}, kPink.alpha(0.2)));
    for (const std::string hat : kHatNames) {
        sheets.addSheet("deco" + hat, everyFrame(hat, hatLayer(hat)));
        // The hat gets no tint, unlike the body.
        beats.add(blows(hat, hatLayer(hat), kNone));
    }
    sheets.add({
        standing("BaseFoward_00.png", blanketLayer("orange")),
        standing("BaseToFoward_00.png", bodyLayer(Skin::Player)),
        standing("BaseDeco.png", hatLayer("glass")),
    });
}

} // namespace art
