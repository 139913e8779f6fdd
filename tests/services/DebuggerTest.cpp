/*
 * Checks how assertions, log calls and exceptions turn into log lines and reports, and how many
 * reports get through. Debugger writes to the log, where the Game object counts or expects lines;
 * TraceListener classifies messages and limits their rate. An expected complaint is announced with
 * ExpectLog before the call that causes it.
 */
#include "services/diagnostics/Debugger.h"

#include <gmock/gmock.h>

#include "core/platform/Platform.h"
#include "services/diagnostics/TraceListener.h"
#include "support/Game.h"

using engine::Severity;
using Tarnwell::Diagnostics::TraceListener;
using testing::ElementsAre;

// Inlining would remove the stack frame whose name the log lines must show. Outside the anonymous
// namespace the function also keeps its plain name in a trace.
[[gnu::noinline]] void FailTwoAssertions() {
    Debugger::Assert(false, "two  blanks\tand a tab");
    Debugger::Assert(false);
    Debugger::Assert(true, "fine");
}

namespace {

TEST(Debugger, AFailedAssertionNamesItsCallerAndGoesOn) {
    Game game({.boot = Boot::EngineOnly});
    // Blanks in the message become underscores one for one, while the tab stays. Without a message
    // the first frame follows the prefix directly.
    game.ExpectLog("[ASSERT]_two__blanks\tand_a_tab\n   at FailTwoAssertions");
    game.ExpectLog("[ASSERT]_   at FailTwoAssertions");
    FailTwoAssertions();
}

TEST(Debugger, AssertionsWaitForAnEuPlayersConsent) {
    // Germany makes this an EU player, so the first assertion stays silent until the terms are
    // agreed to.
    Game game({.boot = Boot::EngineOnly, .deviceJson = R"({"country": "DE"})"});
    Debugger::Assert(false, "before");
    Tarnwell::Platform::SetIsTOSAgreed(true);
    game.ExpectLog("[ASSERT]_after");
    Debugger::Assert(false, "after");
}

TEST(Debugger, OnlyWarningsAreAlwaysWritten) {
    Game game({.boot = Boot::EngineOnly});
    for (const bool isLocalLogOn : {false, true}) {
        Debugger::SetEnableLocalLog(isLocalLogOn);
        Debugger::Log("a note");
        Debugger::LogWarning("a warning");
        Debugger::LogError("an error");
    }
    // The note is written just in the round with the local log on, the warning in both rounds and
    // the error in neither.
    EXPECT_THAT((std::array{game.Logged("a note"), game.Logged("a warning"), game.Logged("an error")}),
                ElementsAre(1, 2, 0));

    TraceListener::Init({{"store_type", "other"}});
    // The listener's own entry wins over the one passed to Init under the same name.
    EXPECT_EQ(TraceListener::defaultTable->at("store_type"), "GoogleStore");
    EXPECT_EQ(TraceListener::defaultTable->at("startup"), "2026-03-04 11:00:00.000");
}

TEST(TraceListener, ClassifiesWhatItWouldReport) {
    std::vector<std::string> reports;
    TraceListener::onReport.SubscribeStatic(
        [&](const std::string& message, const std::string&) { reports.push_back(message); });
    TraceListener::OnLogCallbackHandler("ignored", "trace", Severity::Warning);
    TraceListener::OnLogCallbackHandler("Error: [ASSERT]_broken_ \nframe\nframe", "trace", Severity::Exception);
    TraceListener::OnLogCallbackHandler("two\nlines", "", Severity::Error);
    TraceListener::OnUnresolvedExceptionHandler(std::make_exception_ptr(engine::Error("base")));
    TraceListener::OnUnresolvedExceptionHandler(std::make_exception_ptr(std::out_of_range("other")));
    // The warning and the out_of_range exception leave no report. An assertion is cut down to its
    // first line, without prefix and outer blanks, while an ordinary error keeps its lines.
    EXPECT_THAT(reports, ElementsAre("Assert: broken_", "two\nlines", "base"));
    EXPECT_THAT(TraceListener::GetMessageParts(" whole ", ':'), ElementsAre("Exception", " whole "));
}

TEST(TraceListener, LimitsTheRateOfEntries) {
    Game game({.boot = Boot::EngineOnly});
    const auto accepted = [](std::string_view entries) {
        std::string taken;
        for (const char entry : entries) {
            if (TraceListener::FilterPolicyAdd({{entry}, "trace", "Error"})) taken += entry;
        }
        return taken;
    };
    // The third "a" is refused as a repeat, and "e" because five entries are in already.
    EXPECT_EQ(accepted("aaabcde"), "aabcd");
    for (const float pause : {6, 21, 81}) {
        World::Get().Step(pause);
        EXPECT_EQ(accepted("abcdef"), "abcde");
    }
    // Four rounds of five have been accepted by now. A pause that was long enough with fifteen
    // entries queued is not enough with twenty.
    World::Get().Step(81);
    EXPECT_EQ(accepted("a"), "");

    World::Get().Step(140);
    TraceListener::FilterPolicyRemove();
    EXPECT_EQ(TraceListener::queueMsg.size(), 10u);
}

}  // namespace
