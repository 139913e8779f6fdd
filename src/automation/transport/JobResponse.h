// The reply to one command: a JSON object with exactly the members "status" and "value", in that order. Its text puts
// every member on a line of its own and writes every scalar as a quoted text, which is what drivers of this protocol
// read.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Qorx {

class JobResponse {
public:
    // The status numbers of the wire protocol; only Success and UnhandledError are sent.
    enum class EStatus {
        Success = 0,
        IndexOutOfBounds = 1,
        NoCollection = 2,
        NoString = 3,
        NoStringLength = 4,
        NoStringWrapper = 5,
        NoSuchDriver = 6,
        NoSuchElement = 7,
        NoSuchFrame = 8,
        UnknownCommand = 9,
        ObsoleteElement = 10,
        ElementNotDisplayed = 11,
        InvalidElementState = 12,
        UnhandledError = 13,
        ExpectedError = 14,
        ElementNotSelectable = 15,
        NoSuchDocument = 16,
        UnexpectedJavaScriptError = 17,
        NoScriptResult = 18,
        XPathLookupError = 19,
        NoSuchCollection = 20,
        Timeout = 21,
        NullPointer = 22,
        NoSuchWindow = 23,
        InvalidCookieDomain = 24,
        UnableToSetCookie = 25,
        UnexpectedAlertOpen = 26,
        NoAlertPresent = 27,
        AsyncScriptTimeout = 28,
        InvalidElementCoordinates = 29,
        InvalidSelector = 32,
    };

    // One record of properties: names and their texts, in order.
    using Record = std::vector<std::pair<std::string, std::string>>;

    explicit JobResponse(const std::string& text = {});
    explicit JobResponse(const Record& record);
    explicit JobResponse(const std::vector<Record>& records);
    explicit JobResponse(nlohmann::ordered_json value);

    EStatus Status() const;
    void SetStatus(EStatus status);
    const nlohmann::ordered_json& Node() const { return node; }

    // The text that goes to the driver.
    std::string Text() const;

private:
    nlohmann::ordered_json node;
};

// Writes a JSON value in the reply's layout, at nesting level 0.
std::string ReplyText(const nlohmann::ordered_json& value);

namespace Responses {

inline JobResponse StringResponse(const std::string& text = {}) {
    return JobResponse(text);
}
inline JobResponse ErrorResponse() {
    JobResponse response;
    response.SetStatus(JobResponse::EStatus::UnhandledError);
    return response;
}

}  // namespace Responses

}  // namespace Qorx
