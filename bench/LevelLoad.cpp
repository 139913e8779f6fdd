// The start-up cost of the levels: reading and decoding two data sets, against their number of levels.

#include <benchmark/benchmark.h>

#include "app/BuildInfo.h"
#include "data/DataContainer.h"
#include "data/DataSetLoader.h"
#include "data/codec/DataBuilder.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"
#include "support/TempDir.h"

namespace {

constexpr int kPackageSize = 20;

// The shipped levels, over and over, up to the count.
std::string LevelFileOf(int levelCount) {
    const auto masterFile = std::filesystem::path(BuildInfo::kBakedDir) / DataBuilder::FileName("MASTER");
    const auto master = DataBuilder::Decode(engine::ReadFile(masterFile).value());
    std::vector<Data::LevelPtr> shipped;
    for (const auto& package : master->packages) {
        shipped.insert(shipped.end(), package->levels.begin(), package->levels.end());
    }

    Data::Root tree;
    for (int i = 0; i < levelCount; ++i) {
        if (i % kPackageSize == 0) tree.packages.push_back(std::make_shared<Data::Package>());
        tree.packages.back()->levels.push_back(shipped[i % shipped.size()]);
    }
    return DataBuilder::Encode(tree, MessageWriter::Zeros::Keep);
}

void LoadBothDataSets(benchmark::State& state) {
    const TempDir folder;
    const std::string bytes = LevelFileOf(static_cast<int>(state.range(0)));
    for (const char* set : {"MASTER", "tamskA"}) {
        if (!engine::WriteFile(folder / DataBuilder::FileName(set), bytes)) return state.SkipWithError("cannot write");
    }
    engine::Resources::SetFolders({folder.Path()});
    engine::Log::SetEchoThreshold(engine::Severity::Warning);

    for (auto _ : state) DataSetLoader::LoadInternal("tamskA");
    if (!Root::Data()) state.SkipWithError("no tree was loaded");
    state.SetComplexityN(state.range(0));
}

BENCHMARK(LoadBothDataSets)->Arg(290)->Arg(1160)->Arg(4640)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

}  // namespace
