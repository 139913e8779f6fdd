/*
 * Turns the CSV export into game records in two steps: Parse cuts the text into cells, and
 * ReadGames picks the usable lines and maps their columns to fields.
 */
#include "services/promotion/PromotionSheet.h"

#include "engine/base/Text.h"
#include "services/promotion/MyAPIExtention.h"

namespace Quentara::PromotionSheet {
namespace {

// The values are cell indices and must follow the sheet's column order; the last one, 6, is the
// least number of cells a line needs.
enum Column { kName, kGameLink, kFirstMedia, kSecondMedia, kShow, kFullLink, kColumnCount };

}  // namespace

Table Parse(const std::string& csv) {
    Table table;
    for (const std::string& line : engine::text::Split(MyAPIExtention::CheckCorrect(csv), '\n')) {
        // A comma inside a cell counts as a separator too, and would move the cells after it one
        // column on.
        std::vector<std::string> cells = engine::text::Split(line, ',');
        if (cells[kName].empty()) break;
        table.push_back(std::move(cells));
    }
    return table;
}

MoregameList ReadGames(const Table& table, Kind kind) {
    MoregameList games;
    for (std::size_t line = 1; line < table.size(); ++line) {
        const std::vector<std::string>& cells = table[line];
        if (cells.size() < kColumnCount || cells[kName].empty() || engine::text::Lower(cells[kShow]) != "true")
            continue;

        // Media fields of the other kind stay empty: a game from the full sheet has no IconLink
        // and no VideoLink.
        MoregameInfor& game = *games.emplace_back(std::make_shared<MoregameInfor>());
        game.GameName = cells[kName];
        game.GameLink = cells[kGameLink];
        game.FullLink = cells[kFullLink];
        (kind == Kind::Small ? game.IconLink : game.IconFullHorLink) = cells[kFirstMedia];
        (kind == Kind::Small ? game.VideoLink : game.IconFullVerLink) = cells[kSecondMedia];
    }
    return games;
}

}  // namespace Quentara::PromotionSheet
