/*
 * Keeps a shelf of instances for each template name and moves every instance through a cycle of
 * states. GetItem marks a prepared one OCCUPIED, Abandon marks it ABANDONED and queues it, and the
 * CoRecycle routine makes it PREPARED again. The pool is created on first use, when it reads its
 * settings and registers the listed templates. References may die at any time, so shelves are
 * pruned before their items are used.
 */
#include "core/pool/TWPool.h"

#include <algorithm>
#include <utility>

#include "core/toolkit/TaskManager.h"
#include "data/json/SettingsAsset.h"
#include "services/diagnostics/Debugger.h"

namespace {

struct PoolSettings {
    // Registered, and checked, when the pool is first used.
    std::vector<std::string> templates;
    // The prefix, with a slash, of the template of any other name.
    std::string templatePath;

    static auto JsonFields() {
        return std::tuple{JsonField("templates", &PoolSettings::templates),
                          JsonField("templatePath", &PoolSettings::templatePath)};
    }
};

// A doomed node counts as gone although its reference is not null yet.
bool IsGone(const Ref<TWRecycler>& item) {
    return !item || item->Owner().IsDoomed();
}

}  // namespace

TWRecycler& TWPool::Shelf::Make(std::string instanceName) {
    Node& node = Node::Create(name);
    // Switched off before the template fills it, so a new instance starts out inactive.
    node.SetActive(false);
    mold(node);
    node.SetName(std::move(instanceName));

    TWRecycler* recycler = node.Find<TWRecycler>();
    if (!recycler) {
        Debugger::Assert(false, node.Name() + " has not 'TWRecycler'");
        // After the failed assertion the instance gets a recycler anyway, so every item on a shelf
        // has one.
        recycler = &node.Add<TWRecycler>();
    }
    return *items.emplace_back(recycler);
}

void TWPool::Shelf::ForgetDestroyed() {
    std::erase_if(items, IsGone);
}

TWPool::TWPool() {
    auto settings = LoadSettingsAsset<PoolSettings>(poolSettingsAssetName);
    templates = std::move(settings.templates);
    templatePath = std::move(settings.templatePath);
}

TWPool& TWPool::Instance() {
    if (!instance) {
        instance.reset(new TWPool);
        // Runs after `instance` is set, because the trial instances may call the pool themselves
        // and would otherwise create a second one.
        instance->Initialize();
    }
    return *instance;
}

void TWPool::Initialize() {
    for (const std::string& name : templates) {
        const Templates::Builder* mold = Templates::Find(name);
        // Skips names without a template and names listed twice, also when they differ only in
        // case.
        if (!mold || Find(name)) continue;
        // A template is a function, so only a trial instance shows whether it carries a recycler.
        Register(name, *mold).Make(name).Owner().Destroy();
    }
    TaskManager::StartRoutine(CoRecycle());
}

Routine TWPool::CoRecycle() {
    while (true) {
        co_await NextFrame();
        // Takes the whole queue at once, so anything abandoned during the loop waits for the next
        // pass. An object destroyed in the meantime reads as null and is passed over.
        for (const Ref<TWRecycler>& item : std::exchange(prepareQueue, {})) {
            if (item) item->SetState(RECYCLE_STATE::PREPARED);
        }
    }
}

TWPool::Shelf* TWPool::Find(std::string_view itemName) const {
    const std::string key = text::Lower(itemName);
    const auto found = std::ranges::find(shelves, key, &Shelf::name);
    return found != shelves.end() ? found->get() : nullptr;
}

// Call it only after Find has failed, as Find would never reach a second shelf of the same name.
TWPool::Shelf& TWPool::Register(std::string_view itemName, const Templates::Builder& mold) {
    return *shelves.emplace_back(std::make_unique<Shelf>(Shelf{text::Lower(itemName), mold, {}}));
}

// The template is looked up with the folder and the caller's spelling, but the shelf is filed
// under the bare name in lower case. With the path "Fx", "Spark" loads "Fx/Spark" and is kept as
// "spark".
TWPool::Shelf* TWPool::FindOrLoad(std::string_view itemName) {
    if (Shelf* shelf = Find(itemName)) return shelf;
    const std::string folder = templatePath.empty() ? "" : templatePath + "/";
    const Templates::Builder* mold = Templates::Find(folder + std::string(itemName));
    return mold ? &Register(itemName, *mold) : nullptr;
}

TWPool::Shelf* TWPool::CheckMold(std::string_view itemName) {
    Shelf* shelf = FindOrLoad(itemName);
    if (!shelf) {
        Debugger::Assert(false, templatePath + "/" + text::Lower(itemName) + " is not located");
        Debugger::Assert(false, "Can't find item - " + std::string(itemName));
        return nullptr;
    }
    // Callers rely on this to follow the shelf's references without checking them.
    shelf->ForgetDestroyed();
    return shelf;
}

const Templates::Builder* TWPool::GetMold(std::string_view itemName) {
    const Shelf* shelf = FindOrLoad(itemName);
    Debugger::Assert(shelf != nullptr, "Can't load resource - " + std::string(itemName));
    return shelf ? &shelf->mold : nullptr;
}

bool TWPool::Contains(std::string_view itemName) {
    return Instance().Find(itemName) != nullptr;
}

void TWPool::WarmUpItem(std::string_view itemName, int count) {
    Shelf* shelf = Instance().CheckMold(itemName);
    if (!shelf) return;
    // Counts instances in use as well: asked for 5 with 3 on the shelf, it makes 2, numbered _0
    // and _1. With enough there already, the loop does not run.
    const int missing = count - static_cast<int>(shelf->items.size());
    for (int i = 0; i < missing; ++i) shelf->Make(std::string(itemName) + "_" + std::to_string(i)).Release();
}

Node* TWPool::GetItem(std::string_view itemName, Node* parent) {
    Shelf* shelf = Instance().CheckMold(itemName);
    if (!shelf) return nullptr;

    const auto free =
        std::ranges::find_if(shelf->items, [](const Ref<TWRecycler>& item) { return item->IsPrepared(); });
    // A shelf has no upper limit; when nothing is prepared, it grows by one.
    TWRecycler& item = free != shelf->items.end() ? **free : shelf->Make(std::string(itemName));
    if (parent) item.Owner().SetParent(parent);
    // Marked first, so that what it starts on being switched on already belongs to this use.
    item.SetState(RECYCLE_STATE::OCCUPIED);
    item.Reset();
    return &item.Owner();
}

// Includes abandoned objects that still wait for the recycle pass, although IsOccupied already
// says no for them.
std::vector<Node*> TWPool::GetUsingItems(std::optional<std::string_view> itemName) {
    std::vector<Node*> used;
    for (const auto& shelf : Instance().shelves) {
        // Shelf names are in lower case, so the filter has to be lowered too.
        if (itemName && shelf->name != text::Lower(*itemName)) continue;
        shelf->ForgetDestroyed();
        for (const Ref<TWRecycler>& item : shelf->items) {
            if (!item->IsPrepared()) used.push_back(&item->Owner());
        }
    }
    return used;
}

bool TWPool::IsOccupied(const Node& obj) {
    const TWRecycler* item = obj.Find<TWRecycler>();
    if (!item) Log::Error("Can't manage SceneObject - " + obj.Name());
    return item && item->State() == RECYCLE_STATE::OCCUPIED;
}

void TWPool::Abandon(Node& obj) {
    TWRecycler* item = obj.Find<TWRecycler>();
    if (!item) return Debugger::Assert(false, obj.Name() + " is not 'TWRecycler' item");
    // Already given back, so it is not queued again. A second entry could mark the object PREPARED
    // after it had been handed out anew.
    if (item->State() == RECYCLE_STATE::ABANDONED || item->IsPrepared()) return item->Release();

    item->SetState(RECYCLE_STATE::ABANDONED);
    Instance().prepareQueue.emplace_back(item);
    item->Release();
}

void TWPool::Clear() {
    // Creates the pool if there is none yet, while ClearPool leaves a pool that was never used
    // alone.
    TWPool& pool = Instance();
    ClearPool();
    pool.shelves.clear();
}

void TWPool::ClearPool() {
    if (!instance) return;
    for (const auto& shelf : instance->shelves) {
        // Empties the list before destroying anything, so that code run by the destruction cannot
        // disturb the loop. Entries left in the recycle queue do no harm, as CoRecycle skips null
        // references.
        for (const Ref<TWRecycler>& item : std::exchange(shelf->items, {})) {
            if (item) item->Owner().Destroy();
        }
    }
}
