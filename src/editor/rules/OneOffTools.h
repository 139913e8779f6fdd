#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "engine/base/Random.h"

// Conversions that keep the level sources of older folders in shape. Nothing in the editor calls them; the program
// `leveltools` runs them on a designers' folder. Each reads all that it needs before it writes, so a missing file
// changes nothing; each answers false, after logging why, when it fails.
class OneOffTools {
public:
    // Whether the colours hold Orange.
    static bool IsOrangeColor(const std::vector<int>& colors);
    // A colour to replace Orange with: Blue when the level does not use it, else one of the other unused ones of the
    // first five. Nothing when the level uses all of them.
    static std::optional<int> ChangeColor(const std::vector<int>& colors, engine::RandomStream& random);

    // Data/text/B: joins Episode1 to Episode38, turns Orange into another colour, and regroups them in packages of
    // 10 and then 20 over the same files; sources past the last new package are removed.
    static bool Porting(const std::filesystem::path& assets, engine::RandomStream& random);
    // Data/text/D: writes the levels of Episode1 to Episode11 as the numbered files of its split folder.
    static bool Split(const std::filesystem::path& assets);
    // Data/text/A/split: sets the two- and three-star thresholds of SetScore's levels, and moves a one-star threshold
    // that is not below them 1000 under the two-star one.
    static bool Score(const std::filesystem::path& assets);
    // The thresholds by level number: {two stars, three stars}, read from the designers' table
    // Data/text/star_scores.csv. Empty, after logging why, when the table cannot be read.
    static std::map<int, std::array<int, 2>> SetScore(const std::filesystem::path& assets);
};
