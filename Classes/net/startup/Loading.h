#pragma once

#include "Prelude.h"

#include <string>
#include <vector>

namespace pomo {

/// Shows a tip while the big pictures of the coming match load, one after the other, and then opens the match.
class Loading final : public Layer {
public:
    static Ref<Scene> scene();

    /// The paths of the pictures that the match set up in the store needs, in the order of loading.
    static std::vector<std::string> matchPictures();

    Loading();

private:
    void showTip();
    void loadingChain();
    void loadingChainCallback() { loadingChain(); }
    /// Every picture of the match is in the cache.
    void loadingCallback() { gameSceneLoad(); }
    void gameSceneLoad();

    std::vector<std::string> m_pictures;
    std::size_t m_step = 0;
};

} // namespace pomo
