// The shapes of request with which a client has tried to fill the test agent's memory, hold it, or drive it from a web
// page: one table, so that the tests of the real program run each shape in a short form and the soak in its full
// size, and a new shape is added here once. Each shape attacks, then checks what the agent did with it; the tests that
// run them check the program's memory, its time to answer /alive meanwhile, and that it lives on.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/AgentClient.h"
#include "support/RunningProgram.h"

struct AttackScale {
    // What a flood sends at most, in bytes.
    std::size_t floodBytes;
    // How many connections are held open that send nothing.
    int idleConnections;
    // How long a client that drips or streams goes on, at most, in seconds.
    double mostSeconds;
};

constexpr AttackScale kShortAttacks{std::size_t{64} << 20, 1000, 12};
constexpr AttackScale kFullAttacks{std::size_t{1} << 30, 1000, 40};

struct AttackOutcome {
    // How many bytes the agent took before it stopped taking them.
    std::size_t taken = 0;
    // How long the attacking connection stayed open, in seconds.
    double seconds = 0;
    // What came back, when the shape reads it.
    RawReply reply;
    // The most descriptors that the program held meanwhile, when the shape counts them.
    int mostDescriptors = 0;
    // How long the longest of the slow drips stayed open, in seconds, when the shape has them.
    double longestDrip = 0;
    // How many of its requests were answered with success, and how many were refused because the agent had no room
    // for them, when the shape sends many.
    int answered = 0;
    int refused = 0;
    // What the attack's figures line says.
    std::string figures;
    // Where the program's log stood when the attack began, so that a check reads only what the attack logged.
    std::size_t logFrom = 0;
};

// How long a plain client may wait for /alive under an attack, in seconds: it waits its turn behind the requests
// that came whole before it, each parsed and run in a frame; with room for a busy
// machine.
constexpr double kMostAliveSeconds = 3;
// Behind the bodies of 1 MB that are read at once, which come whole together and each take a frame of their own to be
// parsed and run before /alive is answered: a second or two on a busy machine with the sanitizers.
constexpr double kMostAliveBehindWholeBodies = 10;

struct AgentAttack {
    std::string name;
    std::function<AttackOutcome(const AgentClient&, const RunningProgram&, const AttackScale&)> attack;
    // Checks with the test's assertions what the agent did.
    std::function<void(const AttackOutcome&, const AgentClient&, const RunningProgram&, const AttackScale&)> check;
    // How long a plain client may wait for /alive during the shape.
    double mostAliveSeconds = kMostAliveSeconds;
};

const std::vector<AgentAttack>& AgentAttacks();
// As many clients as the agent holds connections, each sending a whole command of just under the body's limit.
constexpr int kMostWholeBodies = 64;
// Sends `clients` such commands at once and counts those answered with success and those refused.
AttackOutcome SendWholeBodiesAtOnce(const AgentClient& client, int clients);
// Checks that every one of them was answered or refused, and that only a few were refused.
void CheckWholeBodies(const AttackOutcome& outcome, int clients);
// Whether the reply is the agent's clean refusal of a request for which it had no room: status 503, carrying the error
// reply.
bool IsBusyRefusal(const RawReply& reply);
// The name of the test that runs the table's shape at that index.
std::string AttackTestName(const testing::TestParamInfo<std::size_t>& shape);

// What the program may grow by under any attack, in megabytes.
constexpr double kMostGrowth = 20;

struct AttackFigures {
    AttackOutcome outcome;
    double baseMegabytes = 0;
    double peakMegabytes = 0;
    // What the program would have grown by itself over the attack's length, at the rate that it grew before.
    double driftMegabytes = 0;
    // The slowest answer to /alive while the attack ran, and the one after it; negative when there was none.
    double slowestAlive = 0;
    double aliveAfter = 0;
};

struct SettledMemory {
    double baseMegabytes = 0;
    // What it still grows by itself.
    double driftPerSecond = 0;
};
// Waits until the program has its first scene, for at most two minutes, and then until its memory has settled, for
// at most half a minute.
SettledMemory SettleMemory(const RunningProgram& program, const AgentClient& client);

// Runs the attack while a plain client asks for /alive again and again, and checks what holds for every shape (the
// program lives, grows by at most kMostGrowth, answers /alive within kMostAliveSeconds) and what the shape checks.
AttackFigures RunAttack(const AgentAttack& attack, const AgentClient& client, const RunningProgram& program,
                        const AttackScale& scale);
// The line of figures for the soak's report.
std::string FiguresLine(const AgentAttack& attack, const AttackFigures& figures);

// How many descriptors the process holds open.
int OpenDescriptors(pid_t pid);
// The largest resident size of the process, sampled every few milliseconds while `during` runs, in megabytes.
double PeakMegabytesDuring(const RunningProgram& program, const std::function<void()>& during);
