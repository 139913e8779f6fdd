// What FlurryAgentAndroid is on a platform without the agent: the same operations, all empty.
#pragma once

#include "services/remote/FlurryAgentAndroid.h"

class FlurryAgentDummy {
public:
    using Parameters = FlurryAgentAndroid::Parameters;
    using Text = const std::string&;

    static void init(Text /*apiKey*/) {}
    static void startSession(Text /*apiKey*/) {}
    static void endSession() {}
    static void setVersionName(Text /*versionName*/) {}
    static int getAgentVersion() { return 0; }
    static void setReportLocation(bool /*reportLocation*/) {}
    static void logEvent(Text /*eventId*/, const Parameters& /*parameters*/ = {}, bool /*timed*/ = false) {}
    static void endTimedEvent(Text /*eventId*/, const Parameters& /*notUsed*/ = {}) {}
    static void logError(Text /*errorId*/, Text /*message*/) {}
    static void onError(Text /*errorId*/, Text /*message*/, Text /*errorClass*/) {}
    static void setSessionContinueSeconds(int /*sec*/) {}
    static void setLogEnabled(bool /*enabled*/) {}
    static void setCrashReportingEnabled(bool /*enabled*/) {}
    static void setUserID(Text /*userId*/) {}
};
