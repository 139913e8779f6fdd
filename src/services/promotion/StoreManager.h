// The list of the studio's other games: fetched once a run from a spreadsheet on the host that the device's settings
// call "spreadsheet", less the games that are installed. It keeps their pictures and videos in the data folder and
// shares the games out among the rotating items.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Vocabulary.h"
#include "engine/draw/Texture.h"
#include "services/promotion/MoregameInfor.h"
#include "services/promotion/PromotionSheet.h"

namespace Quentara {

class StoreFull;
class StoreItemUi;

class StoreManager : public Component {
public:
    using TextCallback = std::function<void(const std::string&)>;
    using TextureCallback = std::function<void(std::shared_ptr<engine::Texture>)>;

    static inline Ref<StoreManager> Ins;
    // Also true when the download failed and the list is empty.
    static inline bool IsMoregameLoaded = false;
    // Nothing loads the full-screen list.
    static inline bool IsFullMoregameLoaded = false;

    // In sheet order.
    Quentara::MoregameInfors MoregameInfors;
    std::string AndroidSheetId;
    std::string AndroidSheetIdIOS;
    std::string GridIdSmall = "0";
    std::string GridIdFull = "0";
    bool checkCountry = false;

    // Both end when the rows are in. The list must outlive the routine.
    Routine LoadMoregameFromGoogleSheet(Quentara::MoregameInfors* list);
    Routine LoadFullMoregameFromGoogleSheet(Quentara::MoregameInfors* list);
    // Drops the installed games; unless `isFull`, fills and shuffles the working copy; then fetches its icons.
    bool LoadMoregame(Quentara::MoregameInfors& list, bool isFull);

    static void GetTable(const std::string& sheetId, const std::string& gridId,
                         std::function<void(const PromotionSheet::Table&)> callback);
    static void LoadWebClient(const std::string& sheetId, const std::string& gridId, TextCallback callback);
    // Answers with the body whatever the outcome.
    static void LoadWebClient3(const std::string& url, TextCallback callback);

    // The package id of a store page's address.
    static std::string GetPackage(const std::string& link);

    // Answers with the path of the cached file; at once when it is there, and never when the download fails.
    void DownloadOrCache(const std::string& url, const std::string& fileID, TextCallback callback);
    // A file that is no picture gives a blank texture.
    void GetTextureFromLocal(const std::string& url, TextureCallback callback);

    // Moves the item on to a game that no item is showing, if there is one, and loads it.
    void GetGame(StoreItemUi& item);
    void TryLoadGame(StoreItemUi& item);
    void OnClick(const StoreItemUi& item) const;
    void OnClick(const StoreFull& item) const;

protected:
    void Describe(ClassTable& table) const override;
    void OnWake() override;

private:
    // For the test agent: no menu leads to these screens.
    void OpenStoreHome() const { Templates::Make("StoreHome"); }
    void OpenStoreItemUi() const { Templates::Make("StoreItemUi"); }
    void OpenStoreFull() const { Templates::Make("StoreFull"); }

    Routine CoLoadSheet();
    Routine CoPrepareList();
    void OnCountry(const std::string& country);

    // The shuffled working copy.
    MoregameList _moregameCanUse;
    // True once the sheet has been read.
    bool IsLoadingGoogleSheet = false;
    bool IsLoadingFullGoogleSheet = false;
    bool isCanShow = false;
};

}  // namespace Quentara
