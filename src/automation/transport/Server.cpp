/*
 * Connects HTTP request threads to the main thread through a queue of jobs. AcceptContext parses a
 * body into a Job, queues it and blocks in Await; OnFrame works on the front job and gives the
 * reply that ends the wait. The queue and the refusal flag are shared by both sides and guarded by
 * m_jobsLock, while OnEnable and OnDisable start and stop the listener and its thread. OnWake has
 * to fill the command table before requests can find their actions.
 */
#include "automation/transport/Server.h"

#include <fmt/format.h>

#include "automation/transport/HttpListener.h"
#include "automation/transport/RequestReader.h"
#include "engine/base/LoggedText.h"
#include "engine/base/Text.h"

namespace Qorx {
namespace {

constexpr std::string_view kScheme = "http://";
constexpr std::string_view kPrefix = "Server: ";

// The log line of a failure, with its message made safe; the prefix once, whether the message has it or not.
std::string LogLine(std::string_view message) {
    // The joined string is a temporary that lives until the end of this statement, so the view
    // passed to LoggedText stays valid during the call.
    return LoggedText(message.starts_with(kPrefix) ? message : std::string(kPrefix) + std::string(message));
}

// "http://*:14813" to a host and a port that can be bound; an IPv6 address is written in brackets, "[::1]:14813".
std::pair<std::string, int> HostAndPort(std::string_view uri) {
    if (uri.starts_with(kScheme)) uri.remove_prefix(kScheme.size());
    // The last colon starts the port only if it stands after the closing bracket. In "[::1]:14813"
    // the bracket is at 4 and the colon at 5, which gives "::1" and 14813; in "[::1]" the last
    // colon is at 2, so the port falls back to kPort.
    const std::size_t bracket = uri.rfind(']');
    std::size_t colon = uri.rfind(':');
    if (bracket != std::string_view::npos && colon < bracket) colon = std::string_view::npos;
    std::string host(uri.substr(0, colon));
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    const int port = colon == std::string_view::npos
                         ? Server::kPort
                         : engine::text::ToInt(uri.substr(colon + 1)).value_or(Server::kPort);
    if (host == "*") host = "0.0.0.0";
    // An address such as ":8080" names no host and so stays on the loopback address.
    if (host.empty()) host = Server::kLoopback;
    return {host, port};
}

JobResponse Failure(const std::string& message) {
    JobResponse reply = Responses::StringResponse(message);
    reply.SetStatus(JobResponse::EStatus::UnhandledError);
    return reply;
}

}  // namespace

// Defined here because the header only declares HttpListener, and the unique_ptr to it needs the
// complete type.
Server::Server() = default;

// Destroying a std::thread that is still joinable ends the process, so StopServer must join it
// first. After a normal OnDisable m_listener is null and nothing is left to do.
Server::~Server() {
    // A server destroyed with its world still has to let its threads go.
    if (m_listener) StopServer();
}

void Server::SetAddress(const std::string& address) {
    m_sListenerURI = std::string(kScheme) + (address.empty() ? fmt::format("{}:{}", kLoopback, kPort) : address);
}

// The count includes the job in progress, since OnFrame removes a job only once it is complete.
std::size_t Server::PendingJobs() const {
    const std::lock_guard lock(m_jobsLock);
    return m_requestJobs.size();
}

void Server::OnWake() {
    for (const CommandType& type : CommandTypes()) AddActionHandler(type);
}

void Server::AddActionHandler(const CommandType& type) {
    // Only a pointer is kept, so the entries behind CommandTypes must outlive the server.
    m_requestCommands[type.name] = &type;
    requestCommands.push_back(type.name);
}

void Server::OnEnable() {
    if (m_stateTransition != EServerStateTransition::NONE || m_state == EServerState::STARTED) return;
    m_stateTransition = EServerStateTransition::STARTING;
    StartServer();
}

void Server::OnDisable() {
    // A failed bind leaves the transition at STARTING, so this returns then too; StopServer must
    // not run without a listener, as it uses m_listener unchecked.
    if (m_stateTransition != EServerStateTransition::NONE || m_state == EServerState::STOPPED) return;
    m_stateTransition = EServerStateTransition::STOPPING;
    StopServer();
}

void Server::OnDestroy() {
    Log::Info("Server: Closing Qorx Server");
}

void Server::StartServer() {
    auto listener = std::make_unique<HttpListener>(
        [this](const std::string& target, const std::string& body) {
            const bool isAlive = target.starts_with("/alive");
            return HttpListener::Reply{AcceptContext(target, body), !isAlive};
        },
        [] { return Responses::ErrorResponse().Text(); });
    const auto [host, port] = HostAndPort(m_sListenerURI);
    try {
        // Binding comes before any member changes, so a failure drops the local listener and
        // leaves no thread behind.
        listener->Bind(host, port);
    } catch (const engine::Error& error) {
        // Left STARTING, so that enabling it again does not try once more.
        Log::Error(LogLine(error.what()));
        Failed.Raise(error.what());
        return;
    }
    {
        const std::lock_guard lock(m_jobsLock);
        // Cleared before the listener thread starts; otherwise the first requests after a restart
        // would be refused.
        m_isRefusing = false;
    }
    m_listener = std::move(listener);
    // The thread holds a raw pointer to the listener, so m_listener may be reset only after the
    // join.
    m_listenerThread = std::thread([server = m_listener.get()] { server->Run(); });
    m_state = EServerState::STARTED;
    m_stateTransition = EServerStateTransition::NONE;
    Started.Raise();
    Log::Info("Server: Started Qorx Server");
    Log::Info("Server: Listening on " + HttpListener::Address(host, port));
}

void Server::StopServer() {
    // The main thread is the one that would finish these jobs, so they fail now instead, and their requests answer.
    std::deque<std::shared_ptr<Job>> pending;
    {
        // The flag and the swap share one lock: a job arriving at the same time is either in the
        // swapped queue or sees the refusal, so none is left unanswered.
        const std::lock_guard lock(m_jobsLock);
        m_isRefusing = true;
        pending.swap(m_requestJobs);
    }
    for (const auto& job : pending) job->Fail(Failure("Server: Stopped Qorx Server"));
    m_listener->Stop();
    if (m_listenerThread.joinable()) m_listenerThread.join();
    m_listener.reset();
    m_state = EServerState::STOPPED;
    m_stateTransition = EServerStateTransition::NONE;
    Stopped.Raise();
    Log::Info("Server: Stopped Qorx Server");
}

std::string Server::AcceptContext(const std::string& target, const std::string& body) {
    if (target.starts_with("/alive")) return kReadyText;
    if (!target.starts_with("/action")) return Responses::ErrorResponse().Text();
    std::shared_ptr<Job> job;
    try {
        // A body that cannot become a job throws here, and the message becomes the reply without
        // the main thread taking part.
        job = QueueActionRequest(body);
    } catch (const std::exception& failure) {
        Log::Warning(LogLine(engine::MessageOf(failure)));
        return Failure(engine::MessageOf(failure)).Text();
    }
    return job->Await().Text();
}

std::shared_ptr<Job> Server::QueueActionRequest(const std::string& body) {
    nlohmann::ordered_json command;
    const RequestReader::Outcome outcome = RequestReader::Read(body, command);
    if (outcome == RequestReader::Outcome::TooDeep) {
        throw engine::Error(
            fmt::format("Server: The request nests deeper than {} levels", RequestReader::kMostNesting));
    }
    if (outcome != RequestReader::Outcome::Read || !command.is_object()) {
        throw engine::Error("Server: The request body is not a JSON object");
    }
    // A missing member and one that is not a string both read as empty, so {"cmd": 5} is rejected
    // below as an unknown command type.
    const auto textOf = [&](const char* name) {
        const auto member = command.find(name);
        return member != command.end() && member->is_string() ? member->get<std::string>() : std::string();
    };
    const std::string cmd = textOf("cmd");
    if (cmd != "action") throw engine::Error("Server: Cannot queue an action of unknown command type: " + cmd);

    const std::string action = textOf("action");
    std::unique_ptr<JobRequest> request;
    // An unknown action does not throw. Its job is queued with a null request, and OnFrame answers
    // it with the error response in its turn.
    if (const auto type = m_requestCommands.find(action); type != m_requestCommands.end()) {
        const auto params = command.find("params");
        request = type->second->make(params == command.end() ? nlohmann::ordered_json() : *params);
    } else {
        Log::Warning("Server: unhandled action: " + LoggedText(action));
    }
    auto job = std::make_shared<Job>(std::move(request));
    const std::lock_guard lock(m_jobsLock);
    if (m_isRefusing) {
        job->Fail(Failure("Server: Stopped Qorx Server"));
    } else {
        m_requestJobs.push_back(job);
    }
    return job;
}

void Server::OnFrame() {
    std::shared_ptr<Job> job;
    {
        const std::lock_guard lock(m_jobsLock);
        if (m_requestJobs.empty()) return;
        // The shared pointer keeps the job alive if StopServer empties the queue meanwhile. The
        // lock is released before Process, so request threads can go on queueing.
        job = m_requestJobs.front();
    }
    if (!job->Request()) {
        job->Fail(Responses::ErrorResponse());
    } else {
        Log::Info("Process." + job->Request()->FullName());
        try {
            job->Process();
        } catch (const std::exception& failure) {
            Log::Error(LogLine(engine::MessageOf(failure)));
            job->Fail(Failure(engine::MessageOf(failure)));
        }
    }
    // An unfinished job stays at the front and gets its next step in a later frame, which holds
    // back those behind it. The front is compared again because the queue may have been emptied
    // while the lock was free.
    if (job->IsComplete()) {
        const std::lock_guard lock(m_jobsLock);
        if (!m_requestJobs.empty() && m_requestJobs.front() == job) m_requestJobs.pop_front();
    }
}

}  // namespace Qorx
