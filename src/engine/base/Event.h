// A list of listeners, called in the order in which they subscribed. It may be changed, or destroyed, while it is
// raised: listeners added meanwhile wait for the next time, and removed ones are not called any more.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    // Lasts until the owner unsubscribes or is destroyed, so the listener may capture the owner's `this`.
    void Subscribe(const Object& owner, Listener listener) { Add(&owner, &owner, std::move(listener)); }

    // event.Subscribe(*this, &Hud::OnScore)
    template <std::derived_from<Object> T, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Subscribe(T& owner, Method method) {
        Subscribe(owner, Listener([&owner, method](Args... args) { (owner.*method)(args...); }));
    }

    // For listeners that last as long as the program; any address may serve as the key to remove them by.
    void SubscribeStatic(Listener listener, const void* key = nullptr) { Add(nullptr, key, std::move(listener)); }

    // Removes all of the owner's listeners.
    void Unsubscribe(const Object& owner) { UnsubscribeStatic(&owner); }
    void UnsubscribeStatic(const void* key) {
        RemoveIf([key](const Entry& entry) { return entry.key == key; });
    }
    void Clear() {
        RemoveIf([](const Entry&) { return true; });
    }

    bool HasListeners() const {
        for (const auto& entry : entries) {
            if (!entry->owner.IsExpired()) return true;
        }
        return false;
    }

    void Raise(Args... args) const {
        const auto snapshot = entries;
        for (const auto& entry : snapshot) {
            if (!entry->isRemoved && !entry->owner.IsExpired()) entry->listener(args...);
        }
    }
    void operator()(Args... args) const { Raise(args...); }

private:
    struct Entry {
        Ref<const Object> owner;
        const void* key;
        Listener listener;
        bool isRemoved = false;
    };

    void Add(const Object* owner, const void* key, Listener listener) {
        RemoveIf([](const Entry& entry) { return entry.owner.IsExpired(); });
        entries.push_back(std::make_shared<Entry>(Entry{owner, key, std::move(listener)}));
    }

    template <class Predicate>
    void RemoveIf(Predicate predicate) {
        std::erase_if(entries, [&](const auto& entry) { return entry->isRemoved = predicate(*entry); });
    }

    std::vector<std::shared_ptr<Entry>> entries;
};

}  // namespace engine
