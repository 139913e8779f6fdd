// The client of the studio's message server, which can send a player notices and gifts, each to be used once. The
// request is prepared and a reply can be handled, but nothing is fetched and no acknowledgement is sent.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/json/JsonField.h"
#include "engine/routine/Routine.h"
#include "services/online/WWWTarnwell.h"

namespace Tarnwell {

class ControlCenter {
public:
    struct Msg {
        std::string idx;
        // Both URL-escaped.
        std::string title;
        std::string desc;
        // An item id, "gamemoney" for coins, or empty for a plain notice.
        std::string item;
        std::string amount;
        // "1" for yes.
        std::string needAck;
        std::string url;

        static auto JsonFields() {
            return std::tuple{JsonField("idx", &Msg::idx),       JsonField("title", &Msg::title),
                              JsonField("desc", &Msg::desc),     JsonField("item", &Msg::item),
                              JsonField("amount", &Msg::amount), JsonField("needAck", &Msg::needAck),
                              JsonField("url", &Msg::url)};
        }
    };

    struct Data {
        std::string protocolVer;
        int userLv = 0;
        std::vector<Msg> message;

        static auto JsonFields() {
            return std::tuple{JsonField("protocolVer", &Data::protocolVer), JsonField("userLv", &Data::userLv),
                              JsonField("message", &Data::message)};
        }
    };

    static constexpr const char* protocolVersion = "2.1";
    // Enciphered; empty until the first GetControlCenterInfo.
    static inline std::string requestParam;
    // When set, it takes the place of the built-in alert.
    static inline std::function<void(const Msg&)> OnMessageArrived;
    // Held for the fetch.
    static inline std::optional<Data> data;
    static inline bool isDataDownLoading = false;

    // The first call prepares the request.
    static void GetControlCenterInfo();
    static std::string InitParam();
    static engine::Routine CoRegisterFIRMessageReceived();

    // Nothing for a text that is no reply.
    static std::optional<Data> ParseControlCenterInfo(const std::string& json);
    // Drops the messages that are empty or used.
    static void ValidateMessage(Data& reply);

    static void InvokeMessageCallback(const Msg* msg);
    // Uses the message when the player confirms it.
    static void ShowAlert(const Msg& msg);
    // Credits the gift and marks the message as used; one that cannot be credited stays unmarked. Gives the
    // acknowledgement's parameters when the server wants one.
    static std::optional<WWWTarnwell::Parameters> UseMessage(const Msg* msg);
};

}  // namespace Tarnwell
