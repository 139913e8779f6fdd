// Checks the level files of one data set and packs them into the file that the game loads.

#include <iostream>

#include "LevelPacker.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: bake_levels <folder of N.txt files> <data set> <out folder>\n";
        return 2;
    }
    try {
        bake::WriteDataSet(*bake::ReadLevelFolder(argv[1]), argv[2], argv[3]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
