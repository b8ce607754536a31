#pragma once

#include "data/Ui.h"

namespace pomo {

struct Sparks {
    float delay = 0;
    float duration = CommUtil::kFileDuration;
    Vec2 at{};
    Number z = 0;
    bool additive = false;
    /// An effect with the default tag gives way to the next one on its parent.
    Number tag = 0;
    float scale = 0;
};

/// Plays one of the shared particle effects, which leaves when it is done.
inline void burst(Node& parent, std::string_view file, const Sparks& how)
{
    CommUtil::particleMake(parent, particlePath(file), how.delay, how.duration, how.at, how.z, how.additive, how.tag,
                           how.scale)
        ->removeWhenDone();
}

} // namespace pomo
