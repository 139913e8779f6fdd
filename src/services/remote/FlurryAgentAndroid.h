// The bridge to an outside analytics agent on a phone's Java side. A failure of the agent reaches the caller.
#pragma once

#include <map>
#include <optional>
#include <string>

class FlurryAgentAndroid {
public:
    using Parameters = std::optional<std::map<std::string, std::string>>;

    static void init(const std::string& apiKey);
    static void startSession(const std::string& apiKey);
    static void endSession();
    static void setVersionName(const std::string& versionName);
    static int getAgentVersion();
    static void setReportLocation(bool reportLocation);
    static void logEvent(const std::string& eventId, const Parameters& parameters = {}, bool timed = false);
    static void endTimedEvent(const std::string& eventId, const Parameters& notUsed = {});
    static void logError(const std::string& errorId, const std::string& message);
    static void setSessionContinueSeconds(int sec);
    static void setLogEnabled(bool enabled);
    static void setUserID(const std::string& userId);
};
