/*
 * Paints the frame for the screen and can check the result. Damaged rectangles gather in
 * `m_damage` between frames; `paintFrame` records the scene and the overlay once, then replays the
 * recording for each part that the renderer asks for. `m_paintWhole` overrides the parts, and
 * while it is set no damage is collected. For a comparison, the kept frame is held against one
 * drawn afresh, and the first differing pixel is traced back to the nodes around it.
 */
#include "engine/scene/Director.h"

#include "engine/render/Recording.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

#include <fmt/format.h>

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace engine {

namespace {

/// Beyond this many separate parts, the frame is painted whole.
constexpr std::size_t kMostDamage = 64;

std::string typeName(const Node& node)
{
    const char* mangled = typeid(node).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence `free`. When it fails, the mangled
    // name serves instead.
    const std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                               &std::free);
    std::string name = status == 0 ? readable.get() : mangled;
    // Keeps what follows the last "::", so "engine::Sprite" becomes "Sprite".
    if (const auto colons = name.rfind("::"); colons != std::string::npos)
        name.erase(0, colons + 2);
    return name;
}

// Gives, for example, Label "Play" (tag 3). A sprite without a picture name shows its type alone.
std::string nameOf(const Node& node)
{
    std::string name = typeName(node);
    if (const auto* label = dynamic_cast<const Label*>(&node))
        name += fmt::format(" \"{}\"", label->text());
    else if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && !sprite->pictureName().empty())
        name += fmt::format(" {}", sprite->pictureName());
    if (node.tag() != kNoTag)
        name += fmt::format(" (tag {})", node.tag());
    return name;
}

/// The shown nodes whose own picture covers the point and that were not painted again.
void findUnpainted(const Node& node, Vec2 point, float reach, std::vector<std::string>& found)
{
    // Leaves out the children too, since a hidden node hides everything below it.
    if (!node.isVisible())
        return;
    const Rect box = node.drawnBox();
    // The box grows by `reach` on every side: a 10 by 10 box at (0, 0) with a reach of 2 becomes
    // 14 by 14 at (-2, -2).
    const Rect reached{box.origin - Vec2{reach, reach}, {box.size.width + 2 * reach, box.size.height + 2 * reach}};
    if (!box.empty() && !node.wasRepainted() && reached.contains(point)) {
        std::string name = nameOf(node);
        // Stops short of the root, which has no parent and would end every name alike.
        for (const Node* above = node.parent(); above && above->parent(); above = above->parent())
            name += " in " + nameOf(*above);
        found.push_back(std::move(name));
    }
    for (const auto& child : node.children())
        findUnpainted(*child, point, reach, found);
}

} // namespace

void Director::setDrawInParts(bool inParts)
{
    m_inParts = inParts;
    m_paintWhole = true;
}

void Director::addDamage(const Rect& rect)
{
    if (rect.empty() || m_paintWhole)
        return;
    Rect grown = rect;
    // Keeps the parts from overlapping. A joined rectangle may reach parts already passed over,
    // and erasing invalidates the iterator, so the search starts anew. On one row, 5 to 25 joins 0
    // to 10 into 0 to 25, which then joins 20 to 30 into 0 to 30.
    for (bool joined = true; joined;) {
        joined = false;
        for (auto part = m_damage.begin(); part != m_damage.end(); ++part) {
            if (part->intersects(grown)) {
                grown = grown.united(*part);
                m_damage.erase(part);
                joined = true;
                break;
            }
        }
    }
    m_damage.push_back(grown);
    // The 65th separate part tips the frame over to whole painting, and the list is then no longer
    // needed.
    if (m_damage.size() > kMostDamage) {
        m_paintWhole = true;
        m_damage.clear();
    }
}

void Director::drawFrame(Renderer& renderer)
{
    std::string difference;
    paintFrame(renderer, false, difference);
}

std::string Director::drawFrameAndCompare(Renderer& renderer)
{
    std::string difference;
    paintFrame(renderer, true, difference);
    return difference;
}

void Director::paintFrame(Renderer& renderer, bool compare, std::string& difference)
{
    if (!m_inParts) {
        renderer.drawFrame(m_canvas, [&] { draw(renderer); });
        // This path leaves the kept frame behind, so the first frame drawn in parts again must be
        // whole.
        m_paintWhole = true;
        return;
    }
    Recording recording(renderer);
    Scene* scene = drawnScene();
    // Visited before the damage is handed over, so that whatever the visit reports still counts
    // for this frame.
    if (scene)
        scene->visitForParts(recording, {}, false);
    if (m_leaving) {
        // The fade darkens everything, and the scene shown changes halfway through.
        const double progress = m_faded / m_fade;
        const auto darkness = static_cast<std::uint8_t>(255 * (1 - std::abs(2 * progress - 1)));
        recording.draw(Quad::over({{}, m_canvas}, {}, nullptr, {0, 0, 0, darkness}));
        m_paintWhole = true;
    }
    overlay().visitForParts(recording, {}, false);

    // The flag is reset as it is passed on. The damage is passed as a view of the vector, which
    // may therefore be cleared only after the call.
    renderer.redrawFrame(m_canvas, m_damage, std::exchange(m_paintWhole, false),
                         [&](const Rect& part) { recording.replay(renderer, part); });
    m_damage.clear();
    // Textures that change after this get a higher version, which tells the next frame that they
    // are new.
    m_drawnVersion = Texture::lastVersion();
    if (compare) {
        // In this order: painting the whole frame may paint over what was kept. The whole one is drawn by visiting the
        // nodes, as when every frame is drawn whole, and not from the recording that the parts came from.
        const Image kept = renderer.readKeptFrame();
        difference = describeDifference(kept, renderer.paintWholeFrame(m_canvas, [&] { draw(renderer); }), scene);
    }
}

std::string Director::describeDifference(const Image& kept, const Image& whole, Scene* scene)
{
    if (kept.pixels.empty() || whole.pixels.empty())
        return "there is no kept frame to compare";
    if (kept.width != whole.width || kept.height != whole.height)
        return fmt::format("the kept frame is {}x{}, the whole one {}x{}", kept.width, kept.height, whole.width,
                           whole.height);
    // One index serves both pictures, since their sizes are equal by now.
    const auto differs = [&](std::size_t i) { return kept.pixels[i] != whole.pixels[i]; };
    std::size_t first = 0;
    while (first < kept.pixels.size() && !differs(first))
        ++first;
    if (first == kept.pixels.size())
        return {};
    std::size_t count = 0;
    for (std::size_t i = first; i < kept.pixels.size(); ++i)
        count += differs(i) ? 1 : 0;

    // Pixels lie row by row: in a picture 100 wide, index 250 is x 50, y 2.
    const int x = static_cast<int>(first % static_cast<std::size_t>(kept.width));
    const int y = static_cast<int>(first / static_cast<std::size_t>(kept.width));
    const Vec2 pointsPerPixel{m_canvas.width / static_cast<float>(kept.width),
                              m_canvas.height / static_cast<float>(kept.height)};
    // Takes the pixel's centre and turns y over, because pictures start at the top and the canvas
    // at the bottom. With 320 points over 640 pixels, row 0 lies at 320 - 0.25 = 319.75.
    const Vec2 point{(static_cast<float>(x) + 0.5f) * pointsPerPixel.x,
                     m_canvas.height - (static_cast<float>(y) + 0.5f) * pointsPerPixel.y};
    std::vector<std::string> suspects;
    // The reach of two pixels also finds nodes whose edge lies just beside the point.
    if (scene)
        findUnpainted(*scene, point, 2 * std::max(pointsPerPixel.x, pointsPerPixel.y), suspects);
    findUnpainted(overlay(), point, 2 * std::max(pointsPerPixel.x, pointsPerPixel.y), suspects);

    const Color was = kept.pixels[first];
    const Color is = whole.pixels[first];
    std::string text = fmt::format(
        "the frame painted in parts differs from the whole one in {} pixels, first at pixel ({}, {}), canvas ({:.1f}, "
        "{:.1f}): {},{},{},{} where the whole frame has {},{},{},{}",
        count, x, y, point.x, point.y, was.r, was.g, was.b, was.a, is.r, is.g, is.b, is.a);
    // Without suspects, each shown node found around the point had been repainted.
    text += suspects.empty() ? "; every node there marked a change" : "; nodes there that marked no change:";
    for (const std::string& suspect : suspects)
        text += "\n  " + suspect;
    return text;
}

} // namespace engine
