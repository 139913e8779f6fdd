// Bakes every clip of one sound source into a WAV file named after it.

#include <filesystem>
#include <iostream>

#include "Mastering.h"
#include "SourceReader.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: bake_sound <source file> <sound font> <out folder>\n";
        return 2;
    }
    const std::filesystem::path soundFont = argv[2];
    const std::filesystem::path outFolder = argv[3];
    try {
        for (const bake::Clip& clip : bake::ReadSource(argv[1])) {
            bake::WriteWav(bake::Master(clip, soundFont), clip.isLoop, outFolder / (clip.name + ".wav"));
        }
    } catch (const std::exception& error) {
        std::cerr << "bake_sound: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
