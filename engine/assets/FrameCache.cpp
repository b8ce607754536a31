/*
 * Turns sheets into named frames that share one texture, and looks those frames up by name.
 * addSheet() reads the property list, gets the picture from the texture cache and stores one frame
 * for each entry that it can parse.
 */
#include "engine/assets/FrameCache.h"

#include "engine/assets/TextureCache.h"
#include "engine/core/Log.h"
#include "engine/services/Files.h"

#include <cstdio>
#include <unordered_map>
#include <unordered_set>

namespace engine {

// The name is read through the member because the parameter has been moved from by then. The
// texture must not be null.
SpriteFrame::SpriteFrame(Ref<Texture> texture, Rect rect)
    : texture(std::move(texture)), rect(rect), size(rect.size), name(this->texture->name())
{
}

Ref<SpriteFrame> SpriteFrame::fromFile(const std::string& path)
{
    const auto texture = textureCache().load(path);
    return texture ? make<SpriteFrame>(texture, Rect{{}, texture->size()}) : nullptr;
}

struct FrameCache::State {
    std::unordered_set<std::string> sheets;
    std::unordered_map<std::string, Ref<SpriteFrame>> frames;
};

FrameCache::FrameCache() : m_state(std::make_unique<State>()) {}
FrameCache::~FrameCache() = default;

void FrameCache::addSheet(const std::string& plistPath)
{
    if (m_state->sheets.contains(plistPath))
        return;
    const auto sheet = files().readPropertyList(plistPath);
    const auto frames = sheet ? sheet->getDictionary("frames") : nullptr;
    if (!frames)
        return reportMissing("sheet", plistPath);
    const auto texture = textureCache().load(plistPath.substr(0, plistPath.rfind('.')) + ".png");
    if (!texture)
        return;

    // Noted only after both files have loaded, so a sheet that failed is tried again at the next
    // call.
    m_state->sheets.insert(plistPath);
    for (const auto& [name, numbers] : *frames) {
        int x = 0, y = 0, width = 0, height = 0, left = 0, top = 0, fullWidth = 0, fullHeight = 0;
        // An entry without all eight numbers is skipped without a report.
        if (std::sscanf(numbers.asText().c_str(), "%d %d %d %d %d %d %d %d", &x, &y, &width, &height, &left, &top,
                        &fullWidth, &fullHeight) != 8)
            continue;
        auto frame = make<SpriteFrame>(texture, Rect{{x, y}, {width, height}});
        frame->size = {fullWidth, fullHeight};
        // Turns a distance from the top into one from the bottom: full height 100, top 10 and
        // height 60 give 30.
        frame->offset = {left, fullHeight - top - height};
        frame->name = name;
        // A later sheet replaces a frame of the same name.
        m_state->frames[name] = std::move(frame);
    }
}

Ref<SpriteFrame> FrameCache::frame(const std::string& name) const
{
    if (const auto found = m_state->frames.find(name); found != m_state->frames.end())
        return found->second;
    reportMissing("frame", name);
    return nullptr;
}

// Forgets the sheets as well, so addSheet() will load them again.
void FrameCache::purge()
{
    *m_state = {};
}

} // namespace engine
