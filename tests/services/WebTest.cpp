#include "LoopbackServer.h"
#include "ServicesGame.h"
#include "device/desktop/DesktopWeb.h"

namespace {

using httplib::Request, httplib::Response;

TEST(Web, FollowsRedirectsAndKeepsItsLimits) {
    LoopbackServer server;
    server.Serve("/dir/page", "hello");
    server.Serve("/huge", std::string(2000, 'x'));
    for (const auto& [from, to] : std::map<std::string, std::string>{{"/far", server.Url("/dir/near")},
                                                                     {"/dir/near", "page"},
                                                                     {"/loop", "/loop"},
                                                                     {"/local", "file:///etc/passwd"}}) {
        server.Get(from, [to](const Request&, Response& reply) { reply.set_redirect(to); });
    }
    server.Start();

    Game game({.boot = Boot::EngineOnly});
    device::DesktopWeb web({.maxBytes = 1000});
    const std::vector<std::array<std::string, 3>> cases{{server.Url("/far"), "", "hello"},
                                                        {server.Url("/loop"), "Redirect limit exceeded", ""},
                                                        {server.Url("/local"), "Unsupported protocol", ""},
                                                        {server.Url("/huge"), "Reply too large", ""},
                                                        {server.Url("/missing"), "HTTP 404", ""},
                                                        {"ftp://127.0.0.1/", "Unsupported protocol", ""},
                                                        {"http://127.0.0.1:99999999999/", "Malformed URL", ""}};
    std::vector<std::shared_ptr<const device::WebRequest>> requests;
    for (const auto& [url, error, body] : cases) requests.push_back(web.Get(url));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        ASSERT_TRUE(Eventually(game, [&] { return requests[i]->isDone; }));
        EXPECT_EQ((std::array{requests[i]->url, requests[i]->error, requests[i]->body}), cases[i]);
    }
}

}  // namespace
