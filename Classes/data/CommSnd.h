#pragma once

#include "Prelude.h"
#include "engine/services/Audio.h"

namespace pomo {

enum class Music { Menu = 0, Match = 1, Fever = 2 };

inline constexpr float kMenuMusicVolume = 0.1f;
inline constexpr float kMatchMusicVolume = 0.4f;

/// Voices, effects and music by name, each kind played only while its option is on.
class CommSnd final {
public:
    CommSnd() { followOptions(); }
    static CommSnd& sharedObject() { return Singleton<CommSnd>::get(); }
    static std::string getFullPathFileName(std::string_view folder, std::string_view name);

    /// A voice cuts off the one before it.
    void voicePlay(std::string_view name, float gain = 1);
    void addRandomList(std::string_view name);
    void voiceRandomPlayAndListClear();
    void voicePlayOneOf(std::initializer_list<std::string_view> names);

    void effectPlay(std::string_view name) { effectPlayWithVolume(name, 1); }
    void effectPlayWithVolume(std::string_view name, float gain);
    /// Plays nothing when the node's actions end first.
    void effectPlayWithDelay(Node& node, std::string_view name, float seconds);
    void addEffectRandomList(std::string_view name);
    void effectRandomPlayAndListClear();
    void effectPlayOneOf(std::initializer_list<std::string_view> names);
    /// An effect from another folder.
    void soundPlay(std::string_view folder, std::string_view name, float gain = 1);

    void backgroundMusicPlay(Music music, float volume);

    void setVoiceEnable(bool on) { m_voices.on = on; }
    void setEffectEnable(bool on) { m_effects.on = on; }
    /// Also starts the menu music, or stops what is playing.
    void setBackgroundMusicEnable(bool on);
    /// Takes the three stored options over without starting or stopping anything.
    void followOptions();

    /// Each loads half of its kind; once the second half is loaded, neither does anything.
    void preLoadSoundVoice();
    void preLoadSoundVoice_2();
    void preLoadSoundEffect();
    void preLoadSoundEffect_2();

private:
    struct Channel {
        bool on = true;
        bool preloaded = false;
        std::vector<std::string> offered;

        void offer(std::string_view name);
        /// Empties the offer; gives an empty name when there is nothing to play.
        std::string pick();
    };

    Channel m_voices;
    Channel m_effects;
    bool m_musicOn = true;
    SoundId m_lastVoice = 0;
};

// The lobby's three stock sounds.
void playClickSound();
void playOpenSound();
void playCloseSound();

} // namespace pomo
