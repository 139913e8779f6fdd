#pragma once

#include <vector>

#include "meta/store/BundleInfo.h"
#include "ui/popup/StandardPopup.h"

class CoinFlight;
class Kit2dUIItem;
class Kit2dUIScrollableArea;
class StoreItem;

// The coin store. Collapsed it shows two bundles and two coin packs; expanded it scrolls through all of them and the
// offer to remove the ads. The starter and weekend offers take the places of the first bundles while they apply.
class StorePopupHandler : public StandardPopup {
public:
    enum class SHOW_MODE { LESS, MORE };

    // The first row's y, and the steps after a bundle, after the last bundle and after any other row.
    static constexpr float initY = 4.45f;
    static constexpr float bundleY = 4.13f;
    static constexpr float middleY = 2.99f;
    static constexpr float storeItemY = 1.88f;
    // Of each kind, in the collapsed view.
    static constexpr int lessItemCount = 2;

    Ref<Node> topCoinIcon;
    Ref<Node> removeads;
    Ref<Label> removeadsPrice;
    std::vector<Ref<StoreItem>> storeItems;
    Ref<CoinFlight> coins;
    Ref<Label> coincount;
    Ref<Node> btnRestore;
    Ref<Node> contents;
    Ref<Kit2dUIScrollableArea> scroll;
    Ref<Label> btnShowText;

    void DoDataExchange() override;
    void OnEnterPopup(const Value& param) override;
    void OnLeavePopup() override;

    void SetText();
    // Reports a buyer's first return to the store, and lays all rows out afresh.
    void SetForm();
    void SetBundleItem();

    void OnClickShow();
    void OnClickCoin(Kit2dUIItem& button);
    void OnClickRemoveads();
    void OnClickRestore();

protected:
    void Describe(ClassTable& table) const override;

private:
    bool IsExpanded() const { return showmode == SHOW_MODE::MORE; }
    bool IsListed(int index) const { return IsExpanded() || (index >= startItem && index < startItem + lessItemCount); }
    // The layout of SetForm, without its report.
    void LayOut();
    Node& TakeBundleRow(const BundleInfo::Bundle& entry);
    void FlyCoinsFrom(Kit2dUIItem& button);
    Routine CoSet();
    Routine CoRelayout();
    Routine CoAnimationCoin(Vec3 start);

    std::vector<Ref<Node>> items;  // The pooled rows in use.
    std::vector<const BundleInfo::Bundle*> bundle;
    SHOW_MODE showmode = SHOW_MODE::LESS;
    int startItem = 0;  // The first row of each kind in the collapsed view.
};
