/*
 * Opens the consent pages, taps their controls by name and checks what is shown and stored. Each
 * test starts its own game and gets its page from MakePage, which fills in the texts and links
 * before the page is shown.
 */
#include <gmock/gmock.h>

#include "core/consent/OptOutAds.h"
#include "core/consent/TOSKor.h"
#include "core/consent/TOSWorld.h"
#include "core/platform/Platform.h"
#include "support/Game.h"

namespace {

template <class Page>
Page& MakePage(std::string_view name) {
    // The page is made inactive, so that Initialize can set its data before Show brings it up.
    auto& page = Templates::MakeInactive(name)->Get<Page>();
    page.Initialize(
        {"Tarnwell", "https://terms.example", "https://privacy.example", "https://ads.example", "help@mail.example"});
    return page;
}

TEST(Consent, TheTargetingSwitchShowsAndStoresTheChoice) {
    Game game({.boot = Boot::Registered});
    auto& page = MakePage<OptOutAds>("OptOutAds");
    page.Show(OptOutAds::PAGE::FIRST_LAUNCH);
    game.Step();
    // On first launch there is no close button, so the page can be left just by the OK button.
    EXPECT_TRUE(game.Shows("characters") && game.Shows("btnOk") && !game.Shows("btnClose"));
    // The first tap stores yes and the second takes it back.
    for (const char* stored : {"yes", "no"}) {
        game.Tap("tglTargeting");
        EXPECT_EQ(Settings().GetString("Targeting_Ads_Agreed"), stored);
    }
}

TEST(Consent, TheKoreanTermsNeedBothBoxes) {
    Game game({.boot = Boot::Registered});
    auto& page = MakePage<TOSKor>("TOSKor");
    int agreements = 0;
    page.OnDidAgreedAllTOSKor.SubscribeStatic([&] { ++agreements; });
    page.Show();
    game.Step();
    EXPECT_THAT(page.termsOfServicesLabel->Text(), testing::HasSubstr("https://privacy.example"));

    game.Tap("tglTerms");
    // One box alone is no agreement; the second completes it and raises the event once.
    EXPECT_FALSE(Tarnwell::Platform::IsTOSAgreed());
    game.Tap("tglPolicy");
    EXPECT_TRUE(Tarnwell::Platform::IsTOSAgreed());
    EXPECT_EQ(agreements, 1);
}

TEST(Consent, AnotherCompanyGetsThePlainTermsPage) {
    Game game({.boot = Boot::Registered, .deviceJson = R"({"settings": {"companyName": "Tarnwell"}})"});
    auto& page = MakePage<TOSWorld>("TOSWorld");
    page.Show();
    game.Step();
    EXPECT_FALSE(game.Shows("characters"));
    EXPECT_EQ(page.board->Size(), Vec2(560, 500));

    game.Tap("btnClose");
    EXPECT_TRUE(game.Shows("miniPopup"));
    // The small popup must not still be open when the page is shown again.
    page.Hide();
    page.Show();
    EXPECT_FALSE(game.Shows("miniPopup"));
}

}  // namespace
