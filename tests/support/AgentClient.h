// Talks to the test agent over a plain socket, so that the tests see exactly what goes over the wire.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

struct RawReply {
    // Everything that came back, headers included; empty when the connection failed.
    std::string bytes;
    std::string statusLine;
    // The body, with the chunks joined, and the sizes of the chunks in order.
    std::string body;
    std::vector<std::size_t> chunks;
};

class AgentClient {
public:
    explicit AgentClient(int port) : port(port) {}

    // A port on the loopback interface that nothing listens on just now.
    static int FreePort();

    // Sends the bytes as they are, waits for the other side to close, and reads the reply.
    RawReply Send(const std::string& request, double timeoutSeconds = 30) const;
    // Sends the bytes on a connection of its own and reads nothing; the socket, or -1 when it failed. A receive
    // buffer of that many bytes, when given, lets the system take a reply of up to about its size before the client
    // reads any of it.
    int Start(const std::string& request, int receiveBuffer = 0) const;
    // Reads the reply on a connection that Start gave, until the other side closes, and closes it.
    static RawReply Finish(int socket, double timeoutSeconds = 30);
    RawReply Post(const std::string& path, const std::string& body, double timeoutSeconds = 30) const;
    // Whether /alive is answered within the time. The default is what a driver waits; a test that only needs it
    // answered gives a hang guard far beyond any machine.
    bool IsAlive(double timeoutSeconds = 10) const;
    // One command; the reply parsed.
    nlohmann::ordered_json Action(const std::string& action, const nlohmann::ordered_json& params = {}) const;

    // Whether a connection is accepted at all.
    bool Accepts() const;
    // A connection that sends nothing; its socket, or -1 when it failed. The caller closes it.
    int Open() const;

    struct Flooded {
        // How many bytes the agent took.
        std::size_t taken = 0;
        // Whether the agent closed the connection; false when `most` went out, or when nothing was taken for
        // kFloodHangGuardSeconds.
        bool isCutOff = false;
    };
    // A hang guard: far beyond any deadline of the agent, it ends a flood that the agent neither reads nor closes.
    static constexpr int kFloodHangGuardSeconds = 60;
    // Sends the start, then the line again and again, up to `most` bytes in all or until the agent stops taking them.
    Flooded Flood(const std::string& start, const std::string& line, std::size_t most) const;
    // Sends the start, then one line every `interval` seconds, until the agent closes the connection or `most`
    // seconds have passed; gives how long the connection stayed open, in seconds.
    double Drip(const std::string& start, const std::string& line, double interval, double most) const;

    // A command whose body nests objects and arrays `depth` levels deep, the body itself counted, and that closes
    // the current popup.
    static std::string NestedCommand(int depth);
    int Port() const { return port; }
    // The Host header that a plain client sends, with its line ending.
    std::string HostLine() const;

private:
    int port;
};
