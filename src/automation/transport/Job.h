// One queued command. The request thread that made it waits for it; the main thread steps it once per frame until it
// is complete or has failed, and signals it exactly once, when it gets there.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>

#include "automation/requests/JobRequest.h"

namespace Qorx {

class Job {
public:
    enum class EState { IDLE, RUNNING, COMPLETE, ERROR };

    // Without a request the action was not known, and the job fails when the pump reaches it.
    explicit Job(std::unique_ptr<JobRequest> request) : request(std::move(request)) {}

    JobRequest* Request() const { return request.get(); }
    EState State() const;
    bool IsComplete() const;

    // One step, on the main thread. A command that throws ends the job with its message and status 13.
    void Process();
    // Ends the job in ERROR with this reply, unless it has ended already.
    void Fail(JobResponse reply);

    // Blocks until the job has ended, and gives its reply.
    JobResponse Await();

private:
    void End(EState final, JobResponse reply);

    std::unique_ptr<JobRequest> request;
    mutable std::mutex mutex;
    std::condition_variable ended;
    EState state = EState::IDLE;
    std::optional<JobResponse> response;
};

}  // namespace Qorx
