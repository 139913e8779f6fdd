/*
 * Gives the player more moves and boosters. AddMove adds plain moves, while CoVivraRush and
 * CoContinueAddItem build a list of records that CoGrant hands out one by one, with the shooter at
 * Wait until it is done. CoAnimateRemainCount shows a change of the count on a floating label.
 */
#include "core/pool/TWPool.h"
#include "core/sound/TWSoundHelper.h"
#include "meta/rush/VivraRush.h"
#include "play/PuzzleCtrl.h"
#include "playscene/hud/RemainPlusMinusHandler.h"

namespace {

// A bomb, then a rocket, as far as `count` reaches.
void AppendBoosters(std::vector<Data::Bubble>& grants, int count) {
    if (count >= 1) grants.push_back({.t = TypeCode(BubbleType::Bomb)});
    if (count >= 2) grants.push_back({.t = TypeCode(BubbleType::Rocket)});
}

}  // namespace

void PuzzleCtrl::AddMove(int addMoveCount) {
    // While the shooter is not ready the moves are only put by: no event is raised and no slot
    // filled.
    if (!IsShooterReady()) {
        pendingMoveCount += addMoveCount;
        return;
    }
    // The old count tells which slots stood empty. Adding 3 moves at 0 fills both, at 1 only the
    // next one, and at 2 or more neither.
    const int before = remainCount;
    InitAddMove(addMoveCount);
    if (before == 0 && remainCount > 0) CreateShooter(true, RemainColors(), true);
    if (before < 2 && remainCount > 1) CreateNextShooter(true, RemainColors(), false);
    CheckActiveShooter();
}

void PuzzleCtrl::InitAddMove(int addMoveCount) {
    remainCount += addMoveCount;
    RaiseMoveEvents();
}

Routine PuzzleCtrl::CoVivraRush() {
    shooterState = ShooterState::Wait;
    // Each medal after the first turns one of the three moves into a booster.
    const int medals = VivraRush::Instance().medalCount;
    // One medal gives kMedals plain moves, two give one fewer and a bomb, three give two fewer, a
    // bomb and a rocket, so the list stays kMedals long.
    std::vector<Data::Bubble> grants(VivraRush::kMedals + 1 - medals);
    AppendBoosters(grants, medals - 1);

    // The effect works on its own copy, so the random colours it picks do not reach CoGrant.
    co_await CoAddMoveEffect(grants);
    co_await CoGrant(grants);
    GoMatch();
    shooterState = ShooterState::Stay;
}

Routine PuzzleCtrl::CoContinueAddItem(int count) {
    shooterState = ShooterState::Wait;
    std::vector<Data::Bubble> grants;
    AppendBoosters(grants, count);
    co_await CoGrant(grants);
    shooterState = ShooterState::Stay;
}

// An item goes into the shooter; any other record is one more move.
Routine PuzzleCtrl::CoGrant(std::vector<Data::Bubble> grants) {
    co_await NextFrame();
    for (const Data::Bubble& grant : grants) {
        if (IsItemBubble(TypeFromCode(grant.t))) {
            PushShooter(grant);
            // An item takes time to go in; the next one must not start before the change is over.
            co_await Until([this] { return ballChangeState == BallChangeState::None; });
        } else {
            onRemainCount(++remainCount);
            CheckActiveShooter();
            co_await Seconds(0.1f);
        }
    }
}

Routine PuzzleCtrl::CoAddMoveEffect(std::vector<Data::Bubble> bubbleDataList) {
    constexpr float kFlightTime = 1;
    constexpr float kArcHeight = 2;

    addMove->SetActive(true);
    aniAddMove->Play("Apper");
    co_await Seconds(0.2f);
    TWSoundHelper::Play("play_vivrarush");

    for (Data::Bubble& record : bubbleDataList) {
        record.c = RandomLevelColor();
        const Vec3 start = addMove->Position() + Vec3(0, 0, -20);
        const Vec3 end(Vec2(shooterPosition->Position()), start.z + 2);
        const Vec3 peak((start.x + end.x) / 2, start.y + kArcHeight, start.z);

        BubbleHandler& bubble = TakeBubble(*addMove, "grant", record, start);
        Node& node = bubble.Owner();
        node.SetLocalScale(Vec3(1));
        Sequence(*this)
            .Append(node.Tween().Path({peak, end}, kFlightTime))
            .Join(node.Tween().Scale(Vec3(0.9f), kFlightTime))
            .Id(TweenId())
            .OnComplete([lease = Lease(bubble)] { GiveBack(lease); });
        co_await Seconds(0.1f);
    }
    // The last bubble set off 0.1 seconds ago, so one full flight time sees it land before addMove
    // is hidden.
    co_await Seconds(kFlightTime);
    addMove->SetActive(false);
}

Routine PuzzleCtrl::CoAnimateRemainCount(int changeCount) {
    // Done before the events below, so that they do not report a count below 0.
    remainCount = std::max(remainCount, 0);
    co_await Seconds(0.3f);

    const Ref label = TWPool::GetItem<RemainPlusMinusHandler>("RemainPlusMinus", currentPosition);
    label->Owner().SetLocalPosition({0, 1, -50});
    label->SetData(changeCount);
    RaiseMoveEvents();
    CheckRemainShooter();
}
