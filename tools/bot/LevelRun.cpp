/*
 * Plays a list of orders in forked worker processes, so that a crash or a hang costs one order and
 * not the run. Run maps memory shared with the workers, spawns them and polls until none is left.
 * Each worker, in Work, takes the next free order from a shared counter, plays its seeds and
 * leaves the outcome in that order's slot. The slot's state tells the parent what is under way: it
 * marks the order of a dead or hung worker as done and may start a new worker.
 */
#include "LevelRun.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include "Bot.h"
#include "core/director/Director.h"
#include "data/DataContainer.h"
#include "data/DataSetLoader.h"
#include "support/StandIns.h"

namespace {

using WallClock = std::chrono::steady_clock;

// A play that takes longer than this in real time has hung in the code itself.
constexpr double kWallLimit = 600;
constexpr auto kPollTime = std::chrono::milliseconds(250);

enum class SlotState : int { Waiting, Playing, Done };

// One order's place in the shared memory. The outcome is plain data guarded by the state, so a
// worker must write it before it sets Done. It must hold its values in itself, since a pointer
// into a worker's heap means nothing to the parent.
struct Slot {
    std::atomic<SlotState> state{SlotState::Waiting};
    std::atomic<int> worker{0};
    std::atomic<double> startedAt{0};
    PlayOutcome outcome;
};

// The steady clock counts from the same point in all processes of the machine, so the parent can
// compare its time with one that a worker stored.
double Seconds() {
    return std::chrono::duration<double>(WallClock::now().time_since_epoch()).count();
}

// Counts the errors and exceptions that the game has logged since the last call, and copies them to standard error.
class LogWatch {
public:
    explicit LogWatch(std::filesystem::path file) : file(std::move(file)) {}

    // A line that starts with "[" opens a log entry, and the lines after it belong to that entry.
    // Only the opening line is counted, but all lines of an error are copied, so an exception with
    // a trace of ten lines is one error.
    int NewErrors(const std::string& level) {
        // The ads stand-in notes each interstitial request as an error.
        constexpr std::string_view kAllowed = "show full1 =";
        std::ifstream log(file);
        // Goes on from the end of the last call, so an error is charged only to the play that has
        // just run.
        log.seekg(offset);
        int errors = 0;
        bool isInEntry = false;
        for (std::string line; std::getline(log, line);) {
            if (line.starts_with("[")) {
                isInEntry = (line.starts_with("[error]") || line.starts_with("[exception]")) &&
                            line.find(kAllowed) == std::string::npos;
                errors += isInEntry ? 1 : 0;
            }
            if (isInEntry) fmt::print(stderr, "level {}: {}\n", level, line);
        }
        // Reading to the end leaves the stream failed, and tellg would then give -1. If there is
        // no log yet it gives -1 even so, and the next call starts at 0.
        log.clear();
        offset = log.tellg();
        if (offset < 0) offset = 0;
        return errors;
    }

private:
    std::filesystem::path file;
    std::streamoff offset = 0;
};

}  // namespace

struct LevelRun::Shared {
    // Index of the next order to hand out. It is raised when an order is taken, not when it is
    // finished, so an order whose worker died is not played again.
    std::atomic<int> next{0};
    int count = 0;
    // The first of count slots; the others follow it in the same mapping, which Bytes makes large
    // enough.
    Slot slots[1];

    static std::size_t Bytes(int count) { return sizeof(Shared) + sizeof(Slot) * static_cast<std::size_t>(count); }
};

LevelRun::LevelRun(std::vector<PlayOrder> orders, BotPlayer player, int workers, std::filesystem::path logFolder)
    : orders(std::move(orders)), player(player), workers(workers), logFolder(std::move(logFolder)) {}

// Returns the outcomes in the order of the orders. With no orders no worker starts, progress is
// not called and the result is empty.
std::vector<PlayOutcome> LevelRun::Run(const std::function<void(int, int)>& progress) {
    const int count = static_cast<int>(orders.size());
    const std::size_t bytes = Shared::Bytes(count);
    // Mapped as shared and before any fork, so that parent and workers see the same pages;
    // ordinary memory would be copied for each worker and its results lost.
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::runtime_error("Cannot share memory with the workers");
    auto& shared = *new (memory) Shared;
    shared.count = count;
    // Shared declares just one slot, so the rest must be constructed by hand, and before a worker
    // can touch them.
    for (int i = 0; i < count; ++i) new (&shared.slots[i]) Slot;
    std::filesystem::create_directories(logFolder);

    std::vector<int> pids;
    for (int worker = 0; worker < std::min(workers, count); ++worker) pids.push_back(Spawn(shared, worker));

    // Beyond this the game itself cannot start.
    constexpr int kMostRestarts = 100;
    int restarts = 0;
    int done = 0;
    while (!pids.empty()) {
        std::this_thread::sleep_for(kPollTime);
        for (std::size_t w = 0; w < pids.size(); ++w) {
            int status = 0;
            const int pid = pids[w];
            // Returns at once, with 0 while the worker still runs. When it has ended, this call
            // also collects it, so it does not linger as a zombie.
            const bool hasEnded = waitpid(pid, &status, WNOHANG) == pid;
            Slot* current = nullptr;
            // A worker plays one order at a time, so at most one slot is marked as playing under
            // its process id.
            for (int i = 0; i < count; ++i) {
                Slot& slot = shared.slots[i];
                if (slot.state == SlotState::Playing && slot.worker == pid) current = &slot;
            }
            // The worker renews the start time for each seed, so the limit applies to a single
            // play and not to a whole order.
            const bool hasHung = current && !hasEnded && Seconds() - current->startedAt > kWallLimit;
            if (hasHung) {
                kill(pid, SIGKILL);
                // Waits for the killed process to end, so that it can no longer write to the slot
                // when the parent does.
                waitpid(pid, &status, 0);
            }
            if (!hasEnded && !hasHung) continue;
            const bool isClean = hasEnded && WIFEXITED(status) && WEXITSTATUS(status) == 0;
            // The worker stores its outcome only after the last seed, so results of earlier seeds
            // in this order are lost and just the mark of the crash or hang remains.
            if (current) {
                current->outcome.hasCrashed = !hasHung;
                current->outcome.isStuck = hasHung;
                current->state = SlotState::Done;
            }
            const bool isMoreToDo = shared.next.load() < count;
            // A worker that ended well has found no more orders and is not replaced. The allowance
            // of restarts is shared by all workers, and is used up only while orders remain. Once
            // it is spent and the workers are gone, orders not yet taken keep their default
            // outcome.
            if (!isClean && isMoreToDo && ++restarts <= kMostRestarts) {
                pids[w] = Spawn(shared, static_cast<int>(w));
            } else {
                pids.erase(pids.begin() + static_cast<std::ptrdiff_t>(w));
                // The next worker has moved into this place, so the index steps back to meet it.
                // At 0 it wraps round, and the loop's increment brings it back to 0.
                --w;
            }
        }
        done = 0;
        for (int i = 0; i < count; ++i) done += shared.slots[i].state == SlotState::Done ? 1 : 0;
        progress(done, count);
    }

    std::vector<PlayOutcome> outcomes;
    for (int i = 0; i < count; ++i) outcomes.push_back(shared.slots[i].outcome);
    munmap(memory, bytes);
    return outcomes;
}

int LevelRun::Spawn(Shared& shared, int worker) {
    // Text still in the buffers would be copied into the child and written out twice.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("Cannot start a worker");
    // The child does not come back from this call: Work ends the process, so only the parent
    // returns.
    if (pid == 0) Work(shared, worker);
    return pid;
}

void LevelRun::Work(Shared& shared, int worker) {
    const std::string log = (logFolder / fmt::format("worker-{}.log", worker)).string();
    // Appending keeps the output of a crashed worker when its successor opens the same log.
    const int file = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    dup2(file, STDOUT_FILENO);
    dup2(file, STDERR_FILENO);
    close(file);

    int frames = 0;
    {
        Puzzle game(Puzzle::Untouched{}, {.deviceJson = kNoAdsDevice});
        // Keeps a copy of the original function and wraps it, so each frame is counted whoever
        // runs it. Calling the member from inside the wrapper would recurse without end.
        const auto step = game.runFrame;
        game.runFrame = [&frames, step] {
            ++frames;
            step();
        };
        Bot bot(game, player);
        LogWatch errors(game.DataDir() / "lumora.log");
        std::string dataSet = Root::GetPostfix();
        // The increment is atomic, so no two workers get the same index. Each worker stops at the
        // first index past the end.
        for (int i = shared.next++; i < shared.count; i = shared.next++) {
            Slot& slot = shared.slots[i];
            const PlayOrder& order = orders[static_cast<std::size_t>(i)];
            // The process id and start time are set before the state, because the parent relies on
            // both as soon as it sees Playing.
            slot.worker = getpid();
            slot.startedAt = Seconds();
            slot.state = SlotState::Playing;
            // Loads a data set only when it changes, so orders grouped by set save time.
            if (order.level.dataSet != dataSet) {
                DataSetLoader::LoadInternal(order.level.dataSet);
                Director::InitLevelNumber();
                dataSet = order.level.dataSet;
            }
            PlayOutcome outcome;
            const int firstFrame = frames;
            for (const std::uint64_t seed : order.seeds) {
                slot.startedAt = Seconds();
                const Bot::Result result = bot.Play(order.level.number, seed, order.extraMoves);
                // The assignment below replaces the whole result with that of the latest seed. The
                // stuck mark is saved first so that one stuck try still shows after a later good
                // one; tries and errors add up on their own.
                const bool wasStuck = outcome.isStuck;
                static_cast<PlayResult&>(outcome) = result;
                outcome.isStuck = wasStuck || result.isStuck;
                ++outcome.tries;
                outcome.errors += errors.NewErrors(order.level.Name());
                if (result.isStuck) fmt::print(stderr, "level {} seed {}: stuck\n", order.level.Name(), seed);
                // Without the flag all seeds are played, cleared or not.
                if (order.untilCleared && result.isCleared) break;
            }
            // Game time, from frames counted over all tries, and not the time on the wall clock.
            outcome.seconds = static_cast<float>(frames - firstFrame) * Game::kStep;
            slot.outcome = outcome;
            slot.state = SlotState::Done;
        }
        // The game is left as it stands: the process ends here.
        std::fflush(nullptr);
        // Ends the process without running destructors or exit handlers, which also means that
        // buffers are not flushed for it; hence the flush just before.
        _exit(0);
    }
}
