/*
 * Builds a CSV table with one row for each level of the episode packages. WriteLevelInfo asks
 * MakeLevelInfo for the whole text, which fetches each package by name through the given
 * PackageReader and parses it with LevelListFile. GetMode and GetBubbleInfo then fill in the goal
 * and the bubble counts of a row. A package that is missing or does not parse ends the whole
 * report, so no partial table is written.
 */
#include "editor/rules/LevelReport.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "board/bubble/BubbleColor.h"
#include "board/bubble/BubbleType.h"
#include "editor/rules/LevelListFile.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"

namespace {

using enum BubbleType;

// Seven columns describe the level, the next twenty match kColumns one for one, and the last takes
// the other types. A change to kColumns needs the same change here.
constexpr std::string_view kHeader =
    "Episode Num,Level Num,mode,move,color,bubble,bubble row,기본버블,러버덕,물폭탄,스피너,복제버블,비치공,레고,로프,"
    "가시버블,퓨전버블,꿀,턴가시버블,변신버블,두꺼비,나뭇잎,날개,플러스&마이너스버블,벌,피냐타,무당벌레,기타버블\n";

// The type of each counted column, in column order; further types follow them.
constexpr BubbleType kColumns[] = {Normal, RubberDuck, WaterBomb, Spinner, Copy,        Beachball, Lego,
                                   Rope,   Spike,      Fusion,    Honey,   SpikeEnable, Morph,     FrogOpen,
                                   Leaves, Wing,       PlusTurn,  Bee,     Pinata,      Ladybird};

std::string TypeName(int code) {
    const std::string_view name = ToString(TypeFromCode(code));
    return name.empty() ? std::to_string(code) : std::string(name);
}

// Counts by type code, in the order in which the codes were first met.
class TypeCounts {
public:
    // Each column starts at 0, so a type that the level lacks still gets its cell and the later
    // cells stay in place.
    TypeCounts() {
        for (const BubbleType type : kColumns) counts.emplace_back(TypeCode(type), 0);
    }

    void Count(BubbleType type) {
        const int code = TypeCode(type);
        for (auto& [known, count] : counts) {
            // The cast to void lets the function count and leave in one statement.
            if (known == code) return void(++count);
        }
        // Logged once per unlisted type and level, since the type is in the list from then on.
        engine::Log::Warning("추가하세요 : " + TypeName(code));
        counts.emplace_back(code, 1);
    }

    std::string Cells() const {
        std::vector<std::string> cells;
        for (size_t i = 0; i < counts.size(); ++i) {
            const auto& [code, count] = counts[i];
            // Position tells the two kinds apart: the first twenty are bare counts, while a
            // further type names itself, as in "Name:3/".
            cells.push_back(i < std::size(kColumns) ? std::to_string(count)
                                                    : fmt::format("{}:{}/", TypeName(code), count));
        }
        return fmt::to_string(fmt::join(cells, ","));
    }

private:
    std::vector<std::pair<int, int>> counts;
};

}  // namespace

EditorAlert LevelInfoQuestion() {
    return {
        .title = "확인", .message = "Build/UpdateBinary후 사용이 맞습니까?", .positive = "확인", .negative = "취소"};
}

std::string GetMode(const Data::Level& level) {
    // The spinner is tested first, so a spinner level that also has ducks is reported as
    // "spinner".
    if (level.isSpinner) return "spinner";
    return level.rubberDuckCount > 0 ? "collect" : "all clear";
}

std::string GetBubbleInfo(const Data::Level& level) {
    TypeCounts counts;
    for (const Data::Bubble& b : level.bubbles) {
        BubbleType type = TypeFromCode(b.t);
        // Two states of one thing share a column: both turn spikes count as SpikeEnable, plus and
        // minus as PlusTurn. A normal bubble of two colours counts as Fusion, but one of random
        // colour stays Normal.
        if (type == SpikeDisable) type = SpikeEnable;
        if (type == MinusTurn) type = PlusTurn;
        if (type == Normal && b.c != ColorCode::kAny && ColorCode::IsTwoColor(b.c)) type = Fusion;
        counts.Count(type);
    }
    // Covers and creators go into the same counts, so a row's cells can add up to more than its
    // bubble column, which holds only the size of `bubbles`.
    for (const Data::Bubble& b : level.covers) {
        const BubbleType type = TypeFromCode(b.t);
        counts.Count(type == FrogClose ? FrogOpen : type);
    }
    for (const Data::Bubble& b : level.creators) counts.Count(TypeFromCode(b.t));
    return counts.Cells();
}

PackageReader DataSetPackageReader(const std::filesystem::path& assets, const std::string& postfix) {
    const std::string folder = postfix.empty() ? "" : postfix + "/";
    // Copies the folder names, so the reader may outlive the arguments. The file in the designers'
    // folder wins over the built-in resource: for the postfix "B", "packages" is sought as
    // Data/text/B/packages.txt and then as text/B/packages.
    return [=](const std::string& name) {
        std::optional<std::string> text = engine::ReadFile(assets / "Data/text" / (folder + name + ".txt"));
        if (!text) text = engine::Resources::TryRead("text/" + folder + name);
        return text;
    };
}

std::optional<std::string> MakeLevelInfo(const PackageReader& read) {
    const std::optional<std::string> packages = read("packages");
    if (!packages) {
        engine::Log::Error("MakeLevelInfo : packages is missing");
        return std::nullopt;
    }
    // With exceptions turned off, malformed JSON gives a discarded value, which is no array and so
    // fails the check below.
    const auto list = nlohmann::json::parse(*packages, nullptr, false);
    if (!list.is_array()) {
        engine::Log::Error("MakeLevelInfo : packages is not a list of packages");
        return std::nullopt;
    }

    std::string text(kHeader);
    // Runs on across the episodes: after a first episode of 20 levels, the second one's first row
    // begins with "2,21".
    int levelNumber = 1;
    // Only the length of the list matters, not its entries: three entries mean Episode1_package to
    // Episode3_package.
    for (size_t k = 1; k <= list.size(); ++k) {
        const std::string name = fmt::format("Episode{}_package", k);
        const std::optional<std::string> package = read(name);
        if (!package) {
            engine::Log::Error("MakeLevelInfo : " + name + " is missing");
            return std::nullopt;
        }
        const auto levels = LevelListFile::Parse(*package, name);
        if (!levels) return std::nullopt;
        for (const Data::Level& level : *levels) {
            // Takes the last bubble as the lowest one, which holds when the bubbles are stored row
            // by row: a last y of 11 gives 12 rows.
            const int bubbleRow = level.bubbles.empty() ? 0 : level.bubbles.back().y + 1;
            text += fmt::format("{},{},{},{},{},{},{},{}\n", k, levelNumber++, GetMode(level),
                                level.boardCondition.moveCount, level.boardCondition.color.size(), level.bubbles.size(),
                                bubbleRow, GetBubbleInfo(level));
        }
    }
    return text;
}

std::filesystem::path LevelInfoPath(const std::filesystem::path& assets, const std::string& postfix) {
    // Leads to a LevelInfo folder beside the assets folder; the postfix "B" gives LevelInfoB.csv.
    return assets / "../LevelInfo" / ("LevelInfo" + postfix + ".csv");
}

bool WriteLevelInfo(const PackageReader& read, const std::filesystem::path& outFile) {
    // The text is complete before the file is touched, so a failed read leaves an earlier report
    // in place.
    const std::optional<std::string> text = MakeLevelInfo(read);
    if (!text) return false;
    if (!engine::WriteFile(outFile, *text)) {
        engine::Log::Error("Cannot write " + outFile.string());
        return false;
    }
    engine::Log::Info("outPath : " + outFile.string());
    return true;
}
