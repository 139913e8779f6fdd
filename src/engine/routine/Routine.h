// A timed sequence written top to bottom: a coroutine that does nothing until a component starts it. Its first step
// runs inside the start call. Take parameters by value, and never make a capturing lambda a coroutine.
//
//   co_await NextFrame();     co_await Seconds(0.3f);     co_await Until([this] { return isDone; });
//   co_await EndOfFrame();    co_await RealSeconds(1);    co_await node.Tween().LocalY(2, 0.5f);
//   co_await CoChild();              // Runs as a part of this routine, and stops with it.
//   co_await host.Start(CoOther());  // Runs on its own; this one resumes in the frame in which that one ends.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct RunningRoutine;

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ResumeCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) const noexcept {
                const std::coroutine_handle<> caller = frame.promise().caller;
                return caller ? caller : std::noop_coroutine();
            }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr failure;
    };

    // An empty routine, which ends at once.
    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return !frame || frame.done(); }
    Frame await_suspend(Frame caller) const {
        frame.promise().caller = caller;
        frame.promise().running = caller.promise().running;
        return frame;
    }
    void await_resume() const {
        if (frame && frame.promise().failure) std::rethrow_exception(frame.promise().failure);
    }

private:
    friend class Scheduler;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

// Names a started routine. An empty handle counts as finished.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RunningRoutine> running) : running(std::move(running)) {}

    // Whether it names a routine at all, running or not.
    explicit operator bool() const { return running != nullptr; }
    bool IsRunning() const;
    // A routine that stops itself runs on to its next wait.
    void Stop() const;
    bool operator==(const RoutineHandle&) const = default;

    // The waiter also goes on when the routine is stopped.
    bool await_ready() const { return !IsRunning(); }
    void await_suspend(Routine::Frame waiter) const;
    void await_resume() const {}

private:
    std::shared_ptr<RunningRoutine> running;
};

// What the functions below give a routine to wait on.
struct [[nodiscard]] Suspension {
    enum class Kind { NextFrame, EndOfFrame, GameTime, RealTime, Condition };

    Kind kind = Kind::NextFrame;
    double seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(Routine::Frame waiter);
    void await_resume() const {}
};

inline Suspension NextFrame() {
    return {};
}
// After this frame has been drawn; from there, after the next one.
inline Suspension EndOfFrame() {
    return {.kind = Suspension::Kind::EndOfFrame};
}
// Game time. Never resumes in the same frame, so zero or less means the next one.
inline Suspension Seconds(float seconds) {
    return {.kind = Suspension::Kind::GameTime, .seconds = seconds};
}
inline Suspension RealSeconds(float seconds) {
    return {.kind = Suspension::Kind::RealTime, .seconds = seconds};
}
// Tested at once, then once a frame.
inline Suspension Until(std::function<bool()> condition) {
    return {.kind = Suspension::Kind::Condition, .condition = std::move(condition)};
}

}  // namespace engine
