/*
 * Writes each composed sound as an Ogg Vorbis file under the folder given as the one argument, and
 * stops at the first exception with status 1.
 */
#include "Sound.h"
#include "synth/OggVorbis.h"

#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " SOUND_FOLDER\n";
        return 2;
    }
    try {
        for (const auto& [name, clip] : synth::compose()) {
            const auto file = std::filesystem::path(argv[1]) / (name + ".ogg");
            // A slash in a name makes a subfolder, which must exist before the encoder opens the
            // file.
            std::filesystem::create_directories(file.parent_path());
            synth::writeOggVorbis(clip, file);
        }
    } catch (const std::exception& error) {
        std::cerr << argv[0] << ": " << error.what() << '\n';
        return 1;
    }
}
