// The agent's command types by name: every command class of namespace Qorx::Requests, in name order.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "automation/requests/JobRequest.h"

namespace Qorx {

struct CommandType {
    std::string name;
    // Builds the command from the request's "params"; throws when they do not do.
    std::function<std::unique_ptr<JobRequest>(const nlohmann::ordered_json& params)> make;
};

const std::vector<CommandType>& CommandTypes();

// The groups, each defined beside its commands.
void AddElementCommands(std::vector<CommandType>& types);
void AddTouchCommands(std::vector<CommandType>& types);
void AddScreenCommands(std::vector<CommandType>& types);
void AddDataCommands(std::vector<CommandType>& types);
void AddTestHooks(std::vector<CommandType>& types);
void AddPageCommands(std::vector<CommandType>& types);

template <class T>
CommandType CommandOf(std::string name) {
    return {std::move(name), [](const nlohmann::ordered_json& params) { return std::make_unique<T>(params); }};
}

}  // namespace Qorx
