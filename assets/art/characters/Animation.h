#pragma once

#include "kit/Kit.h"

#include <cmath>

namespace art {

struct Key {
    int frame;
    Pose pose;
};

/// Poses between keys are blended; a face holds until the next key. The last key is the last frame.
struct Animation {
    std::string name;
    std::vector<Key> keys;

    Pose poseAt(int frame) const
    {
        size_t next = 0;
        while (next + 1 < keys.size() && keys[next].frame <= frame)
            ++next;
        const Key& from = keys[keys[next].frame <= frame ? next : next - 1];
        const Key& to = keys[next];
        const double t = from.frame == to.frame ? 0 : double(frame - from.frame) / (to.frame - from.frame);

        Pose pose = from.pose;
        pose.offset = pose.offset + (to.pose.offset - pose.offset) * t;
        for (double Pose::*value : {&Pose::tilt, &Pose::squash, &Pose::look, &Pose::arms, &Pose::stride})
            pose.*value = std::lerp(from.pose.*value, to.pose.*value, t);
        pose.phase = frame / kMoodFrames;
        return pose;
    }

    static constexpr double kMoodFrames = 12;
};

using Animations = std::vector<Animation>;

/// One layer of the figure in every pose of an animation. `side` is the size of the figure's box.
inline Pictures layerFrames(const std::string& prefix, const Animation& animation, Size size, double side, Pomo layer)
{
    return frames(prefix, 0, animation.keys.back().frame, size, [=](Canvas& c, int frame) {
        Pomo posed = layer;
        posed.pose = animation.poseAt(frame);
        c.place(square({}, side), posed);
    });
}

inline Pomo bodyLayer(Skin skin)
{
    return {.skin = skin, .parts = Pomo::Body};
}

inline Pomo blanketLayer(const std::string& blanket)
{
    return {.blanket = blanket, .parts = Pomo::Blanket};
}

inline Pomo hatLayer(const std::string& hat)
{
    return {.hat = hat, .parts = Pomo::Hat};
}

} // namespace art
