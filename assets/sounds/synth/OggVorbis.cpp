/*
 * Encodes a clip with libsndfile and then patches the finished file so that its bytes can be
 * repeated. encode must close the file before it is read back. After that, fixSerialNumber walks
 * the pages in memory, gives each the same serial number and renews its checksum, which covers the
 * number. The patch changes no sizes, so the bytes go back over the old ones.
 */
#include "OggVorbis.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <memory>
#include <numeric>

namespace synth {
namespace {

// Offsets within an Ogg page (RFC 3533).
constexpr size_t kSerialNumber = 14;
constexpr size_t kChecksum = 22;
constexpr size_t kSegmentCount = 26;
constexpr size_t kSegmentSizes = 27;

void encode(const Clip& clip, const std::filesystem::path& file)
{
    SF_INFO format{.samplerate = kSampleRate, .channels = 1, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    // The pointer closes the encoder when encode returns or throws; closing is what completes the
    // file.
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> encoder(sf_open(file.c_str(), SFM_WRITE, &format), sf_close);
    if (!encoder)
        throw std::runtime_error(file.string() + ": " + sf_strerror(nullptr));

    // The encoder copies what it is first given onto the stack, so a long piece goes in by blocks.
    constexpr size_t kBlock = 4096;
    for (size_t start = 0; start < clip.samples.size(); start += kBlock) {
        const auto count = static_cast<sf_count_t>(std::min(kBlock, clip.samples.size() - start));
        if (sf_write_float(encoder.get(), &clip.samples[start], count) != count)
            throw std::runtime_error(file.string() + ": " + sf_strerror(encoder.get()));
    }
}

// The CRC that Ogg prescribes: highest bit first, starting from 0 and with no final inversion, so
// the common zip-style CRC-32 routines give other values.
uint32_t checksumOf(std::span<const uint8_t> page)
{
    uint32_t checksum = 0;
    for (const uint32_t byte : page) {
        checksum ^= byte << 24;
        for (int bit = 0; bit < 8; ++bit)
            checksum = (checksum << 1) ^ (checksum >> 31 ? 0x04c11db7 : 0);
    }
    return checksum;
}

// Ogg stores its numbers with the lowest byte first, whatever the machine's own order.
void store(std::span<uint8_t> page, size_t offset, uint32_t value)
{
    for (size_t byte = 0; byte < 4; ++byte)
        page[offset + byte] = static_cast<uint8_t>(value >> 8 * byte);
}

/// libsndfile draws the stream's serial number at random.
void fixSerialNumber(std::span<uint8_t> stream)
{
    while (stream.size() > kSegmentSizes) {
        const auto sizes = stream.subspan(kSegmentSizes, stream[kSegmentCount]);
        // A page is its fixed header, the table of segment sizes and the segments: two segments of
        // 255 and 10 bytes make 27 + 2 + 265 = 294. The sum starts from a size_t, so it does not
        // wrap at 255.
        const size_t pageSize = std::accumulate(sizes.begin(), sizes.end(), kSegmentSizes + sizes.size());
        if (pageSize > stream.size())
            throw std::runtime_error("an encoded stream is cut short");
        const auto page = stream.first(pageSize);
        store(page, kSerialNumber, 1);
        // The checksum is defined over the page with this field zeroed, and it must follow the new
        // serial number.
        store(page, kChecksum, 0);
        store(page, kChecksum, checksumOf(page));
        stream = stream.subspan(pageSize);
    }
}

} // namespace

void writeOggVorbis(const Clip& clip, const std::filesystem::path& file)
{
    encode(clip, file);

    std::vector<uint8_t> bytes(std::filesystem::file_size(file));
    auto* const data = reinterpret_cast<char*>(bytes.data());
    // Opening for both reading and writing keeps the contents; writing alone would empty the file.
    std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
    stream.read(data, std::ssize(bytes));
    fixSerialNumber(bytes);
    // A failed open or read leaves the stream in a failed state, so this one test catches those as
    // well.
    if (!stream.seekp(0).write(data, std::ssize(bytes)).flush())
        throw std::runtime_error(file.string() + ": cannot be written");
}

} // namespace synth
