// The shapes of request with which a client has tried to fill the test agent's memory, hold it, or drive it from a web
// page: one table, so that the tests of the real program run each shape in a short form and the soak in its full
// size, and a new shape is added here once. Each shape attacks, then checks what the agent did with it; the tests that
// run them check that the program lives on, keeps its memory under what the agent's caps let it hold, and answers
// every /alive meanwhile. How fast it answers is the machine's: bench/Agent.cpp prints those figures beside their
// targets.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "automation/transport/HttpListener.h"
#include "support/AgentClient.h"
#include "support/RunningProgram.h"

struct AttackScale {
    // What a flood sends at most, in bytes.
    std::size_t floodBytes;
    // How many connections are held open that send nothing.
    int idleConnections;
    // A hang guard: how long a client that drips or streams goes on, at most, in seconds, far past the agent's
    // deadline of 5 s; one that is still open then was not closed by its deadline.
    double mostSeconds;
};

constexpr AttackScale kShortAttacks{std::size_t{64} << 20, 1000, 30};
constexpr AttackScale kFullAttacks{std::size_t{1} << 30, 1000, 40};

struct AttackOutcome {
    // How many bytes the agent took before it stopped taking them.
    std::size_t taken = 0;
    // How long the attacking connection stayed open, in seconds.
    double seconds = 0;
    // Whether the agent closed the attacking connection, and not the client's hang guard.
    bool isCutOff = false;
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
    // How many connections the plain client that asked for /alive meanwhile opened: each may be what makes a body
    // that has not come whole give way.
    int probes = 0;
};

// A hang guard: how long a plain client waits for /alive under an attack before it counts it unanswered. It waits its
// turn behind the requests that came whole before it, each run in a frame, so how long it waits is the machine's
// frame rate; this is far past that on any machine.
constexpr double kAliveHangGuardSeconds = 120;
// The targets for the slowest /alive during an attack, which ./run bench prints beside its figures: behind the
// requests that came whole before it, and behind the bodies of 1 MB that are read at once, which come whole together
// and each take a frame of their own to be parsed and run.
constexpr double kAliveTargetSeconds = 3;
constexpr double kAliveBehindWholeBodiesTargetSeconds = 10;

struct AgentAttack {
    std::string name;
    std::function<AttackOutcome(const AgentClient&, const RunningProgram&, const AttackScale&)> attack;
    // Checks with the test's assertions what the agent did.
    std::function<void(const AttackOutcome&, const AgentClient&, const RunningProgram&, const AttackScale&)> check;
    // The target for the slowest /alive during the shape, a speed figure for ./run bench.
    double aliveTarget = kAliveTargetSeconds;
    // What the program may grow by during the shape, by the agent's caps (below) and what the shape sends.
    double mostGrowth = 0;
};

const std::vector<AgentAttack>& AgentAttacks();
// As many clients as the agent holds connections, each sending a whole command of just under the body's limit.
constexpr int kMostWholeBodies = 64;
// Sends `clients` such commands at once and counts those answered with success and those refused.
AttackOutcome SendWholeBodiesAtOnce(const AgentClient& client, int clients);
// Checks that every one of them was answered or refused, and that only a few were refused: those that gave way to
// the outcome's probes, and a few more.
void CheckWholeBodies(const AttackOutcome& outcome, int clients);
// Whether the reply is the agent's clean refusal of a request for which it had no room: status 503, carrying the error
// reply.
bool IsBusyRefusal(const RawReply& reply);
// The name of the test that runs the table's shape at that index.
std::string AttackTestName(const testing::TestParamInfo<std::size_t>& shape);

// What the agent may hold at once by its caps, in megabytes, whatever the machine's speed: however slowly the game
// takes the requests, no more of them are held than this.
// - the room for bodies that are read or wait for their turn: 6 MB;
constexpr double kBodyRoomMegabytes = static_cast<double>(Qorx::HttpListener::kMostHeldBytes) / (1 << 20);
// - a head at its cap for each connection that is read: 64 × 64 KB = 4 MB;
constexpr double kHeadsMegabytes =
    static_cast<double>(Qorx::HttpListener::kMostConnections * Qorx::HttpListener::kMostHeadBytes) / (1 << 20);
// - the one request that the handler takes at a time, in its three forms (the body, the parsed command and the
//   parameters that it keeps): 3 × 1 MB;
constexpr double kParsedMegabytes = 3.0 * Qorx::HttpListener::kMostBodyBytes / (1 << 20);
// - the few texts of each whole request that it holds, which wait, are answered or drain, with the reply that the
//   system has not taken yet of a plain command: 256 × 8 KB = 2 MB (a reply that the system has taken is let go of,
//   however late its client reads it);
constexpr double kHeldMegabytes = Qorx::HttpListener::kMostWhole * 8.0 / 1024;
// - the blocks that the allocator keeps by size class once they are freed, as much again as all the above.
// So about 30 MB.
constexpr double kMostGrowth = 2 * (kBodyRoomMegabytes + kHeadsMegabytes + kParsedMegabytes + kHeldMegabytes);
// What the agent is measured to grow by, less what the program grows by itself, with the machine to itself; a figure
// that ./run bench prints, as on a busy machine the program's own growth blurs it.
constexpr double kGrowthTargetMegabytes = 20;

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
// Waits until the program has its first scene, and then until its memory has settled over a stretch of both seconds
// and frames, so that a machine that stalls the program's frames does not pass for a settled one; each wait has a
// hang guard of two minutes.
SettledMemory SettleMemory(const RunningProgram& program, const AgentClient& client);

// Runs the attack while a plain client asks for /alive again and again, and gives the figures; checks nothing.
AttackFigures MeasureAttack(const AgentAttack& attack, const AgentClient& client, const RunningProgram& program,
                            const AttackScale& scale);
// Measures the attack and checks what holds for every shape on any machine (the program lives, grows by no more than
// the agent's caps let it hold, answers every /alive) and what the shape checks.
AttackFigures RunAttack(const AgentAttack& attack, const AgentClient& client, const RunningProgram& program,
                        const AttackScale& scale);
// The line of figures for the soak's report.
std::string FiguresLine(const AgentAttack& attack, const AttackFigures& figures);

// How many descriptors the process holds open.
int OpenDescriptors(pid_t pid);
// The largest resident size of the process, sampled every few milliseconds while `during` runs, in megabytes.
double PeakMegabytesDuring(const RunningProgram& program, const std::function<void()>& during);
