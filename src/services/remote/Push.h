// The player's push-notification switch, and the reading of a push message as a gift. No service delivers messages.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/base/Event.h"
#include "services/remote/FIRMImpl.h"

namespace TWCommon {

class Push {
public:
    using Entries = std::map<std::string, std::string>;

    struct Msg {
        // From the entries "title", "desc", "item" and "amount".
        explicit Msg(const Entries& entries);

        std::string title;
        std::string desc;
        std::string item;
        int amount = 0;
        // Unless the wallet knows the item and the amount is above 0.
        bool isWrong = true;
    };
    using Handler = std::function<void(const Msg&)>;

    static bool Enable() { return Get().enable; }
    static void SetEnable(bool value);
    // "1" or "0".
    static std::string GetNotificationValue() { return Enable() ? "1" : "0"; }

    // Hands a sound message to the handlers and drops a wrong one.
    static void ProcessMessageData(const Entries& entries);
    static void ProcessGainItem(const Msg& msg);

    static void AddMessageHandler(const engine::Object& owner, Handler handler);
    static void RemoveMessageHandler(const engine::Object& owner);

private:
    Push();
    static Push& Get();
    void Switch(bool value);

    std::unique_ptr<FIRMImpl> impl = FIRMImpl::Create();
    bool enable = false;
    engine::Event<const Msg&> onMsgReceived;
};

}  // namespace TWCommon
