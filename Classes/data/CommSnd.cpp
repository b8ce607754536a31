/*
 * Builds the paths of sound files from a folder and a short name and hands them to the audio
 * engine, with one switch each for voices, effects and music. Voices and effects each gather
 * offered names in a channel, from which a single random one is then played and the rest
 * forgotten. The switches are copies of the player's options, so a changed option counts here only
 * after `followOptions` or a direct setter.
 */
#include "data/CommSnd.h"

#include "data/CommData.h"
#include "data/PreloadedSounds.h"

#include <span>

namespace pomo {
namespace {

constexpr char kVoiceFolder[] = "sound/voice/";
constexpr char kEffectFolder[] = "sound/effect/";
constexpr char kMusicFolder[] = "sound/";

// Match music depends on the boss mode in `CommData`, so that mode must be set before the music is
// started.
const char* musicName(Music music)
{
    if (music == Music::Match)
        return CommData::sharedObject().isBossPomoMode() ? "bgm_boss" : "bgm_ingame";
    return music == Music::Fever ? "fever_bgm" : "bgm_menu";
}

void preload(std::string_view folder, std::span<const std::string_view> names)
{
    for (const std::string_view name : names)
        audio().preloadEffect(CommSnd::getFullPathFileName(folder, name));
}

} // namespace

void CommSnd::Channel::offer(std::string_view name)
{
    if (on)
        offered.emplace_back(name);
}

// Empties the list even when the channel is off, so names offered earlier can't turn up in a later
// draw. Gives an empty text when there is nothing to play.
std::string CommSnd::Channel::pick()
{
    const std::vector<std::string> names = std::exchange(offered, {});
    return on && !names.empty() ? names[randomBelow(static_cast<int>(names.size()))] : std::string();
}

// "sound/effect/" and "se_click_001" give "sound/effect/se_click_001.ogg".
std::string CommSnd::getFullPathFileName(std::string_view folder, std::string_view name)
{
    return fmt::format("{}{}.ogg", folder, name);
}

void CommSnd::voicePlay(std::string_view name, float gain)
{
    if (!m_voices.on)
        return;
    // A new voice cuts off the one before it; 0 means that none has been started yet.
    if (m_lastVoice != 0)
        audio().stopEffect(m_lastVoice);
    m_lastVoice = audio().playEffect(getFullPathFileName(kVoiceFolder, name), gain);
}

void CommSnd::addRandomList(std::string_view name)
{
    m_voices.offer(name);
}

void CommSnd::voiceRandomPlayAndListClear()
{
    if (const std::string name = m_voices.pick(); !name.empty())
        voicePlay(name);
}

// Names still waiting from `addRandomList` take part in the draw too.
void CommSnd::voicePlayOneOf(std::initializer_list<std::string_view> names)
{
    for (const std::string_view name : names)
        addRandomList(name);
    voiceRandomPlayAndListClear();
}

void CommSnd::effectPlayWithVolume(std::string_view name, float gain)
{
    soundPlay(kEffectFolder, name, gain);
}

void CommSnd::effectPlayWithDelay(Node& node, std::string_view name, float seconds)
{
    // The switch counts at the time of the call: an effect already scheduled still plays if
    // effects are turned off meanwhile.
    if (!m_effects.on)
        return;
    const std::string path = getFullPathFileName(kEffectFolder, name);
    logDebug("before sound! : {}", path);
    // The lambda keeps its own copy of the path, since `name` is only a view and may not outlive
    // the delay.
    node.runAfter(seconds, [path] {
        logDebug("delay sound! : {}", path);
        audio().playEffect(path);
    });
}

void CommSnd::addEffectRandomList(std::string_view name)
{
    m_effects.offer(name);
}

void CommSnd::effectRandomPlayAndListClear()
{
    if (const std::string name = m_effects.pick(); !name.empty())
        effectPlay(name);
}

void CommSnd::effectPlayOneOf(std::initializer_list<std::string_view> names)
{
    for (const std::string_view name : names)
        addEffectRandomList(name);
    effectRandomPlayAndListClear();
}

void CommSnd::soundPlay(std::string_view folder, std::string_view name, float gain)
{
    if (m_effects.on)
        audio().playEffect(getFullPathFileName(folder, name), gain);
}

void CommSnd::backgroundMusicPlay(Music music, float volume)
{
    if (!m_musicOn)
        return;
    audio().setMusicVolume(volume);
    audio().playMusic(getFullPathFileName(kMusicFolder, musicName(music)), true);
}

void CommSnd::setBackgroundMusicEnable(bool on)
{
    // Must come first, as `backgroundMusicPlay` does nothing while the flag is off.
    m_musicOn = on;
    if (on)
        backgroundMusicPlay(Music::Menu, kMenuMusicVolume);
    else
        audio().stopMusic();
}

// Sets only the flags; music that is already playing goes on.
void CommSnd::followOptions()
{
    const CommData& data = CommData::sharedObject();
    m_voices.on = data.getOptionVoice();
    m_effects.on = data.getOptionEffect();
    m_musicOn = data.getOptionBGM();
}

// Leaves the flag to the second half, which sets it; once that has run, both halves do nothing.
void CommSnd::preLoadSoundVoice()
{
    if (!m_voices.preloaded)
        preload(kVoiceFolder, kFirstVoices);
}

void CommSnd::preLoadSoundVoice_2()
{
    if (!std::exchange(m_voices.preloaded, true))
        preload(kVoiceFolder, kSecondVoices);
}

void CommSnd::preLoadSoundEffect()
{
    if (!m_effects.preloaded)
        preload(kEffectFolder, kFirstEffects);
}

void CommSnd::preLoadSoundEffect_2()
{
    if (!std::exchange(m_effects.preloaded, true))
        preload(kEffectFolder, kSecondEffects);
}

void playClickSound()
{
    CommSnd::sharedObject().effectPlayOneOf({"se_click_001", "se_click_002"});
}

void playOpenSound()
{
    CommSnd::sharedObject().effectPlayOneOf({"se_popup_01_001", "se_popup_01_002"});
}

void playCloseSound()
{
    CommSnd::sharedObject().effectPlayOneOf({"se_popup_02_001", "se_popup_02_002"});
}

} // namespace pomo
