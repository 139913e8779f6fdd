// The test agent: an HTTP server through which an outside driver reads and works the screens. It lives on the
// persistent node "AppiumServer", which exists only in test runs, listens while it is enabled, and has no login; so
// it listens on the loopback address unless it is given another.
//
// "/alive" answers a plain ready text; "/action" takes one JSON command, {"cmd": "action", "action": name, "params":
// {...}}, which the main thread runs as a job, one step per frame, in arrival order; anything else gets an error
// reply. Every request that comes whole within the listener's limits gets exactly one reply (HttpListener holds
// them). Stopping fails the jobs still waiting, so that no request hangs.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "automation/requests/Commands.h"
#include "automation/transport/Job.h"
#include "engine/Vocabulary.h"

namespace Qorx {

class HttpListener;

class Server : public Component {
public:
    enum class EServerState { STOPPED, STARTED };
    enum class EServerStateTransition { NONE, STOPPING, STARTING };

    static constexpr const char* kHostName = "AppiumServer";
    static constexpr const char* kReadyText = "Appium-Qorx Socket Server Ready";
    static constexpr int kPort = 14813;
    // Where the agent listens unless the command line names another address.
    static constexpr const char* kLoopback = "127.0.0.1";

    Server();
    ~Server() override;

    // "HOST:PORT"; empty for kLoopback on kPort. Takes effect at the next start.
    void SetAddress(const std::string& address);
    const std::string& ListenerURI() const { return m_sListenerURI; }
    bool AcceptConnections() const { return m_listener != nullptr; }
    EServerState State() const { return m_state; }
    const std::vector<std::string>& RequestCommands() const { return requestCommands; }
    // How many jobs wait for the main thread.
    std::size_t PendingJobs() const;

    Event<> Started;
    Event<> Stopped;
    // Raised with the address and the reason when the agent cannot listen; it stays off for this run.
    Event<std::string> Failed;

    // On the request's thread: the reply text for a raw path and a body.
    std::string AcceptContext(const std::string& target, const std::string& body);

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnFrame() override;

private:
    void StartServer();
    void StopServer();
    // Throws when the body cannot become a job; nothing is queued then.
    std::shared_ptr<Job> QueueActionRequest(const std::string& body);
    void AddActionHandler(const CommandType& type);

    std::string m_sListenerURI = "http://127.0.0.1:14813";
    std::unique_ptr<HttpListener> m_listener;
    EServerState m_state = EServerState::STOPPED;
    EServerStateTransition m_stateTransition = EServerStateTransition::NONE;
    std::thread m_listenerThread;
    std::map<std::string, const CommandType*, std::less<>> m_requestCommands;
    std::deque<std::shared_ptr<Job>> m_requestJobs;
    mutable std::mutex m_jobsLock;
    // Set while stopping: a job that arrives then fails at once.
    bool m_isRefusing = false;
    std::vector<std::string> requestCommands;
};

}  // namespace Qorx
