/*
 * Runs the state machine of a match on top of a transport that supplies OpenImpl, CloseImpl and
 * SendInternalImpl and reports back through OnOpenInternal and OnRecvInternal. A match goes from
 * OPEN to OPENED, READY, PLAY, FIN and REMATCH, then back to OPENED; Close leads to NONE from
 * anywhere. Ready and ReMatch need both sides, so each stores its own half in Match::Me or
 * Match::Opponent and whichever half comes second completes the step. Assertions only report, so
 * the code after them still has to cope with the bad case.
 */
#include "services/match/MatchImplBase.h"

#include <fmt/format.h>

#include "core/platform/Platform.h"
#include "core/toolkit/TaskManager.h"
#include "core/toolkit/TypeName.h"
#include "services/diagnostics/Debugger.h"

namespace Tarnwell::MultiPlayer {
namespace {

using STATE = MatchImplBase::STATE;
using User = Match::User;
using SharedReadyPacket = std::shared_ptr<MatchImplBase::ReadyPacket>;

std::string Name(STATE state) {
    constexpr std::array kNames{"NONE", "OPEN", "OPENED", "READY", "PLAY", "FIN", "REMATCH"};
    // The names are indexed by the enum value, so both lists must keep the same order; `at` throws
    // for a value beyond them.
    return kNames.at(static_cast<std::size_t>(state));
}

std::string Name(PACKET cmd) {
    constexpr std::array kNames{"0", "READY", "PLAY", "FIN", "REQFIN", "REMATCH"};
    const auto code = static_cast<std::size_t>(cmd);
    // A received command can be any number, so an unknown one is shown as its digits instead of
    // throwing.
    return code < kNames.size() ? kNames[code] : std::to_string(code);
}

std::string TypeNameOf(const Value& msg) {
    // Names the kind of a message for the log, so that its content is not written there.
    if (msg.IsNothing()) return "nothing";
    if (msg.Is<SharedReadyPacket>()) return FullTypeName<MatchImplBase::ReadyPacket>();
    if (msg.Is<bool>()) return "bool";
    if (msg.Is<int>()) return "integer";
    if (msg.Is<double>()) return "real";
    if (msg.Is<std::string>()) return "text";
    if (msg.Is<Value::Array>()) return "array";
    return msg.Is<Value::Dictionary>() ? "dictionary" : "object";
}

bool HasPlayers() {
    const bool hasPlayers = Match::Me && Match::Opponent;
    Debugger::Assert(hasPlayers, "Match has no players");
    return hasPlayers;
}

// A step that is asked for again before it was answered has two callers waiting for the one answer.
template <class... Args>
void Await(std::function<void(Args...)>& pending, std::function<void(Args...)> callback) {
    if (!pending) {
        pending = std::move(callback);
        return;
    }
    // The waiting callback moves into the new one, so the callers are answered in the order they
    // asked, and a third request simply wraps the pair again.
    pending = [earlier = std::move(pending), later = std::move(callback)](Args... args) {
        earlier(args...);
        Platform::SafeCallback(later, args...);
    };
}

}  // namespace

void MatchImplBase::SetState(STATE value) {
    Log::Info("Match.Set state called : " + Name(state) + "->" + Name(value));
    state = value;
}

void MatchImplBase::Open(int gameVariant, const Match::Answer& callback) {
    Debugger::Assert(state == STATE::NONE, "Match.Open state:" + Name(state));
    Debugger::Assert(callback != nullptr);
    // The callback and the state are set before OpenImpl, as a transport may answer from within
    // that call.
    Await(openCallback, callback);
    SetState(STATE::OPEN);
    OpenImpl(gameVariant, callback);
}

void MatchImplBase::OnOpenInternal(bool success) {
    Debugger::Assert(state == STATE::OPEN, "Match.OnOpenInternal state: " + Name(state));
    Debugger::Assert(openCallback != nullptr, "MatchImplBase.OnOpenInternal : openCallback is null");
    // A repeated answer does not change a match that is already open, even if it says failure.
    if (state != STATE::OPENED) SetState(success ? STATE::OPENED : STATE::NONE);
    // Emptied before the call, so each request is answered once and a callback that opens again
    // does not have its new request wiped.
    Platform::SafeCallback(std::exchange(openCallback, {}), success);
}

void MatchImplBase::Ready(const Value& userData, const Value& pkt, Match::ReadyCallback callback) {
    Debugger::Assert(IsOpen(), "Match.Ready state:" + Name(state));
    Debugger::Log("Match.Ready called " + Name(state));
    if (!HasPlayers()) return;

    Match::Me->userData = userData;
    Match::Me->ready = true;
    // The user data and the first message travel in one packet, so the other side has both when it
    // becomes ready.
    SendInternal(PACKET::READY, std::make_shared<ReadyPacket>(ReadyPacket{userData, pkt}));
    SetState(STATE::READY);
    Await(readyCallback, std::move(callback));
    // If the opponent is not ready yet, OnReadyPacket completes the handshake later.
    if (!Match::Opponent->ready) return;

    Debugger::Assert(readyCallback != nullptr);
    Debugger::Assert(!opponentReadyMessage.IsNothing());
    SetState(STATE::PLAY);
    // Answers on the next frame, so the callback does not run inside the caller's own Ready call.
    // By then the object may be gone, which the weak pointer shows, or the match closed: with
    // `closeCount` 3 captured and 4 found, nothing is answered, and a newer match's callback is
    // left alone.
    TaskManager::DoNextFrame([weak = weak_from_this(), closesSoFar = closeCount] {
        if (const auto self = weak.lock(); self && self->closeCount == closesSoFar) self->AnswerReady();
    });
}

void MatchImplBase::OnReadyPacket(const Value& msg) {
    const SharedReadyPacket packet = msg.Or(SharedReadyPacket());
    Debugger::Assert(packet != nullptr, "OnRealTimeMessageReceived.packet is null:" + TypeNameOf(msg));
    if (!packet) return;
    Debugger::Assert(Match::Me != nullptr, "OnRealTimeMessageReceived.PACKET.READY me null");
    Debugger::Assert(Match::Opponent != nullptr, "OnRealTimeMessageReceived.PACKET.READY opponent null");
    if (!Match::Me || !Match::Opponent) return;
    Debugger::Assert(state == STATE::OPENED || state == STATE::READY,
                     "OnRealTimeMessageReceived opened nor ready" + Name(state));

    // Stored even if this player is not ready yet; Ready then finds the flag and goes on to PLAY
    // by itself.
    Match::Opponent->ready = true;
    Match::Opponent->userData = packet->userData;
    opponentReadyMessage = packet->message;
    if (!Match::Me->ready) return;

    Debugger::Assert(readyCallback != nullptr, "OnRealTimeMessageReceived.readycallback is null");
    SetState(STATE::PLAY);
    AnswerReady();
}

void MatchImplBase::AnswerReady() {
    const std::shared_ptr<User> opponent = Match::Opponent;
    // The callback gets a share of the opponent and a copy of the message, since it may start
    // something that replaces either one.
    if (opponent) Platform::SafeCallback(std::exchange(readyCallback, {}), *opponent, Value(opponentReadyMessage));
}

void MatchImplBase::Fin(const Value& pkt) {
    Debugger::Assert(state == STATE::PLAY, "Match.Fin state is not PLAY : " + Name(state));
    Debugger::Log(fmt::format("Match.Fin isMaster({}), pkt({})", text::FromBool(Match::IsMaster()), TypeNameOf(pkt)));
    // The other player only asks and stays in PLAY until the master's FIN arrives.
    if (!Match::IsMaster()) return SendInternal(PACKET::REQFIN, pkt);
    // Sent before the local finish: an OnFin handler may call ReMatch at once, and its REMATCH
    // would otherwise go out ahead of FIN.
    SendInternal(PACKET::FIN, pkt);
    FinInternal(pkt);
}

void MatchImplBase::OnFinRequest(const Value& msg) {
    Debugger::Assert(Match::IsMaster());
    // The master finishes with the packet it was asked to. A request can cross with the master's
    // own FIN, and one that comes after PLAY is only logged.
    if (state == STATE::PLAY) return Fin(msg);
    Log::Warning("Match.OnRealTimeMessageReceived : packet.reqfin dupplicated" + Name(state));
}

void MatchImplBase::FinInternal(const Value& msg) {
    Debugger::Assert(state == STATE::PLAY, "Match.FinInternal state is not PLAY : " + Name(state));
    // Set before the event, because ReMatch, called from a handler, expects FIN.
    SetState(STATE::FIN);
    OnFin(msg);
}

void MatchImplBase::ReMatch(bool answer, Match::Answer callback) {
    Debugger::Assert(state == STATE::FIN);
    Debugger::Log("Match.ReMatch , state " + Name(state));
    if (!HasPlayers()) return Platform::SafeCallback(callback, false);

    SetState(STATE::REMATCH);
    Match::Me->rematchAnswer = answer ? User::kYes : User::kNo;
    // Stored before sending, in case the transport delivers the opponent's answer during the send.
    // SettleRematch then resets both answers, so the test below does not settle a second time.
    Await(rematchCallback, std::move(callback));
    SendInternal(PACKET::REMATCH, Match::Me->rematchAnswer);
    if (Match::Opponent->rematchAnswer != User::kUnanswered) SettleRematch();
}

void MatchImplBase::OnRematchPacket(const Value& msg) {
    Debugger::Assert(state == STATE::FIN || state == STATE::REMATCH);
    const int answer = msg.Or(User::kUnanswered);
    Debugger::Assert(answer != User::kUnanswered,
                     fmt::format("MatchImplBase.OnRecv[Packet.REMATCH] Recieve message must 1 or 2,msg is{}", answer));
    if (!HasPlayers()) return;
    Match::Opponent->rematchAnswer = answer;
    // The opponent may answer while this side is still in FIN; the answer then waits for ReMatch
    // to settle it.
    if (Match::Me->rematchAnswer != User::kUnanswered) SettleRematch();
}

void MatchImplBase::SettleRematch() {
    // Worked out before InitUser clears both answers. Yes (1) and no (2) give false.
    const bool isAgreed = Match::Me->rematchAnswer == User::kYes && Match::Opponent->rematchAnswer == User::kYes;
    SetState(STATE::OPENED);
    // Also clears both `ready` flags; otherwise the next Ready would take the opponent as ready
    // and start play at once. It comes before the callback, which may call Ready itself.
    Match::InitUser();
    Platform::SafeCallback(std::exchange(rematchCallback, {}), isAgreed);
}

void MatchImplBase::Close(bool opponent) {
    Debugger::Log("Match.Close called " + Name(state));
    if (state == STATE::NONE) return;
    // Set before any callback, so that a Close from within one returns at the test above.
    state = STATE::NONE;
    // Makes a ready answer still waiting for the next frame void.
    ++closeCount;
    // Pending ready and rematch requests are dropped without an answer; a pending open is answered
    // with false.
    readyCallback = nullptr;
    rematchCallback = nullptr;
    Platform::SafeCallback(std::exchange(openCallback, {}), false);
    // Listeners are told before the transport is taken down.
    OnClose(opponent);
    CloseImpl(opponent);
}

void MatchImplBase::OnRecvInternal(PACKET cmd, const Value& msg) {
    Debugger::Log("Match.OnRecvInternal : " + Name(cmd));
    switch (cmd) {
        case PACKET::READY: return OnReadyPacket(msg);
        case PACKET::PLAY: return OnRecv(msg);
        case PACKET::FIN: Debugger::Assert(!Match::IsMaster()); return FinInternal(msg);
        case PACKET::REQFIN: return OnFinRequest(msg);
        case PACKET::REMATCH: return OnRematchPacket(msg);
    }
    // Reached by a value that none of the cases names, as every case returns.
    Debugger::Assert(false, "Match.OnReceive Unknown command : " + Name(cmd));
}

void MatchImplBase::SendInternal(PACKET cmd, const Value& msg) {
    Debugger::Log(fmt::format("Match.Send : cmd({}), msg type{}", static_cast<int>(cmd), TypeNameOf(msg)));
    SendInternalImpl(cmd, msg);
}

void MatchImplBase::OpenImpl(int /*gameVariant*/, const Match::Answer& /*callback*/) {
    Debugger::Assert(false, "MatchImplBase.OpenImpl called");
}

void MatchImplBase::CloseImpl(bool /*opponent*/) {
    Debugger::Assert(false, "MatchImplBase.CloseImpl called");
}

void MatchImplBase::SendInternalImpl(PACKET /*cmd*/, const Value& /*msg*/) {
    Debugger::Assert(false, "MatchImplBase.SendInternalImpl called");
}

}  // namespace Tarnwell::MultiPlayer
