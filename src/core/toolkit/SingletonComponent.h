#pragma once

#include "core/toolkit/TypeName.h"
#include "engine/Vocabulary.h"

// Base of a component of which the world holds one. A second one removes itself when it wakes.
template <class T>
class SingletonComponent : public Component {
public:
    // The registered one; failing that, the first active one in the world; failing that, a new one on a node of its
    // own.
    static T& Instance() {
        if (!instance) instance = World::Get().Find<T>();
        if (!instance) {
            const std::string name = FullTypeName<T>();
            Log::Warning("No instance of " + name + ", a temporary one is created.");
            try {
                instance = Node::Create("Temp Instance of " + name).template Add<T>();
            } catch (...) {
                Log::Error("Problem during the creation of " + name);
                throw;
            }
        }
        return *instance;
    }

    bool IsValid() const { return &Instance() == this; }
    // Does nothing: `T::Instance().Idle()` makes sure that the instance exists.
    void Idle() const {}

protected:
    // The derived class's set-up, called once this component is registered.
    virtual void Init() {}

    void OnWake() override {
        if (instance && instance.Get() != this) {
            Log::Error("Destory for SingletonComponent");
            DestroyComponent();
            return;
        }
        instance = static_cast<T*>(this);
        Init();
    }

    void OnQuit() override { instance = nullptr; }

private:
    static inline Ref<T> instance;
};
