/*
 * Builds the popup's pictures from bare file names, where the prefix grm_ selects a folder of its
 * own.
 */
#include "lobby/ready/ReadyLayout.h"

namespace pomo::ready {

std::string path(std::string_view name)
{
    return picturePath(name.starts_with("grm_") ? "main/gamereadyWith/" : "main/gameready/", name);
}

Ref<Sprite> picture(std::string_view name)
{
    return make<Sprite>(path(name));
}

void changePicture(Button& button, std::string_view name)
{
    for (Node* face : {button.normalPicture(), button.pressedPicture()})
        static_cast<Sprite*>(face)->setPicture(path(name));
}

Ref<Sprite> makeItem(std::string_view name)
{
    auto slot = CommUtil::itemSlotMake(name, 1);
    // The frame stays when an item other than the empty one came without a picture, so its slot
    // still shows something.
    if (name == item::kEmpty || slot->child(CommUtil::kPictureTag))
        slot->removeChild(CommUtil::kSlotFrameTag);
    return slot;
}

} // namespace pomo::ready
