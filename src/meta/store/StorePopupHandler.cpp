/*
 * Runs the store: it lists bundles, offers and coin packs in a short or a long form, and handles
 * the popup's own buttons. SetForm reports a buyer's return and calls LayOut, which gives back the
 * old bundle rows, takes new ones and stacks everything that is listed from the top down. It runs
 * after the opening pause, on a change of mode, after a coin flight and after the ads are bought.
 * A wallet change lays the rows out at the end of the frame. Coin packs and bundle rows both end
 * their sales in FlyCoinsFrom.
 */
#include "meta/store/StorePopupHandler.h"

#include "core/pool/TWPool.h"
#include "data/wallet/Wallet.h"
#include "meta/store/AdsFreePopupHandler.h"
#include "meta/store/BundleItem.h"
#include "meta/store/Purchase.h"
#include "meta/store/StoreItem.h"
#include "meta/store/WeekendSale.h"
#include "services/store/InappController.h"
#include "services/store/StoreService.h"
#include "ui/kit/CoinCounter.h"
#include "ui/kit/CoinFlight.h"
#include "ui/scroll/Kit2dUIScrollableArea.h"

using Tarnwell::Wallet;

namespace {

constexpr Vec3 kContentsRest{0, 0, -1};
constexpr float kRowZ = -5;
// The measured content is this much longer than the list needs to travel.
constexpr float kContentTrim = 3;

}  // namespace

void StorePopupHandler::Describe(ClassTable& table) const {
    StandardPopup::Describe(table);
    table.Method("OnClickShow", &StorePopupHandler::OnClickShow)
        .Method("OnClickCoin", &StorePopupHandler::OnClickCoin)
        .Method("OnClickRemoveads", &StorePopupHandler::OnClickRemoveads)
        .Method("OnClickRestore", &StorePopupHandler::OnClickRestore);
}

void StorePopupHandler::DoDataExchange() {
    SetForm();
    SetText();
}

void StorePopupHandler::OnEnterPopup(const Value& param) {
    StandardPopup::OnEnterPopup(param);
    // Each wallet change is a layout pass, whose report of a buyer's return is made at once: a purchase credits the
    // wallet before it reports itself. A purchase changes several items in one frame, though, and laying the rows out
    // for each would take a fresh set every time, as the rows given back become free only in the next frame; so the
    // rows are laid out once, at the end of the frame.
    Wallet::itemChangedCallback.Subscribe(*this, [this](const Tarnwell::InventoryItem&, int) {
        Purchase::LogFirstReturn();
        // Further changes in the same frame find the routine running and start no other.
        if (!IsRunning("CoRelayout")) Start("CoRelayout", CoRelayout());
    });
    showmode = SHOW_MODE::LESS;
    coins->Hide();
    Start("CoSet", CoSet());
    btnRestore->SetActive(false);
}

void StorePopupHandler::OnLeavePopup() {
    StandardPopup::OnLeavePopup();
    // Matches the subscription made on entering, so that a closed store no longer reacts to the
    // wallet.
    Wallet::itemChangedCallback.Unsubscribe(*this);
    // CoSet holds the lock while it waits. If the popup leaves in that time, the routine may not
    // reach its own unlock, so the lock is lifted here.
    if (IsRunning("CoSet")) Scene::Unlock();
}

// Keeps the screen locked for the first 0.4 seconds and fills the list afterwards.
Routine StorePopupHandler::CoSet() {
    Scene::Lock();
    co_await Seconds(0.4f);
    Scene::Unlock();
    SetForm();
}

Routine StorePopupHandler::CoRelayout() {
    co_await EndOfFrame();
    // LayOut and not SetForm, since the wallet's callback has already reported the return.
    LayOut();
}

void StorePopupHandler::SetText() {
    CoinCounter::Show(*coincount);
}

void StorePopupHandler::SetBundleItem() {
    // Comes before the test of IsOpen, so that the test sees a renewed sale.
    WeekendSale::RenewIfOver();
    std::vector<const BundleInfo::Bundle*> offers;
    if (WeekendSale::IsOpen()) offers.push_back(&BundleInfo::weekendPack);
    // RecordCoinSale sets this key to 1, after which the starter pack is no longer offered.
    if (Settings().GetInt(Common::STATER_PACK) == 0) offers.push_back(&BundleInfo::startPack);

    bundle.clear();
    for (const BundleInfo::Bundle& regular : BundleInfo::BundleSet) bundle.push_back(&regular);
    // The offers replace regular bundles and the list stays five long. With both open, the long
    // list loses the bundles at 1.99 and 8.99. A short list that starts at 1 loses those at 8.99
    // and 14.99 instead. Two offers from index 1 at most reach index 2, so the copy stays inside
    // the vector.
    std::ranges::copy(offers, bundle.begin() + (IsExpanded() ? 0 : startItem));
}

void StorePopupHandler::SetForm() {
    Purchase::LogFirstReturn();
    LayOut();
}

void StorePopupHandler::LayOut() {
    // Set before SetBundleItem, which places the offers by it.
    startItem = Purchase::IsHighPriceOrder() ? 1 : 0;
    // The list is emptied before the rows go back to the pool, so it holds only the rows taken
    // below. A row that no longer exists is skipped.
    for (Node* row : std::exchange(items, {})) {
        if (row) TWPool::Abandon(*row);
    }
    contents->SetLocalPosition(kContentsRest);
    SetBundleItem();

    float y = initY;
    // Puts a row at the current height and then moves down by the step, so the step is the
    // distance to the next row, not to the one before.
    const auto place = [&y](Node& row, float step) {
        row.SetLocalPosition({0, y, kRowZ});
        y -= step;
    };

    const int bundleCount = static_cast<int>(bundle.size());
    for (int i = 0; i < bundleCount; ++i) {
        // The last listed bundle is followed by a row of another kind, so it takes the step
        // middleY. The check of the size comes first and keeps IsListed from being asked past the
        // end.
        const bool isLast = i + 1 == bundleCount || !IsListed(i + 1);
        if (IsListed(i)) place(TakeBundleRow(*bundle[i]), isLast ? middleY : bundleY);
    }

    // Shown in the long list only, and only while the wallet holds no removal of the ads. A hidden
    // row takes no step, so the coin packs move up into its place.
    removeads->SetActive(IsExpanded() && Wallet::GetItemCount(Purchase::kAdFree) == 0);
    if (removeads->IsActiveSelf()) {
        removeadsPrice->SetText(Purchase::Product(Purchase::kAdFree).price);
        place(*removeads, storeItemY);
    }

    for (int i = 0; i < std::ssize(storeItems); ++i) {
        storeItems[i]->Owner().SetActive(IsListed(i));
        if (!IsListed(i)) continue;
        storeItems[i]->SetForm();
        place(storeItems[i]->Owner(), storeItemY);
    }

    scroll->SetEnabled(IsExpanded());
    if (IsExpanded()) {
        // Measured after every row has its place, because the length depends on them. The short
        // list does not scroll and is not measured.
        scroll->CalculateContentAndVisibleLength(0, 0);
        scroll->SetContentLength(scroll->ContentLength() - kContentTrim);
    }
    btnShowText->SetText(IsExpanded() ? "Show less" : "Show more");
}

// Takes a row from the pool, fills it and notes it in items, through which the next layout gives
// it back.
Node& StorePopupHandler::TakeBundleRow(const BundleInfo::Bundle& entry) {
    const Ref<BundleItem> row = TWPool::GetItem<BundleItem>(BundleItem::kTemplate, contents);
    row->SetForm(entry);
    row->uiitem->UpdateParent();
    // A reused row keeps its callback, so it is set only where there is none.
    if (!row->callback) row->callback = [this](Kit2dUIItem& button) { FlyCoinsFrom(button); };

    Node& node = row->Owner();
    node.SetName(fmt::format("Bundle{}", entry.coinPrice));
    // A row from the pool may carry another scale.
    node.SetLocalScale(Vec3(1));
    items.emplace_back(node);
    return node;
}

void StorePopupHandler::OnClickShow() {
    PlayButtonSound();
    showmode = IsExpanded() ? SHOW_MODE::LESS : SHOW_MODE::MORE;
    // The new rows are laid out and measured first. Then the scroll goes back to the start and the
    // contents to their resting place, so a long list that was scrolled down does not leave the
    // short one out of view.
    SetForm();
    scroll->SetScrollPercentWithoutEvent(0);
    contents->SetLocalPosition(kContentsRest);
}

void StorePopupHandler::OnClickCoin(Kit2dUIItem& button) {
    PlayButtonSound();
    button.Owner().Parent()->Get<StoreItem>().BuyCoin([this, tapped = Ref<Kit2dUIItem>(button)](bool isBought) {
        // The button is tested because the answer can come after it has gone; the sale itself is
        // recorded in StoreItem.
        if (isBought && tapped) FlyCoinsFrom(*tapped);
    });
}

void StorePopupHandler::FlyCoinsFrom(Kit2dUIItem& button) {
    const Node& row = *button.Owner().Parent();
    // Only coin pack rows have a StoreItem, so finding none means a bundle row, whose icon is on
    // its BundleItem.
    const auto* pack = row.Find<StoreItem>();
    const Node& icon = pack ? *pack->icon : *row.Get<BundleItem>().icon;
    // Run by name, so a second purchase during a flight starts the animation anew.
    Restart("CoAnimationCoin", CoAnimationCoin(icon.Position() + Vec3(0, 0, -20)));
}

Routine StorePopupHandler::CoAnimationCoin(Vec3 start) {
    Start(CoinCounter::CoCountUp(coincount));
    co_await coins->CoFly(topCoinIcon, {.from = start, .keepsDepth = true});
    // By now the sale has been recorded, so a starter pack just bought gives its place back to a
    // regular bundle.
    SetForm();
}

void StorePopupHandler::OnClickRemoveads() {
    PlayButtonSound();
    AdsFreePopupHandler::BuyAdFree(*this, [this](const Tarnwell::ShopItem& product) {
        // Hides the row, as the wallet now holds the item. It runs before LogInStore, which clears
        // the flag of the first purchase; the other way round, SetForm would at once report that
        // purchase as a return.
        SetForm();
        Purchase::LogInStore(product);
        if (InappController::Instance) InappController::Instance->RemoveAds();
    });
}

void StorePopupHandler::OnClickRestore() {
    PlayButtonSound();
    Scene::Lock("Loading");
    // The lock is lifted whatever the result. The callback captures nothing, so it does not need
    // the popup to be open still.
    StoreService::ProcessRestoreAllPurchases([](bool) { Scene::Unlock(); });
}
