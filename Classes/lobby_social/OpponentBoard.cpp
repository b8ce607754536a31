/*
 * Makes the parts of an opponent's board and two effects for the figure on it. Nothing is put
 * together here: the header holds the places for the parts.
 */
#include "lobby_social/OpponentBoard.h"

#include "data/Keys.h"
#include "lobby/LobbyLayout.h"

namespace pomo::opponentBoard {
namespace {

constexpr char kFolder[] = "main/gameready/";

} // namespace

Ref<Sprite> makeBoard()
{
    return makePicture(kFolder, "grn_iceBoard.png");
}

Ref<Label> makeLevel(int level)
{
    auto label = makeLabel(std::to_string(level), Font::Display, 25, ink::kCream, anchor::kBottom);
    label->setMaxWidth(40);
    return label;
}

Ref<Label> makeName(std::string name)
{
    auto label = makeLabel(std::move(name), Font::Bold, 23, {35, 8, 2});
    label->setMaxWidth(140);
    return label;
}

Ref<Sprite> makePomo(const Dictionary& entry)
{
    return CommUtil::pomoMakeWithAnimation(entry.getText(key::kBlanketType), entry.getText(key::kPomoType), kPomoScale);
}

std::string infoButtonPath()
{
    return picturePath(kFolder, "grn_button_info.png");
}

Action squash()
{
    // The scales are absolute, 0.8 and 1.2 times `kPomoScale`: 0.65 * 0.8 = 0.52 and 0.65 * 1.2 =
    // 0.78. A change of `kPomoScale` needs new numbers here. The three steps take 0.24 seconds.
    constexpr float kStep = 0.08f;
    return sequence(scaleTo(kStep, 0.52f, 0.78f), scaleTo(kStep, 0.78f, 0.52f), scaleTo(kStep, kPomoScale));
}

void addAppearance(Node& parent, Vec2 position, float scale)
{
    constexpr int kZ = 100;
    CommUtil::particleMake(parent, particlePath("apperance_particle.plist"), 0, 0.1f, position, kZ, true, 0, scale);
}

} // namespace pomo::opponentBoard
