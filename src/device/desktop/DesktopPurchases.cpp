/*
 * Acts as a store whose account, the owned products and unacknowledged deliveries, is saved before
 * a purchase is reported. Open fills the shelf and hands this object to the listener as its
 * counter; Buy asks on a sheet, and Pay records the delivery and then announces it. A delivery is
 * announced again at each successful Open until Acknowledge removes it. The listener's events go
 * through Later, so they are not raised straight from the call that caused them.
 */
#include "device/desktop/DesktopPurchases.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "device/Device.h"
#include "device/desktop/CanvasParts.h"
#include "device/desktop/Later.h"
#include "device/desktop/Sheet.h"
#include "device/desktop/StateFile.h"
#include "engine/base/Clock.h"

namespace device {

// The member names become the keys in the saved file, and reading throws when one is missing, so
// renaming a member makes older records unreadable. The macro has to stand in Delivery's own
// namespace for the JSON library to find its functions.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Delivery, productId, transactionId)

namespace {

void ShowPurchaseSheet(const std::string& title, const std::string& price, std::function<void(bool)> onAnswer) {
    namespace Align = engine::Align;
    const Sheet sheet("PurchaseSheet", {560, 596});
    // Both buttons and Back share this one answer. The sheet closes first, so whatever onAnswer
    // opens does not meet it still on screen.
    const auto answer = [sheet, onAnswer = std::move(onAnswer)](bool isConfirmed) {
        sheet.Close();
        onAnswer(isConfirmed);
    };

    parts::AddBadge(sheet.Card(), "badge", "Test purchase", {Align::Top, {0, 14}, {250, 58}});
    parts::AddImage(sheet.Card(), "picture", "device_store_bag", {Align::Top, {0, -66}, {210, 210}});
    sheet.AddText("product", title, 282, 56, 42);
    sheet.AddText("price", price, 336, 70, 58, engine::Color::Hex(0x2f9331));
    sheet.AddText("notice", "No money is charged.", 414, 40, 27, Sheet::kSoftInk);
    sheet.AddButton("btnCancel", "Cancel", Sheet::Emphasis::Secondary, 0, 2, [answer] { answer(false); });
    sheet.AddButton("btnBuy", "Buy", Sheet::Emphasis::Primary, 1, 2, [answer] { answer(true); });
    sheet.OnBack([answer] { answer(false); });
}

}  // namespace

DesktopPurchases::DesktopPurchases(std::filesystem::path path) : file(std::move(path)) {
    const auto aside = ReadStateFile(file, [this](const nlohmann::json& state) {
        // A key that is absent from the file reads as empty or 0.
        account = {.owned = state.value("owned", std::set<std::string>()),
                   .unacknowledged = state.value("unacknowledged", std::vector<Delivery>()),
                   .purchaseCount = state.value("purchaseCount", 0)};
    });
    // The file goes aside, so the player hears of it once.
    if (const Device* device = Device::Find(); aside && device && device->alerts) {
        device->alerts->Show({.title = "Purchases not readable",
                              .message = "The record of what you bought could not be read, so products you own or "
                                         "purchases still to be delivered may be missing. The old file is kept as " +
                                         aside->filename().string() + "."});
    }
}

// Callers copy the account, change the copy and pass it in, so a failed write leaves nothing to
// undo.
bool DesktopPurchases::Commit(Account changed) {
    const nlohmann::json state{
        {"owned", changed.owned}, {"unacknowledged", changed.unacknowledged}, {"purchaseCount", changed.purchaseCount}};
    if (!WriteStateFile(file, state)) return false;
    account = std::move(changed);
    return true;
}

void DesktopPurchases::Open(const StoreCatalogue& catalogue, StoreEvents listener) {
    events = std::move(listener);
    shelf.clear();
    for (const ProductOffer& offer : catalogue.products) {
        // An offer of 0.5 dollars is listed as "$0.50". If an id occurs twice in the catalogue,
        // the first offer stays.
        shelf.try_emplace(offer.id, offer,
                          ProductListing{offer.id, true, fmt::format("${:.2f}", offer.dollars), offer.dollars});
    }
    Later(*this, [this] {
        if (Device::Get().config.Fails("store")) return events.failedToOpen(StoreFailure::PurchasingUnavailable);
        if (shelf.empty()) return events.failedToOpen(StoreFailure::NoProductsAvailable);
        // Passed once as the StoreCounter and once as the AppleStoreExtras. Both are private
        // bases, so the listener gets at them only through this call.
        events.opened(*this, *this);
        // Loops over a copy, because the listener may acknowledge a delivery at once, and that
        // replaces the list in the account.
        for (const Delivery& delivery : std::vector(account.unacknowledged)) events.delivered(delivery);
    });
}

// The pointer leads into the shelf and is good until the next Open clears it.
const ProductListing* DesktopPurchases::Find(std::string_view productId) const {
    const auto found = shelf.find(productId);
    return found == shelf.end() ? nullptr : &found->second.listing;
}

void DesktopPurchases::Buy(const std::string& productId) {
    const auto found = shelf.find(productId);
    if (found == shelf.end()) return Fail(productId, "ProductUnavailable");
    const ProductOffer& offer = found->second.offer;
    // A product that is already owned still gets its sheet, with these words in place of the
    // price.
    const std::string price = account.owned.contains(productId) ? "Already yours" : found->second.listing.priceText;
    // The offer is captured as a copy, so the sheet does not depend on the shelf staying as it is
    // while the player decides.
    ShowPurchaseSheet(offer.title.empty() ? offer.id : offer.title, price, [this, offer](bool isConfirmed) {
        if (isConfirmed) return Pay(offer);
        Fail(offer.id, "UserCancelled");
    });
}

void DesktopPurchases::Pay(const ProductOffer& offer) {
    const DeviceConfig& config = Device::Get().config;
    // Looked up when the player confirms, so going offline with the sheet open makes the payment
    // fail.
    if (!config.online) return Fail(offer.id, "PurchasingUnavailable");
    if (config.Fails("purchase")) return Fail(offer.id, "PaymentDeclined");

    // With the time in it, an id stays unique even when the file has been lost.
    Account paid = account;
    // The count is raised in the copy, so it advances only if the commit succeeds. With
    // purchaseCount at 4, the new id ends in "-5".
    const Delivery delivery{
        offer.id, fmt::format("{}-{}", engine::Clock::UtcNow().Format("yyyyMMddHHmmssfff"), ++paid.purchaseCount)};
    paid.unacknowledged.push_back(delivery);
    // Consumables stay out of owned, and so RedeliverOwned does not bring them back.
    if (offer.type != ProductType::Consumable) paid.owned.insert(offer.id);
    if (!Commit(std::move(paid))) return Fail(offer.id, "Unknown");
    // The delivery is on disk by now; if the game ends before this runs, the next Open announces
    // it.
    Later(*this, [this, delivery] { events.delivered(delivery); });
}

void DesktopPurchases::Fail(const std::string& productId, const std::string& reason) {
    Later(*this, [this, productId, reason] { events.purchaseFailed(productId, reason); });
}

// An unknown transactionId removes nothing, but the account is still written, and the result tells
// only whether that worked.
bool DesktopPurchases::Acknowledge(const Delivery& delivery) {
    Account settled = account;
    std::erase_if(settled.unacknowledged, [&](const Delivery& d) { return d.transactionId == delivery.transactionId; });
    return Commit(std::move(settled));
}

void DesktopPurchases::RedeliverOwned(std::function<void(bool)> onDone) {
    Later(*this, [this, onDone = std::move(onDone)] {
        // OwnedProducts returns a new vector, so the listener may change the account during the
        // loop. The "restored-" ids are not among the unacknowledged ones, so acknowledging them
        // removes nothing.
        for (const std::string& id : OwnedProducts()) events.delivered({id, "restored-" + id});
        onDone(true);
    });
}

}  // namespace device
