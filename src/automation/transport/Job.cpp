#include "automation/transport/Job.h"

namespace Qorx {

Job::EState Job::State() const {
    const std::lock_guard lock(mutex);
    return state;
}

bool Job::IsComplete() const {
    const EState now = State();
    return now == EState::COMPLETE || now == EState::ERROR;
}

void Job::Process() {
    {
        const std::lock_guard lock(mutex);
        if (state == EState::COMPLETE || state == EState::ERROR) return;
        state = EState::RUNNING;
    }
    try {
        if (std::optional<JobResponse> reply = request->Process()) {
            reply->SetStatus(JobResponse::EStatus::Success);
            End(EState::COMPLETE, std::move(*reply));
        }
    } catch (const std::exception& failure) {
        JobResponse reply = Responses::StringResponse(engine::MessageOf(failure));
        reply.SetStatus(JobResponse::EStatus::UnhandledError);
        End(EState::ERROR, std::move(reply));
    }
}

void Job::Fail(JobResponse reply) {
    End(EState::ERROR, std::move(reply));
}

void Job::End(EState final, JobResponse reply) {
    {
        const std::lock_guard lock(mutex);
        if (state == EState::COMPLETE || state == EState::ERROR) return;
        state = final;
        response = std::move(reply);
    }
    ended.notify_all();
}

JobResponse Job::Await() {
    std::unique_lock lock(mutex);
    ended.wait(lock, [this] { return response.has_value(); });
    return *response;
}

}  // namespace Qorx
