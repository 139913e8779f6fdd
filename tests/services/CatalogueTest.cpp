/*
 * Checks the product catalogue twice: through the ExportIAP class, and through the command-line
 * tool built from the same project. Products are added to a working copy, tidied so that titles
 * and descriptions come from the ids, and exported as JSON with prices in cents. The tests read
 * the exported files back, and also make sure that refused commands leave no export behind.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/BuildInfo.h"
#include "engine/storage/Files.h"
#include "services/catalogue/ExportIAP.h"
#include "services/catalogue/ProductCatalogue.h"
#include "support/Shell.h"
#include "support/TempDir.h"

namespace {

TEST(Catalogue, ExportsTidiedProductsInRoundedCents) {
    const TempDir data;
    std::ostringstream log;
    IAP1::ExportIAP tool(data.Path(), log);
    tool.AddProduct("com.tarnwell.go.lumora.iap.gold_pack", 1, 0.5f);
    // An id already present is not added again, so the export below keeps type 1 and the price of
    // 0.5, written as 50 cents.
    tool.AddProduct("com.tarnwell.go.lumora.iap.gold_pack", 0, 9);
    tool.OnValidate();
    tool.Export();
    EXPECT_EQ(engine::ReadFile(data / "Resources/IAPProductCatalog.json"),
              R"({"appleSKU":"","appleTeamID":"","enableCodelessAutoInitialization":false,"products":[)"
              R"({"id":"com.tarnwell.go.lumora.iap.gold_pack","type":1,"storeIDs":[],)"
              R"("defaultDescription":{"googleLocale":4,"title":"gold pack","description":"gold pack"},)"
              R"("screenshotPath":"","applePriceTier":0,"xiaomiPriceTier":0,)"
              R"("googlePrice":{"data":[50,0,0,131072],"num":0.5},"pricingTemplateID":"","descriptions":[],)"
              R"("udpPrice":{"data":[0,0,0,131072],"num":0.0},"payouts":[]}]})");

    // The float nearest to 64.99 lies just below it, so the cents must be rounded to 6499; cutting
    // off the fraction could give 6498.
    tool.AddProduct("legendary", 0, 64.99f);
    tool.dataIapReal.products[1].payouts.json = R"([{"q":3}])";
    tool.Export2();
    // Emptied so that the checks below see what Load2 read from disk and not what was still in
    // memory.
    tool.dataIapReal = {};
    tool.Load2();
    tool.OnValidate();
    EXPECT_EQ(tool.dataIapReal.products.at(0).defaultDescription.title, "Gold pack");
    EXPECT_EQ(tool.dataIapReal.products.at(1).googlePrice->data[0], 6499);
    // Payouts are carried as raw JSON, and so must come back letter for letter.
    EXPECT_EQ(tool.dataIapReal.products.at(1).payouts.json, R"([{"q":3}])");

    tool.txtIAP = R"({"listIAP":[{"id":"no_ads","type":1}]})";
    tool.Load();
    // Fills the texts from the id: "no_ads" becomes "No ads". This list lives in dataIap, apart
    // from the dataIapReal used above.
    tool.SetTittle();
    tool.OnValidate();
    EXPECT_EQ(tool.dataIap.products.at(0).defaultDescription.description, "No ads");
}

// The developer's command-line tool, run as the developer runs it.
class CatalogueTool : public testing::Test {
protected:
    // Runs the built tool on this test's own folder. Errors are merged into the output so that a
    // test can search them. Argument has to bring its own leading blank, since "--assets" is
    // followed by none.
    ShellResult Run(const std::string& arguments) const {
        return RunShell(Argument(std::filesystem::path(BuildInfo::kBuildDir) / "tools/catalogue") + " --assets" +
                        Argument(assets.Path()) + " " + arguments + " 2>&1");
    }

    // The test framework makes a new fixture for each test, so no test finds another's files.
    TempDir assets;
};

TEST_F(CatalogueTool, DraftsAddsAndExportsTheCatalogue) {
    ASSERT_TRUE(engine::WriteFile(assets / "list.json", R"({"listIAP":[{"id":"gold_pack","type":0}]})"));
    const ShellResult draft = Run("draft" + Argument(assets / "list.json"));
    ASSERT_TRUE(draft.succeeded) << draft.output;
    EXPECT_NE(draft.output.find(R"("title":"Gold pack","description":"Gold pack")"), std::string::npos) << draft.output;
    EXPECT_FALSE(std::filesystem::exists(assets / "Resources/Txt.json")) << "a draft writes nothing";

    ASSERT_TRUE(Run("add com.tarnwell.go.lumora.iap.coin_pack 0 64.99").succeeded);
    ASSERT_TRUE(Run("add no_ads 1 2.99").succeeded);
    // The command still reports success, but type 1 and 299 cents from the first add must survive,
    // as checked below.
    ASSERT_TRUE(Run("add no_ads 0 5").succeeded) << "a second add of an id changes nothing";
    const ShellResult exported = Run("export");
    ASSERT_TRUE(exported.succeeded) << exported.output;

    const IAP1::RootObject catalogue =
        IAP1::ParseCatalogue(engine::ReadFile(assets / "Resources/IAPProductCatalog.json").value());
    ASSERT_EQ(catalogue.products.size(), 2U);
    const IAP1::Product& coins = catalogue.products[0];
    EXPECT_EQ(coins.defaultDescription.title, "coin pack");
    EXPECT_EQ(coins.googlePrice->data, (std::array<std::int32_t, 4>{6499, 0, 0, 131072}));
    const IAP1::Product& noAds = catalogue.products[1];
    EXPECT_EQ(noAds.type, 1);
    EXPECT_EQ(noAds.googlePrice->data[0], 299);
    // The working copy is kept as it was added; only the export is tidied.
    EXPECT_EQ(IAP1::ParseCatalogue(engine::ReadFile(assets / "Resources/Txt.json").value())
                  .products[0]
                  .defaultDescription.title,
              "");
}

TEST_F(CatalogueTool, RefusesBadArgumentsAndAMissingWorkingCopy) {
    // In turn: no command, a type out of range, a negative price, a draft without its list and an
    // unknown command.
    for (const char* arguments : {"", "add gold 3 1.99", "add gold 0 -1", "draft", "frobnicate"}) {
        EXPECT_FALSE(Run(arguments).succeeded) << arguments;
    }
    // None of the refused adds made a working copy, so the export has nothing to read and must
    // fail before it writes its file.
    const ShellResult exported = Run("export");
    EXPECT_FALSE(exported.succeeded);
    EXPECT_NE(exported.output.find("catalogue: cannot read"), std::string::npos) << exported.output;
    EXPECT_FALSE(std::filesystem::exists(assets / "Resources/IAPProductCatalog.json"));
}

}  // namespace
