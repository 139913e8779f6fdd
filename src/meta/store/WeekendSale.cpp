/*
 * Stores only the start of the sale, and derives the end and the open state from it on each call.
 * Moving the window also clears the opened flag and saves the user record.
 */
#include "meta/store/WeekendSale.h"

#include "core/director/Director.h"
#include "engine/Vocabulary.h"
#include "meta/Progress.h"
#include "meta/StoredTime.h"

namespace WeekendSale {
namespace {

constexpr int kSaleDays = 2;
constexpr int kDaysAfterPurchase = 14;

void MoveTo(DateTime start) {
    Progress::User().weekendSaleStartTime = StoredTime::Format(start);
    Progress::User().isOpendWeekendSale = false;
    Progress::SaveUser();
}

}  // namespace

DateTime StartTime() {
    return StoredTime::Parse(Progress::User().weekendSaleStartTime);
}

DateTime EndTime() {
    return StartTime().AddDays(kSaleDays);
}

// The end is exclusive: two days from Saturday 0:00 close at Monday 0:00.
bool IsOpen() {
    const DateTime now = Clock::Now();
    return StartTime() <= now && now < EndTime();
}

void RenewIfOver() {
    if (EndTime() < Clock::Now()) MoveTo(Director::GetNextSaturday());
}

void Postpone() {
    MoveTo(StartTime().AddDays(kDaysAfterPurchase));
}

}  // namespace WeekendSale
