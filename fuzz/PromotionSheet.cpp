// The sheet of promoted games, as the web serves it: any text reads, as either kind of sheet.
#include "services/promotion/PromotionSheet.h"
#include "Fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Quentara::PromotionSheet;
    const Table table = Parse(std::string(reinterpret_cast<const char*>(data), size));
    for (const Kind kind : {Kind::Small, Kind::Full}) {
        for (const auto& game : ReadGames(table, kind)) Require(!game->GameName.empty(), "a game without a name");
    }
    return 0;
}
