#include "engine/base/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {

struct Source {
    bool isSimulated = false;
    // Added to the system's time, or to `simulatedSeconds`.
    TimeSpan shift;
    double simulatedSeconds = 0;
    TimeSpan simulatedOffset;
};

constinit Source source;

TimeSpan SinceUnixEpoch() {
    using namespace std::chrono;
    if (source.isSimulated) return TimeSpan::FromSeconds(source.simulatedSeconds) + source.shift;
    return TimeSpan{duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count()} + source.shift;
}

}  // namespace

DateTime Clock::Now() {
    return UtcNow() + UtcOffset();
}
DateTime Clock::UtcNow() {
    return DateTime::UnixEpoch() + SinceUnixEpoch();
}

TimeSpan Clock::UtcOffset() {
    if (source.isSimulated) return source.simulatedOffset;
    const auto seconds = static_cast<std::time_t>(SinceUnixEpoch().TotalSeconds());
    std::tm local{};
    localtime_r(&seconds, &local);
    return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

void Clock::Set(DateTime local) {
    // The jump may cross a change to or from summer time, which the second pass makes up for.
    for (int pass = 0; pass < 2; ++pass) {
        source.shift = source.shift + (local - DateTime::UnixEpoch() - SinceUnixEpoch() - UtcOffset());
    }
}

void Clock::Simulate(DateTime local, TimeSpan utcOffset) {
    source = {.isSimulated = true, .simulatedOffset = utcOffset};
    Set(local);
}

void Clock::Tick(double seconds) {
    source.simulatedSeconds += seconds;
}

}  // namespace engine
