/*
 * Runs the two-player match protocol without a network. QueueTransport stores what this side sends
 * as bytes, and the test plays the opponent by feeding packets into the receiving end. The
 * fixture's callbacks append to one list, so a test can compare the order of start, play and
 * finish. A match has to be opened, and the opening reported through OnOpenInternal, before either
 * player can be ready.
 */
#include <deque>

#include "ServicesGame.h"
#include "services/match/MatchImplBase.h"

namespace {

using namespace Tarnwell::MultiPlayer;
using STATE = MatchImplBase::STATE;
using Bytes = std::vector<std::uint8_t>;

// Queues what this side sends, as bytes; the test plays the opponent.
class QueueTransport : public MatchImplBase {
public:
    std::deque<Bytes> sent;

    // Encodes and decodes the message as a real connection would, so the byte format is exercised
    // along with the protocol.
    void Receive(PACKET cmd, const Value& msg) { Deliver(ObjectToByteArray(cmd, msg)); }
    // Byte 0 is the command and the message starts at byte 1. An empty packet throws from at(0).
    void Deliver(const Bytes& bytes) { OnRecvInternal(PACKET{bytes.at(0)}, ByteArrayToObject(bytes, 1)); }
    PACKET LastSent() const { return PACKET{sent.back().at(0)}; }

protected:
    // Leaves the answer open: a test decides through OnOpenInternal whether and when the
    // connection succeeds.
    void OpenImpl(int, const Match::Answer&) override {
        Match::Me = std::make_shared<Match::User>();
        Match::Opponent = std::make_shared<Match::User>();
    }
    void CloseImpl(bool) override {}
    void SendInternalImpl(PACKET cmd, const Value& msg) override { sent.push_back(ObjectToByteArray(cmd, msg)); }
};

class TwoPlayerMatch : public testing::Test {
protected:
    TwoPlayerMatch() {
        Match::SetActive(transport);
        Match::OnFin.SubscribeStatic([this](const Value& pkt) { heard.push_back("fin " + pkt.ToText()); });
        Match::OnRecv.SubscribeStatic(
            [this](const Value& msg) { heard.push_back("play " + msg["cells"][1].ToText()); });
    }

    void Open() {
        Match::Open(3, [](bool) {});
        transport->OnOpenInternal(true);
    }
    void Ready() {
        Match::Ready("me", 1, [this](const Match::User& opponent, const Value& message) {
            heard.push_back(opponent.userData.ToText() + " " + message.ToText());
        });
    }
    void OpponentReady() {
        transport->Receive(PACKET::READY,
                           std::make_shared<MatchImplBase::ReadyPacket>(MatchImplBase::ReadyPacket{"you", 2}));
    }

    // Declared first, so the game exists before the transport is made and outlasts it.
    Game game{{.boot = Boot::EngineOnly}};
    std::shared_ptr<QueueTransport> transport = std::make_shared<QueueTransport>();
    std::vector<std::string> heard;
};

TEST_F(TwoPlayerMatch, TheMasterEndsAGameOnRequestAndARefusedRematchResetsBothPlayers) {
    Match::SetIsMaster(true);
    Open();
    Ready();
    EXPECT_EQ(MatchImplBase::State(), STATE::READY);
    OpponentReady();
    Match::Send(Value::Dictionary{{"cells", Value::Array{true, 2.5}}});
    // Our own bytes come back as if the opponent had sent the same move.
    transport->Deliver(transport->sent.back());
    transport->Receive(PACKET::REQFIN, "won");
    // The master has already answered with FIN, so a second request is logged and OnFin does not
    // fire again.
    transport->Receive(PACKET::REQFIN, "again");
    EXPECT_EQ(transport->LastSent(), PACKET::FIN);
    EXPECT_THAT(heard, ElementsAre("you 2", "play 2.5", "fin won"));
    EXPECT_EQ(game.Logged("packet.reqfin dupplicatedFIN"), 1);

    Answers answers;
    Match::ReMatch(false, answers.Callback());
    // The opponent's yes does not outweigh our no: the answer is false, and both players have to
    // get ready anew.
    transport->Receive(PACKET::REMATCH, 1);
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_EQ(MatchImplBase::State(), STATE::OPENED);
    EXPECT_FALSE(Match::Me->ready || Match::Opponent->ready || Match::Opponent->rematchAnswer);
}

TEST_F(TwoPlayerMatch, TheGuestWaitsForTheMasterAndCanStartAgainFromACallback) {
    Open();
    OpponentReady();
    Ready();
    // When the opponent was ready first, the start callback waits for the next step instead of
    // running inside Ready.
    EXPECT_THAT(heard, IsEmpty());
    game.Step();
    Match::Fin("lost");
    EXPECT_EQ(transport->LastSent(), PACKET::REQFIN);
    // A guest can merely ask for the end; the game goes on until the master's FIN arrives.
    EXPECT_EQ(MatchImplBase::State(), STATE::PLAY);
    transport->Receive(PACKET::FIN, "lost");

    // The opponent's answer comes before ours and must be remembered. Ready is then called from
    // within the rematch callback, so resetting the players must not wipe out the flag it sets.
    transport->Receive(PACKET::REMATCH, 1);
    Match::ReMatch(true, [this](bool isAgreed) {
        if (isAgreed) Ready();
    });
    OpponentReady();
    EXPECT_THAT(heard, ElementsAre("you 2", "fin lost", "you 2"));
}

TEST_F(TwoPlayerMatch, OpenAnswersOnceAlsoWhenRetriedFromItsCallbackOrClosed) {
    Answers retry, closes;
    Match::OnClose.SubscribeStatic(closes.Callback());
    // The failed first attempt opens a second from its own callback. Closing answers that one with
    // false, once, and the second Close finds nothing left to report.
    Match::Open(0, [&](bool) { Match::Open(0, retry.Callback()); });
    transport->OnOpenInternal(false);
    Match::Close(true);
    Match::Close(false);
    EXPECT_THAT(retry, ElementsAre(false));
    EXPECT_THAT(closes, ElementsAre(true));
}

TEST_F(TwoPlayerMatch, BadPacketsAreReportedAndIgnored) {
    for (const char* complaint :
         {"packet_is_null:text", "PACKET.READY_me_null", "PACKET.READY_opponent_null", "Unknown_command_:_9"}) {
        game.ExpectLog(complaint);
    }
    transport->Receive(PACKET::READY, "no packet");
    // The match was never opened, so neither player exists yet.
    OpponentReady();
    transport->Receive(PACKET{9}, {});
    EXPECT_EQ(MatchImplBase::State(), STATE::NONE);

    // Deep nesting has to end in an exception instead of exhausting the stack, and so does an
    // offset past the end of the bytes.
    const std::string deep = std::string(1000, '[') + std::string(1000, ']');
    EXPECT_ANY_THROW(MatchImplBase::ByteArrayToObject(Bytes(deep.begin(), deep.end()), 0));
    EXPECT_ANY_THROW(MatchImplBase::ByteArrayToObject(Bytes{2}, 5));
}

}  // namespace
