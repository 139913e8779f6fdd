// The base of every command of the agent. A command is built on the thread that received the request and keeps only
// its parameters; Process() runs on the main thread, once per frame, until it returns a reply.
//
// Parameters are members of the request's "params" object, read by name: as text (a missing one is absent), as a
// number (its text as a 32-bit float, 0 when missing or unreadable) or as a flag ("true" or "false" in any case,
// otherwise whether the text is not empty; false when missing).
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "automation/elements/Target.h"
#include "automation/transport/JobResponse.h"

namespace Qorx {

class JobRequest {
public:
    // Throws "JobRequest cannot assign null data" unless `data` is an object.
    explicit JobRequest(nlohmann::ordered_json data);
    virtual ~JobRequest() = default;
    JobRequest(const JobRequest&) = delete;
    JobRequest& operator=(const JobRequest&) = delete;

    // A reply ends the command; nothing asks for another step at the next frame.
    virtual std::optional<JobResponse> Process() = 0;
    // "Qorx.Requests.PageSource"
    std::string FullName() const;

    const nlohmann::ordered_json& Data() const { return data; }

    // The element cache, shared by all commands and never cleared. Its entries hold their elements by Ref.
    static std::string ConstructElementId(const Target& element);
    static void RegisterElement(const std::string& id, const Target& element);
    // Throws when the id names nothing that is loaded.
    static Target GetElementById(const std::string& id);

protected:
    std::optional<std::string> Text(std::string_view name) const;
    std::string TextOr(std::string_view name, std::string fallback = {}) const {
        return Text(name).value_or(std::move(fallback));
    }
    float Number(std::string_view name) const;
    bool Flag(std::string_view name) const;
    // The "elementId" parameter, resolved.
    Target ElementParam() const;

private:
    nlohmann::ordered_json data;
};

}  // namespace Qorx
