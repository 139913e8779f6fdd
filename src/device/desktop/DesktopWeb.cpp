/*
 * Runs web requests on worker threads and hands their results over on the main thread. Get puts a
 * Transfer in the queue and returns the request at once; Update then polls the first few transfers
 * each frame through Later, until the queue is empty. The worker leaves its answer in a private
 * Reply, and Advance copies that into the shared WebRequest, so the caller's object is not touched
 * by two threads. The two threads share the HTTP client under a mutex, and an atomic flag that
 * tells the worker to give up.
 */
#include "device/desktop/DesktopWeb.h"

#include <httplib.h>
#include <signal.h>

#include <algorithm>
#include <future>
#include <mutex>

#include "device/Device.h"
#include "device/desktop/Later.h"

namespace device {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kParallelTransfers = 4;
constexpr int kMaxRedirects = 5;
constexpr std::chrono::milliseconds kConnectTimeout{4000};  // Connecting cannot be interrupted, so it delays a quit.
constexpr const char* kTimedOut = "Request timeout";

struct Reply {
    std::string error = {};
    std::string body = {};
    std::string redirect = {};
};

// "https://host:port" and "/path?query".
struct Address {
    std::string origin;
    std::string path;

    explicit Address(const std::string& url) {
        const std::string whole = url.substr(0, url.find('#'));
        origin = whole.substr(0, whole.find_first_of("/?", whole.find("://") + 3));
        path = whole.substr(origin.size());
        if (!path.starts_with('/')) path.insert(0, "/");
    }

    std::string Resolve(const std::string& location) const {
        if (location.starts_with("//")) return origin.substr(0, origin.find("//")) + location;
        if (location.starts_with('/')) return origin + location;
        // A colon ahead of any slash or query means that the location brings its own scheme.
        // Without a colon, find gives npos, which is less than nothing, so the location counts as
        // relative.
        if (location.find(':') < location.find_first_of("/?")) return location;
        // Replaces what follows the last slash before the query: from "/a/b?c=d/e", the location
        // "x" leads to "/a/x".
        return origin + path.substr(0, path.rfind('/', path.find('?')) + 1) + location;
    }
};

// A peer that hangs up in the middle of a write must fail the request, not end the process.
void IgnoreBrokenPipesOnThisThread() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    // The mask belongs to the calling thread, so each worker has to set it; a write to a closed
    // socket then returns an error.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

}  // namespace

// One request and the thread that serves it.
class DesktopWeb::Transfer {
public:
    Transfer(std::shared_ptr<WebRequest> request, Limits limits) : request(std::move(request)), limits(limits) {}

    ~Transfer() {
        Interrupt();
        // The worker uses this object's members, so they must outlive it. This can block for as
        // long as a connection attempt takes.
        if (reply.valid()) reply.wait();
    }

    // True once the answer has been handed over.
    bool Advance() {
        if (!reply.valid()) {
            // Set before the thread starts, so the worker can read it without a lock. The clock
            // starts here and not in Get, so time spent in the queue does not count.
            deadline = Clock::now() + limits.timeout;
            reply = std::async(std::launch::async, &Transfer::Fetch, this, request->url);
        }
        if (reply.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            // The socket's own time-out never fires on a server that drips its headers.
            if (Clock::now() > deadline + kConnectTimeout) Interrupt();
            return false;
        }
        Reply result = reply.get();
        request->error = std::move(result.error);
        request->body = std::move(result.body);
        request->isDone = true;
        return true;
    }

private:
    void Interrupt() {
        const std::lock_guard lock(mutex);
        // Set under the lock even if there is no client yet: FetchOnce looks at it under the same
        // lock before it makes one, so an interruption between two redirects is not lost.
        isInterrupted = true;
        if (client) client->stop();
    }

    Reply Fetch(std::string url) {
        IgnoreBrokenPipesOnThisThread();
        try {
            // The first fetch and up to five redirects, six fetches in all. Each new URL has to
            // pass the protocol check again.
            for (int redirects = 0; redirects <= kMaxRedirects; ++redirects) {
                if (!IsWebAddress(url)) return {.error = "Unsupported protocol"};
                Reply result = FetchOnce(Address(url));
                if (result.redirect.empty()) return result;
                url = result.redirect;
            }
            return {.error = "Redirect limit exceeded"};
        } catch (const std::exception&) {
            // An exception that left this function would be stored in the future and thrown again
            // by get() on the main thread.
            return {.error = "Malformed URL"};
        }
    }

    Reply FetchOnce(const Address& address) {
        // What is left of the whole request's time, so redirects share one budget. After 15 of 20
        // seconds, the next hop gets 5 to read and 4 to connect; after 17, it gets 3 for either.
        const auto timeLeft = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        {
            const std::lock_guard lock(mutex);
            if (isInterrupted || timeLeft.count() <= 0) return {.error = kTimedOut};
            client = std::make_unique<httplib::Client>(address.origin);
            client->set_connection_timeout(std::min(timeLeft, kConnectTimeout));
            client->set_read_timeout(timeLeft);
            client->set_write_timeout(timeLeft);
        }

        Reply result;
        // Runs without the lock, or Interrupt would wait for the very call that it is meant to
        // stop.
        const httplib::Result response = client->Get(address.path, [&](const char* bytes, std::size_t count) {
            // Tested before the bytes are added, so the body never grows beyond the limit.
            // Returning false makes httplib cancel the download.
            if (result.body.size() + count > limits.maxBytes) result.error = "Reply too large";
            if (isInterrupted || Clock::now() > deadline) result.error = kTimedOut;
            if (result.error.empty()) result.body.append(bytes, count);
            return result.error.empty();
        });
        // Comes before the look at the response, because a download cancelled above also fails
        // there, with a less telling error. The partial body is dropped.
        if (!result.error.empty()) return {.error = result.error};
        if (!response) return {.error = Clock::now() >= deadline ? kTimedOut : httplib::to_string(response.error())};

        if (response->status >= 400) {
            result.error = "HTTP " + std::to_string(response->status);
        } else if (response->status >= 300 && response->has_header("Location")) {
            result.redirect = address.Resolve(response->get_header_value("Location"));
        }
        return result;
    }

    std::shared_ptr<WebRequest> request;
    Limits limits;
    Clock::time_point deadline;
    std::future<Reply> reply;

    std::mutex mutex;  // Held to replace `client`, and by the main thread to use it.
    std::unique_ptr<httplib::Client> client;
    std::atomic<bool> isInterrupted = false;
};

DesktopWeb::DesktopWeb(Limits limits) : limits(limits) {}

DesktopWeb::~DesktopWeb() = default;

std::shared_ptr<const WebRequest> DesktopWeb::Get(const std::string& url) {
    auto request = std::make_shared<WebRequest>();
    request->url = url;
    const DeviceConfig& config = Device::Get().config;
    if (!config.online || config.Fails("web")) {
        // Even a certain failure arrives a frame later, so the caller holds the request before it
        // is done.
        Later(*this, [request] {
            request->error = "Cannot connect to destination host";
            request->isDone = true;
        });
        return request;
    }
    // Must precede the push: a queue that is not empty already has an Update posted, and a second
    // one would poll everything twice a frame.
    if (transfers.empty()) Later(*this, [this] { Update(); });
    transfers.push_back(std::make_unique<Transfer>(request, limits));
    ++requestCount;
    return request;
}

void DesktopWeb::Update() {
    for (std::size_t i = 0; i < std::min(transfers.size(), kParallelTransfers);) {
        if (transfers[i]->Advance()) {
            // The next transfer moves into this slot, so `i` stays. With six queued, four run;
            // when one ends, the fifth slides into reach and starts in this same pass.
            transfers.erase(transfers.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    if (!transfers.empty()) Later(*this, [this] { Update(); });
}

}  // namespace device
