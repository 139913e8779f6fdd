// The stored wallet: any text loads without a fault, and what is saved then loads and saves the same.
#include "data/wallet/Wallet.h"
#include "Fuzzing.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartForFuzzing(Boot::FirstScreen);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Tarnwell::Wallet;
    Settings().SetString("wallet_inventory", std::string_view(reinterpret_cast<const char*>(data), size));
    Wallet::current()->Load();
    Require(Wallet::Save(), "the wallet does not save");
    const std::string saved = Settings().GetString("wallet_inventory");
    Wallet::current()->Load();
    Require(Wallet::Save(), "the wallet does not save");
    Require(Settings().GetString("wallet_inventory") == saved, "a saved wallet does not load as it was");
    return 0;
}
