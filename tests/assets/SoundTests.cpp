#include "synth/Instruments.h"
#include "synth/OggVorbis.h"

#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <cmath>
#include <fstream>

namespace synth {
namespace {

Clip decode(const std::filesystem::path& file)
{
    SF_INFO format{};
    SNDFILE* const decoder = sf_open(file.c_str(), SFM_READ, &format);
    if (!decoder)
        return {};
    Clip clip{std::vector<float>(format.frames * format.channels)};
    clip.samples.resize(sf_read_float(decoder, clip.samples.data(), std::ssize(clip.samples)));
    sf_close(decoder);
    return clip;
}

TEST(Sounds, EncodeToTheSameBytesEachTimeAndDecodeWhole)
{
    const Clip clip = 0.5 * tune(kFlute, 0.5, "C5 E5 G5 - | C6 - - -");
    const auto file = std::filesystem::temp_directory_path() / ("pomo-sound-" + std::to_string(getpid()) + ".ogg");
    const auto encoded = [&] {
        writeOggVorbis(clip, file);
        std::ifstream stream(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(stream), {});
    };

    EXPECT_TRUE(encoded() == encoded());
    EXPECT_EQ(decode(file).samples.size(), clip.samples.size());
    std::filesystem::remove(file);
}

TEST(Sounds, AreAudibleButGentleAndNeverClick)
{
    int loops = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(POMO_PACKAGE_DIR "/sound")) {
        if (entry.is_directory())
            continue;
        const std::string name = entry.path().stem();
        SCOPED_TRACE(name);
        const Clip clip = decode(entry.path());
        ASSERT_FALSE(clip.samples.empty());

        const bool isMusic = name.find("bgm") != std::string::npos;
        loops += isMusic;
        EXPECT_GT(loudnessOf(clip), 0.03);
        EXPECT_LT(peakOf(clip.samples), isMusic ? 1 : 0.5);
        // A loop runs on from its end into its beginning; anything else starts and ends in silence.
        const float neighbour = isMusic ? clip.samples.front() : 0;
        EXPECT_NEAR(clip.samples.back(), neighbour, 0.03);
        EXPECT_NEAR(clip.samples.front(), neighbour, 0.03);
    }
    EXPECT_EQ(loops, 4);
}

} // namespace
} // namespace synth
