#pragma once

#include <vector>

#include "engine/Vocabulary.h"

// A simple recycler of one template, in which an object is free whenever it is switched off.
class ObjectRecycler {
public:
    // With the number of free objects and the number of all.
    using ObjectRecuyclerChangedEventHandler = Event<int, int>;

    ObjectRecycler() = default;
    ObjectRecycler(Templates::Builder mold, int objectsAtStart) { Init(std::move(mold), objectsAtStart, nullptr); }

    // Each starts a new list of switched-off objects; the earlier ones are let go.
    void Init(Templates::Builder mold, int objectsAtStart, Node* newParent);
    void Init(Node* newParent) { Init(objectToRecycle, totalObjectsAtStart, newParent); }
    void Init() { Init(parent); }

    // The first free object or a new one, switched on.
    Node& nextFree();
    void freeObject(Node& obj);
    // Raises no event.
    void freeAll();

    ObjectRecuyclerChangedEventHandler onObjectRecyclerChanged;

private:
    Node& AddObject();
    void ForgetDestroyed();
    void AnnounceChange();

    std::vector<Ref<Node>> objectList;
    Ref<Node> parent;
    Templates::Builder objectToRecycle;
    int totalObjectsAtStart = 0;
};
