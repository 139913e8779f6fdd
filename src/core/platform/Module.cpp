/*
 * Builds the one platform node from its template and hands it out afterwards. Init() has to
 * succeed before Holder() is of use.
 */
#include "core/platform/Module.h"

#include "services/diagnostics/Debugger.h"

namespace Tarnwell {

void Module::Init() {
    if (_holder) {
        Log::Warning("Module.Init : the module was set up more than once");
        return;
    }
    // Leaves the holder null, so a later call can try again.
    if (!Templates::Find(ModuleCntx)) {
        Log::Error(std::string("Module.Init : the template ") + ModuleCntx + " is missing");
        return;
    }
    _holder = Templates::Make(ModuleCntx);
    _holder->SetName("__TarnwellPlatform__");
    _holder->KeepAcrossStages();
}

Node* Module::Holder() {
    Debugger::Assert(_holder != nullptr);
    return _holder;
}

}  // namespace Tarnwell
