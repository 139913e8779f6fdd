/*
 * Tests the promotion of other games from the spreadsheet to the screen. A loopback server stands
 * in for the sheet, store and country hosts; pictures and clips are made on the spot with
 * rsvg-convert and ffmpeg. The fixture's Start registers the sheet, starts the server and then the
 * game, and returns once the list and the country check are through. The tests then add a home
 * panel, a rotating item or a full-screen promotion and look at the screen, the log and the cache.
 */
#include <fmt/format.h>

#include <future>

#include "LoopbackServer.h"
#include "ServicesGame.h"
#include "app/BuildInfo.h"
#include "device/desktop/DesktopWeb.h"
#include "device/desktop/RecordingJavaBridge.h"
#include "engine/storage/Files.h"
#include "services/ads/AdsManager.h"
#include "services/promotion/MediaCache.h"
#include "services/promotion/StoreFull.h"
#include "services/promotion/StoreHome.h"
#include "services/promotion/StoreItemUi.h"
#include "services/promotion/StoreManager.h"
#include "support/Shell.h"

namespace {

using namespace Quentara;
using httplib::Request, httplib::Response;
namespace fs = std::filesystem;

const fs::path kAssets = BuildInfo::kAssetsDir;

// One of the invented games' pictures as a PNG file's bytes.
std::string Png(const std::string& symbol) {
    const TempDir folder;
    const std::string sheet = engine::ReadFile(kAssets / "Art/services/games.svg").value();
    // The root element gets a size, and a <use> put in before the closing tag draws the one symbol
    // that is wanted.
    EXPECT_TRUE(
        engine::WriteFile(folder / "picture.svg",
                          text::Replace(text::Replace(sheet, "<svg ", R"(<svg width="256" height="256" )"), "</svg>",
                                        fmt::format(R"(<use href="#{}" width="256" height="256"/></svg>)", symbol))));
    return RunShell("rsvg-convert" + Argument(folder / "picture.svg")).output;
}

// Half a second of a still picture as an MP4 file's bytes.
std::string Mp4(const std::string& png) {
    const TempDir folder;
    EXPECT_TRUE(engine::WriteFile(folder / "still.png", png));
    // -loop 1 repeats the still endlessly, so -t has to end the clip. faststart moves the index to
    // the front of the file, which lets a player begin before it has the rest.
    EXPECT_TRUE(RunShell("ffmpeg -v error -loop 1 -i" + Argument(folder / "still.png") +
                         " -t 0.5 -c:v mpeg4 -q:v 2 -movflags faststart" + Argument(folder / "clip.mp4"))
                    .succeeded);
    return engine::ReadFile(folder / "clip.mp4").value_or("");
}

std::vector<std::string> Names(const MoregameList& games) {
    std::vector<std::string> names;
    for (const auto& game : games) names.push_back(game->GameName);
    return names;
}

class Promotion : public testing::Test {
protected:
    // Serves the sheet, in which "{host}" stands for the server, and starts the game.
    void Start(const std::string& sheet, const std::string& moreSettings = {}) {
        // The port is bound when the server is constructed, so its address is known here, before
        // it listens.
        const std::string csv = text::Replace(sheet, "{host}", server.Url());
        server.Get("/spreadsheet/ccc", [csv](const Request& request, Response& reply) {
            // Runs on a server thread. The query must match exactly, with the sheet's key "S"
            // taken from the device settings below.
            EXPECT_TRUE(request.target.ends_with("?key=S&usp=sharing&output=csv&id=KEY&gid=0")) << request.target;
            reply.set_content(csv, "text/csv");
        });
        server.Start();
        // Doubled braces are literal ones for fmt. moreSettings lands after the "settings" object,
        // at the top level, so it has to begin with a comma.
        game.emplace(GameSetup{
            .deviceJson = fmt::format(R"({{"hosts": {{"spreadsheet": "{0}", "store": "{0}", "geolocation": "{0}"}},
                                                             "settings": {{"promotionSheet": "S"}}{1}}})",
                                      server.Url(), moreSettings)});
        // The list and the country arrive by separate requests, and items depend on both. A
        // failure here leaves only this helper, not the calling test.
        ASSERT_TRUE(
            Eventually(*game, [&] { return StoreManager::IsMoregameLoaded && game->Logged("Check Is VietNam="); }));
    }

    // Games with an icon and no video, named "0", "1" and so on.
    void StartWithIcons(int count) {
        std::string sheet = "header\n";
        // The columns are name, store link, icon, video, switch and download link. {{host}} comes
        // out of fmt as {host}, which Start replaces.
        for (int i = 0; i < count; ++i)
            sheet += fmt::format("{},{{host}}/store/apps/details?id=a.b.c,{{host}}/i.png,,true,\n", i);
        server.Serve("/i.png", Png("promo_icon_moss"));
        Start(sheet);
    }

    StoreItemUi& AddItem() {
        auto& item = Templates::Make("StoreItemUi")->Get<StoreItemUi>();
        // One step lets the new item begin its work; without it IsLoading could still be false
        // from the outset.
        game->Step();
        EXPECT_TRUE(Eventually(*game, [&] { return !item.IsLoading; }));
        return item;
    }

    const MoregameList& Games() const { return StoreManager::Ins->MoregameInfors.Moregames; }

    // Declared before the game and so destroyed after it: the game does not outlive the server it
    // talks to.
    LoopbackServer server;
    // Optional because the device settings need the server's address, and each test chooses its
    // own sheet first.
    std::optional<ServicesGame> game;
};

TEST(PromotionSheet, TakesCompleteSwitchedOnLinesUpToTheFirstGap) {
    // The first line is a header and is dropped although its switch is on. "off" has no "true",
    // "short" lacks the sixth field, and the extra comma in "com,ma" moves "d" into the switch
    // column. The line without a name ends the list, so the complete "after" is not reached.
    const auto table = PromotionSheet::Parse(
        "head,b,c,d,true,f\r\non,link,wide,tall,TRUE,get\r\noff,b,c,d,yes,f\nshort,b,c,d,true\n"
        "com,ma,b,c,d,true,f\n,b,c,d,true,f\nafter,b,c,d,true,f\n");
    const MoregameList games = PromotionSheet::ReadGames(table, PromotionSheet::Kind::Full);
    ASSERT_THAT(Names(games), ElementsAre("on"));
    EXPECT_EQ(games[0]->IconFullHorLink + games[0]->IconFullVerLink + games[0]->FullLink + games[0]->IconLink,
              "widetallget");
}

TEST(MediaCache, NamesAFileAfterItsAddressButNeverAPath) {
    // The name is the address in base64, with a lower-case extension repeated at the end; ".JPG"
    // is not.
    EXPECT_EQ(MediaCache::FileName("a.png"), "YS5wbmc=.png");
    EXPECT_EQ(MediaCache::FileName("a.JPG"), "YS5KUEc=");
    // Base64 gives "Pz8/" here, and the slash would be read as a folder, so it becomes an
    // underscore.
    EXPECT_EQ(MediaCache::FileName("???"), "Pz8_");
    // 504 characters would take 672 in base64, more than common file systems allow in a name, so a
    // hash of fixed length is used.
    EXPECT_THAT(MediaCache::FileName(std::string(500, '/') + ".mp4"), testing::MatchesRegex("[0-9a-f]{32}\\.mp4"));
}

TEST_F(Promotion, TheHomePanelPlaysTheSampleSheetsVideos) {
    if (!RunShell("command -v ffmpeg").succeeded) GTEST_SKIP() << "needs ffmpeg";
    for (const std::string name : {"sails", "comet", "moss"})
        server.Serve("/" + name + ".png", Png("promo_icon_" + name));
    for (const std::string name : {"sails", "comet"})
        server.Serve("/" + name + ".mp4", Mp4(Png("promo_poster_" + name)));
    Start(engine::ReadFile(kAssets / "../tests/services/promotion/sheet.csv").value());
    EXPECT_THAT(Names(Games()), ElementsAre("Paper Sails", "Comet Kitchen", "Mossy Hollow"));

    auto& home = Templates::Make("StoreHome")->Get<StoreHome>();
    // The panel stays hidden for about a second: not there after 0.9, there after 1.1.
    game->Wait(0.9f);
    EXPECT_FALSE(game->Shows("StoreHome/content"));
    game->Wait(0.2f);
    // Three games are listed, but clips are served for two.
    EXPECT_EQ(game->Get("StoreHome/games").Children().size(), 2u);
    EXPECT_EQ(home.videoPlayer->url, server.Url("/sails.mp4"));

    game->Tap("StoreHome/cell1");
    // Waits for frames of the second clip, since the capture below reads the colour of its sky.
    ASSERT_TRUE(Eventually(*game, [&] { return home.videoPlayer->FrameCount() > 2; }));
    const Vec2 middle = game->ScreenPoint(game->Get("StoreHome/video"));
    // Screen points count y from the bottom and image rows from the top, hence the subtraction.
    const Color sky = game->Capture().At(RoundToInt(middle.x) - 100, Screen::Height() - RoundToInt(middle.y));
    EXPECT_GT(sky.b, sky.g + 0.2f) << "the comet's sky is purple";
    game->Tap("StoreHome/btnDownload");
    EXPECT_EQ(game->Logged("Open link: " + server.Url("/get/comet")), 1);
    game->Tap("StoreHome/btnClose");
    EXPECT_FALSE(home.videoPlayer->IsPlaying());

    // A rotating item plays from the cache instead.
    StoreItemUi& item = AddItem();
    item.Infor = Games()[0];
    StoreManager::Ins->TryLoadGame(item);
    // ffmpeg reads a still at 25 frames a second by default, so half a second holds about 13
    // frames, and more than 15 means the clip started over.
    EXPECT_TRUE(Eventually(*game, [&] { return item.videoPlayer->FrameCount() > 15; })) << "it loops";
    EXPECT_THAT(item.videoPlayer->url, testing::StartsWith("file://" + game->DataDir().string()));
}

TEST_F(Promotion, HostileRowsFetchOnlyWebAddressesAndWriteOnlyIntoTheDataFolder) {
    server.Serve("/.*png", "not a picture");
    Start(
        "header\nfile,x,file:///etc/passwd,file:///etc/passwd,true,file:///bin/sh\nempty,x,,,true,\nshort,x\n"
        "broken,x,{host}/../../???.png,,true,\nlong,x,{host}/" +
        std::string(600, 'a') + ".png,,true,\n");
    // Rows are kept for having the right fields, whatever their addresses say; "short" has too
    // few.
    EXPECT_THAT(Names(Games()), ElementsAre("file", "empty", "broken", "long"));
    // The file addresses and the empty one cause no request, which leaves the icons of "broken"
    // and "long".
    EXPECT_EQ(dynamic_cast<device::DesktopWeb&>(*device::Device::Get().web).RequestCount(), 4)
        << "sheet, country, two icons";

    auto& home = Templates::Make("StoreHome")->Get<StoreHome>();
    game->Wait(2);
    EXPECT_EQ(home.videoPlayer->url, "");

    std::string path;
    StoreManager::Ins->DownloadOrCache(Games()[3]->IconLink, Games()[3]->IconLink,
                                       [&](const std::string& p) { path = p; });
    ASSERT_TRUE(Eventually(*game, [&] { return !path.empty(); }));
    // Neither slashes nor length in the address may lead the file out of the data folder or into a
    // subfolder.
    EXPECT_EQ(fs::path(path).parent_path(), game->DataDir());
    EXPECT_EQ(engine::ReadFile(path), "not a picture");

    int width = 0;
    StoreManager::Ins->GetTextureFromLocal(path, [&](const auto& texture) { width = texture->Width(); });
    game->Step();
    // Bytes that do not decode still produce a texture, a substitute 100 wide, so the callback is
    // answered.
    EXPECT_EQ(width, 100);
}

TEST_F(Promotion, ASheetThatTimesOutLeavesAnEmptyListAndAHiddenPanel) {
    // Never fulfilled on purpose. Its destruction at the end of the test makes the future ready,
    // which releases the waiting handler before the fixture's server joins its thread.
    std::promise<void> testIsOver;
    server.Get("/spreadsheet/ccc",
               [over = testIsOver.get_future().share()](const Request&, Response&) { over.wait(); });
    server.Start();
    // The hook swaps in a web device with a limit of 200 milliseconds, in time for the sheet's
    // request.
    game.emplace(GameSetup{.deviceJson = R"({"hosts": {"spreadsheet": ")" + server.Url() + "\"}}"}, [](Node&) {
        device::Device::Get().web =
            std::make_unique<device::DesktopWeb>(device::DesktopWeb::Limits{std::chrono::milliseconds(200)});
    });
    StoreManager::Ins->Receive("OpenStoreHome");
    EXPECT_TRUE(Eventually(*game, [] { return StoreManager::IsMoregameLoaded; }));
    game->Wait(2);
    EXPECT_THAT(Games(), IsEmpty());
    EXPECT_FALSE(game->Shows("StoreHome/content"));
}

TEST_F(Promotion, InstalledGamesAreDropped) {
    StartWithIcons(3);
    // Any launch intent counts as proof that a package is installed, and this answer holds for
    // each of the three games.
    dynamic_cast<device::RecordingJavaBridge&>(*device::Device::Get().java).answers["getLaunchIntentForPackage"] =
        "intent";
    // A copy, so that filtering does not empty the manager's own list.
    MoregameInfors list{Games()};
    StoreManager::Ins->LoadMoregame(list, true);
    EXPECT_THAT(list.Moregames, IsEmpty());
}

TEST_F(Promotion, AnItemAlternatesBetweenTwoGamesAndOpensTheirStorePages) {
    StartWithIcons(5);
    StoreItemUi& item = AddItem();
    std::vector<std::string> shown;
    for (int tick = 0; tick < 4; ++tick) {
        shown.push_back(item.Infor->GameName);
        // A little more than the ten seconds after which an item changes its game.
        game->Wait(10.1f);
    }
    EXPECT_NE(shown[0], shown[1]);
    EXPECT_THAT(shown, ElementsAre(shown[0], shown[1], shown[0], shown[1]));

    game->Tap("StoreItemUi/icon");
    EXPECT_EQ(game->Logged("click_a_b_c"), 1);
    EXPECT_EQ(game->Logged("Open link: " + server.Url("/store/apps/details?id=a.b.c")), 1);

    // A game shown by one item is marked as used, so a second item picks another.
    EXPECT_NE(AddItem().Infor, item.Infor);
    // Keeps the entry alive past its item, to see that destroying the item frees the game for
    // others.
    const std::shared_ptr<MoregameInfor> held = item.Infor;
    item.Owner().Destroy();
    game->Step();
    EXPECT_FALSE(held->isUsed);
}

TEST_F(Promotion, TheFullScreenPromotionAppearsWithItsPictureAndReportsItsClose) {
    StartWithIcons(1);
    auto& full = Templates::Make("StoreFull")->Get<StoreFull>();
    game->Wait(1);
    // Without a picture the promotion shows neither its backdrop nor a close button; applying the
    // texture below brings up both.
    EXPECT_FALSE(game->Shows("StoreFull/backdrop") || game->Shows("StoreFull/btnClose"));

    full.Infor = Games()[0];
    full.ApplyMoregameInfor(std::make_shared<engine::Texture>(engine::Image::Decode(Png("promo_poster_moss")).value()));
    int closes = 0;
    AdsManager::OnShowMoregamelosed = [&] { ++closes; };
    game->Tap("StoreFull/icon");
    game->Tap("StoreFull/btnClose");
    EXPECT_EQ(game->Logged("click_full_a_b_c"), 1);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(game->Shows("StoreFull"));
}

// What the country service replies, the device's language, and whether items may then show games.
struct CountryCase {
    const char* reply;
    const char* language;
    bool canShow;
};

class Country : public Promotion, public testing::WithParamInterface<CountryCase> {};

TEST_P(Country, DecidesWhetherItemsShowGames) {
    server.Serve("/json/", GetParam().reply);
    server.Serve("/i.png", "");
    Start("header\ngame,x,{host}/i.png,,true,\n", fmt::format(R"(, "language": "{}")", GetParam().language));
    EXPECT_EQ(AddItem().IconView->IsEnabled(), GetParam().canShow);
}

INSTANTIATE_TEST_SUITE_P(Promotion, Country,
                         testing::Values(CountryCase{R"({"country": "Vietnam"})", "English", false},
                                         CountryCase{R"({"country": "Peru", "lat": -12.1})", "Vietnamese", true},
                                         CountryCase{"<html>", "Vietnamese", false},
                                         CountryCase{"<html>", "English", true}));

}  // namespace
