/*
 * Turns the designers' pattern files into generator packages and random levels.
 * MakeGeneratorPackages and MakeRandomLevel read the patterns afresh on each call and stack levels
 * with GetPatternLevel. DrawGeneratorLevel instead picks from the finished package files, which
 * must have been made before, and reads them once into generatorLevel.
 */
#include "editor/rules/LevelGenerator.h"

#include "editor/rules/Generators.h"
#include "editor/rules/LevelListFile.h"
#include "engine/base/Log.h"

namespace {

// All four pattern packages, in order; nothing when one cannot be read or holds no pattern.
std::optional<std::vector<std::vector<Data::Level>>> ReadPatternPackages(const std::filesystem::path& assets) {
    std::vector<std::vector<Data::Level>> packages;
    for (const std::string_view name : patternNames) {
        const std::filesystem::path file = PatternPackagePath(assets, name);
        std::optional<std::vector<Data::Level>> patterns = LevelListFile::Read(file);
        if (!patterns) return std::nullopt;
        // An empty package counts as a failure, because stacking from no patterns would give
        // levels without bubbles.
        if (patterns->empty()) {
            engine::Log::Error(file.string() + " holds no pattern");
            return std::nullopt;
        }
        packages.push_back(*std::move(patterns));
    }
    return packages;
}

}  // namespace

EditorAlert LevelGenerator::RebuildQuestion() {
    return {.title = "경고", .message = "패턴별 패키지를 다시 생성할까요?", .positive = "생성", .negative = "취소"};
}

EditorAlert LevelGenerator::NoLevelAlert() {
    return {.title = "Generator 레벨이 없습니다.", .message = "Generator 버튼부터 누르세요."};
}

bool LevelGenerator::MakeGeneratorPackages(engine::RandomStream& random) const {
    // All patterns are read before the first write, so a bad pattern file leaves the existing
    // generator packages as they were.
    const auto packages = ReadPatternPackages(assets);
    if (!packages) return false;

    bool wroteAll = true;
    for (size_t i = 0; i < packages->size(); ++i) {
        for (size_t j = i; j < packages->size(); ++j) {
            std::vector<Data::Level> source = (*packages)[i];
            // A pair is one joined list, so the draw is even over patterns, not over packages: 10
            // hexa and 30 quad patterns make a hexa pattern come up one time in four.
            if (j != i) source.insert(source.end(), (*packages)[j].begin(), (*packages)[j].end());
            std::vector<Data::Level> levels;
            for (int n = 0; n < kGeneratorPackageSize; ++n) levels.push_back(GetPatternLevel(source, random));

            // The key must be built just as in GeneratorKeys, whose names DrawGeneratorLevel looks
            // for.
            std::string key(patternNames[i]);
            if (j != i) key += "_" + std::string(patternNames[j]);
            const std::filesystem::path file = GeneratorPackagePath(assets, key);
            engine::Log::Info("write : " + file.string());
            // Write stands before the && so that the remaining files are still written after one
            // has failed.
            wroteAll = LevelListFile::Write(file, levels) && wroteAll;
        }
    }
    return wroteAll;
}

Data::LevelPtr LevelGenerator::MakeRandomLevel(engine::RandomStream& random) const {
    const auto packages = ReadPatternPackages(assets);
    if (!packages) return nullptr;
    std::vector<Data::Level> patterns;
    for (const auto& package : *packages) patterns.insert(patterns.end(), package.begin(), package.end());
    return std::make_shared<Data::Level>(GetPatternLevel(patterns, random));
}

Data::LevelPtr LevelGenerator::DrawGeneratorLevel(GENERATOR_PACKAGE_NAME name, engine::RandomStream& random) {
    // An empty cache means that nothing has been read yet.
    if (generatorLevel.empty()) {
        // Filled on the side and moved into the member only after every key has been read; an
        // early return leaves the cache empty, and the next draw tries again.
        decltype(generatorLevel) read;
        for (const std::string& key : GeneratorKeys()) {
            const std::filesystem::path file = GeneratorPackagePath(assets, key);
            // Until the packages are first made, drawing is refused without an error.
            if (!std::filesystem::exists(file)) {
                engine::Log::Warning(file.string() + " has not been made yet");
                return nullptr;
            }
            auto levels = LevelListFile::Read(file);
            // Half a cache would hide the missing packages behind the others.
            if (!levels) return nullptr;
            auto& list = read.emplace_back(key, std::vector<Data::LevelPtr>()).second;
            // The levels are shared, not copied, on a draw, so a caller that changes a drawn level
            // also changes what later draws of it return.
            for (Data::Level& level : *levels) list.push_back(std::make_shared<Data::Level>(std::move(level)));
        }
        generatorLevel = std::move(read);
    }

    const std::string_view key = GeneratorKey(name);
    std::vector<Data::LevelPtr> candidates;
    for (const auto& [packageKey, levels] : generatorLevel) {
        // A value outside the enum has an empty key, which matches no package and so ends in null.
        if (key == "all" || key == packageKey) candidates.insert(candidates.end(), levels.begin(), levels.end());
    }
    // Also keeps the draw below from being asked for an index into an empty list.
    if (candidates.empty()) return nullptr;
    return candidates[random.Range(0, static_cast<int>(candidates.size()))];
}
