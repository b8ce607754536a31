/*
 * Holds the picture names and the button maker that the gate and the login screen share, so that
 * both look alike.
 */
#pragma once

#include "data/Ui.h"

namespace pomo {

inline constexpr char kIntroFolder[] = "intro/";
inline constexpr char kTitlePicture[] = "intro_background.png";
inline constexpr char kGoogleButtonPicture[] = "intro_googlelogin.png";

/// Looks the same when pressed.
inline Ref<Button> makeSignInButton(std::string_view picture, Callback<Button&> callback)
{
    return make<Button>(makePicture(kIntroFolder, picture), makePicture(kIntroFolder, picture), std::move(callback));
}

} // namespace pomo
