// The state machine of a two-player match. A subclass supplies the transport through the three virtual operations, and
// reports back, on the main thread, through OnOpenInternal and OnRecvInternal. A pending callback is taken before it is
// called, so it may start the next step; Close drops those of Ready and ReMatch and raises OnClose in their place.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "services/match/Match.h"

namespace Tarnwell::MultiPlayer {

enum class PACKET : std::uint8_t { READY = 1, PLAY, FIN, REQFIN, REMATCH };

class MatchImplBase : public std::enable_shared_from_this<MatchImplBase> {
public:
    enum class STATE { NONE, OPEN, OPENED, READY, PLAY, FIN, REMATCH };

    // Travels in a Value as a shared pointer.
    struct ReadyPacket {
        engine::Value userData;
        engine::Value message;
    };

    engine::Event<const engine::Value&> OnRecv;
    engine::Event<const engine::Value&> OnFin;
    engine::Event<bool> OnClose;

    virtual ~MatchImplBase() = default;

    // Shared by all implementations.
    static STATE State() { return state; }
    static void SetState(STATE value);
    static bool IsOpen() { return state > STATE::OPEN; }

    void Open(int gameVariant, const Match::Answer& callback);
    void Ready(const engine::Value& userData, const engine::Value& pkt, Match::ReadyCallback callback);
    void Send(const engine::Value& msg) { SendInternal(PACKET::PLAY, msg); }
    void ReMatch(bool answer, Match::Answer callback);
    void Close(bool opponent);
    void Fin(const engine::Value& pkt);

    void OnOpenInternal(bool success);
    void OnRecvInternal(PACKET cmd, const engine::Value& msg);

    // For a transport: the command byte, then the message. A message is nothing, a bool, a number, a text, a
    // ReadyPacket, or an array or dictionary of those; anything else throws, as do bytes that are no message.
    static std::vector<std::uint8_t> ObjectToByteArray(PACKET cmd, const engine::Value& msg);
    static engine::Value ByteArrayToObject(std::span<const std::uint8_t> bytes, std::size_t offset);

protected:
    // The outcome goes to OnOpenInternal, which calls `callback`.
    virtual void OpenImpl(int gameVariant, const Match::Answer& callback);
    virtual void CloseImpl(bool opponent);
    virtual void SendInternalImpl(PACKET cmd, const engine::Value& msg);

    void SendInternal(PACKET cmd, const engine::Value& msg);
    void FinInternal(const engine::Value& msg);

    engine::Value opponentReadyMessage;
    Match::Answer openCallback;
    Match::ReadyCallback readyCallback;
    Match::Answer rematchCallback;

private:
    void OnReadyPacket(const engine::Value& msg);
    void OnFinRequest(const engine::Value& msg);
    void OnRematchPacket(const engine::Value& msg);
    void AnswerReady();
    void SettleRematch();

    static inline STATE state = STATE::NONE;
    // Lets a delayed answer tell that its match has been closed meanwhile.
    int closeCount = 0;
};

}  // namespace Tarnwell::MultiPlayer
