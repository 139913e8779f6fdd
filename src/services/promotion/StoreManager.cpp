/*
 * Loads the promotion sheet, decides whether promotions may be shown and hands games to the views.
 * On waking, one routine reads the small sheet while another waits for it, drops installed games
 * and fills a shuffled pool; IsMoregameLoaded then releases the waiting views. The country check
 * runs beside this and sets isCanShow. A StoreItemUi asks GetGame for a record, and its media
 * travel through MediaCache back to the item. Taps end in OpenStorePage.
 */
#include "services/promotion/StoreManager.h"

#include <fmt/format.h>

#include "core/extensions/MyExtension.h"
#include "core/native/DeviceInfo.h"
#include "core/toolkit/TaskManager.h"
#include "services/ClaimSingleton.h"
#include "services/StorePage.h"
#include "services/ads/AdsManager.h"
#include "services/promotion/CheckIPInternet.h"
#include "services/promotion/MediaCache.h"
#include "services/promotion/StoreFull.h"
#include "services/promotion/StoreItemUi.h"

namespace Quentara {
namespace {

using device::Device;

Routine CoFetchText(std::string url, StoreManager::TextCallback callback) {
    if (!device::IsWebAddress(url)) {
        // Gives up a frame first, so that the callback never runs inside the caller's own call.
        co_await NextFrame();
        callback("");
        co_return;
    }
    const auto request = Device::Get().web->Get(url);
    co_await Until([request] { return request->isDone; });
    callback(request->body);
}

// `list` is written after the wait, so it must outlive the routine. The texts are taken by value,
// for they are still needed once the caller's have gone.
Routine CoReadSheet(MoregameInfors* list, std::string sheetId, std::string gridId, PromotionSheet::Kind kind) {
    list->Moregames.clear();
    // The optional tells an empty table from no answer yet. It is shared because the fetch runs in
    // a routine of its own and may finish after this one has been stopped.
    const auto table = std::make_shared<std::optional<PromotionSheet::Table>>();
    StoreManager::GetTable(sheetId, gridId, [table](const PromotionSheet::Table& rows) { *table = rows; });
    co_await Until([table] { return table->has_value(); });
    list->Moregames = PromotionSheet::ReadGames(**table, kind);
}

void OpenStorePage(const MoregameInfor& game, const std::string& eventPrefix) {
    // The address opened is always built from the store's prefix, so a link without that prefix is
    // not opened as it stands.
    const std::string package = StoreManager::GetPackage(game.GameLink);
    // With "click_", the package com.example.game is logged as click_com_example_game. The store
    // page opens even without an ads manager.
    if (AdsManager::Ins) AdsManager::Ins->LogEvent(eventPrefix + text::Replace(package, ".", "_"));
    Device::Get().links->Open(StorePage::Prefix() + package);
}

}  // namespace

void StoreManager::Describe(ClassTable& table) const {
    table.Method("OpenStoreHome", &StoreManager::OpenStoreHome)
        .Method("OpenStoreItemUi", &StoreManager::OpenStoreItemUi)
        .Method("OpenStoreFull", &StoreManager::OpenStoreFull);
}

void StoreManager::OnWake() {
    // An instance that does not get the claim starts nothing.
    if (!ClaimSingleton(Ins, *this)) return;
    // Contrary to its name, IsLoadingGoogleSheet turns true when the sheet has been read. It must
    // be false before CoPrepareList first tests it, or that routine would work on an empty list.
    IsLoadingGoogleSheet = IsLoadingFullGoogleSheet = false;
    Start(CoLoadSheet());
    Start(CoPrepareList());
    if (checkCountry) {
        CheckIPInternet::CheckIPCountry(*this, [this](const std::string& country) { OnCountry(country); });
    } else {
        isCanShow = true;
    }
}

Routine StoreManager::CoLoadSheet() {
    co_await NextFrame();
    co_await LoadMoregameFromGoogleSheet(&MoregameInfors);
    IsLoadingGoogleSheet = true;
}

Routine StoreManager::CoPrepareList() {
    co_await Until([this] { return IsLoadingGoogleSheet; });
    // LoadMoregame returns true for an empty list too, so the flag means that preparing is over
    // and not that there are games.
    IsMoregameLoaded = LoadMoregame(MoregameInfors, false);
}

void StoreManager::OnCountry(const std::string& country) {
    Log::Info("Check Is VietNam=" + country);
    if (country.empty()) {
        Log::Info("Check Is error");
        // With no country to go by, the device's language decides. When the country is known, the
        // language plays no part: a device set to Vietnamese in France gets promotions.
        isCanShow = Device::Get().config.language != "Vietnamese";
    } else {
        isCanShow = country != "Vietnam";
        if (!isCanShow) Log::Info("Check Is VietNam");
    }
}

Routine StoreManager::LoadMoregameFromGoogleSheet(Quentara::MoregameInfors* list) {
    return CoReadSheet(list, AndroidSheetId, GridIdSmall, PromotionSheet::Kind::Small);
}

Routine StoreManager::LoadFullMoregameFromGoogleSheet(Quentara::MoregameInfors* list) {
    const std::string& sheetId = DeviceInfo::IsAndroid() ? AndroidSheetId : AndroidSheetIdIOS;
    return CoReadSheet(list, sheetId, GridIdFull, PromotionSheet::Kind::Full);
}

bool StoreManager::LoadMoregame(Quentara::MoregameInfors& list, bool isFull) {
    // Games already on the device are not advertised. The passed list itself shrinks, so the home
    // panel leaves them out as well.
    std::erase_if(list.Moregames,
                  [](const auto& game) { return MyExtension::IsAppInstalled(GetPackage(game->GameLink)); });
    if (!isFull) {
        // The pool is filled from the member and not from `list`, so a call for the small list
        // must pass that member, as CoPrepareList does. The records are shared, but the shuffle
        // below touches just the pool: the home panel keeps the sheet's order.
        std::ranges::copy(MoregameInfors.Moregames, std::back_inserter(_moregameCanUse));
        MyExtension::Shuffle(_moregameCanUse);
    }
    // Fetches the icons ahead of use; CoFetch accepts the empty callback.
    for (const auto& game : _moregameCanUse) DownloadOrCache(game->IconLink, game->IconLink, {});
    return true;
}

void StoreManager::GetTable(const std::string& sheetId, const std::string& gridId,
                            std::function<void(const PromotionSheet::Table&)> callback) {
    LoadWebClient(sheetId, gridId,
                  [callback = std::move(callback)](const std::string& csv) { callback(PromotionSheet::Parse(csv)); });
}

void StoreManager::LoadWebClient(const std::string& sheetId, const std::string& gridId, TextCallback callback) {
    LoadWebClient3(fmt::format("{}/spreadsheet/ccc?key={}&usp=sharing&output=csv&id=KEY&gid={}",
                               Device::Get().config.Host("spreadsheet"), sheetId, gridId),
                   std::move(callback));
}

void StoreManager::LoadWebClient3(const std::string& url, TextCallback callback) {
    // Runs on TaskManager because the static GetTable leads here, so there is no manager instance
    // to start the routine on.
    TaskManager::StartRoutine(CoFetchText(url, std::move(callback)));
}

std::string StoreManager::GetPackage(const std::string& link) {
    // A link that lacks the prefix comes back unchanged.
    return text::Replace(link, StorePage::Prefix(), "");
}

void StoreManager::DownloadOrCache(const std::string& url, const std::string& fileID, TextCallback callback) {
    // The routine belongs to this manager and not to the view that asked, which is why callbacks
    // have to check that their view still exists.
    Start(MediaCache::CoFetch(url, fileID, std::move(callback)));
}

void StoreManager::GetTextureFromLocal(const std::string& url, TextureCallback callback) {
    Start(MediaCache::CoLoadTexture(url, std::move(callback)));
}

void StoreManager::GetGame(StoreItemUi& item) {
    if (!isCanShow) {
        // Clears the flag so that a later LoadMoregame is not turned away.
        item.IsLoading = false;
        return;
    }
    // The item's current game is still marked during the search, so it is not picked again while
    // another one is free.
    const auto unused = std::ranges::find(_moregameCanUse, false, &MoregameInfor::isUsed);
    if (unused != _moregameCanUse.end()) {
        item.Infor->isUsed = false;
        item.Infor = *unused;
        item.Infor->isUsed = true;
    } else if (!_moregameCanUse.empty()) {
        // Each game is already held by some item, so one is shared at random. With three games the
        // bounds are 0 and 3, the upper one excluded.
        item.Infor = _moregameCanUse[Random::Range(0, static_cast<int>(_moregameCanUse.size()))];
    }
    // With an empty pool the item still holds its blank initial record, and there is nothing to
    // load.
    if (item.Infor->IconLink.empty()) return;
    // Holds off LoadMoregame until a picture or video has been applied.
    item.IsLoading = true;
    TryLoadGame(item);
}

void StoreManager::TryLoadGame(StoreItemUi& item) {
    if (!isCanShow) {
        item.IsLoading = false;
        return;
    }
    // A slow download may end after the item has gone, or has moved on to a game that a tap would open instead.
    const Ref<StoreItemUi> view = item;
    // Compares the record itself and not its texts. The captured pointer also keeps that record
    // alive, so its address cannot be reused by another game meanwhile.
    const auto isStillWanted = [view, game = item.Infor] { return view && view->Infor == game; };
    // The video is preferred, and the icon stands in for a game without one.
    const std::string url = item.Infor->VideoLink.empty() ? item.Infor->IconLink : item.Infor->VideoLink;
    DownloadOrCache(url, url, [this, view, isStillWanted](const std::string& path) {
        if (!isStillWanted()) return;
        if (path.empty()) {
            view->IsLoading = false;
        } else if (path.ends_with(".mp4")) {
            // The cached name keeps the ending of the address, so the path alone tells a video
            // from a picture.
            Log::Info("Apply Video");
            view->ApplyMoregameInfor(path);
        } else {
            GetTextureFromLocal(path, [view, isStillWanted](std::shared_ptr<engine::Texture> texture) {
                // Decoding waits another frame, in which the item may have changed again, hence
                // the second test.
                if (isStillWanted()) view->ApplyMoregameInfor(std::move(texture));
            });
        }
    });
}

void StoreManager::OnClick(const StoreItemUi& item) const {
    // The two overloads differ in the event's prefix, which keeps taps on small and full-screen
    // promotions apart.
    OpenStorePage(*item.Infor, "click_");
}

void StoreManager::OnClick(const StoreFull& item) const {
    OpenStorePage(*item.Infor, "click_full_");
}

}  // namespace Quentara
