// The real program, driven from outside over HTTP alone, as a test driver would.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <pugixml.hpp>

#include <array>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

#include "engine/storage/Files.h"
#include "support/AgentClient.h"
#include "support/RunningProgram.h"
#include "support/StandIns.h"
#include "support/TakenPort.h"
#include "support/VirtualDisplay.h"

namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

// Wraps the client in calls that check the reply's status. They use expectations, not assertions,
// so a failed action is recorded with its reply and the test goes on; a step that later steps
// depend on needs an ASSERT of its own.
class Driver {
public:
    explicit Driver(int port) : client(port) {}

    // Gives the raw reply and checks nothing, for callers that need the status or a value that is
    // a list.
    Json Ask(const std::string& action, const Json& params = Json::object()) const {
        return client.Action(action, params);
    }
    std::string Value(const std::string& action, const Json& params = Json::object()) const {
        const Json reply = Ask(action, params);
        EXPECT_EQ(reply["status"], "0") << action << params << ": " << reply.dump();
        // A string comes back bare, without JSON quotes; anything else comes back as its JSON
        // text, so true becomes "true" and 5 becomes "5".
        return reply["value"].is_string() ? reply["value"].get<std::string>() : reply["value"].dump();
    }
    std::string Call(const std::string& type, const std::string& method, const Json& more = Json::object()) const {
        Json params{{"class", type}, {"method", method}};
        // Arguments travel beside the class and method under keys such as p1. A key of the same
        // name in `more` would replace the one set above.
        params.update(more);
        return Value("CallStatic", params);
    }
    std::string Find(const std::string& strategy, const std::string& selector) const {
        const Json reply = Ask("FindElement", {{"strategy", strategy}, {"selector", selector}});
        EXPECT_EQ(reply["status"], "0") << strategy << " " << selector << ": " << reply.dump();
        // Empty when the reply holds no element, so that a later comparison fails instead of the
        // lookup throwing.
        return reply["value"].is_object() ? reply["value"]["ELEMENT"].get<std::string>() : "";
    }
    // Parsed; an empty document when the text is not well formed.
    std::unique_ptr<pugi::xml_document> Page() const {
        auto page = std::make_unique<pugi::xml_document>();
        const std::string source = Value("PageSource");
        EXPECT_TRUE(page->load_string(source.c_str())) << source.substr(0, 300);
        return page;
    }
    // The elements of the page whose path matches.
    std::vector<pugi::xml_node> OnPage(const std::string& pathPattern) const {
        auto page = Page();
        std::vector<pugi::xml_node> found;
        const std::regex pattern(pathPattern);
        for (const pugi::xpath_node& element : page->select_nodes("//*[@xpath]")) {
            if (std::regex_match(element.node().attribute("xpath").value(), pattern)) found.push_back(element.node());
        }
        // The nodes returned are only handles into their document, so it must live on after this
        // call. Moving the pointer leaves the document where it is. The nodes remain a snapshot
        // and do not follow later changes in the game.
        pages.push_back(std::move(page));
        return found;
    }
    // Static, so that tests that make no Driver can wait too. The timeout is in seconds.
    [[nodiscard]] static bool Eventually(const std::function<bool()>& condition, float timeout = 30) {
        return VirtualDisplay::Eventually(condition, timeout);
    }

    AgentClient client;

private:
    // Grows by one document with each call of OnPage and is freed with the Driver; mutable because
    // OnPage is const.
    mutable std::vector<std::unique_ptr<pugi::xml_document>> pages;
};

TEST(TheProgram, IsDrivenFromTheMapIntoTheStoreAndThroughAPurchaseOverHttp) {
    const int port = AgentClient::FreePort();
    RunningProgram program({"--automation", fmt::format("127.0.0.1:{}", port)});
    const Driver driver(port);
    // Nothing below can work before the agent answers, so the test ends here otherwise and shows
    // what the program printed.
    ASSERT_TRUE(driver.Eventually([&] { return driver.client.IsAlive(); }, 60)) << program.Output();

    // A newcomer starts in the first level, after the loading screen.
    ASSERT_TRUE(driver.Eventually([&] { return driver.Call("Scene", "CurrentScene") == "PlayScene"; }, 60));
    driver.Value("ChangeScene", {{"scene", "LevelScene"}});
    ASSERT_TRUE(driver.Eventually([&] { return driver.Call("Scene", "CurrentScene") == "LevelScene"; }));
    // The map greets a newcomer with offers; a driver closes them as they come.
    int quiet = 0;
    // One missing popup does not prove that the last has come. Four checks in a row, 300 ms apart,
    // must find none, and a popup in between starts the count again: none, none, popup gives 1, 2,
    // 0.
    ASSERT_TRUE(driver.Eventually([&] {
        const bool isOpen = !driver.Call("Scene", "CurrentPopup").empty();
        if (isOpen) driver.Value("ClosePopup");
        quiet = isOpen ? 0 : quiet + 1;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return quiet >= 4;
    }));

    const std::vector<pugi::xml_node> stores = driver.OnPage(".*/btnStore");
    ASSERT_THAT(stores, testing::SizeIs(1));
    const pugi::xml_node store = stores.front();
    EXPECT_STREQ(store.attribute("clickable").value(), "true");
    EXPECT_STREQ(store.attribute("displayed").value(), "true");
    const std::string sticky = store.attribute("resource-id").value();
    EXPECT_THAT(sticky, testing::StartsWith("Qorx-"));

    // However the button is looked up, the answer must be the same id: the node's resource id, a
    // colon and a component. A plain name, path or id gives the Transform; a name with a component
    // after a colon gives that component.
    const std::string byName = driver.Find("name", "btnStore");
    EXPECT_EQ(byName, sticky + ":Transform");
    EXPECT_EQ(driver.Find("xpath", store.attribute("xpath").value()), byName);
    EXPECT_EQ(driver.Find("id", sticky), byName);
    const std::string item = driver.Find("name", "btnStore:Kit2dUIItem");
    EXPECT_EQ(item, sticky + ":Kit2dUIItem");
    const Json buttons =
        driver.Ask("FindElement", {{"strategy", "class name"}, {"selector", "Kit2dUIItem"}, {"multiple", true}});
    EXPECT_GT(buttons["value"].size(), 10u);
    EXPECT_EQ(driver.Value("GetElementAttribute", {{"elementId", item}, {"attribute", "className"}}), "Kit2dUIItem");

    // Read before the purchase, so the test does not depend on what a newcomer starts with.
    const int coins = std::stoi(driver.Call("Tarnwell.Wallet", "GetItemCount", {{"p1", "coin"}}));
    driver.Value("ClickElement", {{"elementId", item}});
    ASSERT_TRUE(driver.Eventually([&] { return driver.Call("Scene", "CurrentPopup") == "StorePopup"; }));

    // The size check also guards the call of front() below.
    const std::vector<pugi::xml_node> buy = driver.OnPage("/PopupWnd/StorePopup/.*/coin150/btnBuy");
    ASSERT_THAT(buy, testing::SizeIs(1));
    driver.Value("ClickElement", {{"elementId", driver.Find("xpath", buy.front().attribute("xpath").value())}});
    ASSERT_TRUE(driver.Eventually([&] { return !driver.OnPage("/PurchaseSheet/.*/btnBuy").empty(); }));
    // The page is read once more, because the wait above only tells that a button is there.
    const pugi::xml_node confirm = driver.OnPage("/PurchaseSheet/.*/btnBuy").front();
    EXPECT_STREQ(confirm.attribute("clickable").value(), "true");
    // Page nodes carry a path but no element id, so the path is looked up first.
    driver.Value("ClickElement", {{"elementId", driver.Find("xpath", confirm.attribute("xpath").value())}});

    const std::string expected = std::to_string(coins + 150);
    // The coins arrive some time after the click, so the wallet is polled until it holds them.
    EXPECT_TRUE(driver.Eventually(
        [&] { return driver.Call("Tarnwell.Wallet", "GetItemCount", {{"p1", "coin"}}) == expected; }));
    // What the player sees: the store's coin counter, once it has counted up.
    const std::vector<pugi::xml_node> counters = driver.OnPage("/PopupWnd/StorePopup/topCentre/top/.*/text");
    ASSERT_THAT(counters, testing::SizeIs(1));
    const std::string counter = driver.Find("xpath", counters.front().attribute("xpath").value());
    EXPECT_TRUE(driver.Eventually([&] { return driver.Value("GetElementText", {{"elementId", counter}}) == expected; }))
        << driver.Value("GetElementText", {{"elementId", counter}});

    // A clean exit status alone would not show that the server was shut down, hence the look at
    // the log too.
    EXPECT_EQ(program.Stop(), 0);
    EXPECT_THAT(program.Output(), testing::HasSubstr("Server: Stopped Qorx Server"));
}

// The lines of the text that contain the part, in their order and without line ends.
std::vector<std::string> Lines(const std::string& text, const std::string& part) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        if (line.find(part) != std::string::npos) lines.push_back(line);
    }
    return lines;
}

TEST(TheProgram, SaysWhyItsAgentCannotListenAndEndsWhenTheCommandLineAskedForIt) {
    // One port for each address family, kept for the whole test so that each program started below
    // finds its port in use.
    const TakenPort taken(AF_INET);
    const TakenPort takenSix(AF_INET6);
    struct Case {
        std::string address;
        std::string reason;
    };
    // An address of the documentation's range is no address of this machine.
    for (const Case& test : {Case{fmt::format("127.0.0.1:{}", taken.port), "Address already in use"},
                             Case{fmt::format("[::1]:{}", takenSix.port), "Address already in use"},
                             Case{"192.0.2.1:14813", "Cannot assign requested address"}}) {
        RunningProgram program({"--automation", test.address});
        // The program must end by itself. Waiting for that before Stop makes the status below its
        // own and not the result of being stopped.
        ASSERT_TRUE(Driver::Eventually([&] { return !program.IsRunning(); }, 60)) << test.address;
        EXPECT_EQ(program.Stop(), 1) << test.address;
        // Matches the full list, so a second message about the same failure would fail the test as
        // well.
        EXPECT_THAT(
            Lines(program.Output(), "Cannot listen"),
            testing::ElementsAre(fmt::format("[error] Server: Cannot listen on {}: {}", test.address, test.reason)))
            << program.Output();
    }
}

TEST(TheProgram, ServesOnTheLoopbackOfIpv6) {
    const int port = AgentClient::FreePort();
    RunningProgram program({"--automation", fmt::format("[::1]:{}", port)});
    // Sends one request over a plain socket and returns the whole reply, or an empty string when
    // nothing listens yet, which lets the same function serve as the wait below.
    const auto ask = [&] {
        const int socket = ::socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in6 address{};
        address.sin6_family = AF_INET6;
        address.sin6_addr = in6addr_loopback;
        address.sin6_port = htons(static_cast<std::uint16_t>(port));
        std::string reply;
        if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            // An IPv6 address stands in brackets in the Host line, to keep its colons apart from
            // the one before the port.
            const std::string request = fmt::format("GET /alive HTTP/1.1\r\nHost: [::1]:{}\r\n\r\n", port);
            ::send(socket, request.data(), request.size(), MSG_NOSIGNAL);
            std::array<char, 4096> buffer{};
            // Reads until recv gives 0, when the server has closed the connection, or a negative
            // number on an error. A server that kept the connection open would hold the test here.
            for (ssize_t count; (count = ::recv(socket, buffer.data(), buffer.size(), 0)) > 0;) {
                reply.append(buffer.data(), static_cast<std::size_t>(count));
            }
        }
        ::close(socket);
        return reply;
    };
    ASSERT_TRUE(Driver::Eventually([&] { return !ask().empty(); }, 60)) << program.Output();
    // Asked afresh, since the reply that ended the wait was not kept.
    const std::string reply = ask();
    EXPECT_THAT(reply, testing::StartsWith("HTTP/1.1 200 OK\r\n"));
    EXPECT_THAT(reply, testing::HasSubstr("Appium-Qorx Socket Server Ready"));
    EXPECT_THAT(program.Output(), testing::HasSubstr(fmt::format("Server: Listening on [::1]:{}", port)));
    EXPECT_EQ(program.Stop(), 0);
}

TEST(TheProgram, ListensOnNothingWithoutTheTestBit) {
    const int port = AgentClient::FreePort();
    {
        // A counter-check: with a program that does listen, ListeningAddresses must find one
        // address, otherwise the empty list further down would prove nothing. The block ends this
        // program's scope before the next one starts.
        RunningProgram program({"--automation", fmt::format("127.0.0.1:{}", port)});
        ASSERT_TRUE(Driver::Eventually([&] { return AgentClient(port).IsAlive(); }, 60));
        EXPECT_THAT(program.ListeningAddresses(), testing::SizeIs(1)) << "the check sees a listener";
    }
    RunningProgram program({});
    // Waits for a line of the start-up log, so that the check does not pass merely because the
    // program has hardly begun.
    ASSERT_TRUE(
        Driver::Eventually([&] { return program.Output().find("Initialize Debugger") != std::string::npos; }, 60));
    // That something stays absent cannot be polled for, so a listener gets two more seconds to
    // appear.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    EXPECT_THAT(program.ListeningAddresses(), testing::IsEmpty());
    EXPECT_THAT(program.Output(), testing::Not(testing::HasSubstr("Qorx Server")));
    EXPECT_EQ(program.Stop(), 0);
}

}  // namespace
