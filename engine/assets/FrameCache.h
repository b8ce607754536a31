#pragma once

#include "engine/render/Texture.h"

#include <memory>

namespace engine {

/// A part of a texture, and where it lies in the picture that it was trimmed from.
class SpriteFrame final : public Object {
public:
    /// `rect` counts from the texture's top-left corner.
    SpriteFrame(Ref<Texture> texture, Rect rect);

    /// The whole picture file; null when it is missing.
    static Ref<SpriteFrame> fromFile(const std::string& path);

    Ref<Texture> texture;
    Rect rect;
    Size size;
    /// From the picture's bottom-left corner to that of the trimmed part.
    Vec2 offset;
    /// The frame's name in its sheet, or the file's path.
    std::string name;
};

/// A sheet is a picture "x.png" and an XML property list "x.plist" beside it, whose root dictionary holds
/// "frames": a dictionary from frame name to the string "x y width height left top fullWidth fullHeight".
/// The first four give the rectangle in the sheet, the next two where it lies in the untrimmed picture, both
/// counted from the top-left corner.
class FrameCache final {
public:
    FrameCache();
    ~FrameCache();

    /// Does nothing for a sheet that is loaded.
    void addSheet(const std::string& plistPath);
    /// Null, and reported missing, when no loaded sheet has it.
    Ref<SpriteFrame> frame(const std::string& name) const;
    /// Live sprites and animations keep their frames.
    void purge();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

FrameCache& frameCache();

} // namespace engine
