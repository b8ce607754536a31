/*
 * Resolves resource paths and builds small pieces that screens share: number and URL text, pop
 * buttons, particle effects and frame animations. The file animations ask fileName for each frame,
 * so a copy in the writable path can replace single frames. The animation makers differ in
 * direction and frame source; each hands a frame getter to animateFrames, which collects the
 * frames and divides the time among them.
 */
#include "data/CommUtil.h"

#include "data/CommData.h"
#include "data/WritablePath.h"

namespace pomo {
namespace {

constexpr float kDefaultParticleScale = 1.6f;

/// ASCII letters and digits always stay as they are.
std::string percentEncode(std::string_view plain, std::string_view alsoKept)
{
    // Works byte by byte, so a character of several UTF-8 bytes gives several escapes. The cast
    // keeps bytes above 127 from being formatted as negative numbers.
    std::string encoded;
    for (const char c : plain) {
        const bool alphanumeric = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (alphanumeric || alsoKept.find(c) != alsoKept.npos)
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

/// Counts from `first` to `last` in the direction of `step`.
template <class FrameOf>
Action animateFrames(int first, int last, int step, float seconds, FrameOf frameOf)
{
    std::vector<Ref<SpriteFrame>> frames;
    // Multiplying by the step lets one test serve both directions: from 5 to 3 by -1 it takes 5, 4
    // and 3, then stops at 2, where (3 - 2) * -1 is negative.
    for (int number = first; (last - number) * step >= 0; number += step)
        frames.push_back(frameOf(number));
    // A range that runs against its step has no frames. The delay keeps a surrounding sequence on
    // time, and the division below never sees zero.
    if (frames.empty())
        return delay(seconds);
    const float secondsPerFrame = seconds / static_cast<float>(frames.size());
    return animate(std::move(frames), secondsPerFrame);
}

auto framesFromFiles(std::string_view folder, std::string_view prefix, std::string_view name, float scale)
{
    // Copies the views but not their characters, so the getter must be used while the caller's
    // strings live. animateFrames calls it before returning.
    return [=](int number) {
        auto frame = SpriteFrame::fromFile(CommUtil::fileName(folder, frameName(prefix, name, number)));
        if (frame)
            frame->size = frame->rect.size = {frame->size.width * scale, frame->size.height * scale};
        return frame;
    };
}

auto framesFromCache(std::string_view prefix, std::string_view name)
{
    return [=](int number) { return frameCache().frame(frameName(prefix, name, number)); };
}

} // namespace

std::string CommUtil::fileName(std::string_view folder, std::string_view name, bool shared)
{
    // No separator is added, so the folder must end with its own slash. The writable copy is
    // looked up without the language folder and therefore serves all languages.
    const std::string path = std::string(folder).append(name);
    if (existFileFromWriteablePath(path))
        return writable(path);
    return shared ? path : CommData::sharedObject().getLangDir() + path;
}

bool CommUtil::existFileFromWriteablePath(std::string_view name)
{
    return files().exists(writable(name));
}

Ref<Sprite> CommUtil::getSpriteFromWriteablePath(std::string_view name)
{
    const auto bytes = files().read(writable(name));
    const Ref<Texture> texture = bytes ? Texture::fromBytes(*bytes) : nullptr;
    if (!texture)
        return nullptr;
    texture->setName(std::string(name));
    return make<Sprite>(texture);
}

std::string CommUtil::fontSet30(Font font)
{
    switch (font) {
    case Font::Display: return "font/Anja.ttf";
    case Font::Bold: return "font/NanumGothicBold.ttf";
    case Font::Regular: return "font/NanumGothic.ttf";
    case Font::ExtraBold: return "font/NanumGothicExtraBold.ttf";
    }
    return {};
}

std::string CommUtil::UrlEncoding(std::string_view plain)
{
    return percentEncode(plain, "-_.~");
}

std::string CommUtil::commaMake(double number)
{
    std::string digits = fmt::format("{:.0f}", number);
    // Inserting from the right keeps the remaining positions valid: 1234567 gets commas at 4 and
    // then 1, giving 1,234,567. Starting after the sign keeps -123 from becoming -,123.
    const int firstDigit = digits.starts_with('-') ? 1 : 0;
    for (auto position = std::ssize(digits) - 3; position > firstDigit; position -= 3)
        digits.insert(position, 1, ',');
    return digits;
}

Ref<Button> CommUtil::makePopButton(const std::string& path, bool shrinkPressed)
{
    constexpr float kPressedScale = 0.84f;
    auto pressed = make<Sprite>(path);
    auto button = make<Button>(make<Sprite>(path), pressed);
    if (shrinkPressed) {
        pressed->setScale(kPressedScale);
        // Centres the smaller picture: at a width of 100 it shrinks to 84, and 50 * 0.16 shifts it
        // by 8, half of the spare 16.
        pressed->setPosition(pressed->size().centre() * (1 - kPressedScale));
    }
    return button;
}

void CommUtil::scaleAnimation(Node& node)
{
    // The scales are absolute, so the node ends at 1 whatever scale it had before.
    node.run(sequence(scaleTo(0.2f, 1.25f), scaleTo(0.15f, 1)));
}

Ref<Particles> CommUtil::particleMake(Node& parent, const std::string& path, float delay, float duration, Vec2 position,
                                      Number z, bool additive, Number tag, float scale)
{
    parent.removeChild(kParticleTag);

    auto particles = make<Particles>(path);
    if (duration != kFileDuration)
        particles->setDuration(duration);
    if (additive)
        particles->setBlend(Blend::Additive);
    particles->setScale(scale != 0 ? scale : kDefaultParticleScale);
    // Holds the new emitter back until the delayed restart below.
    particles->stop();
    particles->runAfter(delay, [emitter = particles.get()] { emitter->restart(); });
    return parent.addAt(particles, position, z, tag.value != 0 ? tag.value : kParticleTag);
}

Action CommUtil::AnimationMakeFromFile(std::string_view folder, std::string_view prefix, std::string_view name,
                                       int first, int last, float seconds, float scale)
{
    return animateFrames(first, last, 1, seconds, framesFromFiles(folder, prefix, name, scale));
}

Action CommUtil::ReverseAnimationMakeFromFile(std::string_view folder, std::string_view prefix, std::string_view name,
                                              int from, int downTo, float seconds, float scale)
{
    return animateFrames(from, downTo, -1, seconds, framesFromFiles(folder, prefix, name, scale));
}

Action CommUtil::AnimationMakeFrameCache(std::string_view prefix, std::string_view name, int first, int last,
                                         float seconds)
{
    return animateFrames(first, last, 1, seconds, framesFromCache(prefix, name));
}

Action CommUtil::ReverseAnimationMakeFrameCache(std::string_view prefix, std::string_view name, int from, int downTo,
                                                float seconds)
{
    return animateFrames(from, downTo, -1, seconds, framesFromCache(prefix, name));
}

std::string frameName(std::string_view prefix, std::string_view name, int frame)
{
    return fmt::format("{}{}_{:02}.png", prefix, name, frame);
}

std::string petPictureName(int code)
{
    return fmt::format("pet_cha{:02}.png", code + 1);
}

std::string profilePictureFile(std::string_view userId)
{
    // Dots and slashes are encoded too, so an id cannot add a folder to the path: "a/b" gives
    // "tempa%2Fb.png".
    return "temp" + percentEncode(userId, "_-") + ".png";
}

} // namespace pomo
