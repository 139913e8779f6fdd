// The stored progress records of a level, a package and the player: whatever text is stored under a key, loading
// gives a record, and saving that record stores a text that loads to the same record.
#include "Fuzzing.h"
#include "data/json/JsonFileSystem.h"
#include "data/json/ResourceFileSystem.h"
#include "data/levels/Level.h"
#include "data/levels/Package.h"
#include "data/levels/UserData.h"

namespace {

template <class Holder>
void LoadAndSave(std::string_view stored) {
    Holder holder;
    holder.key = "fuzzed";
    Settings().SetString(holder.key, stored);
    holder.LoadContext();
    holder.record();
    holder.SaveContext();
    const std::string saved = Settings().GetString(holder.key);
    holder.LoadContext();
    holder.SaveContext();
    Require(Settings().GetString(holder.key) == saved, "a saved record does not load as it was");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartForFuzzing(Boot::Registered);
    // Records live in the settings store.
    JsonFileSystem::SetFileSystem(std::make_shared<ResourceFileSystem>());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view stored(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
        case 0: LoadAndSave<Data::Level>(stored); break;
        case 1: LoadAndSave<Data::Package>(stored); break;
        default: LoadAndSave<Data::UserData>(stored); break;
    }
    return 0;
}
