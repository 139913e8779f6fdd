/*
 * Keeps the player's item counts, changes them by gains, uses and refunds, and stores them as one
 * JSON array in the settings. The constructor fills in the catalogue's consumables at their
 * starting counts, Load then puts the stored counts over them, and Save refuses to run before
 * Load. Finite changes go through AddIfFinite, and changes are announced through Wallet's events,
 * with analytics logged for gains and uses.
 */
#include "data/wallet/WalletInstance.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>

#include "core/platform/Context.h"
#include "data/json/JsonReader.h"
#include "data/json/JsonWriter.h"
#include "data/wallet/Wallet.h"
#include "engine/base/LoggedText.h"
#include "engine/storage/Files.h"
#include "services/diagnostics/Debugger.h"
#include "services/diagnostics/StelvarHelper.h"
#include "services/store/CoffrelContext.h"

namespace Tarnwell {
namespace {

constexpr const char* kInventoryKey = "wallet_inventory";
constexpr const char* kOldBalanceKey = "wallet_balance";

// Both ends of the range are guarded, because a count beyond either would read as infinite.
void AddIfFinite(InventoryItem& item, std::int64_t change) {
    if (item.IsInfinite()) return;
    // The sum is taken in 64 bits, so it cannot overflow before the clamp: 5 with a change of -8
    // gives 0, and 2147483646 with +10 stays 2147483646.
    item.count = static_cast<int>(std::clamp<std::int64_t>(item.count + change, 0, InventoryItem::kInfinite - 1));
}

int Negated(int count) {
    // The lowest int has no positive counterpart, so it is raised by one before the sign is
    // turned; 3 simply gives -3.
    return -std::max(count, -InventoryItem::kInfinite);
}

// Call it after the count has changed, because item.count is logged as the new balance. A
// "restore" raises the event but is not logged as earned.
void AnnounceGain(const InventoryItem& item, int count, const std::string& where, bool isBought) {
    Wallet::FireItemChangedEvent(item, count);
    if (isBought) {
        StelvarHelper::logItemBuy(item.id, count, item.count, where);
    } else if (where != "restore") {
        StelvarHelper::logItemEarn(item.id, count, item.count, where);
    }
}

// The next save writes over a text that could not be read wholly, so a copy stays beside it, next to any earlier
// casualty, as with an unreadable record.
void KeepAside(const std::string& text) {
    const std::string aside = engine::CasualtyName(kInventoryKey, [&](const std::string& candidate) {
        if (!Settings().Has(candidate)) return engine::Occupant::Nothing;
        return Settings().GetString(candidate) == text ? engine::Occupant::ThisCasualty : engine::Occupant::Other;
    });
    Settings().SetString(aside, text);
}

std::optional<int> StoredCount(const nlohmann::json& element) {
    // Arrays and objects are turned away here; whether a simple value can serve as an int is left
    // to JsonReader.
    if (!element.is_primitive()) return std::nullopt;
    try {
        return JsonReader::Deserialize<int>(element.dump());
    } catch (const JsonDeserializationException&) {
        return std::nullopt;
    }
}

}  // namespace

WalletInstance::WalletInstance(const CoffrelContext& context) {
    for (const InventoryItem& listed : context.inventoryItems) {
        // Permanent items are not held until gained or restored. The item's constructor looks the
        // id up through Context::Coffrel, not the parameter, so that pointer must already be set.
        if (listed.consumable) items.emplace_back(listed.id);
    }
}

const std::deque<InventoryItem>& WalletInstance::inventory() const {
    ReportIfUnloaded();
    return items;
}

bool WalletInstance::hasNonConsumable() const {
    return std::ranges::any_of(items, [](const InventoryItem& item) { return !item.consumable && item.count >= 1; });
}

InventoryItem* WalletInstance::Get(const std::string& id) {
    ReportIfUnloaded();
    // The result points into a deque that grows only at its end, so it stays valid when other
    // items are added.
    const auto found = std::ranges::find(items, id, &InventoryItem::id);
    return found == items.end() ? nullptr : &*found;
}

int WalletInstance::GetItemCount(const std::string& id) {
    const InventoryItem* item = Get(id);
    return item ? item->count : 0;
}

void WalletInstance::Gain(const ShopItem& shopItem, const std::string& where) {
    Log::Info("wallet.Gain : " + shopItem.id);
    ReportIfUnloaded();
    for (const ShopItem::Package& reward : shopItem.rewards) {
        InventoryItem& item = GetOrAdd(reward.itemId);
        if (reward.IsInfinite()) {
            // Assigned rather than added, because infinity is a marker, either negative or
            // kInfinite, and not an amount.
            item.count = reward.count;
        } else {
            AddIfFinite(item, reward.count);
        }
        AnnounceGain(item, reward.count, where, where == "iap" || where == "recovery");
    }
}

void WalletInstance::Gain(const std::string& id, int count, const std::string& where) {
    Log::Info(fmt::format("wallet.Gain : {}  count:{}", id, count));
    // An item not yet held starts at the catalogue's count, so a listed count of 2 and a gain of 3
    // give 5.
    InventoryItem& item = GetOrAdd(id);
    AddIfFinite(item, count);
    AnnounceGain(item, count, where, where == "iap");
}

bool WalletInstance::Use(const std::string& id, int count, const std::string& where) {
    InventoryItem* item = Get(id);
    if (!item) {
        Log::Error("Wallet Error : Use of non-existing item [" + LoggedText(id) + "]");
        return false;
    }
    if (item->count == 0) return false;
    // An infinite item is granted without any change, event or log entry.
    if (item->IsInfinite()) return true;

    AddIfFinite(*item, Negated(count));
    Wallet::FireItemChangedEvent(*item, Negated(count));
    Debugger::Assert(where != "iap", "WalletInstance.Use where is iap!!");
    StelvarHelper::logItemUse(id, count, item->count, where);
    return true;
}

void WalletInstance::Refund(const ShopItem& shopItem) {
    Log::Info("wallet.Refund : " + shopItem.id);
    for (const ShopItem::Package& reward : shopItem.rewards) {
        InventoryItem* item = Get(reward.itemId);
        if (!item) continue;
        if (!reward.IsInfinite()) {
            // A finite reward is never negative, so plain negation cannot overflow.
            AddIfFinite(*item, -reward.count);
        } else if (const InventoryItem* listed = Context::Coffrel->GetInventoryItemByID(reward.itemId)) {
            // The count before an infinite reward was overwritten, so the catalogue's starting
            // count takes its place.
            item->count = listed->count;
        }
        Wallet::FireItemChangedEvent(*item, Negated(reward.count));
    }
}

bool WalletInstance::Save() {
    // Saving now would replace the stored counts with the starting ones.
    if (!isLoaded) {
        Log::Error("Can't Save non initialized Wallet");
        return false;
    }
    std::vector<std::string> pairs;
    for (const InventoryItem& item : items) {
        // Ids and counts alternate in one flat array, such as ["coins", 5, "adfree", 2147483647];
        // the writer quotes and escapes the id.
        pairs.push_back(fmt::format("{}, {}", JsonWriter::Serialize(item.id), item.count));
    }
    Settings().SetString(kInventoryKey, "[" + text::Join(pairs, ", ") + "]");
    return Settings().Save() != engine::SettingsStore::SaveResult::Failed;
}

bool WalletInstance::Load() {
    // Set first, since Restore goes through Get, which would otherwise report an unloaded wallet
    // for each pair.
    isLoaded = true;
    const std::string text = Settings().GetString(kInventoryKey);
    // With exceptions off, a broken text gives a discarded value, which is not an array, so the
    // loop is skipped and the starting counts stay.
    const auto stored = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    bool isWhole = stored.is_array();
    if (!isWhole) Log::Warning("Error loading wallet_inventory");
    for (size_t i = 0; stored.is_array() && i < stored.size(); i += 2) {
        // An id at the end without a count yields no value and is skipped like any malformed pair.
        const std::optional<int> count = i + 1 < stored.size() ? StoredCount(stored[i + 1]) : std::nullopt;
        if (stored[i].is_string() && count) {
            Restore(stored[i].get<std::string>(), *count);
        } else {
            Log::Warning(fmt::format("Wallet.Load skips the malformed pair at element {}", i));
            isWhole = false;
        }
    }
    // An empty text also fails to parse, but holds nothing worth keeping.
    if (!isWhole && !text.empty()) KeepAside(text);
    Wallet::FireLoadingDoneEvent();
    return true;
}

void WalletInstance::MigrationFromBalanceToInventory(const std::string& id) {
    InventoryItem* item = Get(id);
    Debugger::Assert(item != nullptr,
                     "MigrationFromBalanceToInventory : you must prepare Inventory Item at Context _ Id : " + id);
    if (!item) return;
    // Any count other than 0, infinite included, stays as it is and the old balance is not added.
    if (item->count != 0) {
        Log::Info(fmt::format("MigrationFromBalanceToInventory : inventoryItemId Already exist _ now count is : {}",
                              item->count));
        return;
    }
    Debugger::Assert(item->consumable, "MigrationFromBalaceToInventory : plz set GameMoney's consumable to true ");
    AddIfFinite(*item, Settings().GetInt(kOldBalanceKey));
}

void WalletInstance::ReportIfUnloaded() const {
    if (!isLoaded) Log::Error("Accessing Unloaded Wallet");
}

InventoryItem& WalletInstance::GetOrAdd(const std::string& id) {
    InventoryItem* item = Get(id);
    return item ? *item : items.emplace_back(id);
}

void WalletInstance::Restore(const std::string& id, int count) {
    // The id must be held or listed in the catalogue; otherwise GetOrAdd would create a bare item
    // for it.
    if (!Get(id) && !Context::Coffrel->GetInventoryItemByID(id)) {
        Log::Warning("Wallet.Load ItemID Not Found : " + LoggedText(id));
        return;
    }
    InventoryItem& item = GetOrAdd(id);
    // Replaces the starting count instead of adding to it: a start of 100 and a stored 40 give 40.
    // If an id is stored twice, the last pair wins.
    item.count = count;
    Wallet::FireItemChangedEvent(item, count);
}

}  // namespace Tarnwell
