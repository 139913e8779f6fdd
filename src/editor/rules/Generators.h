#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/levels/Level.h"
#include "engine/base/Random.h"

// The level generator's rules: rough levels stacked from small hand-made patterns, and the first-star score that every
// save recomputes. The files lie directly in the designers' Data/text folder, whatever the data set.

// The four pattern packages, in their order.
inline constexpr std::array<std::string_view, 4> patternNames{"hexa", "quad", "tri", "ver"};
// The ten generator packages: each pattern alone, and each pair with the earlier pattern first, in that order.
std::vector<std::string> GeneratorKeys();

// A stacked level holds no more patterns once the next one would start below this row.
inline constexpr int kLastPatternStartRow = 40;
inline constexpr int kGeneratorPackageSize = 30;

// `assets` is the designers' folder ("Assets").
std::filesystem::path PatternPackagePath(const std::filesystem::path& assets, std::string_view patternName);
std::filesystem::path GeneratorPackagePath(const std::filesystem::path& assets, std::string_view key);

// One rough level of 4 to 6 patterns drawn from the list, stacked row below row: random-colour normal bubbles, the
// colour Red, star scores 2000, 4000 and 6000. Only the patterns' bubbles are read, in their order.
Data::Level GetPatternLevel(const std::vector<Data::Level>& patterns, engine::RandomStream& random);

// The points of popping every bubble of the level (covers and creators do not count).
int GetStar1Score(const Data::Level& saveLevel);
