/*
 * Rewrites folders of level sources in bulk: one conversion recolours and regroups episode
 * packages, one splits episodes into single files, and one puts star thresholds from a table into
 * such files. Each loads its whole input into memory before the first write, so a source that
 * cannot be read ends the run with the folder untouched. Once writing has begun, a failed write is
 * remembered in wroteAll while the remaining files are still tried. The conversions work on
 * separate folders and do not feed each other.
 */
#include "editor/rules/OneOffTools.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "board/bubble/BubbleColor.h"
#include "data/json/JsonReader.h"
#include "data/json/JsonWriter.h"
#include "editor/rules/LevelListFile.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"

namespace {

namespace fs = std::filesystem;
using engine::Log;

constexpr int kOrange = static_cast<int>(BubbleColor::Orange);
constexpr int kBlue = static_cast<int>(BubbleColor::Blue);

constexpr int kPortingEpisodes = 38;
constexpr int kSplitEpisodes = 11;
// The map and the play screen count on these sizes.
constexpr int kFirstPackageSize = 10;
constexpr int kPackageSize = 20;
constexpr int kStarCount = 3;
// How far below the two-star threshold a one-star threshold that reached it is put.
constexpr int kStar1Gap = 1000;

fs::path TextFolder(const fs::path& assets, const char* name) {
    return assets / "Data/text" / name;
}

fs::path EpisodeFile(const fs::path& folder, int k) {
    return folder / fmt::format("Episode{}_package.txt", k);
}

// Episode1 to Episode`count` of the folder, in order; nothing when one of them cannot be read.
std::optional<std::vector<std::vector<Data::Level>>> ReadEpisodes(const fs::path& folder, int count) {
    // The outer index is the episode number less one; callers rely on this order to number and
    // regroup the levels.
    std::vector<std::vector<Data::Level>> episodes;
    for (int k = 1; k <= count; ++k) {
        auto levels = LevelListFile::Read(EpisodeFile(folder, k));
        if (!levels) return std::nullopt;
        episodes.push_back(*std::move(levels));
    }
    return episodes;
}

void Replace(std::vector<int>& codes, int from, int to) {
    std::ranges::replace(codes, from, to);
}

bool WriteLevel(const fs::path& file, Data::Level& level) {
    if (engine::WriteFile(file, JsonWriter::Serialize(level))) return true;
    Log::Error("Cannot write " + file.string());
    return false;
}

}  // namespace

bool OneOffTools::IsOrangeColor(const std::vector<int>& colors) {
    return std::ranges::find(colors, kOrange) != colors.end();
}

std::optional<int> OneOffTools::ChangeColor(const std::vector<int>& colors, engine::RandomStream& random) {
    std::vector<int> unused;
    // The loop stops before Orange, so Orange can never be its own replacement.
    for (int color = 0; color < kOrange; ++color) {
        if (std::ranges::find(colors, color) == colors.end()) unused.push_back(color);
    }
    if (std::ranges::find(unused, kBlue) != unused.end()) return kBlue;
    if (unused.empty()) return std::nullopt;
    // Reached only when Blue is taken. With Red, Green, Blue and Orange in use, the pick is
    // between Yellow and Purple. The result is used as an index, so this counts on Range leaving
    // out its upper bound.
    return unused[random.Range(0, static_cast<int>(unused.size()))];
}

bool OneOffTools::Porting(const fs::path& assets, engine::RandomStream& random) {
    const fs::path folder = TextFolder(assets, "B");
    const auto episodes = ReadEpisodes(folder, kPortingEpisodes);
    if (!episodes) return false;

    std::vector<Data::Level> levels;
    // Joined into one list because the new packages cut across the old episode borders.
    for (const auto& episode : *episodes) levels.insert(levels.end(), episode.begin(), episode.end());
    for (Data::Level& level : levels) {
        auto& condition = level.boardCondition;
        if (!IsOrangeColor(condition.color)) continue;
        // A level that uses every colour keeps its orange.
        const std::optional<int> replacement = ChangeColor(condition.color, random);
        if (!replacement) continue;
        for (Data::Bubble& bubble : level.bubbles) {
            if (bubble.c == kOrange) bubble.c = *replacement;
        }
        Replace(condition.startColor, kOrange, *replacement);
        Replace(condition.color, kOrange, *replacement);
    }

    bool wroteAll = true;
    // Index of the first level not yet written; each round moves it on by the size of its package.
    size_t next = 0;
    int packages = 0;
    while (next < levels.size()) {
        const int m = ++packages;
        // 45 levels give packages of 10, 20 and 15: the last one takes what is left.
        const size_t size = std::min<size_t>(m == 1 ? kFirstPackageSize : kPackageSize, levels.size() - next);
        std::vector<Data::Level> package(levels.begin() + static_cast<std::ptrdiff_t>(next),
                                         levels.begin() + static_cast<std::ptrdiff_t>(next + size));
        // Numbers start again from 0 in each package.
        for (size_t i = 0; i < package.size(); ++i) package[i].num = static_cast<int>(i);
        next += size;
        const fs::path file = EpisodeFile(folder, m);
        // The running total if every package so far were full: 10, 30, 50. It goes only to the
        // log, so with 45 levels the third line says 50 beside a size of 15.
        const int boundary = kFirstPackageSize + kPackageSize * (m - 1);
        Log::Info(fmt::format("{} -- {} --  {} write : {}", m, boundary, package.size(), file.string()));
        // Write stands before the && so that it runs even after an earlier failure; the other way
        // round, the first failure would skip all later packages.
        wroteAll = LevelListFile::Write(file, package) && wroteAll;
    }
    // The sources past the new last package hold only levels that have moved forward; kept, they would be read twice.
    for (int m = packages + 1; wroteAll && m <= kPortingEpisodes; ++m) {
        std::error_code error;
        fs::remove(EpisodeFile(folder, m), error);
        if (error) Log::Error("Cannot delete " + EpisodeFile(folder, m).string() + ": " + error.message());
    }
    return wroteAll;
}

bool OneOffTools::Split(const fs::path& assets) {
    const fs::path folder = TextFolder(assets, "D");
    auto episodes = ReadEpisodes(folder, kSplitEpisodes);
    if (!episodes) return false;

    std::error_code error;
    fs::create_directories(folder / "split", error);
    // Not a reason to stop here: if the folder is really absent, the writes below fail and turn
    // the answer to false.
    if (error) Log::Error(error.message());

    bool wroteAll = true;
    // Runs on across episodes: if Episode1 holds 10 levels, the first of Episode2 becomes 11.txt.
    int number = 1;
    for (auto& episode : *episodes) {
        for (Data::Level& level : episode) {
            wroteAll = WriteLevel(folder / "split" / fmt::format("{}.txt", number++), level) && wroteAll;
        }
    }
    return wroteAll;
}

bool OneOffTools::Score(const fs::path& assets) {
    const auto table = SetScore(assets);
    if (table.empty()) return false;

    const fs::path folder = TextFolder(assets, "A") / "split";
    // Filled in the order of the table, by rising level number. The writing loop walks both side
    // by side, so neither may be reordered or lose an entry in between.
    std::vector<std::pair<fs::path, Data::Level>> levels;
    for (const auto& [number, stars] : table) {
        const fs::path file = folder / fmt::format("{}.txt", number);
        const std::optional<std::string> text = engine::ReadFile(file);
        if (!text) {
            Log::Error("Could not find file \"" + file.string() + "\".");
            return false;
        }
        try {
            levels.emplace_back(file, JsonReader::Deserialize<Data::Level>(*text));
        } catch (const JsonDeserializationException& error) {
            Log::Error(fmt::format("JsonDeserializationException : {}  on {} Line:{}  Col:{}", error.what(),
                                   file.string(), error.line, error.column));
            return false;
        }
    }

    bool wroteAll = true;
    auto level = levels.begin();
    for (const auto& [number, stars] : table) {
        std::vector<int>& starScore = level->second.boardCondition.starScore;
        // A level with fewer thresholds gets the missing ones, rather than writes past its list.
        if (starScore.size() < kStarCount) starScore.resize(kStarCount);
        starScore[1] = stars[0];
        starScore[2] = stars[1];
        Log::Info(fmt::format("{} star2 : {} star3 : {}", number, stars[0], stars[1]));
        // Compared after the new two-star value is in place. With a one-star value of 12000 and a
        // table entry of 10000, the one-star value becomes 9000. The error line only tells the
        // designer; the run goes on.
        if (starScore[0] >= starScore[1]) {
            Log::Error(fmt::format("{} 레벨 starScore1이 starScore2보다 크거나 같습니다.", number));
            starScore[0] = starScore[1] - kStar1Gap;
        }
        Log::Info("write : " + level->first.string());
        wroteAll = WriteLevel(level->first, level->second) && wroteAll;
        ++level;
    }
    return wroteAll;
}

std::map<int, std::array<int, 2>> OneOffTools::SetScore(const fs::path& assets) {
    const fs::path file = assets / "Data/text/star_scores.csv";
    const std::optional<std::string> text = engine::ReadFile(file);
    if (!text) {
        Log::Error("Could not find file \"" + file.string() + "\".");
        return {};
    }
    std::map<int, std::array<int, 2>> table;
    std::istringstream lines(*text);
    std::string line;
    std::getline(lines, line);  // The header.
    for (int lineNumber = 2; std::getline(lines, line); ++lineNumber) {
        if (line.empty()) continue;
        int number = 0;
        std::array<int, 2> stars{};
        char comma1 = 0;
        char comma2 = 0;
        std::istringstream cells(line);
        cells >> number >> comma1 >> stars[0] >> comma2 >> stars[1];
        // Each line must hold exactly three numbers with two commas, followed by nothing but white
        // space: "12,3000,5000" gives 12 the pair {3000, 5000}, while "12,3000" fails. The
        // insertion comes last, so only a well-formed line reaches the table, and it refuses a
        // repeated level number. One bad line discards the whole table.
        if (!cells || comma1 != ',' || comma2 != ',' || !(cells >> std::ws).eof() ||
            !table.emplace(number, stars).second) {
            Log::Error(fmt::format("{}:{}: expected a new level number and two thresholds", file.string(), lineNumber));
            return {};
        }
    }
    return table;
}
