/*
 * Runs coroutines on a host component and steps the game frame by frame. Notes carry the frame
 * number they were made in, so the expected lists pin down both the order and the timing of
 * resumption. The tests cover timed waits, nested and awaited routines, and routines that are
 * stopped, fail or end their own owner.
 */
#include "engine/Probe.h"

namespace {

class RoutineTest : public EngineTest {
protected:
    void Note(const std::string& what) { notes.push_back(what + "@" + std::to_string(Time::Frame())); }

    // The text is taken by value, so it lives in the coroutine's frame across the wait.
    Routine CoNoteAfter(std::string what, engine::Suspension wait) {
        co_await std::move(wait);
        Note(what);
    }
    // The handle is a reference because a caller may assign it after this routine has started; it
    // is first read after the nested wait, one frame later. The second wait on the same handle
    // finds it ended and goes straight on.
    Routine CoParent(RoutineHandle& other) {
        Note("first");
        co_await CoNoteAfter("nested", Seconds(0));
        co_await other;
        Note("parent");
        co_await other;
        Note("again");
    }
    // The unnamed pointer is held by the coroutine's frame, so its use count tells whether that
    // frame has been freed.
    Routine CoEndsItself(std::function<void()> end, std::shared_ptr<int>) {
        co_await NextFrame();
        end();
        Note("ran on");
        co_await NextFrame();
        Note("never");
    }
    Routine CoThrows() {
        co_await NextFrame();
        throw std::runtime_error("broken step");
    }
    Routine CoCallsThrower() {
        co_await CoThrows();
        Note("never");
    }

    Ref<Probe> host = Node::Create("host").Add<Probe>();
};

TEST_F(RoutineTest, EachWaitEndsInItsFrame) {
    host->Start(CoNoteAfter("end", EndOfFrame()));
    host->Start(CoNoteAfter("zero", Seconds(0)));
    host->Start(CoNoteAfter("game", Seconds(0.5f)));
    host->Start(CoNoteAfter("real", RealSeconds(0.5f)));
    host->Start(CoNoteAfter("met", Until([] { return true; })));
    host->Start(CoNoteAfter("until", Until([] { return Time::Frame() == 4; })));
    host->CallAfter(0.1f, [&] { Note("call"); });
    Time::SetScale(2);
    game.Step(40);
    // A frame lasts 1/60 s, or 1/30 s of game time at scale 2. Half a second therefore takes 15
    // frames of game time but 30 of real time, and the call after 0.1 s comes in frame 3. A
    // condition that already holds doesn't wait, hence frame 0.
    EXPECT_EQ(notes, (Notes{"met@0", "zero@1", "end@1", "call@3", "until@4", "game@15", "real@30"}));
}

TEST_F(RoutineTest, AParentResumesInTheFrameInWhichItsChildEnds) {
    RoutineHandle child;
    host->Start(CoParent(child));
    child = host->Start(CoNoteAfter("child", Seconds(0.05f)));
    game.Step(5);
    EXPECT_EQ(notes, (Notes{"first@0", "nested@1", "child@3", "parent@3", "again@3"}));
}

TEST_F(RoutineTest, ARoutineThatEndsItselfRunsToItsNextWaitAndIsFreed) {
    const std::vector<std::function<void(Probe&)>> endings{
        [](Probe& self) { self.Stop("name"); },
        [](Probe& self) { self.Owner().SetActive(false); },
        [](Probe& self) { self.Owner().Destroy(); },
        [](Probe& self) { self.DestroyComponent(); },
    };
    for (const auto& end : endings) {
        Probe& self = Node::Create("self").Add<Probe>();
        const auto held = std::make_shared<int>();
        const RoutineHandle handle = self.Start("name", CoEndsItself([&] { end(self); }, held));
        game.Step(3);
        EXPECT_THAT(Taken(), testing::ElementsAre(testing::StartsWith("ran on")));
        EXPECT_FALSE(handle.IsRunning());
        // The test's own pointer is the last one left, so the routine's frame is gone.
        EXPECT_EQ(held.use_count(), 1);
    }
    EXPECT_EQ(World::Get().RoutineCount(), 0);
}

TEST_F(RoutineTest, StoppingOrFailingAChildLetsOnlyOutsideWaitersGoOn) {
    game.ExpectLog("broken step");
    RoutineHandle failing = host->Start(CoCallsThrower());
    host->Start(CoParent(failing));
    RoutineHandle stopped = host->Start("name", CoNoteAfter("never", Seconds(9)));
    host->Start(CoParent(stopped));
    game.Step(2);
    // Restart stops the nine-second routine of that name, which frees its waiting parent in the
    // next frame. The failing routine had already ended in frame 1, without its caller getting
    // past the throw.
    host->Restart("name", CoNoteAfter("restarted", NextFrame()));
    game.Step();
    EXPECT_EQ(notes, (Notes{"first@0", "first@0", "nested@1", "parent@1", "again@1", "nested@1", "parent@3", "again@3",
                            "restarted@3"}));
}

}  // namespace
