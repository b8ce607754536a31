#pragma once

#include "Prelude.h"
#include "data/Text.h"

#include <string>

namespace pomo {

/// How a post reads in the mail list.
struct PostSummary {
    Text title;
    std::string line;
    /// The path of a picture of what it brings.
    std::string picture;
    /// The friend entry of a gift's sender; null when the game sent it, or a stranger.
    Ref<Dictionary> sender{};
};

PostSummary summarizePost(const Dictionary& post);

} // namespace pomo
