#pragma once

#include "engine/base/DateTime.h"

// The window of the weekend sale, kept in the user record: two days from a Saturday's midnight.
namespace WeekendSale {

engine::DateTime StartTime();
engine::DateTime EndTime();
bool IsOpen();

// Moves a window that is over, or was never set, to the coming Saturday.
void RenewIfOver();
// After a purchase the next weekend brings no sale.
void Postpone();

}  // namespace WeekendSale
