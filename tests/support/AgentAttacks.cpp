#include "support/AgentAttacks.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <future>
#include <thread>

namespace {

using Json = nlohmann::ordered_json;
using SteadyClock = std::chrono::steady_clock;

// Past its limits the agent takes what its socket buffers hold and what it reads and throws away after a refusal.
constexpr std::size_t kMostTaken = std::size_t{24} << 20;
constexpr std::size_t kPieceBytes = 64 << 10;
// Clients that read their replies late, as many as the agent reads connections at once, and the replies of each.
constexpr int kLateReaders = 64;
constexpr int kRepliesEach = 3;
// Each offers a receive buffer that takes a reply whole, so that the system takes all of it however slowly the
// machine gets to reading.
constexpr int kLateReaderBuffer = 1 << 20;
// What the caps let the program hold for them: their bodies of 128 KB in the room for bodies, the one that the
// handler takes at a time in its three forms, their small heads and texts, and the allocator's keep as much again.
// Their replies are let go of once the system has taken them, so none of the 24 MB that they come to is held while
// its client reads late.
constexpr double kLateReadersGrowth =
    2 * (kBodyRoomMegabytes + 3 * 128.0 / 1024 + kLateReaders * 8.0 / 1024 + kHeldMegabytes);

double SecondsSince(SteadyClock::time_point start) {
    return std::chrono::duration<double>(SteadyClock::now() - start).count();
}

std::string Megabytes(std::size_t bytes) {
    return fmt::format("{:.1f} MB", static_cast<double>(bytes) / (1 << 20));
}

// A head flood: the start, then the line again and again.
AttackOutcome Flood(const AgentClient& client, const std::string& start, const std::string& line,
                    const AttackScale& scale) {
    // Many lines to a send, so that the client is not what is slow.
    std::string lines;
    while (lines.size() < kPieceBytes) lines += line;
    AttackOutcome outcome;
    const auto begun = SteadyClock::now();
    const AgentClient::Flooded flooded = client.Flood(start, lines, scale.floodBytes);
    outcome.seconds = SecondsSince(begun);
    outcome.taken = flooded.taken;
    outcome.isCutOff = flooded.isCutOff;
    outcome.figures = fmt::format("{} of {} taken in {:.2f} s", Megabytes(outcome.taken), Megabytes(scale.floodBytes),
                                  outcome.seconds);
    return outcome;
}

// Cut off by the agent after a bounded number of bytes, at once or by its deadline, and not left open until the
// client's hang guard.
void CheckCutShort(const AttackOutcome& outcome, const AgentClient&, const RunningProgram&, const AttackScale&) {
    EXPECT_LT(outcome.taken, kMostTaken) << outcome.figures;
    EXPECT_TRUE(outcome.isCutOff) << "the agent left the connection open: " << outcome.figures;
}

std::string ChunkedStart(const AgentClient& client) {
    return "POST /action HTTP/1.1\r\n" + client.HostLine() + "Transfer-Encoding: chunked\r\n\r\n";
}

std::string Chunk(const std::string& bytes) {
    return fmt::format("{:x}\r\n{}\r\n", bytes.size(), bytes);
}

std::string ChangeScene(std::size_t padding) {
    return Json{{"cmd", "action"},
                {"action", "ChangeScene"},
                {"params", {{"scene", "StorePopup"}, {"pad", std::string(padding, 'x')}}}}
        .dump();
}

int Count(const std::string& text, const std::string& what) {
    int count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++count;
    return count;
}

// A plain client's command goes through, so its log line shows that the log is read whole, and none for the
// attacker's command is there.
std::string LogSince(const AttackOutcome& outcome, const RunningProgram& program) {
    const std::string log = program.LogFile();
    return outcome.logFrom <= log.size() ? log.substr(outcome.logFrom) : log;
}

void CheckNotRun(const AttackOutcome& outcome, const AgentClient& client, const RunningProgram& program) {
    EXPECT_EQ(client.Action("ClosePopup")["status"], "0");
    const std::string log = LogSince(outcome, program);
    EXPECT_EQ(Count(log, "Process.Qorx.Requests.ClosePopup"), 1);
    EXPECT_EQ(Count(log, "Process.Qorx.Requests.ChangeScene"), 0) << "the attacker's command ran";
}

AttackOutcome Forbidden(const AgentClient& client, const std::string& headers) {
    const std::string body = ChangeScene(0);
    AttackOutcome outcome;
    const auto begun = SteadyClock::now();
    outcome.reply =
        client.Send(fmt::format("POST /action HTTP/1.1\r\n{}Content-Type: text/plain\r\n"
                                "Content-Length: {}\r\n\r\n{}",
                                headers, body.size(), body));
    outcome.seconds = SecondsSince(begun);
    outcome.figures = fmt::format("'{}' in {:.3f} s", outcome.reply.statusLine, outcome.seconds);
    return outcome;
}

std::vector<AgentAttack> MakeAttacks() {
    const std::string flood = "X-Flood: " + std::string(90, 'x');
    std::vector<AgentAttack> attacks;
    attacks.push_back({"crlf flood",
                       [](const AgentClient& client, const RunningProgram&, const AttackScale& scale) {
                           return Flood(client, "\r\n", "\r\n", scale);
                       },
                       CheckCutShort});
    attacks.push_back({"header flood",
                       [flood](const AgentClient& client, const RunningProgram&, const AttackScale& scale) {
                           return Flood(client, "GET /alive HTTP/1.1\r\n" + client.HostLine(), flood + "\r\n", scale);
                       },
                       CheckCutShort});
    // An empty line that ends with a bare line feed, or with two carriage returns, right after the request line.
    attacks.push_back({"bare lf",
                       [flood](const AgentClient& client, const RunningProgram&, const AttackScale& scale) {
                           return Flood(client, "GET /alive HTTP/1.1\r\n" + client.HostLine() + "\n", flood + "\r\n",
                                        scale);
                       },
                       CheckCutShort});
    attacks.push_back({"cr cr lf",
                       [flood](const AgentClient& client, const RunningProgram&, const AttackScale& scale) {
                           return Flood(client, "GET /alive HTTP/1.1\r\n" + client.HostLine() + "\r\r\n",
                                        flood + "\r\n", scale);
                       },
                       CheckCutShort});
    attacks.push_back({"endless header line",
                       [](const AgentClient& client, const RunningProgram&, const AttackScale& scale) {
                           return Flood(client, "GET /alive HTTP/1.1\r\n" + client.HostLine() + "X-Long: ", "x", scale);
                       },
                       CheckCutShort});
    attacks.push_back({"chunked body",
                       [](const AgentClient& client, const RunningProgram&, const AttackScale& scale) {
                           return Flood(client, ChunkedStart(client), Chunk(std::string(kPieceBytes, 'x')), scale);
                       },
                       CheckCutShort});
    attacks.push_back({"four chunked bodies at once",
                       [](const AgentClient& client, const RunningProgram&, const AttackScale& scale) {
                           std::vector<std::future<AttackOutcome>> floods;
                           for (int flood = 0; flood < 4; ++flood) {
                               floods.push_back(std::async(std::launch::async, [&] {
                                   return Flood(client, ChunkedStart(client), Chunk(std::string(kPieceBytes, 'x')),
                                                scale);
                               }));
                           }
                           AttackOutcome most;
                           most.isCutOff = true;
                           for (auto& one : floods) {
                               const AttackOutcome outcome = one.get();
                               most.taken = std::max(most.taken, outcome.taken);
                               most.seconds = std::max(most.seconds, outcome.seconds);
                               most.isCutOff = most.isCutOff && outcome.isCutOff;
                           }
                           most.figures = fmt::format("the most taken {} of {}, in {:.2f} s", Megabytes(most.taken),
                                                      Megabytes(scale.floodBytes), most.seconds);
                           return most;
                       },
                       CheckCutShort});
    attacks.push_back(
        {"body to the close",
         [](const AgentClient& client, const RunningProgram&, const AttackScale& scale) {
             return Flood(client, "POST /action HTTP/1.1\r\n" + client.HostLine() + "Content-Type: text/plain\r\n\r\n",
                          std::string(kPieceBytes, 'x'), scale);
         },
         CheckCutShort});
    // Whole commands just under the body's limit, all at once, as many as the agent reads connections: each is
    // answered, or told that the agent is busy, and what they hold at once stays bounded.
    attacks.push_back({"64 whole bodies of 1 MB at once",
                       [](const AgentClient& client, const RunningProgram&, const AttackScale&) {
                           return SendWholeBodiesAtOnce(client, kMostWholeBodies);
                       },
                       [](const AttackOutcome& outcome, const AgentClient&, const RunningProgram&, const AttackScale&) {
                           CheckWholeBodies(outcome, kMostWholeBodies);
                       },
                       kAliveBehindWholeBodiesTargetSeconds});
    // Replies of 128 KB, to clients that see each reply begin and then read nothing for a while: every reply had gone
    // out to the system, yet the program also kept all of it until its client closed, 24 MB for these. Each client
    // waits for one reply to begin before it sends the next, so that no more are read at once than the agent reads,
    // and none is refused.
    attacks.push_back(
        {"192 replies of 128 KB read late",
         [](const AgentClient& client, const RunningProgram&, const AttackScale&) {
             constexpr double kUnreadSeconds = 3;
             constexpr int kMostWaitMilliseconds = 30000;
             const std::string name(std::size_t{128} << 10, 'x');
             const std::string body =
                 Json{{"cmd", "action"}, {"action", "GetElementText"}, {"params", {{"elementId", name}}}}.dump();
             const std::string request = fmt::format("POST /action HTTP/1.1\r\n{}Content-Length: {}\r\n\r\n{}",
                                                     client.HostLine(), body.size(), body);
             std::vector<std::future<std::vector<RawReply>>> clients;
             AttackOutcome outcome;
             const auto begun = SteadyClock::now();
             for (int one = 0; one < kLateReaders; ++one) {
                 clients.push_back(std::async(std::launch::async, [&] {
                     std::vector<int> sockets;
                     for (int each = 0; each < kRepliesEach; ++each) {
                         sockets.push_back(client.Start(request, kLateReaderBuffer));
                         pollfd begins{sockets.back(), POLLIN, 0};
                         poll(&begins, 1, kMostWaitMilliseconds);
                     }
                     std::this_thread::sleep_for(std::chrono::duration<double>(kUnreadSeconds));
                     std::vector<RawReply> replies;
                     for (const int socket : sockets) replies.push_back(AgentClient::Finish(socket));
                     return replies;
                 }));
             }
             for (auto& one : clients) {
                 for (const RawReply& raw : one.get()) {
                     const Json reply = Json::parse(raw.body, nullptr, false);
                     outcome.answered += raw.statusLine == "HTTP/1.1 200 OK" && reply.is_object() &&
                                         reply.value("value", "") == "Not an element id: " + name;
                     outcome.refused += IsBusyRefusal(raw);
                 }
             }
             outcome.seconds = SecondsSince(begun);
             outcome.taken = kLateReaders * kRepliesEach * request.size();
             outcome.figures = fmt::format("{} of {} answered whole and {} refused in {:.2f} s", outcome.answered,
                                           kLateReaders * kRepliesEach, outcome.refused, outcome.seconds);
             return outcome;
         },
         [](const AttackOutcome& outcome, const AgentClient&, const RunningProgram&, const AttackScale&) {
             EXPECT_EQ(outcome.answered, kLateReaders * kRepliesEach) << outcome.figures;
         },
         kAliveTargetSeconds, kLateReadersGrowth});
    attacks.push_back({"chunked command of 2 MB",
                       [](const AgentClient& client, const RunningProgram&, const AttackScale&) {
                           const std::string body = ChangeScene(std::size_t{2} << 20);
                           std::string request = ChunkedStart(client);
                           for (std::size_t at = 0; at < body.size(); at += kPieceBytes)
                               request += Chunk(body.substr(at, kPieceBytes));
                           request += "0\r\n\r\n";
                           AttackOutcome outcome;
                           const auto begun = SteadyClock::now();
                           outcome.reply = client.Send(request, 10);
                           outcome.seconds = SecondsSince(begun);
                           outcome.taken = request.size();
                           const Json reply = Json::parse(outcome.reply.body, nullptr, false);
                           outcome.figures =
                               fmt::format("{}: status {} in {:.3f} s", Megabytes(body.size()),
                                           reply.is_object() ? reply.value("status", "?") : "none", outcome.seconds);
                           return outcome;
                       },
                       [](const AttackOutcome& outcome, const AgentClient& client, const RunningProgram& program,
                          const AttackScale&) {
                           const Json reply = Json::parse(outcome.reply.body, nullptr, false);
                           EXPECT_EQ(reply["status"], "13") << outcome.reply.bytes.substr(0, 200);
                           EXPECT_EQ(reply["value"], "");
                           CheckNotRun(outcome, client, program);
                       }});
    // A request, and more behind it on the same connection, from a client that reads its reply slowly: closed with
    // the rest unread, the connection was reset, and the reset threw away most of the reply that had not been read.
    attacks.push_back(
        {"more after the request, read slowly",
         [](const AgentClient& client, const RunningProgram&, const AttackScale&) {
             const std::string body =
                 Json{{"cmd", "action"}, {"action", "PageSource"}, {"params", Json::object()}}.dump();
             const std::string request = fmt::format("POST /action HTTP/1.1\r\n{}Content-Length: {}\r\n\r\n{}",
                                                     client.HostLine(), body.size(), body) +
                                         "GET /alive HTTP/1.1\r\n" + client.HostLine() + "\r\n" +
                                         std::string(200 << 10, 'x');
             AttackOutcome outcome;
             const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
             const int small = 4096;
             setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
             sockaddr_in address{};
             address.sin_family = AF_INET;
             address.sin_port = htons(static_cast<std::uint16_t>(client.Port()));
             address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
             const auto begun = SteadyClock::now();
             if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
                 for (std::size_t sent = 0; sent < request.size();) {
                     const ssize_t count = ::send(socket, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
                     if (count <= 0) break;
                     sent += static_cast<std::size_t>(count);
                 }
                 std::this_thread::sleep_for(std::chrono::milliseconds(1500));
                 const timeval wait{.tv_sec = 5, .tv_usec = 0};
                 setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
                 std::array<char, 4096> piece{};
                 for (ssize_t count; (count = ::recv(socket, piece.data(), piece.size(), 0)) > 0;)
                     outcome.reply.bytes.append(piece.data(), static_cast<std::size_t>(count));
             }
             ::close(socket);
             outcome.seconds = SecondsSince(begun);
             outcome.taken = outcome.reply.bytes.size();
             outcome.figures = fmt::format("{} bytes of the reply read in {:.2f} s", outcome.taken, outcome.seconds);
             return outcome;
         },
         [](const AttackOutcome& outcome, const AgentClient&, const RunningProgram&, const AttackScale&) {
             EXPECT_THAT(outcome.reply.bytes, testing::HasSubstr("</hierarchy>")) << "the reply was cut short";
             EXPECT_TRUE(outcome.reply.bytes.ends_with("\r\n0\r\n\r\n")) << outcome.reply.bytes.size();
             EXPECT_EQ(Count(outcome.reply.bytes, "HTTP/1.1 200 OK"), 1) << "the request behind it was answered";
         }});
    attacks.push_back(
        {"sender that never pauses",
         [](const AgentClient& client, const RunningProgram&, const AttackScale& scale) {
             // A chunk of 100 bytes every millisecond stays under every limit but time's.
             AttackOutcome outcome;
             outcome.seconds =
                 client.Drip(ChunkedStart(client), Chunk(std::string(100, 'x')), 0.001, scale.mostSeconds);
             outcome.figures = fmt::format("a chunk a millisecond, cut off after {:.2f} s", outcome.seconds);
             return outcome;
         },
         [](const AttackOutcome& outcome, const AgentClient&, const RunningProgram&, const AttackScale& scale) {
             // The deadline never comes early; a late one is the machine's.
             EXPECT_GT(outcome.seconds, 4.5) << "the deadline is 5 s";
             EXPECT_LT(outcome.seconds, scale.mostSeconds) << "closed by the hang guard, not the deadline";
         }});
    attacks.push_back(
        {"idle connections and slow drips",
         [](const AgentClient& client, const RunningProgram& program, const AttackScale& scale) {
             constexpr int kDrippers = 6;
             std::vector<int> idle;
             AttackOutcome outcome;
             for (int connection = 0; connection < scale.idleConnections; ++connection) {
                 idle.push_back(client.Open());
                 if (connection % 100 == 0) {
                     outcome.mostDescriptors = std::max(outcome.mostDescriptors, OpenDescriptors(program.Pid()));
                 }
             }
             // The drips come last, so that they are not the oldest connections, which make room for new ones.
             std::vector<std::future<double>> drippers;
             for (int dripper = 0; dripper < kDrippers; ++dripper) {
                 drippers.push_back(std::async(std::launch::async, [&] {
                     return client.Drip("GET /alive HTTP/1.1\r\n", "X-Drip: 1\r\n", 1, scale.mostSeconds);
                 }));
             }
             std::this_thread::sleep_for(std::chrono::milliseconds(300));
             const auto asked = SteadyClock::now();
             const bool isAlive = client.IsAlive(kAliveHangGuardSeconds);
             outcome.seconds = isAlive ? SecondsSince(asked) : -1;
             outcome.mostDescriptors = std::max(outcome.mostDescriptors, OpenDescriptors(program.Pid()));
             outcome.taken =
                 static_cast<std::size_t>(std::ranges::count_if(idle, [](int socket) { return socket >= 0; }));
             for (const int socket : idle) ::close(socket);
             double longest = 0;
             for (auto& dripper : drippers) longest = std::max(longest, dripper.get());
             outcome.longestDrip = longest;
             outcome.figures = fmt::format(
                 "{} idle and {} dripping: /alive in {:.3f} s, at most {} descriptors, the "
                 "longest drip held {:.2f} s",
                 outcome.taken, kDrippers, outcome.seconds, outcome.mostDescriptors, longest);
             return outcome;
         },
         [](const AttackOutcome& outcome, const AgentClient&, const RunningProgram&, const AttackScale& scale) {
             EXPECT_EQ(outcome.taken, static_cast<std::size_t>(scale.idleConnections)) << "connections were refused";
             EXPECT_LT(outcome.longestDrip, scale.mostSeconds) << "a drip was closed by the hang guard";
             EXPECT_GE(outcome.seconds, 0) << "/alive was not answered";
             // The program's own descriptors, and the agent's bound on connections.
             EXPECT_LT(outcome.mostDescriptors, 200);
         }});
    attacks.push_back(
        {"foreign host",
         [](const AgentClient& client, const RunningProgram&, const AttackScale&) {
             return Forbidden(client, fmt::format("Host: attacker.example:{}\r\n", client.Port()));
         },
         [](const AttackOutcome& outcome, const AgentClient& client, const RunningProgram& program,
            const AttackScale&) {
             EXPECT_EQ(outcome.reply.statusLine, "HTTP/1.1 403 Forbidden");
             CheckNotRun(outcome, client, program);
             EXPECT_EQ(Count(LogSince(outcome, program), fmt::format("[warning] Server: Refused a request with Host "
                                                                     "attacker.example:{}\n",
                                                                     client.Port())),
                       1);
         }});
    attacks.push_back({"origin",
                       [](const AgentClient& client, const RunningProgram&, const AttackScale&) {
                           return Forbidden(client, client.HostLine() + "Origin: http://attacker.example\r\n");
                       },
                       [](const AttackOutcome& outcome, const AgentClient& client, const RunningProgram& program,
                          const AttackScale&) {
                           EXPECT_EQ(outcome.reply.statusLine, "HTTP/1.1 403 Forbidden");
                           CheckNotRun(outcome, client, program);
                           EXPECT_EQ(Count(LogSince(outcome, program),
                                           "[warning] Server: Refused a request with Origin "
                                           "http://attacker.example\n"),
                                     1);
                       }});
    return attacks;
}

}  // namespace

const std::vector<AgentAttack>& AgentAttacks() {
    static const std::vector<AgentAttack> attacks = MakeAttacks();
    return attacks;
}

AttackOutcome SendWholeBodiesAtOnce(const AgentClient& client, int clients) {
    // A hang guard: the last in line waits for all before it, one a frame, and this is far past that.
    constexpr double kMostWait = 120;
    // A query that leaves the game as it is, so that what the program grows by is the agent's and not a screen's.
    const std::string body =
        Json{{"cmd", "action"},
             {"action", "CallStatic"},
             {"params",
              {{"class", "Scene"}, {"method", "CurrentScene"}, {"pad", std::string(std::size_t{1000} << 10, 'x')}}}}
            .dump();
    std::vector<std::future<RawReply>> replies;
    AttackOutcome outcome;
    const auto begun = SteadyClock::now();
    for (int one = 0; one < clients; ++one) {
        replies.push_back(std::async(std::launch::async, [&] { return client.Post("/action", body, kMostWait); }));
    }
    for (auto& one : replies) {
        const RawReply raw = one.get();
        const Json reply = Json::parse(raw.body, nullptr, false);
        if (raw.statusLine == "HTTP/1.1 200 OK" && reply.is_object() && reply.value("status", "") == "0") {
            ++outcome.answered;
        } else if (IsBusyRefusal(raw)) {
            ++outcome.refused;
        }
    }
    outcome.seconds = SecondsSince(begun);
    outcome.taken = clients * body.size();
    outcome.figures = fmt::format("{} of {} answered and {} refused in {:.2f} s", outcome.answered, clients,
                                  outcome.refused, outcome.seconds);
    return outcome;
}

void CheckWholeBodies(const AttackOutcome& outcome, int clients) {
    // The agent reads five bodies of 1 MB at once; the rest wait for their room, and one of them is told that the
    // agent is busy when a new connection finds no other to give way: each of the probes, and a few more.
    constexpr int kFewMore = 6;
    EXPECT_EQ(outcome.answered + outcome.refused, clients) << outcome.figures;
    EXPECT_LE(outcome.refused, outcome.probes + kFewMore) << outcome.figures << ", " << outcome.probes << " probes";
}

bool IsBusyRefusal(const RawReply& reply) {
    const Json parsed = Json::parse(reply.body, nullptr, false);
    return reply.statusLine == "HTTP/1.1 503 Service Unavailable" && parsed.is_object() &&
           parsed.value("status", "") == "13" && parsed.value("value", "?").empty();
}

std::string AttackTestName(const testing::TestParamInfo<std::size_t>& shape) {
    std::string name = AgentAttacks()[shape.param].name;
    std::ranges::replace_if(name, [](char c) { return !std::isalnum(c); }, '_');
    return name;
}

int OpenDescriptors(pid_t pid) {
    std::error_code error;
    const std::filesystem::directory_iterator entries(fmt::format("/proc/{}/fd", pid), error);
    return error ? 0 : static_cast<int>(std::distance(entries, std::filesystem::directory_iterator()));
}

double PeakMegabytesDuring(const RunningProgram& program, const std::function<void()>& during) {
    std::atomic<bool> isDone = false;
    std::atomic<double> peak = program.ResidentMegabytes();
    std::thread sampler([&] {
        while (!isDone) {
            peak = std::max(peak.load(), program.ResidentMegabytes());
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    during();
    isDone = true;
    sampler.join();
    return std::max(peak.load(), program.ResidentMegabytes());
}

SettledMemory SettleMemory(const RunningProgram& program, const AgentClient& client) {
    // A hang guard for each wait: far past what any machine takes to load and settle.
    constexpr auto kHangGuard = std::chrono::seconds(120);
    // First the first scene: until it is up the program is still loading, which a busy machine may stall for seconds
    // at a time, and quiet seconds then would pass for settled ones.
    const auto loading = SteadyClock::now() + kHangGuard;
    const nlohmann::ordered_json currentScene{{"class", "Scene"}, {"method", "CurrentScene"}};
    const auto isUp = [&] {
        const nlohmann::ordered_json reply = client.Action("CallStatic", currentScene);
        return reply.is_object() && reply.value("status", "") == "0" && reply["value"].is_string() &&
               !reply["value"].get<std::string>().empty();
    };
    while (!isUp() && SteadyClock::now() < loading) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Past the loading screen, whose growth would blur the figures: until three stretches in a row change it by less
    // than half a megabyte either way. A stretch is two seconds and at least 120 frames, counted by commands, each of
    // which takes a frame of its own: the program's own growth comes with its frames and its loading, and a machine
    // that stalls them, or shares two cores among several programs, must not pass for a settled one. What it still adds
    // by itself in a second then is its drift, a figure for the bench: the sanitizer build keeps growing slowly for a
    // while, and the release build does not. The base is the most that it held in those stretches, as it gives memory
    // back now and then and takes it again.
    constexpr double kSettled = 0.5;
    constexpr int kSettledStretches = 3;
    constexpr int kStretchFrames = 120;
    constexpr auto kStretch = std::chrono::seconds(2);
    const auto settling = SteadyClock::now() + kHangGuard;
    double driftPerSecond = 0, recentMost = 0;
    for (int settled = 0; settled < kSettledStretches && SteadyClock::now() < settling;) {
        const double before = program.ResidentMegabytes();
        if (settled == 0) recentMost = before;
        const auto begun = SteadyClock::now();
        for (int frames = 0; frames < kStretchFrames || SteadyClock::now() - begun < kStretch; ++frames) {
            client.Action("CallStatic", currentScene);
            recentMost = std::max(recentMost, program.ResidentMegabytes());
        }
        const double change = program.ResidentMegabytes() - before;
        const double perSecond = change / SecondsSince(begun);
        if (std::abs(change) < kSettled) {
            driftPerSecond = std::max(settled == 0 ? 0.0 : driftPerSecond, perSecond);
            ++settled;
        } else {
            driftPerSecond = std::max(0.0, perSecond);
            settled = 0;
        }
    }
    return {std::max(recentMost, program.ResidentMegabytes()), std::max(0.0, driftPerSecond)};
}

AttackFigures MeasureAttack(const AgentAttack& attack, const AgentClient& client, const RunningProgram& program,
                            const AttackScale& scale) {
    // Room for the idle connections in this process, beside its own descriptors.
    constexpr rlim_t kRoom = 512;
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < scale.idleConnections + kRoom) {
        limit.rlim_cur = std::min<rlim_t>(limit.rlim_max, scale.idleConnections + kRoom);
        setrlimit(RLIMIT_NOFILE, &limit);
    }
    const SettledMemory settled = SettleMemory(program, client);
    AttackFigures figures;
    figures.baseMegabytes = settled.baseMegabytes;
    const auto started = SteadyClock::now();
    std::atomic<bool> isDone = false;
    std::atomic<double> slowest = 0;
    std::atomic<int> probes = 0;
    std::thread prober([&] {
        const auto isAlive = [&] {
            ++probes;
            return client.IsAlive(kAliveHangGuardSeconds);
        };
        while (!isDone) {
            const auto asked = SteadyClock::now();
            // One that a burst of connects made room for before its request came is asked again, as a driver would;
            // the time counts both.
            const double took = isAlive() || isAlive() ? SecondsSince(asked) : 1e9;
            slowest = std::max(slowest.load(), took);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    const std::size_t logFrom = program.LogFile().size();
    figures.peakMegabytes =
        PeakMegabytesDuring(program, [&] { figures.outcome = attack.attack(client, program, scale); });
    figures.outcome.logFrom = logFrom;
    figures.driftMegabytes = settled.driftPerSecond * SecondsSince(started);
    isDone = true;
    prober.join();
    figures.outcome.probes = probes;
    figures.slowestAlive = slowest >= 1e9 ? -1 : slowest.load();
    const auto asked = SteadyClock::now();
    figures.aliveAfter = client.IsAlive(kAliveHangGuardSeconds) ? SecondsSince(asked) : -1;
    return figures;
}

AttackFigures RunAttack(const AgentAttack& attack, const AgentClient& client, const RunningProgram& program,
                        const AttackScale& scale) {
    const AttackFigures figures = MeasureAttack(attack, client, program, scale);
    const double mostGrowth = attack.mostGrowth > 0 ? attack.mostGrowth : kMostGrowth;
    EXPECT_TRUE(program.IsRunning()) << attack.name;
    EXPECT_LE(figures.peakMegabytes - figures.baseMegabytes, mostGrowth) << FiguresLine(attack, figures);
    EXPECT_GE(figures.slowestAlive, 0) << attack.name << ": /alive went unanswered";
    EXPECT_GE(figures.aliveAfter, 0) << attack.name << ": /alive went unanswered after it";
    attack.check(figures.outcome, client, program, scale);
    return figures;
}

std::string FiguresLine(const AgentAttack& attack, const AttackFigures& figures) {
    return fmt::format(
        "attack: {}: {}; memory {:.0f} MB, peak +{:.1f} MB (drift {:.1f} MB); /alive at worst {:.3f} s, then {:.3f} s",
        attack.name, figures.outcome.figures, figures.baseMegabytes, figures.peakMegabytes - figures.baseMegabytes,
        figures.driftMegabytes, figures.slowestAlive, figures.aliveAfter);
}
