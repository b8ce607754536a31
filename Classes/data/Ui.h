#pragma once

#include "data/CommUtil.h"
#include "data/strings/Format.h"
#include "data/ui/CommAlertMsg.h"

// The words that screens are written in. What is made here is placed with `Node::addAt`.

namespace pomo {

inline constexpr Size kCanvasSize{640, 1136};
inline constexpr Vec2 kCanvasCentre = kCanvasSize.centre();

constexpr Vec2 fromCentre(Vec2 offset)
{
    return kCanvasCentre + offset;
}

template <class X, class Y>
constexpr Vec2 fromCentre(X x, Y y)
{
    return fromCentre({x, y});
}

// Pictures

/// In the current language's folder.
inline std::string picturePath(std::string_view folder, std::string_view name)
{
    return CommUtil::fileName(folder, name, false);
}

inline std::string sharedPath(std::string_view folder, std::string_view name)
{
    return CommUtil::fileName(folder, name, true);
}

inline std::string particlePath(std::string_view name)
{
    return sharedPath("particle/", name);
}

Ref<Sprite> makePicture(std::string_view folder, std::string_view name);
/// The dim picture that covers the canvas behind a popup, already in its place.
Ref<Sprite> makeBackdrop();
/// A friend entry's stock or downloaded picture, else the named one of "sample/".
Ref<Sprite> makeProfilePhoto(const Dictionary& entry, std::string_view fallback = "defaultProfile.png");
Ref<Sprite> makeProfilePhoto(const Dictionary& entry, Size size);
/// Null when the entry's picture has not been downloaded.
Ref<Sprite> findProfilePhoto(const Dictionary& entry);
/// Scales a node that is larger than a square of that side down into it.
void shrinkToFit(Node& node, float side);
/// Scales each axis so that the node covers the size.
void stretchTo(Node& node, Size size);

/// Shades the ends of a horizontal list and puts an arrow on each, while rows lie beyond that end.
void addScrollHints(TableView& table);

// Labels

Ref<Label> makeLabel(Wording wording, Font font, float size, Color color = kWhite, Vec2 anchor = anchor::kCentre);

// Buttons

/// A pop button in a menu of its own. The menu takes the z-order; both take the tag.
Ref<Button> addButton(Node& parent, const std::string& path, Vec2 position, Callback<Button&> callback, Number z = 0,
                      Number tag = kNoTag);
/// Gives the button a picture, and the same one shrunk about its centre for when it is pressed.
void setButtonPicture(Button& button, const std::string& path, float pressedScale = 0.84f);
/// The button that `addButton` added with the tag, or null.
Button* findButton(const Node& parent, Number tag);
/// Switches every button and list from `root` down.
void setButtonsEnabled(Node& root, bool enabled);

// Message boxes

Ref<CommAlertMsg> showBox(Node& parent, Ref<CommAlertMsg> box);
Ref<CommAlertMsg> showMessage(Node& parent, Wording message, Size area = CommAlertMsg::kTextArea);
Ref<CommAlertMsg> showMessage(Node& parent, Wording message, CommAlertMsg::Answer ok,
                              Size area = CommAlertMsg::kTextArea);
/// One button, for which the back key stands in too.
Ref<CommAlertMsg> showRetry(Node& parent, Wording message, CommAlertMsg::Answer ok,
                            Size area = CommAlertMsg::kTextArea);
Ref<CommAlertMsg> showConfirm(Node& parent, Wording message, CommAlertMsg::Answer ok, CommAlertMsg::Answer cancel = {},
                              Size area = CommAlertMsg::kTextArea);
/// Offers the shop of the currency that the player lacks.
Ref<CommAlertMsg> showShortage(Node& parent, Currency currency);

} // namespace pomo
