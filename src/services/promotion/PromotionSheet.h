#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "services/promotion/MoregameInfor.h"

// Reading the spreadsheet export that lists the promoted games.
namespace Quentara::PromotionSheet {

using Table = std::vector<std::vector<std::string>>;

// The two sheets differ in what columns 2 and 3 hold: icon and video, or the two full-screen pictures.
enum class Kind { Small, Full };

// The lines up to the first one whose first cell is empty, header included. There is no quoting.
Table Parse(const std::string& csv);

// The lines after the header that are complete and switched on.
MoregameList ReadGames(const Table& table, Kind kind);

}  // namespace Quentara::PromotionSheet
