#pragma once

#include "kit/Pomo.h"

namespace art {

// Each part is drawn about the middle of an upright figure.
void drawBlanket(Canvas& c, const std::string& name, const Pose& pose);
void drawHat(Canvas& c, const std::string& name, const Pose& pose);
void drawHead(Canvas& c, Skin skin, const Pose& pose);
void drawFace(Canvas& c, Skin skin, const Pose& pose);
void drawMood(Canvas& c, const Pose& pose);

constexpr double kFigureLine = 3.2;

constexpr Box headBox(const Pose& pose)
{
    return {5 * pose.look, 7, 74, 58};
}

constexpr Point faceCentre(const Pose& pose)
{
    return {11 * pose.look, 7};
}

} // namespace art
