// The one way in which a rewarded video is offered and played, with its "RewardAds" events for a place.
#pragma once

#include <functional>
#include <string>

#include "engine/Vocabulary.h"

class VideoOffer {
public:
    // What a tap does without a network, besides logging "Fail".
    enum class Offline { AlertThenLog, LogThenAlert, LogOnly };

    // Logs "Show" or "Hide", and gives `isOffered` back.
    static bool Decide(const std::string& place, bool isOffered);
    // Locks the screens and plays the video; when it closes, unlocks, logs "Receive" or "Cancel" and, if `owner` is
    // still there, calls back. False, and no call back, without a network.
    static bool Play(const std::string& place, const Object& owner, std::function<void(bool isRewarded)> onClosed,
                     Offline offline = Offline::AlertThenLog);
    static void LogStep(const std::string& place, const std::string& step);
};
