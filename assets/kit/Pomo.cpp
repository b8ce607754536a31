#include "kit/PomoParts.h"

namespace art {

namespace {

constexpr double kBoxSide = 160;
constexpr double kFeet = -50;
// The figure sits low in its box, which leaves room for a hat.
constexpr Point kMiddle{0, -7};

} // namespace

void Pomo::operator()(Canvas& c) const
{
    const auto fit = c.fitted(kBoxSide, kBoxSide);
    const auto posed = c.transformed({.at = kMiddle + pose.offset + Point{0, kFeet * pose.squash},
                                      .turn = pose.tilt,
                                      .stretch = {1 + pose.squash, 1 - pose.squash}});
    if (parts & Blanket)
        drawBlanket(c, blanket, pose);
    if (parts & Head)
        drawHead(c, skin, pose);
    if (parts & Face) {
        drawFace(c, skin, pose);
        drawMood(c, pose);
    }
    if (parts & Hat && hat != "none")
        drawHat(c, hat, pose);
}

} // namespace art
