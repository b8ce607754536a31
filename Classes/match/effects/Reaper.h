#pragma once

#include "match/Stage.h"

namespace pomo {

/// The ghost that fetches a piece for hell or for the casket, on its cloud.
class Reaper final : public Node {
public:
    Reaper();

    /// Rises and bobs; gives the seconds that this takes.
    float appear();
    void hover(bool leftward);
    /// Sinks, fades and removes itself.
    void vanish();

private:
    Ref<Sprite> m_body;
    Ref<Sprite> m_glow;
    Ref<Sprite> m_tail;
    Ref<Particles> m_cloud;
};

void effectHellWarning(Node& stage);

} // namespace pomo
