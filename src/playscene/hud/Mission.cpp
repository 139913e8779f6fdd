/*
 * Runs the goal indicator of a level. Init() sets the target and removes what an earlier level
 * left in flight. SetMission() then sends a picture from a freed bubble to the indicator, and the
 * count rises when it lands in Arrive(), not when the bubble goes, so the number matches what the
 * player sees. Levels that ask for popping everything show the remaining bubbles through
 * SetAllBurstMission() instead.
 */
#include "playscene/hud/Mission.h"

#include <fmt/format.h>

#include "board/bubble/BubbleHandler.h"
#include "board/grid/Coordinate.h"
#include "core/sound/TWSoundHelper.h"
#include "playscene/hud/MissionIconHandler.h"
#include "playscene/rules/LevelGoal.h"
#include "services/diagnostics/Debugger.h"

namespace {

constexpr const char* kFlightRoutine = "CoAnimationMission";
constexpr const char* kFallbackDuck = "duck_yellow";
constexpr Vec3 kTowardsCamera{0, 0, -10};
// How far a flight dips, and strays to either side, before it turns to the indicator.
constexpr float kSwerve = 2;

}  // namespace

void Mission::Describe(ClassTable& table) const {
    table.Property("targetCount", &Mission::targetCount).Property("count", &Mission::count);
}

void Mission::Init(Data::LevelPtr newLevel, int remainCount) {
    level = std::move(newLevel);
    count = 0;
    const LevelGoal goal = LevelGoal::Of(*level);
    missionSprite->SetPicture(goal.indicatorIcon);
    if (goal.kind == LevelGoal::Kind::PopAll) {
        targetCount = remainCount;
        SetAllBurstMission(remainCount);
    } else {
        Owner().SetActive(true);
        // The mom duck is a single target, whatever number of rubber ducks the level holds.
        targetCount = goal.kind == LevelGoal::Kind::MomDuck ? 1 : level->rubberDuckCount;
        missionText->SetText(fmt::format("{}/{}", count, targetCount));
    }
    checkIcon->SetActive(false);
    missionText->Owner().SetActive(true);
    // Stopped before the icons are cleared: a flight still waiting out its delay has no icon yet,
    // and would otherwise create one in the new level.
    Stop(kFlightRoutine);
    InitClearMissionIcons();
}

void Mission::SetMission(const BubbleHandler& bubble, std::function<void()> callback) {
    const int color = bubble.bubbleInfo->c;
    // A color below zero or past the table takes the fallback picture. The signed std::ssize keeps
    // the comparison free of a signed and unsigned mix.
    const char* duck =
        color >= 0 && color < std::ssize(bubbleRubberDuckName) ? bubbleRubberDuckName[color] : kFallbackDuck;
    // The values are copied now, because the flight begins after a delay and must not rely on the
    // bubble still being there.
    Departure departure{.position = bubble.Owner().Position(),
                        .delay = bubble.effectTime,
                        .isRubberDuck = bubble.Type() == BubbleType::RubberDuck,
                        .picture = bubble.Type() == BubbleType::Spinner ? "img_momduck" : duck};
    Start(kFlightRoutine, CoAnimationMission(std::move(departure), std::move(callback)));
}

Routine Mission::CoAnimationMission(Departure departure, std::function<void()> callback) {
    co_await Seconds(departure.delay);
    const Ref<MissionIconHandler> icon = Widget::Create<MissionIconHandler>();
    if (!icon) co_return;

    Node& node = icon->Owner();
    node.SetName("missionIcon");
    node.SetParent(Owner());
    node.SetPosition(departure.position);
    // Sizes follow the bubble width: a rubber duck grows from 0.5 to 2 widths, another picture
    // from 1.5 to 2.5, before both shrink to scale 1.
    node.SetLocalScale(Vec3(Coordinate::sizeX * (departure.isRubberDuck ? 0.5f : 1.5f)));
    const float peakScale = Coordinate::sizeX * (departure.isRubberDuck ? 2 : 2.5f);
    missionIcons.push_back(icon);
    if (departure.isRubberDuck) TWSoundHelper::Play("mission_rubberduck");
    icon->sprite->SetPicture(departure.picture);

    const Vec3 start = departure.position + kTowardsCamera;
    // The offset to the camera enters twice, since start already holds it: from a bubble at z 0
    // the path begins at -10 and turns at -20, so the picture swings towards the viewer.
    const Vec3 turn =
        Vec3(Random::Range(start.x - kSwerve, start.x + kSwerve), start.y - kSwerve, start.z) + kTowardsCamera;
    const Vec3 end = missionSprite->Owner().Position() + kTowardsCamera;
    // The random length spreads the landings of pictures that leave together.
    const float duration = Random::Range(0.9f, 1.1f);
    node.SetPosition(start);
    const Tween flight = node.Tween().Path({turn, end}, duration).Ease(Ease::InOutSine);
    // Growing and shrinking split the flight: in a flight of 1 second the picture peaks at 0.5 and
    // lands at its final scale.
    Sequence(node)
        .Insert(0, node.Tween().Scale(Vec3(peakScale), duration / 2))
        .Insert(duration / 2, node.Tween().Scale(Vec3(1), duration / 2))
        .Insert(0, flight.OnComplete([this, icon, callback] { Arrive(icon, callback); }))
        .OnComplete([this] { starParticle->Play(); });
}

void Mission::Arrive(Ref<MissionIconHandler> icon, const std::function<void()>& callback) {
    TWSoundHelper::Play("mission_comp");
    ++count;
    Debugger::Assert(icon != nullptr, "SetMission missionIcon == null");
    if (icon) icon->Owner().Destroy();
    missionText->SetText(fmt::format("{}/{}", count, level->rubberDuckCount));
    // More pictures may land than the target asks for, so the test is not for equality.
    if (count >= targetCount) MissionClear();
    if (callback) callback();
}

void Mission::SetAllBurstMission(int remainNormalBubble) {
    // Changes the label alone; count and targetCount stay as they were.
    missionText->SetText(std::to_string(remainNormalBubble));
}

void Mission::MissionClear() {
    // The check takes the place of the number until Init() swaps them back.
    checkIcon->SetActive(true);
    missionText->Owner().SetActive(false);
}

std::string Mission::RemainMissionInfo() const {
    // The target comes first: 4 of 10 reads "10_4".
    return fmt::format("{}_{}", targetCount, count);
}

void Mission::InitClearMissionIcons() {
    for (MissionIconHandler* icon : missionIcons) {
        // Arrive() destroys icons without taking them off this list, so landed ones are skipped
        // here.
        if (!icon) continue;
        // The node lasts until the end of the frame, in which its flight could still arrive.
        Tweens::Kill(icon->Owner());
        icon->Owner().Destroy();
    }
    missionIcons.clear();
}
