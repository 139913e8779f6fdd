/*
 * Gathers the command groups into one list, built and sorted by name at the first call and shared
 * unchanged by later ones.
 */
#include "automation/requests/Commands.h"

#include <algorithm>

namespace Qorx {

const std::vector<CommandType>& CommandTypes() {
    static const std::vector<CommandType> types = [] {
        std::vector<CommandType> all;
        AddElementCommands(all);
        AddTouchCommands(all);
        AddScreenCommands(all);
        AddDataCommands(all);
        AddTestHooks(all);
        AddPageCommands(all);
        std::ranges::sort(all, {}, &CommandType::name);
        return all;
    }();
    return types;
}

}  // namespace Qorx
