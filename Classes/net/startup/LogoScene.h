#pragma once

#include "Prelude.h"

namespace pomo {

/// Loads the texts, shows the logo and has the host play the opening video; the sign-in screen follows.
class LogoScene final : public Layer {
public:
    static Ref<Scene> scene();

    LogoScene();

private:
    void onEnterFinished() override;
    void playtoIntro();
    void closeIntroInLoginScene();
    void sceneChangeToLoginScene();
};

} // namespace pomo
