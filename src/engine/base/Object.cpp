#include "engine/base/Object.h"

#include <vector>

#include "engine/base/Error.h"
#include "engine/base/Ref.h"

namespace engine {
namespace {

struct SlotTable {
    std::vector<int> ids;
    std::vector<std::uint32_t> free;
    int lastId = 0;
};

// Never freed, so that the Refs of static objects can still be read at exit.
SlotTable& Table() {
    static SlotTable& table = *new SlotTable;
    return table;
}

}  // namespace

Object::Object() {
    SlotTable& table = Table();
    if (table.free.empty()) {
        table.free.push_back(static_cast<std::uint32_t>(table.ids.size()));
        table.ids.push_back(0);
        slots = table.ids.data();
    }
    slot = table.free.back();
    table.free.pop_back();
    id = slots[slot] = ++table.lastId;
}

Object::~Object() {
    Expire();
}

void Object::Expire() {
    if (!IsAlive(slot, id)) return;
    slots[slot] = 0;
    Table().free.push_back(slot);
}

void ThrowNullRef() {
    throw Error("A null reference was used");
}

}  // namespace engine
