/*
 * Carries out the purchases and restores that the screens ask for, on top of Coffrel. An item
 * without a cash price is refused at once; any other is paid for, credited and only then reported.
 * A restore asks the player, fetches the owned products, credits the missing ones and reports
 * last, and its plain form reduces the list to a yes or no.
 */
#include "services/store/StoreService.h"

#include <fmt/format.h>

#include "core/platform/Platform.h"
#include "core/toolkit/TaskManager.h"
#include "data/wallet/ShopItem.h"
#include "device/Device.h"
#include "services/diagnostics/Debugger.h"
#include "ui/text/Locale.h"

using Tarnwell::Platform;
using Tarnwell::Store::Coffrel;

void StoreService::ProcessBuyItem(const Tarnwell::ShopItem* item, std::function<void(bool)> callback) {
    Debugger::Assert(item != nullptr, "item is null");
    // Tested again so that the caller gets its answer even if the assertion returns.
    if (!item) return Platform::SafeCallback(callback, false);
    Debugger::Assert(item->IsSellable(), "item is not sellable :" + item->id);
    Debugger::Log("StoreService.ProcessBuyItem >>> " + item->id);

    if (!item->IsCashPrice()) {
        Debugger::Assert(false, item->IsActionPrice()
                                    ? "Action Price item buy : " + item->id
                                    : "StoreService::ProcessBuyItem - Plz Don't use CoinPrice at ProcessBuyItem!!");
        return Platform::SafeCallback(callback, false);
    }
    // The lambda holds its own copy of the item, because the answer may come after the caller's
    // pointer has gone stale.
    Coffrel::AskForBuy(
        item->GetPriceID(), item->consumable, [bought = *item, callback = std::move(callback)](bool isPaid) {
            if (isPaid) Coffrel::CreditPurchase(bought);
            Debugger::Log(fmt::format("StoreService.ProcessBuyItem <<< : {} :{}", isPaid ? "S" : "F", bought.id));
            Platform::SafeCallback(callback, isPaid);
        });
}

void StoreService::ProcessRestoreAllPurchases(std::function<void(bool)> callback) {
    Debugger::Assert(callback != nullptr);
    ProcessRestoreAllPurchasesDetail([callback = std::move(callback)](const Coffrel::PriceIds& restored) {
        Platform::SafeCallback(callback, restored.has_value());
    });
}

void StoreService::ProcessRestoreAllPurchasesDetail(std::function<void(const Coffrel::PriceIds&)> callback) {
    Debugger::Assert(callback != nullptr);
    Debugger::Log("StoreService.ProcessRestoreAllPurchasesDetail >>>");

    // Both lambdas copy the callback, since either may be the one to answer: this one after the
    // store, the next one when the player declines.
    const auto onRestored = [callback](const Coffrel::PriceIds& restored) {
        if (restored) {
            Coffrel::RestoreMissing(*restored);
            // Written only when the store gave a list, so a failed attempt does not count as a
            // restore.
            Settings().SetInt("TarnwellPlatform.Coffrel.Restored", 1);
        }
        Debugger::Log("StoreService.ProcessRestoreAllPurchasesDetail <<< ");
        Platform::SafeCallback(callback, restored);
    };
    const auto onAnswer = [callback, onRestored](bool isConfirmed) {
        if (isConfirmed) return Coffrel::RestoreAllPurchases(onRestored);
        // A refusal passes no list, just as when the store could not be asked, and waits for the
        // next frame.
        TaskManager::DoNextFrame([callback] { Platform::SafeCallback(callback, std::nullopt); });
    };
    // The platform drops a question that is asked over another alert, and the caller would wait for ever.
    if (device::Device::Get().alerts->IsShowing()) return onAnswer(false);
    Platform::SystemAlert("restore", Locale::GetString("restore_message"), "ok", "cancel", onAnswer);
}
