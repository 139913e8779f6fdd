// A real-time match between two players, as a game sees it: open, shake hands, exchange messages, finish, and agree on
// a rematch. The state machine and the transport are those of the active MatchImplBase. One match at a time.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Event.h"
#include "engine/base/Value.h"

namespace Tarnwell::MultiPlayer {

class MatchImplBase;

class Match {
public:
    struct User {
        static constexpr int kUnanswered = 0, kYes = 1, kNo = 2;

        engine::Value userData;
        bool ready = false;
        int rematchAnswer = kUnanswered;
    };
    using Answer = std::function<void(bool)>;
    using ReadyCallback = std::function<void(const User& opponent, const engine::Value& message)>;

    // The implementation makes both.
    static inline std::shared_ptr<User> Me;
    static inline std::shared_ptr<User> Opponent;
    static inline int gameVariant = 0;

    static inline engine::Event<const engine::Value&> OnSend;
    static inline engine::Event<const engine::Value&> OnRecv;
    // With the final packet.
    static inline engine::Event<const engine::Value&> OnFin;
    // With true when the opponent closed the match.
    static inline engine::Event<bool> OnClose;

    // The master decides when a game ends.
    static bool IsMaster() { return isMaster; }
    static void SetIsMaster(bool value) { isMaster = value; }

    static void SetActive(std::shared_ptr<MatchImplBase> _impl);
    static std::string TypeName();
    static bool IsOpen();
    // Takes back both players' readiness and rematch answers.
    static void InitUser();

    // All of these throw without an active implementation.
    static void Open(int _gameVariant, const Answer& callback);
    static void Ready(const engine::Value& userData, const engine::Value& pkt, ReadyCallback callback);
    static void Send(const engine::Value& msg);
    static void ReMatch(bool answer, Answer callback);
    static void Close(bool opponent);
    static void Fin(const engine::Value& pkt);

private:
    static void FireOnRecv(const engine::Value& msg) { OnRecv(msg); }
    static void FireOnFin(const engine::Value& pkt) { OnFin(pkt); }
    static void FireOnClose(bool opponent) { OnClose(opponent); }
    // A share of it, because a callback may make another one active.
    static std::shared_ptr<MatchImplBase> Active();

    static inline bool isMaster = false;
    static inline std::shared_ptr<MatchImplBase> impl;
};

}  // namespace Tarnwell::MultiPlayer
