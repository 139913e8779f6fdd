/*
 * Keeps a list of nodes made from one template and reuses those that are switched off. Being
 * inactive is the only mark of a free object, so switching one off elsewhere also frees it.
 * Handing out and giving back prune destroyed nodes, then report the new counts.
 */
#include "core/pool/ObjectRecycler.h"

#include <algorithm>

namespace {

bool IsFree(const Ref<Node>& object) {
    return !object->IsActiveSelf();
}

}  // namespace

void ObjectRecycler::Init(Templates::Builder mold, int objectsAtStart, Node* newParent) {
    objectToRecycle = std::move(mold);
    totalObjectsAtStart = objectsAtStart;
    parent = newParent;
    objectList.clear();
    for (int i = 0; i < totalObjectsAtStart; ++i) AddObject();
}

Node& ObjectRecycler::nextFree() {
    // IsFree follows each reference, so the dead ones have to go first.
    ForgetDestroyed();
    const auto free = std::ranges::find_if(objectList, IsFree);
    Node& object = free != objectList.end() ? **free : AddObject();
    object.SetActive(true);
    AnnounceChange();
    return object;
}

void ObjectRecycler::freeObject(Node& obj) {
    obj.SetActive(false);
    AnnounceChange();
}

void ObjectRecycler::freeAll() {
    // Runs over a copy, so that a node reacting to the switch may change the list.
    for (const Ref<Node>& object : std::vector(objectList)) {
        if (object) object->SetActive(false);
    }
}

Node& ObjectRecycler::AddObject() {
    Node& object = Node::Create("recycled");
    object.SetActive(false);
    objectToRecycle(object);
    if (parent) object.SetParent(parent);
    return *objectList.emplace_back(object);
}

void ObjectRecycler::ForgetDestroyed() {
    // A doomed node still has a live reference but is about to go.
    std::erase_if(objectList, [](const Ref<Node>& object) { return !object || object->IsDoomed(); });
}

void ObjectRecycler::AnnounceChange() {
    ForgetDestroyed();
    // With three objects and one in use, listeners get 2 and 3.
    onObjectRecyclerChanged(static_cast<int>(std::ranges::count_if(objectList, IsFree)),
                            static_cast<int>(objectList.size()));
}
