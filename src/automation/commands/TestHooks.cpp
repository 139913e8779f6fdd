// Hooks for tests of the ads and of the game's own queries.
#include <fmt/format.h>

#include "automation/requests/Commands.h"
#include "automation/requests/StaticCalls.h"
#include "core/platform/Context.h"
#include "engine/base/LoggedText.h"
#include "services/ads/AdManager.h"
#include "services/diagnostics/Debugger.h"

namespace Qorx::Requests {

// Checks only the name in "adtype": a missing or unknown one is logged, and the reply is the same
// either way. The comparison is exact, so "Video" counts as unknown.
class AdShow : public JobRequest {
public:
    using JobRequest::JobRequest;
    std::optional<JobResponse> Process() override {
        const std::string type = TextOr("adtype");
        if (type != "banner" && type != "interstitial" && type != "video")
            Debugger::LogError("Unknown adType: " + type);
        return Responses::StringResponse();
    }
};

// Runs one ad method by name: "mname" picks the method, "p1" the kind of ad and "p2" the text
// handed on to the ad manager. A "p1" other than the two kinds shows nothing and logs nothing.
class CallAdManagerMethod : public JobRequest {
public:
    using JobRequest::JobRequest;
    std::optional<JobResponse> Process() override {
        const std::string method = TextOr("mname");
        if (method == "show_ad") {
            AdManager* ads = Tarnwell::Context::AdManager.Get();
            // Ends the command with an error before the pointer is used; an unknown method name
            // never gets this far and is only logged.
            if (!ads) throw engine::Error("The ads are not loaded");
            const std::string type = TextOr("p1");
            if (type == "interstitial") ads->ShowInterstitial(TextOr("p2"), true, {});
            if (type == "video") ads->ShowVideo(TextOr("p2"), {}, 0);
        } else {
            Debugger::LogError("Unknown method name in AdManagerV4 : " + method);
        }
        // The driver reads no outcome from this.
        return Responses::StringResponse(R"({"result":"False"})");
    }
};

// Looks up "class" and then "method" in StaticCalls::Table(), so a request can reach only what is
// listed there. Both names must match exactly, in case too.
class CallStatic : public JobRequest {
public:
    using JobRequest::JobRequest;
    std::optional<JobResponse> Process() override {
        const std::string className = TextOr("class");
        const std::string methodName = TextOr("method");
        const auto& table = StaticCalls::Table();
        const auto type = table.find(className);
        Debugger::Assert(type != table.end(), "type not found : " + LoggedText(className));
        // The throw does not lean on the assertion above: an end iterator must not be dereferenced
        // below, even when Assert returns.
        if (type == table.end()) throw engine::Error("type not found : " + className);
        const auto method = type->second.find(methodName);
        Debugger::Assert(method != type->second.end(), "method not found : " + LoggedText(methodName));
        if (method == type->second.end()) throw engine::Error("method not found : " + methodName);

        StaticCalls::Arguments arguments;
        // Parameters count from 1 but land from index 0, so "p1" becomes arguments[0]. A missing
        // one is still pushed, as an empty optional, which keeps the later ones in their places.
        for (int position = 1; position <= method->second.parameterCount; ++position) {
            arguments.push_back(Text(fmt::format("p{}", position)));
        }
        // A method without a result replies with the empty text, just like one whose result is
        // empty.
        return Responses::StringResponse(method->second.call(arguments).value_or(""));
    }
};

class SetTestDevice : public JobRequest {
public:
    using JobRequest::JobRequest;
    std::optional<JobResponse> Process() override { return Responses::StringResponse(); }
};

}  // namespace Qorx::Requests

// The order of these lines does not matter, since CommandTypes() sorts the groups together by
// name.
void Qorx::AddTestHooks(std::vector<CommandType>& types) {
    using namespace Requests;
    types.push_back(CommandOf<AdShow>("AdShow"));
    types.push_back(CommandOf<CallAdManagerMethod>("CallAdManagerMethod"));
    types.push_back(CommandOf<CallStatic>("CallStatic"));
    types.push_back(CommandOf<SetTestDevice>("SetTestDevice"));
}
