/*
 * Draws a character as a stack of sprites that play the same animation in step. Each layer keeps
 * its sprite together with the name its frames use, and the play methods build one action per
 * layer from that name. A boss is a single picture with an empty name, and this empty name is what
 * marks it as a boss. Colour changes are passed on to every layer.
 */
#include "ingame_ui/Portrait.h"

#include "ingame_ui/Props.h"

#include <cctype>

namespace pomo {
namespace {

bool checkDeco(std::string_view pomo)
{
    // No hat can be given in three ways: as empty text, as hat::kNone or as the word "None".
    return !pomo.empty() && pomo != hat::kNone && pomo != "None";
}

std::string StringToUpper(std::string name)
{
    // Only the first letter changes, so "player" becomes "Player". The cast to unsigned char is
    // needed because std::toupper is undefined for negative values.
    if (!name.empty())
        name.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(name.front())));
    return name;
}

} // namespace

Portrait::Portrait(Side side, const std::string& blanket, const std::string& pomo)
{
    if (side == Side::Enemy && CommData::sharedObject().isBossPomoMode()) {
        // The empty name makes isBoss true, which keeps `play` from looking for frames that the
        // boss does not have.
        m_layers.push_back({add(makePicture("hud/", "hud_bossPomo.png")), {}});
        return;
    }
    // Layers go on in drawing order: the blanket, then the body, then the hat if there is one.
    addLayer(side, "hud_" + blanket, blanket);
    addLayer(side, std::string("hud_body_") + sideName(side), sideName(side));
    if (checkDeco(pomo))
        addLayer(side, "hud_" + pomo, pomo);
}

void Portrait::addLayer(Side side, const std::string& sheet, const std::string& name)
{
    // The sheet must be in the cache before the first standBy frame is taken from it.
    frameCache().addSheet(sharedPath("hudsprite/", sheet + ".plist"));
    const auto spelling = StringToUpper(name);
    const auto sprite = add(Sprite::fromSheet(frameName("standBy", spelling, 0)));
    sprite->setFlippedX(side == Side::Enemy);
    m_layers.push_back({sprite, spelling});
}

void Portrait::setColor(Color color)
{
    Node::setColor(color);
    for (const auto& layer : m_layers)
        layer.sprite->setColor(color);
}

void Portrait::playMyTurn()
{
    play([](const std::string& name) {
        return forever(CommUtil::AnimationMakeFrameCache("myTurn", name, 0, 11, 0.5f));
    });
}

void Portrait::playStandBy()
{
    play([](const std::string& name) {
        return forever(sequence(CommUtil::AnimationMakeFrameCache("standBy", name, 0, 10, 0.4f), delay(1)));
    });
}

void Portrait::showCheer()
{
    play([](const std::string& name) { return CommUtil::AnimationMakeFrameCache("myTurn", name, 3, 3, 0.04f); });
}

void Portrait::play(const std::function<Action(const std::string&)>& animation)
{
    if (isBoss())
        return;
    for (const auto& layer : m_layers) {
        // The endless loops never finish by themselves, so the old animation has to be stopped or
        // it would go on setting frames beside the new one.
        layer.sprite->stopActions();
        layer.sprite->run(animation(layer.name));
    }
}

} // namespace pomo
