/*
 * Checks that a game has no Qorx::Server without the AD_TEST switch, and that adding the switch
 * during a run brings one up that answers.
 */
#include <gtest/gtest.h>

#include "automation/transport/Server.h"
#include "data/profile/Profile.h"
#include "support/AgentClient.h"
#include "support/Game.h"

namespace {

TEST(Listening, NothingListensWithoutTheTestBit) {
    const Game game;
    EXPECT_FALSE(Tarnwell::Profile::IsAdTest());
    EXPECT_EQ(World::Get().FindNode(Qorx::Server::kHostName, Search::InactiveToo), nullptr);
    EXPECT_TRUE(World::Get().FindAll<Qorx::Server>(Search::InactiveToo).empty());
}

TEST(Listening, TheAgentComesWithItsHostWhenTheBitIsSetWhileTheGameRuns) {
    const int port = AgentClient::FreePort();
    Game game;
    // Has to come before the switch is added, since this template gives the host the free port
    // picked above.
    Templates::Register(Qorx::Server::kHostName,
                        [port](Node& host) { host.Add<Qorx::Server>().SetAddress(fmt::format("127.0.0.1:{}", port)); });
    EXPECT_FALSE(AgentClient(port).Accepts());
    Tarnwell::Profile::AddSwitchesForThisRun(Tarnwell::Profile::AD_TEST);
    EXPECT_TRUE(AgentClient(port).IsAlive());
    EXPECT_NE(World::Get().FindNode(Qorx::Server::kHostName)->Find<Qorx::Server>(), nullptr);
}

}  // namespace
