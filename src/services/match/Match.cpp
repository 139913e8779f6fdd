/*
 * Passes each call of the static Match interface on to the active implementation and relays that
 * implementation's events to Match's own. Game code can therefore subscribe once to Match and keep
 * its subscriptions when SetActive swaps the implementation. SetActive has to come before the
 * calls that go through Active, which throws otherwise.
 */
#include "services/match/Match.h"

#include "engine/Vocabulary.h"
#include "services/diagnostics/Debugger.h"
#include "services/match/MatchImplBase.h"

namespace Tarnwell::MultiPlayer {
namespace {

std::string TypeNameOf(const MatchImplBase& implementation) {
    return text::Replace(engine::Demangle(typeid(implementation).name()), "::", ".");
}

}  // namespace

void Match::SetActive(std::shared_ptr<MatchImplBase> _impl) {
    if (!_impl) throw engine::Error("Match.SetActive needs an implementation");
    Debugger::Log("Match.SetActive : " + TypeNameOf(*_impl));
    // The address of `impl` serves only as a key that marks these subscriptions, so they can be
    // found again.
    const void* forwarders = &impl;
    if (impl) {
        // Detached while `impl` still points to the old implementation. Setting the same one again
        // therefore does not relay its events twice.
        impl->OnRecv.UnsubscribeStatic(forwarders);
        impl->OnFin.UnsubscribeStatic(forwarders);
        impl->OnClose.UnsubscribeStatic(forwarders);
    }
    impl = std::move(_impl);
    impl->OnRecv.SubscribeStatic(FireOnRecv, forwarders);
    impl->OnFin.SubscribeStatic(FireOnFin, forwarders);
    impl->OnClose.SubscribeStatic(FireOnClose, forwarders);
}

std::shared_ptr<MatchImplBase> Match::Active() {
    if (!impl) throw engine::Error("Match has no active implementation");
    return impl;
}

std::string Match::TypeName() {
    return TypeNameOf(*Active());
}

bool Match::IsOpen() {
    // Does not go through Active, so it can be asked before SetActive.
    return MatchImplBase::IsOpen();
}

void Match::InitUser() {
    Debugger::Assert(Me != nullptr, "Match.InitUser :: Me. is null");
    Debugger::Assert(Opponent != nullptr);
    if (!Me || !Opponent) return;
    // `userData` is kept; the next READY replaces it.
    for (User* user : {Me.get(), Opponent.get()}) {
        user->ready = false;
        user->rematchAnswer = User::kUnanswered;
    }
}

void Match::Open(int _gameVariant, const Answer& callback) {
    gameVariant = _gameVariant;
    Active()->Open(gameVariant, callback);
}

void Match::Ready(const Value& userData, const Value& pkt, ReadyCallback callback) {
    Active()->Ready(userData, pkt, std::move(callback));
}

void Match::Send(const Value& msg) {
    Active()->Send(msg);
    // Raised after the implementation has returned, so a send that throws raises no event.
    OnSend(msg);
}

void Match::ReMatch(bool answer, Answer callback) {
    Active()->ReMatch(answer, std::move(callback));
}

void Match::Close(bool opponent) {
    Active()->Close(opponent);
}

void Match::Fin(const Value& pkt) {
    Active()->Fin(pkt);
}

}  // namespace Tarnwell::MultiPlayer
