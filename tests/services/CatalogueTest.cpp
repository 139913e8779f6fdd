#include <gtest/gtest.h>

#include <sstream>

#include "engine/storage/Files.h"
#include "services/catalogue/ExportIAP.h"
#include "support/TempDir.h"

namespace {

TEST(Catalogue, ExportsTidiedProductsInRoundedCents) {
    const TempDir data;
    std::ostringstream log;
    IAP1::ExportIAP tool(data.Path(), log);
    tool.AddProduct("com.tarnwell.go.lumora.iap.gold_pack", 1, 0.5f);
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

    tool.AddProduct("legendary", 0, 64.99f);
    tool.dataIapReal.products[1].payouts.json = R"([{"q":3}])";
    tool.Export2();
    tool.dataIapReal = {};
    tool.Load2();
    tool.OnValidate();
    EXPECT_EQ(tool.dataIapReal.products.at(0).defaultDescription.title, "Gold pack");
    EXPECT_EQ(tool.dataIapReal.products.at(1).googlePrice->data[0], 6499);
    EXPECT_EQ(tool.dataIapReal.products.at(1).payouts.json, R"([{"q":3}])");

    tool.txtIAP = R"({"listIAP":[{"id":"no_ads","type":1}]})";
    tool.Load();
    tool.SetTittle();
    tool.OnValidate();
    EXPECT_EQ(tool.dataIap.products.at(0).defaultDescription.description, "No ads");
}

}  // namespace
