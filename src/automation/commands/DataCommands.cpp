// The commands that give game data to the driver, as compact JSON text.
#include "automation/requests/Commands.h"
#include "automation/transport/Server.h"
#include "core/platform/Context.h"
#include "core/toolkit/SceneGraph.h"
#include "data/json/JsonWriter.h"
#include "services/ads/AdManager.h"
#include "services/ads/Configuration.h"
#include "services/store/CoffrelContext.h"

namespace Qorx::Requests {
namespace {

// An indent of -1 keeps the JSON on one line. With the replace handler, bytes that are not valid
// UTF-8 become the replacement character; the default handler would throw and fail the command
// over one odd name.
std::string Compact(const nlohmann::ordered_json& object) {
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// A null pointer gives the word null, so the result is a JSON value either way and can be set into
// a larger JSON text as it is.
template <class T>
std::string Written(const std::shared_ptr<T>& value) {
    return value ? JsonWriter::Serialize(*value, {.prettyPrint = false}) : "null";
}

}  // namespace

class GetAdConfig : public JobRequest {
public:
    using JobRequest::JobRequest;
    std::optional<JobResponse> Process() override {
        const auto* config = AdManager::Config();
        // Without a configuration the answer keeps both keys, so the driver reads the same shape
        // in either case.
        if (!config) return Responses::StringResponse(R"({"config":null,"zoneList":null})");
        // Written takes a shared pointer, while the manager hands out a plain one that this
        // command does not own; hence a copy to serialize.
        auto copy = std::make_shared<Tarnwell::Promotion::Configuration>(*config);
        // The doubled braces are fmt's escape for literal ones. Both values are JSON already and
        // go in without quotes.
        return Responses::StringResponse(
            fmt::format(R"({{"config":{},"zoneList":{}}})", Written(copy), Written(config->zoneList)));
    }
};

class GetAllShopItems : public JobRequest {
public:
    using JobRequest::JobRequest;
    std::optional<JobResponse> Process() override {
        const CoffrelContext* context = Tarnwell::Context::Coffrel.Get();
        // A store that is not loaded is an error, which the driver can tell from a loaded store
        // without items: that one answers with an empty text.
        if (!context) throw engine::Error("The store is not loaded");
        std::string names;
        // A comma follows each name, the last one too: items "a" and "b" give "a,b,".
        for (const auto& item : context->shopItems) names += item.name + ",";
        return Responses::StringResponse(Compact({{"items", names}}));
    }
};

class GetEngineCommandList : public JobRequest {
public:
    using JobRequest::JobRequest;
    std::optional<JobResponse> Process() override {
        std::string names;
        // The server is reached through its host node, looked up by name even while inactive. If
        // the node or the server on it is missing, the list is empty and the command still
        // succeeds.
        if (Node* host = World::Get().FindNode(Server::kHostName, Search::InactiveToo)) {
            if (auto* server = host->Find<Server>()) {
                // Each name is followed by a comma and a space, the last one included.
                for (const std::string& name : server->RequestCommands()) names += name + ", ";
            }
        }
        return Responses::StringResponse(Compact({{"commands", names}}));
    }
};

class GetInterstitialZones : public JobRequest {
public:
    using JobRequest::JobRequest;
    std::optional<JobResponse> Process() override { return Responses::StringResponse(); }
};

class GetPlatformPerformance : public JobRequest {
public:
    using JobRequest::JobRequest;
    std::optional<JobResponse> Process() override {
        const double seconds = Settings().GetFloat("boottime");
        // The time goes out as formatted text inside a JSON string, not as a JSON number.
        return Responses::StringResponse(Compact({{"boottime", text::Grouped(seconds, 2)}}));
    }
};

class GetSceneGraph : public JobRequest {
public:
    using JobRequest::JobRequest;
    std::optional<JobResponse> Process() override {
        const auto graph = TWCommon::SceneGraph::Get();
        // The graph writes its own JSON, so it does not pass through Compact. Without a graph the
        // answer is the JSON word null.
        return Responses::StringResponse(graph ? graph->ToJson() : "null");
    }
};

}  // namespace Qorx::Requests

void Qorx::AddDataCommands(std::vector<CommandType>& types) {
    using namespace Requests;
    // The string is the name under which the command is listed; it is spelled out apart from the
    // class name, so renaming a class leaves it unchanged.
    types.push_back(CommandOf<GetAdConfig>("GetAdConfig"));
    types.push_back(CommandOf<GetAllShopItems>("GetAllShopItems"));
    types.push_back(CommandOf<GetEngineCommandList>("GetEngineCommandList"));
    types.push_back(CommandOf<GetInterstitialZones>("GetInterstitialZones"));
    types.push_back(CommandOf<GetPlatformPerformance>("GetPlatformPerformance"));
    types.push_back(CommandOf<GetSceneGraph>("GetSceneGraph"));
}
