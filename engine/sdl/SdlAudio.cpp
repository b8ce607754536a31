/*
 * Plays effects and music through SDL_mixer. load() reads each effect once and keeps it until the
 * end, while music is read anew each time and one piece is held at a time. An effect takes a free
 * channel and gets a new id, and m_playing ties the two together so that stopEffect() can find the
 * channel again. openAudio() falls back to the plain Audio when the sound device does not open.
 */
#include "engine/sdl/SdlAudio.h"

#include "engine/core/Log.h"
#include "engine/sdl/Handles.h"
#include "engine/services/Files.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <unordered_map>

namespace engine {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;

// Gains outside 0 to 1 are clamped; 0.5 gives 64 of SDL_mixer's 128.
int mixerVolume(float gain)
{
    return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

class SdlAudio final : public Audio {
public:
    SdlAudio() { Mix_AllocateChannels(kChannels); }

    ~SdlAudio() override
    {
        // The members would otherwise be freed after this body, when the mixer is already closed.
        m_music.reset();
        m_effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
    }

    void preloadEffect(const std::string& path) override { load(path); }

    SoundId playEffect(const std::string& path, float gain) override
    {
        Mix_Chunk* effect = load(path);
        // The first free channel, or -1 when all are busy; the new effect is then dropped and no
        // playing one is cut off.
        const int channel = Mix_GroupAvailable(-1);
        if (!effect || channel < 0)
            return 0;
        // A channel keeps its volume from one sound to the next, so it is set each time, before
        // the sound starts.
        Mix_Volume(channel, mixerVolume(gain));
        Mix_PlayChannel(channel, effect, 0);
        return m_playing[channel] = ++m_lastId;
    }

    void stopEffect(SoundId id) override
    {
        // An id whose channel has since been reused is no longer found, so a late stop cannot hit
        // a newer sound. 0 would match channels that have not played yet.
        if (const auto* channel = std::ranges::find(m_playing, id); id != 0 && channel != m_playing.end())
            Mix_HaltChannel(static_cast<int>(channel - m_playing.begin()));
    }

    void playMusic(const std::string& path, bool loop) override
    {
        // Replacing the music frees the old piece, which stops it, even when the new file is
        // missing.
        m_music.reset(Mix_LoadMUS(files().fullPath(path).c_str()));
        if (m_music)
            Mix_PlayMusic(m_music.get(), loop ? -1 : 1);
        else
            reportMissing("sound", path);
    }

    void stopMusic() override { Mix_HaltMusic(); }
    void setMusicVolume(float volume) override { Mix_VolumeMusic(mixerVolume(volume)); }

    void pause() override
    {
        Mix_Pause(-1);
        Mix_PauseMusic();
    }

    void resume() override
    {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }

private:
    Mix_Chunk* load(const std::string& path)
    {
        // A file that fails to load keeps its empty entry, so it is tried and reported only once.
        const auto [entry, isNew] = m_effects.try_emplace(path);
        if (isNew) {
            entry->second.reset(Mix_LoadWAV(files().fullPath(path).c_str()));
            if (!entry->second)
                reportMissing("sound", path);
        }
        return entry->second.get();
    }

    std::unordered_map<std::string, Handle<Mix_Chunk, Mix_FreeChunk>> m_effects;
    Handle<Mix_Music, Mix_FreeMusic> m_music;
    /// What each channel played last.
    std::array<SoundId, kChannels> m_playing{};
    // Raised before use, so the first id is 1 and 0 can mean that nothing was played.
    SoundId m_lastId = 0;
};

} // namespace

std::unique_ptr<Audio> openAudio()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0)
        return std::make_unique<SdlAudio>();
    logWarning("No sound: {}", SDL_GetError());
    return std::make_unique<Audio>();
}

} // namespace engine
