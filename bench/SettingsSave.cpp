#include <benchmark/benchmark.h>

#include <string>

#include "engine/storage/SettingsStore.h"
#include "support/TempDir.h"

namespace {

// A store of a player well into the game, on the disk of the temporary folder.
class FilledStore {
public:
    FilledStore() {
        constexpr int kKeys = 300;
        store.Open(dir / "settings.db");
        for (int key = 0; key < kKeys; ++key) store.SetString("key" + std::to_string(key), std::string(200, 'x'));
        store.Save();
    }

    // What a coin payout changes: the count and the wallet's record.
    void Change(int round) {
        store.SetInt("coins", round);
        store.SetString("wallet_inventory", std::string(200, static_cast<char>('a' + round % 26)));
    }

    TempDir dir;
    engine::SettingsStore store;
};

// What the game pays, up to thirty times in a frame: a commit that outlasts a kill.
void Save(benchmark::State& state) {
    FilledStore filled;
    int round = 0;
    for (auto _ : state) {
        filled.Change(++round);
        benchmark::DoNotOptimize(filled.store.Save());
    }
}
BENCHMARK(Save)->Unit(benchmark::kMicrosecond);

// What a purchase's acknowledgement waits for: the same commit, flushed to the disk.
void SaveAndFlush(benchmark::State& state) {
    FilledStore filled;
    int round = 0;
    for (auto _ : state) {
        filled.Change(++round);
        filled.store.WhenSaved([](engine::SettingsStore::SaveResult result) { benchmark::DoNotOptimize(result); });
    }
}
BENCHMARK(SaveAndFlush)->Unit(benchmark::kMicrosecond);

}  // namespace
