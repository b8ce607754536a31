/*
 * Encodes a short tune to Ogg Vorbis and reads it back, then measures the sound files under the
 * package folder. Each file is decoded whole through libsndfile, and its name and folder decide
 * which limits apply. One pass sets fixed bounds on loudness, peak and the two ends, while the
 * other compares each file with the median of its kind.
 */
#include "synth/Instruments.h"
#include "synth/OggVorbis.h"

#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>

namespace synth {
namespace {

// Returns an empty clip when the file cannot be opened, so a caller that reads the first or last
// sample has to check for that.
Clip decode(const std::filesystem::path& file)
{
    SF_INFO format{};
    SNDFILE* const decoder = sf_open(file.c_str(), SFM_READ, &format);
    if (!decoder)
        return {};
    // A frame holds one sample for each channel, so 1000 stereo frames need 2000 floats.
    Clip clip{std::vector<float>(format.frames * format.channels)};
    // Trimming to the count actually read makes a decode that stops early show up as a shorter
    // clip.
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
        // This must abort the test, because taking the front or back of an empty vector is
        // undefined.
        ASSERT_FALSE(clip.samples.empty());

        const bool isMusic = name.find("bgm") != std::string::npos;
        loops += isMusic;
        EXPECT_GT(loudnessOf(clip), 0.03);
        EXPECT_LT(peakOf(clip.samples), isMusic ? 1 : 0.5);
        // A loop runs on from its end into its beginning; anything else starts and ends in silence.
        const float neighbour = isMusic ? clip.samples.front() : 0;
        // For music this measures the jump from the last sample to the first; the next check then
        // compares the first sample with itself. For other sounds both ends must lie near zero.
        EXPECT_NEAR(clip.samples.back(), neighbour, 0.03);
        EXPECT_NEAR(clip.samples.front(), neighbour, 0.03);
    }
    // Also fails when the folder holds no sounds, in which case the loop above would have checked
    // nothing.
    EXPECT_EQ(loops, 4);
}

// Full scale, 1, gives 0 and half of it about -6; a level of 0 gives minus infinity.
double decibels(double level)
{
    return 20 * std::log10(level);
}

enum class Kind { Music, Voice, Effect };

// The name is looked at before the folder, so a loop kept among the voices would still be music.
Kind kindOf(const std::filesystem::path& file)
{
    if (file.stem().string().find("bgm") != std::string::npos)
        return Kind::Music;
    return file.parent_path().filename() == "voice" ? Kind::Voice : Kind::Effect;
}

// A loop is heard as a whole, a short sound by its loudest moment.
double levelOf(Kind kind, const Clip& clip)
{
    return decibels(kind == Kind::Music ? rmsOf(clip.samples) : loudnessOf(clip));
}

TEST(Sounds, StayNearTheLevelOfTheirKind)
{
    const std::map<Kind, double> tolerance{{Kind::Music, 1.5}, {Kind::Voice, 3}, {Kind::Effect, 6}};
    std::map<Kind, std::vector<std::pair<std::string, double>>> levels;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(POMO_PACKAGE_DIR "/sound")) {
        if (entry.is_directory())
            continue;
        const Kind kind = kindOf(entry.path());
        const Clip clip = decode(entry.path());
        levels[kind].emplace_back(entry.path().stem(), levelOf(kind, clip));
        EXPECT_LT(peakOf(clip.samples), 0.99) << entry.path().stem() << " clips";
    }
    ASSERT_EQ(levels.size(), tolerance.size());
    for (auto& [kind, group] : levels) {
        std::vector<double> sorted;
        for (const auto& [name, level] : group)
            sorted.push_back(level);
        std::ranges::sort(sorted);
        // With an even count this is the upper of the two middle levels: of four, the third.
        const double median = sorted[sorted.size() / 2];
        for (const auto& [name, level] : group)
            EXPECT_NEAR(level, median, tolerance.at(kind))
                << name << " against its group's median " << median << " dBFS";
    }
}

} // namespace
} // namespace synth
