#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/pool/TWRecycler.h"

// Hands out objects made from named templates and takes them back. Names ignore case. A template is a function given to
// `Templates::Register` that puts a TWRecycler on its root. An object that is given back is switched off at once and
// can be handed out again after the next frame's recycle pass; one that destroys itself is simply forgotten.
class TWPool {
public:
    static constexpr const char* poolSettingsAssetName = "TWPoolSetting";
    static constexpr const char* poolSettingsPath = "Resources";
    static constexpr const char* poolSettingsAssetExtension = ".asset";

    static TWPool& Instance();

    // Whether the name is listed in the settings asset or has been asked for since the last Clear().
    static bool Contains(std::string_view itemName);
    // Makes switched-off instances until `count` of that name exist, free or not.
    static void WarmUpItem(std::string_view itemName, int count);

    // The oldest free instance or a new one, switched on. It moves under `parent` keeping its world pose, and without a
    // parent stays where it was. A missing template fails an assertion and gives null.
    static Node* GetItem(std::string_view itemName, Node* parent = nullptr);
    template <class T>
    static T* GetItem(std::string_view itemName, Node* parent = nullptr) {
        Node* item = GetItem(itemName, parent);
        return item ? item->Find<T>() : nullptr;
    }

    // The objects that are not free for reuse: those of one name, or of all.
    static std::vector<Node*> GetUsingItems(std::optional<std::string_view> itemName = {});
    template <class T>
    static std::vector<Node*> GetUsingItems(std::optional<std::string_view> itemName = {}) {
        std::vector<Node*> items = GetUsingItems(itemName);
        std::erase_if(items, [](const Node* item) { return !item->Find<T>(); });
        return items;
    }

    static bool IsOccupied(const Node& obj);
    // Gives the object back; it keeps its parent. Giving it back a second time changes nothing.
    static void Abandon(Node& obj);

    // Destroys every pooled object and forgets the names.
    static void Clear();
    // Destroys every pooled object and keeps the names.
    static void ClearPool();

    // Loads the name's template when it is not known yet. Null, after a failed assertion, when there is none.
    const Templates::Builder* GetMold(std::string_view itemName);

private:
    // One name's template and every instance made from it, oldest first.
    struct Shelf {
        std::string name;
        Templates::Builder mold;
        std::vector<Ref<TWRecycler>> items;

        TWRecycler& Make(std::string instanceName);
        void ForgetDestroyed();
    };

    TWPool();
    void Initialize();
    Shelf* Find(std::string_view itemName) const;
    Shelf& Register(std::string_view itemName, const Templates::Builder& mold);
    Shelf* FindOrLoad(std::string_view itemName);
    Shelf* CheckMold(std::string_view itemName);
    Routine CoRecycle();

    static inline std::unique_ptr<TWPool> instance;

    std::vector<std::string> templates;
    std::string templatePath;
    // In the order of first use. Held by pointer, as waking one object may well ask for another.
    std::vector<std::unique_ptr<Shelf>> shelves;
    std::vector<Ref<TWRecycler>> prepareQueue;
};
