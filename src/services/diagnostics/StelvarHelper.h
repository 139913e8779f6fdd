#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Vocabulary.h"
#include "services/diagnostics/EventValue.h"

// The client of the analytics log service: events, the timing of a level attempt (a "stage"), the session counters and
// the offline queue. Events are formatted and written to the local log; nothing leaves the device. EU players get none.
// The static operations work from anywhere; the one component drives the sessions and the queue pump.
class StelvarHelper : public Component {
public:
    using Values = std::vector<EventValue>;

    // logEvent("RewardAds", "FreeCoins", "Show")
    template <std::convertible_to<EventValue>... Args>
    static void logEvent(const std::string& eventName, const Args&... values) {
        logEvent(eventName, Values{EventValue(values)...});
    }
    static void logEvent(const std::string& eventName, const Values& values);

    // One stage is open at a time. Ending it logs "clearinfo"; `state` tells whether the level was cleared.
    static void startStageEvent(const std::string& stage);
    static void endStageEvent(bool state, int starCount);

    static void logItemUse(const std::string& item, int count, int total, const std::string& where);
    static void logItemBuy(const std::string& item, int count, int total, const std::string& where);
    static void logItemEarn(const std::string& item, int count, int total, const std::string& where);

    // Empty while no stage is open.
    static const std::string& StageName();
    // Game seconds since the session began.
    static float ElapseTime();
    static const std::string& Version();
    static void SetVersion(std::string value);
    static void SetAdRevision(std::string value);
    static void SetPrefix(std::string value);

    // "&e=RewardAds&v1=FreeCoins&v2=Show"
    static std::string BuildQuery(const std::string& eventName, const Values& values);
    // The transfer step of one query. Offline, `writeQueue` keeps the query for later.
    static Routine SendLog(std::string url, std::string param, bool writeQueue);
    // Takes one entry off the offline queue every 1.5 s while the network is reachable.
    static Routine SendLogQueue();
    // The oldest entry, which stays queued.
    static std::optional<std::string> PopLogQueue();
    static void DeleteLogQueue(const std::string& log);

    // The hook for a second analytics service. Gives the table "v1", "v2", ... that it would be sent.
    static std::map<std::string, std::string> LogEventToFirebase(const std::string& eventName, const Values& values);
    // Base64 of the low bytes of the text's UTF-16 units, each combined with the repeating key by exclusive-or.
    static std::string EncodeWithKey(const std::string& text, const std::string& key);

protected:
    void OnWake() override;
    void OnStart() override;
    void OnPause(bool isPaused) override;
    void OnQuit() override;
};
