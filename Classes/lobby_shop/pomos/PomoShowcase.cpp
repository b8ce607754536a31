/*
 * Builds and updates the pictures and texts that present a pomo, and answers whether the player
 * owns it, at which level, and whether it is locked. The models are constants; ownership and
 * player level are read from CommData at each call, so nothing is cached here. Call addDetails on
 * a content node before show, which finds the labels and the gauge by their tags.
 */
#include "lobby_shop/pomos/PomoShowcase.h"

#include "data/CommData.h"
#include "lobby/LobbyLayout.h"

#include <algorithm>

namespace pomo {
namespace {

constexpr char kFigureFolder[] = "main/pomo/";
constexpr float kGaugeSeconds = 0.6f;
constexpr float kTextWidth = 280;

// Track, gauge, ball and level lie on top of each other in that order. Mark is above kShelfZ,
// which is 11, so the frames are drawn over the tiles.
enum class Z { Text = 4, Preview = 5, Track = 5, Gauge = 6, Ball = 7, Level = 8, Mark = 20 };

// Searches by whichever field is passed, which lets the number and the item id share one lookup.
// The result refers into the constant table and so stays valid.
const PomoModel& modelWith(int PomoModel::*field, int value)
{
    const auto found = std::ranges::find(kPomoModels, value, field);
    return found == kPomoModels.end() ? kPomoModels.front() : *found;
}

void moveMark(Node& content, std::string_view picture, showcase::Tag tag, const PomoModel& model)
{
    // The old mark goes first, so that one tag never stands for two frames.
    content.removeChild(tag);
    content.addAt(makePicture(showcase::kFolder, picture), showcase::shelfPlace(model.number), Z::Mark, tag);
}

} // namespace

std::optional<int> PomoModel::ownedLevel() const
{
    const auto& data = CommData::sharedObject();
    for (int index = 0; index < data.getPomoCount(); ++index) {
        // The stored enhancement counts from 0 and levels from 1, so an enhancement of 2 is level
        // 3.
        if (const auto owned = data.getPomoListDicAtIndex(index); owned->getInt(key::kOwnedItemId) == itemId)
            return owned->getInt(key::kEnhance) + 1;
    }
    return std::nullopt;
}

bool PomoModel::isLocked() const
{
    // Reaching the needed level is enough: the helmet pomo, which needs 15, is locked at 14 and
    // open at 15.
    return CommData::sharedObject().getPlayerLevel() < playerLevelNeeded;
}

const PomoModel& pomoModelNumbered(int number)
{
    return modelWith(&PomoModel::number, number);
}

const PomoModel& pomoModelOfItem(int id)
{
    return modelWith(&PomoModel::itemId, id);
}

Ref<Sprite> makePomoName(std::string_view hat)
{
    return makePicture(showcase::kFolder, fmt::format("upg_pomoname_{}.png", hat));
}

Ref<Node> showcase::makeFigure(const PomoModel& model)
{
    auto figure = make<Node>();
    figure->add(makePicture(kFigureFolder, model.body), 0, Part::Body);
    // The plain pomo is a body alone, so its figure has no child tagged Hat.
    if (!model.isPlain())
        figure->add(makePicture(kFigureFolder, fmt::format("pomo_acc_{}.png", hatName(model.itemId))), 1, Part::Hat);
    return figure;
}

Ref<Sprite> showcase::makeLock(std::string_view picture, const PomoModel& model)
{
    auto lock = makePicture(kFolder, picture);
    lock->addAt(makeLabel(std::to_string(model.playerLevelNeeded), Font::Display, 34, {208, 245, 246}),
                lock->size().centre() + Vec2{-3, 53});
    return lock;
}

// The texts are placeholders until show replaces them. The parts that show changes carry a tag;
// the track and the ball never change and have none.
void showcase::addDetails(Node& content)
{
    const auto addText = [&](Text placeholder, float size, float y, Tag tag) {
        content
            .addAt(makeLabel(placeholder, Font::Bold, size, ink::kCream, anchor::kLeft), fromCentre(-14, y), Z::Text,
                   tag)
            ->setMaxWidth(kTextWidth);
    };
    addText(Text::PomoPlaceholder, 26, 249, Tag::Title);
    addText(Text::PomoPlaceholderDesc, 20, 187, Tag::Description);

    constexpr Vec2 kGaugePlace = fromCentre(107, 122);
    content.addAt(makePicture(kFolder, "upg_lvbar01.png"), kGaugePlace, Z::Track);
    content.addAt(make<Progress>(picturePath(kFolder, "upg_lvbar02.png"), Progress::Fill::LeftToRight), kGaugePlace,
                  Z::Gauge, Tag::Gauge);
    content.addAt(makePicture(kFolder, "upg_lvball.png"), fromCentre(245, 121), Z::Ball);
    content.addAt(makeLabel("", Font::Display, 28, ink::kOrange), fromCentre(245, 118), Z::Level, Tag::Level);
}

void showcase::show(Node& content, const PomoModel& model)
{
    moveMark(content, "upg_chaPomo_select.png", Tag::ShownMark, model);
    content.removeChild(Tag::Preview);
    content.addAt(makeFigure(model), fromCentre(-162, 163), Z::Preview, Tag::Preview);
    content.removeChild(Tag::Name);
    content.addAt(makePomoName(hatName(model.itemId)), fromCentre(-156, 25), Z::Text, Tag::Name);

    // The plain pomo is treated as having no level even if it is in the owned list, so it keeps
    // its description and an empty gauge.
    const auto level = model.isPlain() ? std::nullopt : model.ownedLevel();
    content.child<Label>(Tag::Title)->setText(text(model.title));
    // An owned crown pomo at level 3 gets its effect text with 3 + 4 = 7; one that is not owned
    // gets the general description.
    content.child<Label>(Tag::Description)
        ->setText(level ? text(model.effect, *level + model.effectBase) : text(model.description));
    content.child<Label>(Tag::Level)->setText(std::to_string(level.value_or(1)));

    Node& gauge = *content.child(Tag::Gauge);
    // A fill from the previous choice may still be running, as it takes 0.6 s, and would compete
    // with the new one for the gauge.
    gauge.stopActions();
    // Each choice fills the gauge from 0 again. The float factor keeps the division from being cut
    // to whole numbers; half of kMaxPomoLevel gives 50.
    gauge.run(progressFromTo(kGaugeSeconds, 0, 100.f * static_cast<float>(level.value_or(0)) / kMaxPomoLevel));
}

void showcase::markInUse(Node& content, const PomoModel& model)
{
    moveMark(content, "upg_chaPomo_my.png", Tag::InUseMark, model);
}

} // namespace pomo
