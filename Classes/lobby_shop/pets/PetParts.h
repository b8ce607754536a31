#pragma once

#include "lobby_shop/Shop.h"

// What the pet screens are put together from.

namespace pomo {

inline constexpr char kPetFolder[] = "main/petch/";
inline constexpr char kPetListFolder[] = "main/petlist/";
inline constexpr char kPetSetFolder[] = "main/petset/";
inline constexpr Color kPetNameInk{255, 255, 0};

inline std::string petPath(std::string_view name)
{
    return picturePath(kPetFolder, name);
}

inline Ref<Sprite> makePetPicture(std::string_view name)
{
    return makePicture(kPetFolder, name);
}

/// Cream, and set smaller when it would be wider than `room`.
Ref<Label> makePetLabel(Wording wording, float size, float room, Vec2 anchor = anchor::kLeft);
/// The offset is from the button's centre.
void showBoxPrice(Button& button, int item, Vec2 offset);

/// One step of a bounce.
inline Action squashTo(float seconds, Vec2 position, float scaleX, float scaleY)
{
    return parallel(moveTo(seconds, position), scaleTo(seconds, scaleX, scaleY));
}

} // namespace pomo
