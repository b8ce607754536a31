#pragma once

#include "Prelude.h"

namespace pomo {

enum class Font { Display = 0, Bold = 1, Regular = 2, ExtraBold = 3 };

/// How a pomo figure passes the time.
enum class Idle { Random = 0, Hop = 1, Sway = 2, Breathe = 3, LookAround = 4, Blink = 5 };

/// Resource paths, and the pieces that many screens are built from.
class CommUtil final {
public:
    // The children of a pomo figure, an item slot and a pet.
    static constexpr int kFaceTag = 1;
    static constexpr int kBodyTag = 2;
    static constexpr int kSlotFrameTag = 1;
    static constexpr int kPictureTag = 2;

    static constexpr int kParticleTag = 9999;
    /// As a duration of particles: the one that their file gives.
    static constexpr float kFileDuration = 999;

    static CommUtil& sharedObject() { return Singleton<CommUtil>::get(); }

    /// A copy in the writable path wins; otherwise the file lies in the language's folder, unless it is shared.
    static std::string fileName(std::string_view folder, std::string_view name, bool shared = false);
    static bool existFileFromWriteablePath(std::string_view name);
    /// Read afresh each time; null when the file is missing or no picture.
    static Ref<Sprite> getSpriteFromWriteablePath(std::string_view name);
    static std::string fontSet30(Font font);
    static std::string fontSet(Font font) { return fontSet30(font); }
    static std::string UrlEncoding(std::string_view plain);
    static std::string commaMake(double number);

    static Ref<Button> makePopButton(const std::string& path, bool shrinkPressed = true);
    static void scaleAnimation(Node& node);

    static Ref<Sprite> pomoMake(std::string_view blanket, std::string_view hat, float scale);
    static Ref<Sprite> bossPomoMake(std::string_view blanket, std::string_view hat, float scale);
    static Ref<Sprite> pomoMakeWithAnimation(std::string_view blanket, std::string_view hat, float scale,
                                             Idle idle = Idle::Random);

    /// "empty" gives the bare frame; "lock", "close" and any name without a picture give the locked slot.
    static Ref<Sprite> itemSlotMake(std::string_view name, float scale);
    static Ref<Sprite> itemBlueSlotMake(std::string_view name, float scale);

    /// By the name of the pet's kind in the current language. Any other name gives a blank.
    static Ref<Sprite> petMake(std::string_view name, float scale);
    static Ref<Button> petMake(std::string_view name);
    static Ref<Sprite> levelIconMake(std::string_view name, float scale);

    /// Always removes the parent's effect with the default tag first. Tag 0 is the default tag, scale 0 is 1.6.
    static Ref<Particles> particleMake(Node& parent, const std::string& path, float delay, float duration,
                                       Vec2 position, Number z, bool additive, Number tag = 0, float scale = 0);

    /// Plays the frames "<prefix><name>_NN.png" once; `seconds` is for all of them together.
    static Action AnimationMakeFromFile(std::string_view folder, std::string_view prefix, std::string_view name,
                                        int first, int last, float seconds, float scale = 1);
    static Action ReverseAnimationMakeFromFile(std::string_view folder, std::string_view prefix, std::string_view name,
                                               int from, int downTo, float seconds, float scale = 1);
    static Action AnimationMakeFrameCache(std::string_view prefix, std::string_view name, int first, int last,
                                          float seconds);
    static Action ReverseAnimationMakeFrameCache(std::string_view prefix, std::string_view name, int from, int downTo,
                                                 float seconds);
};

/// "<prefix><name>_NN.png"
std::string frameName(std::string_view prefix, std::string_view name, int frame);
/// "pet_chaNN.png", in the shared folder "petcharacters/".
std::string petPictureName(int code);
/// Paths. A name that is no blanket gives the orange one.
std::string blanketPicture(std::string_view blanket);
std::string chanceItemPicture(int id);
std::string boardItemPicture(std::string_view name);
/// Where a user's downloaded picture lies in the writable path. Safe for any id.
std::string profilePictureFile(std::string_view userId);

} // namespace pomo
