#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "data/levels/Level.h"
#include "editor/rules/EditorAlert.h"
#include "editor/rules/GeneratorPackageName.h"
#include "engine/base/Random.h"

// The editor's generators over one designers' folder: rebuilding the ten generator packages from the patterns,
// stacking one level on the spot, and drawing a level from the packages. The packages read for drawing are kept for
// the life of this object, so a rebuild is drawn from only by a new one. Each failed file is logged.
class LevelGenerator {
public:
    explicit LevelGenerator(std::filesystem::path assets) : assets(std::move(assets)) {}

    // Asked before the packages are rebuilt; only "생성" goes on.
    static EditorAlert RebuildQuestion();
    // Shown when there is no level to draw.
    static EditorAlert NoLevelAlert();

    // Writes the ten generator packages of 30 levels each. False when a pattern package cannot be read (then nothing
    // is written) or a file cannot be written.
    bool MakeGeneratorPackages(engine::RandomStream& random) const;
    // A level stacked from all four pattern packages; null when one cannot be read.
    Data::LevelPtr MakeRandomLevel(engine::RandomStream& random) const;
    // A level of the chosen package, or of all ten for ALL: the kept object itself. Null when there is none; the
    // first draw reads all ten packages, and keeps none when one of them cannot be read.
    Data::LevelPtr DrawGeneratorLevel(GENERATOR_PACKAGE_NAME name, engine::RandomStream& random);

private:
    std::filesystem::path assets;
    // By key, in key order.
    std::vector<std::pair<std::string, std::vector<Data::LevelPtr>>> generatorLevel;
};
