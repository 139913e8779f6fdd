/*
 * Picks a data set for the device, remembers it in the settings and merges its tree into MASTER's,
 * which becomes the held tree. Listeners must be attached to OnMergeLevels before loading, since
 * they do the merging.
 */
#include "data/DataSetLoader.h"

#include <algorithm>

#include "core/toolkit/TWTool.h"
#include "data/DataContainer.h"
#include "engine/Vocabulary.h"
#include "services/diagnostics/Debugger.h"

namespace {

constexpr const char* kDataSetKey = "DataSet";
constexpr int kBucketCount = 10;

std::string DrawDataSet() {
    const int bucket = TWCommon::TWTool::GetUniqueIndex(kBucketCount);
    for (size_t i = 0; i < DataSetLoader::dataSetNames.size(); ++i) {
        // The bounds are cumulative: with 3 and 10, buckets 0 to 2 would get the first set and 3
        // to 9 the second.
        if (bucket < DataSetLoader::dataSetRatios[i]) return DataSetLoader::dataSetNames[i];
    }
    return DataSetLoader::kMasterName;
}

}  // namespace

void DataSetLoader::Load() {
    Debugger::Assert(OnMergeLevels.HasListeners(), "you must set OnMergeLevels");
    std::string name = Settings().GetString(kDataSetKey);
    if (std::ranges::find(dataSetNames, name) == dataSetNames.end()) {
        name = DrawDataSet();
        Settings().SetString(kDataSetKey, name);
    }
    LoadInternal(name);
}

void DataSetLoader::LoadInternal(const std::string& name) {
    Root::SetPostfix(name);
    // Read without being held, so that the reload below makes MASTER the held tree. Listeners then
    // change that shared tree in place.
    const auto chosen = Root::LoadBinary();
    Root::SetPostfix(kMasterName);
    Root::Reload();
    const auto master = Root::Data();
    // The postfix stays MASTER's, or the next reader would load the chosen set alone and take it for the whole game.
    if (!master) return;

    if (chosen) OnMergeLevels.Raise(*chosen, *master);
    // Toggle finds its current position by this name.
    Root::SetPostfix(name);
}

void DataSetLoader::Toggle(const std::function<void()>& onCompleteReload) {
    const auto position =
        static_cast<size_t>(std::ranges::find(dataSetNames, Root::GetPostfix()) - dataSetNames.begin());
    const bool isListed = position < dataSetNames.size();
    LoadInternal(isListed ? dataSetNames[(position + 1) % dataSetNames.size()] : kMasterName);
    if (onCompleteReload) onCompleteReload();
}
