#pragma once

#include <string>

namespace engine {

/// Names one playing of one effect; never reused. 0 is none.
using SoundId = unsigned;

/// Plays package files. This class is the null backend: it is silent, but reports a file that is missing.
class Audio {
public:
    virtual ~Audio() = default;

    virtual void preloadEffect(const std::string& path);
    virtual SoundId playEffect(const std::string& path, float gain = 1);
    virtual void stopEffect(SoundId) {}

    /// Replaces any music that is playing.
    virtual void playMusic(const std::string& path, bool loop);
    virtual void stopMusic() {}
    virtual void setMusicVolume(float) {}

    /// Music and effects together.
    virtual void pause() {}
    virtual void resume() {}

private:
    SoundId m_lastId = 0;
};

Audio& audio();

} // namespace engine
