/*
 * Checks the online message service from the cipher upwards: enciphered text is compared with the
 * `openssl` command's, then the request built with it, then gift messages parsed from JSON and
 * credited to the player. Encryptor takes its key from the arguments or, without them, from the
 * running game's set-up, so a test that leaves the key out needs a live ServicesGame. The last
 * test fetches replies from a loopback server and steps the game until each answer arrives.
 */
#include "services/online/ControlCenter.h"

#include "LoopbackServer.h"
#include "ServicesGame.h"
#include "core/toolkit/Url.h"
#include "engine/storage/Files.h"
#include "services/online/Encryptor.h"
#include "services/online/TarnwellRequest.h"
#include "support/Shell.h"

namespace {

using namespace Tarnwell;
using Msg = ControlCenter::Msg;

constexpr const char* kKey = "0123456789abcdef";
constexpr const char* kKeyedDevice = R"({"settings": {"cipherKey": "0123456789abcdef"}})";

// What the `openssl` command makes of bytes that are padded already.
std::string Enciphered(const std::string& padded) {
    // The caller must pass whole 16-byte blocks, because -nopad makes openssl refuse any other
    // length. The options -a -A give base64 on a single line.
    const TempDir folder;
    EXPECT_TRUE(engine::WriteFile(folder / "plain", padded));
    // The characters of kKey in hex ('0' is 30, 'a' is 61), used as both key and IV. It has to
    // change together with kKey.
    const std::string hexKey = "30313233343536373839616263646566";
    const ShellResult result = RunShell("openssl enc -aes-128-cbc -nopad -a -A -K " + hexKey + " -iv " + hexKey +
                                        " -in" + Argument(folder / "plain"));
    EXPECT_TRUE(result.succeeded);
    return std::string(text::Trim(result.output));
}

TEST(Cipher, AgreesWithOpenSsl) {
    // The pad byte is its own count: 7 letters take nine 9s, and a full 16 take a whole extra
    // block of 16s. The count comes from UTF-16 units, not bytes, so the last text with its 4
    // units gets twelve 12s after 8 bytes, and zeros fill the second block up to 32.
    const std::vector<std::pair<std::string, std::string>> paddings{
        {"", std::string(16, 16)},
        {"a=1&b=2", std::string(9, 9)},
        {"sixteen letters!", std::string(16, 16)},
        // Four UTF-16 units in eight bytes.
        {"한a🦆", std::string(12, 12) + std::string(12, 0)}};
    for (const auto& [plain, padding] : paddings) {
        const std::string expected = Enciphered(plain + padding);
        EXPECT_EQ(Encryptor::Encrypt(plain, kKey, kKey), expected) << plain;
        EXPECT_EQ(Encryptor::Decrypt(expected, kKey, kKey), plain);
    }
}

TEST(Cipher, RefusesWhatItDidNotProduce) {
    // In turn: no block, no base64, three bytes instead of a block, a pad length of 0, one of 17
    // that exceeds the block, and a pad length of 2 where the byte before it is a letter.
    for (const std::string& bad :
         {std::string(), std::string("not base64!"), std::string("QUJD"), Enciphered(std::string(16, 0)),
          Enciphered(std::string(16, 17)), Enciphered("fifteen letters\x02")}) {
        EXPECT_ANY_THROW(Encryptor::Decrypt(bad, kKey, kKey)) << bad;
    }
}

TEST(ControlCenter, PreparesItsRequestWithoutLoggingTheKey) {
    ServicesGame game({.deviceJson = kKeyedDevice});
    // Base64's +, / and = have meanings of their own in a query, so the parameter is kept escaped
    // and must be unescaped before it is deciphered.
    EXPECT_EQ(ControlCenter::requestParam.find_first_of("+/="), std::string::npos);
    EXPECT_THAT(
        Encryptor::Decrypt(Url::Unescape(ControlCenter::requestParam)),
        testing::MatchesRegex(R"(protocolVer=2\.1&appId=Lumora&UUID=.*_GUID&aid=.+&it=2026-03-04.*GMT&iv=.+&cv=.+)"
                              "&country=US&platform=go&device=phone"));
    EXPECT_EQ(game.Logged(kKey), 0);
}

TEST(Cipher, WithoutADeviceKeyUsesTheBuildsOwn) {
    const TempDir resources;
    // The line end after the key must not become part of it, or the two results below would
    // differ.
    ASSERT_TRUE(engine::WriteFile(resources / "CipherKey.txt", std::string(kKey) + "\n"));
    ServicesGame game({.resourcesDir = resources.Path()});
    EXPECT_EQ(Encryptor::Encrypt("hello"), Encryptor::Encrypt("hello", kKey, kKey));
}

TEST(ControlCenter, ShowsAGiftCreditsItAndNeverOffersItAgain) {
    ServicesGame game;
    const std::string json =
        R"({"message": [{"idx": "7", "title": "Hi%21", "desc": "A+gift", "item": "gamemoney", "amount": "30"}]})";
    ControlCenter::InvokeMessageCallback(&ControlCenter::ParseControlCenterInfo(json)->message.at(0));
    EXPECT_EQ(game.Text("Alert/txtTitle"), "Hi!");
    EXPECT_EQ(game.Text("Alert/txtMessage"), "A gift\ncoin x 30");
    game.Tap("Alert/btnPositive");
    EXPECT_EQ(game.Coins(), 130);
    // The message's idx is the settings key that marks the gift as taken; parsing the same JSON
    // again then leaves the message out.
    EXPECT_EQ(Settings().GetInt("7"), 1);
    EXPECT_THAT(ControlCenter::ParseControlCenterInfo(json)->message, IsEmpty());
    EXPECT_FALSE(ControlCenter::ParseControlCenterInfo("{"));
}

TEST(ControlCenter, ABadMessageChangesNothing) {
    ServicesGame game;
    for (const char* complaint :
         {"amount_is_Zero", "inventory_item_not_found_gems", "item_or_desc_is_null", "msg_is_null"}) {
        game.ExpectLog(complaint);
    }
    for (const auto& [item, amount] : std::vector<std::pair<std::string, std::string>>{
             {"gamemoney", "0"}, {"gamemoney", "-5"}, {"gamemoney", "many"}, {"gems", "5"}, {"", "5"}}) {
        const Msg msg{.idx = "9", .item = item, .amount = amount};
        ControlCenter::UseMessage(&msg);
        // A refused gift must not be marked as taken, or the player could not receive a corrected
        // one under the same idx.
        EXPECT_FALSE(Settings().Has("9")) << item << amount;
    }
    ControlCenter::UseMessage(nullptr);
    EXPECT_EQ(game.Coins(), 100);

    // This idx is a word that could collide with another setting, so its mark gets a prefix, while
    // the "7" above is stored as it stands.
    const Msg hostile{.idx = "RemoveAds", .desc = "text", .needAck = "1"};
    EXPECT_EQ(ControlCenter::UseMessage(&hostile).value().back().second, "RemoveAds");
    EXPECT_FALSE(Settings().Has("RemoveAds"));
    EXPECT_TRUE(Settings().Has("ControlCenter_RemoveAds"));
}

TEST(TarnwellRequest, DeciphersAReplyAndGivesAnEmptyTextForAnyFailure) {
    LoopbackServer server;
    server.Serve("/secret", Encryptor::Encrypt("hello", kKey, kKey) + "\n");
    server.Serve("/plain", "<html>");
    server.Start();

    // Constructed after the server and so destroyed before it, which keeps the server up for as
    // long as the game can send requests.
    ServicesGame game({.deviceJson = kKeyedDevice});
    const auto fetch = [&](auto get, const char* path) {
        Answers<std::string> answers;
        get(server.Url(path), answers.Callback());
        EXPECT_TRUE(Eventually(game, [&] { return !answers.empty(); }));
        return answers.at(0);
    };
    EXPECT_EQ(fetch(TarnwellRequest::GET, "/secret"), "hello");
    EXPECT_EQ(fetch(TarnwellRequest::GET, "/plain"), "");
    EXPECT_EQ(fetch(TarnwellRequest::GET_Plain, "/plain"), "<html>");
    EXPECT_EQ(fetch(TarnwellRequest::GET_Plain, "/missing"), "");
    EXPECT_EQ(game.Logged("TarnwellRequest Lite www.error : HTTP 404"), 1);
}

}  // namespace
