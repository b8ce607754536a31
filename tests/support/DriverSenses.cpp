#include "tests/support/Driver.h"

#include "engine/render/Renderer.h"

#include <algorithm>

namespace pomo::test {

namespace {

constexpr double kButtonPatience = 10;

void collectFrontToBack(const Node& node, std::vector<Node*>& nodes)
{
    if (!node.isVisible())
        return;
    auto child = node.children().rbegin();
    for (; child != node.children().rend() && (*child)->z() >= 0; ++child)
        collectFrontToBack(**child, nodes);
    nodes.push_back(const_cast<Node*>(&node));
    for (; child != node.children().rend(); ++child)
        collectFrontToBack(**child, nodes);
}

bool shows(const Sprite& sprite, std::string_view picture)
{
    const std::string_view name = sprite.pictureName();
    return name.ends_with(picture) && (name.size() == picture.size() || name[name.size() - picture.size() - 1] == '/');
}

bool contains(const Node& node, std::string_view picture)
{
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    return (sprite && shows(*sprite, picture)) ||
           std::ranges::any_of(node.children(), [&](const auto& child) { return contains(*child, picture); });
}

bool isTouchable(const Button& button)
{
    const auto* menu = dynamic_cast<const Menu*>(button.parent());
    const Vec2 centre = button.worldBox().centre();
    return menu && menu->isEnabled() && button.isEnabled() && button.isHit(centre) &&
           Rect{{}, Driver::kCanvas}.contains(centre);
}

void describe(const Node& node, int depth, std::string& text)
{
    if (!node.isVisible())
        return;
    const Rect box = node.worldBox();
    text += fmt::format("{:{}}tag {} z {} at ({:.0f}, {:.0f}) {:.0f}x{:.0f}", "", 2 * depth, node.tag(), node.z(),
                        box.centre().x, box.centre().y, box.size.width, box.size.height);
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node))
        text += fmt::format(" {}", sprite->pictureName());
    else if (const auto* label = dynamic_cast<const Label*>(&node))
        text += fmt::format(" \"{}\"", label->text());
    else if (const auto* button = dynamic_cast<const Button*>(&node))
        text += button->isEnabled() ? " button" : " disabled button";
    text += '\n';
    for (const auto& child : node.children())
        describe(*child, depth + 1, text);
}

template <class T>
T* firstOf(const std::vector<T*>& nodes)
{
    return nodes.empty() ? nullptr : nodes.front();
}

} // namespace

void Driver::tap(Vec2 point)
{
    press(point);
    release();
}

void Driver::tap(const Node& node)
{
    tap(node.worldBox().centre());
}

void Driver::tapButton(std::string_view picture)
{
    // A button that is still flying in would slip from under the finger, so both events land in one frame.
    Button* found = nullptr;
    waitFor(
        picture, [&] { return !director().isChangingScene() && (found = button(picture)); }, kButtonPatience);
    const Vec2 centre = found->worldBox().centre();
    input().touchBegan(centre);
    input().touchEnded(centre);
    step(2);
}

void Driver::hold(Vec2 point, double seconds)
{
    press(point);
    advance(seconds);
    release();
}

void Driver::drag(Vec2 from, Vec2 to, double seconds)
{
    const int frames = std::max(1, static_cast<int>(seconds / kFrame));
    press(from);
    for (int frame = 1; frame <= frames; ++frame)
        moveFinger(from + (to - from) * static_cast<float>(frame) / static_cast<float>(frames));
    release();
}

void Driver::turnWheel(Vec2 point, float points)
{
    input().wheelTurned(point, points);
    step();
}

void Driver::pressBack()
{
    input().backKeyReleased();
    step();
}

void Driver::type(std::string_view text)
{
    input().textTyped(text);
    step();
}

std::vector<Node*> Driver::shownNodes(const Node* root) const
{
    std::vector<Node*> nodes;
    collectFrontToBack(root ? *root : director().overlay(), nodes);
    if (!root && director().runningScene())
        collectFrontToBack(*director().runningScene(), nodes);
    return nodes;
}

std::vector<Sprite*> Driver::sprites(std::string_view picture, const Node* root) const
{
    auto found = findAll<Sprite>(root);
    std::erase_if(found, [&](const Sprite* candidate) { return !shows(*candidate, picture); });
    return found;
}

Sprite* Driver::sprite(std::string_view picture, const Node* root) const
{
    return firstOf(sprites(picture, root));
}

std::vector<Button*> Driver::buttons(std::string_view picture, const Node* root) const
{
    auto found = findAll<Button>(root);
    std::erase_if(found, [&](const Button* candidate) {
        return !(picture.empty() || contains(*candidate, picture)) || !isTouchable(*candidate);
    });
    return found;
}

Button* Driver::button(std::string_view picture, const Node* root) const
{
    return firstOf(buttons(picture, root));
}

std::vector<std::string> Driver::labels(const Node* root) const
{
    std::vector<std::string> texts;
    for (const Label* shown : findAll<Label>(root))
        texts.push_back(shown->text());
    return texts;
}

Label* Driver::label(std::string_view text, const Node* root) const
{
    auto found = findAll<Label>(root);
    std::erase_if(found, [&](const Label* candidate) { return candidate->text() != text; });
    return firstOf(found);
}

std::string Driver::describeScreen() const
{
    std::string text;
    if (director().runningScene())
        describe(*director().runningScene(), 0, text);
    describe(director().overlay(), 0, text);
    return text;
}

Image Driver::capture()
{
    if (!renderer().hasPixels())
        throw DriverError("a picture of the screen needs DriverOptions::pixels");
    const auto target = renderer().makeTarget(kCanvas);
    renderer().drawInto(*target, [] { director().draw(renderer()); });
    throwIfMissing();
    return renderer().readPixels(*target);
}

void Driver::screenshot(const std::string& path)
{
    if (!capture().savePng(path))
        throw DriverError("cannot write " + path);
}

} // namespace pomo::test
