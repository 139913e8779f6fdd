#include "data/records/ContextPool.h"

#include <map>

#include "data/records/ContextHolderBase.h"
#include "engine/base/Log.h"

namespace {

std::uint64_t lastTicket = 0;

// By ticket, which is construction order. Never destroyed, because holders in statics leave it while the program ends.
std::map<std::uint64_t, ContextHolderBase*>& Holders() {
    static auto* holders = new std::map<std::uint64_t, ContextHolderBase*>;
    return *holders;
}

}  // namespace

std::uint64_t ContextPool::Add(ContextHolderBase& holder) {
    Holders().emplace_hint(Holders().end(), ++lastTicket, &holder);
    return lastTicket;
}

void ContextPool::Remove(std::uint64_t ticket) {
    Holders().erase(ticket);
}

void ContextPool::Reset() {
    Holders().clear();
}

void ContextPool::LoadAllContext() {
    engine::Log::Info("LoadAllContext");
    for (const auto& [ticket, holder] : Holders()) holder->LoadContext();
}

void ContextPool::SaveAllContext() {
    engine::Log::Info("SaveAllContext");
    for (const auto& [ticket, holder] : Holders()) holder->SaveContext();
}
