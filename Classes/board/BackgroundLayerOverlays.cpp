/*
 * Shows passing hints on top of the board: frozen items, numbered marks on the tiles ahead, and
 * dimming of the tiles that an odd or even roll cannot reach. Only pictures change here; the
 * records are read to choose tiles but stay as they are. Each hint has a counterpart that takes it
 * away again.
 */
#include "board/BackgroundLayer.h"

#include "board/TileSprite.h"
#include "match/Stage.h"

namespace pomo {
namespace {

// Limits both the marks and the tiles left bright.
constexpr int kHighestRoll = 12;

Ref<Sprite> makeMark(Side side, int tile, int steps)
{
    constexpr char kFolder[] = "Tile/mark/";
    const std::string prefix = side == Side::Player ? "TilePlayer" : "TileEnemy";
    const std::string shape = checkLongTile(tile) ? "TurnLong" : "Turn";
    auto mark = makePicture(kFolder, prefix + shape + "_00.png");
    mark->run(forever(CommUtil::AnimationMakeFromFile(kFolder, prefix, shape, 0, 5, 0.6f)));

    const auto number = makeLabel(std::to_string(steps), Font::Display, side == Side::Player ? 33 : 30, kBlack);
    number->setOpacity(150);
    mark->addAt(number, mark->size().centre());
    return mark;
}

} // namespace

void BackgroundLayer::freezeTile(Side owner)
{
    logDebug("freeze tile!");
    for (const int tile : m_tileInfoArray.tilesOf(TileKind::Item)) {
        if (getTileOwner(tile) == owner)
            sprite(tile).freeze();
    }
}

void BackgroundLayer::removeFreezeTile(Side owner)
{
    logDebug("freeze remove!");
    for (const int tile : m_tileInfoArray.tilesOf(TileKind::Item)) {
        if (getTileOwner(tile) != owner)
            continue;
        sprite(tile).thaw([=, this] {
            burst(*this, particlePath("card_stillDice_snow.plist"),
                  {.at = pointOf(tile), .seconds = 0.2f, .z = Z::Snow, .scale = 0.8f});
        });
    }
}

void BackgroundLayer::markOnNextMove(Side side, int position)
{
    logDebug("markOnNextMove{}", side == Side::Player ? "Player" : "Enemy");
    // Both sides share one marks node, so marking for one side clears the other's marks.
    removeMarkNextMove();
    const auto marks = add(make<Node>(), Z::Marks, Tag::Marks);
    // Near the end of the track the marks stop at the first position that is not a tile.
    for (int steps = 1; steps <= kHighestRoll && isTile(position + steps); ++steps)
        marks->addAt(makeMark(side, position + steps, steps), pointOf(position + steps));
}

void BackgroundLayer::removeMarkNextMove()
{
    removeChild(Tag::Marks);
}

void BackgroundLayer::showOddTileOverlap(int position)
{
    dimAllBut(position, 1);
}

void BackgroundLayer::showEvenTileOverlap(int position)
{
    dimAllBut(position, 0);
}

void BackgroundLayer::dimAllBut(int from, int parity)
{
    for (int position = kStartTile; position <= kGoalTile; ++position) {
        const int steps = position - from;
        // From position 5 with parity 1, the tiles 6, 8, 10, 12, 14 and 16 stay bright, as does 5
        // itself. With parity 0 it is 7 to 17 in steps of two. Everything behind the piece is
        // dimmed.
        if (steps == 0 || (steps > 0 && steps <= kHighestRoll && steps % 2 == parity))
            sprite(position).undim();
        else
            sprite(position).dim(m_tileInfoArray.is(position, TileKind::Fever));
    }
}

void BackgroundLayer::unshowTileOverlap()
{
    for (const auto& picture : m_tileSpriteArray)
        picture->undim();
}

} // namespace pomo
