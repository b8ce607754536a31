#include "kit/Kit.h"

#include <iterator>

namespace art {

namespace {

// The lobby stacks these pictures on one centre, so they are all of one size.
constexpr Size kFigure{208, 208};

Picture face(const std::string& name, int parts, const Pose& pose = {}, Skin skin = Skin::Player)
{
    return {"pomo_" + name + ".png", kFigure, Pomo{.pose = pose, .skin = skin, .parts = parts}};
}

Pictures wardrobe()
{
    Pictures pictures;
    for (int i = 0; i < std::ssize(kBlanketNames); ++i) {
        const std::string name = kBlanketNames[i];
        pictures.push_back({(i < 10 ? "pomo_0" : "pomo_") + std::to_string(i) + '_' + name + ".png", kFigure,
                            Pomo{.blanket = name, .parts = Pomo::Blanket}});
    }
    for (const std::string hat : kHatNames)
        pictures.push_back({"pomo_acc_" + hat + ".png", kFigure, Pomo{.hat = hat, .parts = Pomo::Hat}});
    return pictures;
}

// Bareheaded models: plain, then for the pirate hat, the glasses, the crown and the helmet.
void model(Canvas& c, int number)
{
    constexpr const char* kBlankets[] = {"orange", "popBread", "facebook", "fireworks", "speed"};
    c.draw(Pomo{.blanket = kBlankets[number]});
}

} // namespace

void describe(const Package& package)
{
    const Folder folder = package.folder("main/pomo/");
    folder.add(wardrobe() + frames("pomo_body_", 0, 4, kFigure, model));
    folder.add({
        face("face_none", Pomo::Head),
        face("face", Pomo::Face),
        face("face_blink", Pomo::Face, {.eyes = Eyes::Closed}),
        face("face_boss", Pomo::Body, {.mouth = Mouth::Grin}, Skin::Boss),
        // These two are laid over a model's own face and must hide it.
        face("face_happy", Pomo::Body, {.eyes = Eyes::Happy, .mouth = Mouth::Grin, .mood = Mood::Sparkle}),
        face("face_sorrow", Pomo::Body, {.eyes = Eyes::Sad, .mouth = Mouth::Frown, .mood = Mood::Tears}),
        {"pomo_blanket_buy.png", kFigure,
         layers({
             tinted(kIce.alpha(0.7), Pomo{.blanket = "hammer", .parts = Pomo::Blanket}),
             at({0, 0, 92, 92}, Button{.icon = Symbol{Symbol::Plus}, .radius = 999}),
         })},
        {"pomo_selectlight.png",
         {250, 250},
         layers({Rays{kYellow, 12}, inset(8, Glow{kYellow}), inset(20, Glow{kYellow})})},
    });
}

} // namespace art
