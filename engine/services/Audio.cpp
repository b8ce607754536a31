/*
 * Checks that the sound file exists, reports it when missing and plays nothing; effects still get
 * fresh ids, counting up from 1, so 0 stays free.
 */
#include "engine/services/Audio.h"

#include "engine/core/Log.h"
#include "engine/services/Files.h"

namespace engine {

namespace {

void expect(const std::string& path)
{
    if (!files().exists(path))
        reportMissing("sound", path);
}

} // namespace

void Audio::preloadEffect(const std::string& path)
{
    expect(path);
}

SoundId Audio::playEffect(const std::string& path, float)
{
    expect(path);
    return ++m_lastId;
}

void Audio::playMusic(const std::string& path, bool)
{
    expect(path);
}

} // namespace engine
