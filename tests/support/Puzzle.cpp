/*
 * Plays levels on the real play screen. Loading writes the wanted board into the game's level
 * data, restarts or opens the screen, waits for the player's turn and only then fills the shooter.
 * Aiming tries many directions with the game's own landing calculation and groups those that end
 * alike; a shot is then made with the pointer. After a shot the game is stepped until the turn is
 * back and no bubble is under way, so a new aim is worked out on a board at rest.
 */
#include "support/Puzzle.h"

#include "core/pool/TWPool.h"
#include "data/DataContainer.h"
#include "play/rules/ShotPath.h"
#include "playscene/screen/PlaySceneHandler.h"
#include "support/StandIns.h"
#include "ui/scene/SceneState.h"

namespace {

// Makes the level of that number the current one. The last level stands in for any beyond it.
Data::Level& SelectLevel(int number) {
    Data::Root& root = *Root::Data();
    for (const Data::PackagePtr& package : root.packages) {
        for (const Data::LevelPtr& level : package->levels) {
            // levelNumber counts from 0 and later matches replace earlier ones. For number 23 the
            // levels 0 to 22 pass and 22 is kept. Among levels 0 to 4, number 9 keeps 4, which is
            // renumbered to 8 below.
            if (level->levelNumber >= number) continue;
            root.currentPackage = package;
            root.currentLevel = level;
        }
    }
    root.currentLevel->levelNumber = number - 1;
    return *root.currentLevel;
}

PlaySceneHandler* FindScreen() {
    return Scene::CurrentScene() ? Scene::CurrentScene()->Find<PlaySceneHandler>() : nullptr;
}

BubbleList QueueOf(const PuzzleCtrl& ctrl) {
    // In the order of shooting. Entries may be null, so callers must check before they use one.
    return {ctrl.itemShooter, ctrl.shooter, ctrl.nextShooter, ctrl.thirdShooter, ctrl.fourthShooter};
}

}  // namespace

Puzzle::Puzzle(const PuzzleLevel& level, const GameSetup& setup) : Game(setup) {
    Load(level);
}

void Puzzle::Load(const PuzzleLevel& level) {
    Data::Level& data = SelectLevel(level.number);
    if (!level.board.empty()) {
        BoardText::Parse(level.board, data);
        data.boardCondition = {.color = level.colors, .starScore = level.starScore, .moveCount = level.moves};
    }

    // A popup left from the previous level would otherwise stay over the new one.
    DropPopups();
    if (PlaySceneHandler* screen = FindScreen()) {
        screen->StelvarEnd(false, -1);
        screen->Init();
    } else {
        Scene::ChangeTo("PlayScene", Value::Dictionary{{"isEdit", false}});
        ASSERT_TRUE(WaitUntil(FindScreen));
        if (Shows("TestAd")) CloseInterstitial(*this);
    }
    WaitForTurn();
    SetQueue(level.queue);
}

// Answering them would lead elsewhere.
void Puzzle::DropPopups() {
    if (!Scene::IsPopupOpen()) return;
    ASSERT_TRUE(WaitUntil([] { return !Scene::IsPopupShowing() && !Scene::IsPopupClosing(); }));
    SceneState& scenes = SceneState::Get();
    // The stack is emptied before the first popup is switched off, so the loop runs over its own
    // copy.
    for (const Scene::PopupItem& item : std::exchange(scenes.popupStack, {})) item.popup->SetActive(false);
    scenes.currentPopup = nullptr;
    scenes.SetBaseCurtains(false);
}

PlaySceneHandler& Puzzle::Screen() const {
    return *Ref(FindScreen());
}

PuzzleCtrl& Puzzle::Ctrl() const {
    return *Screen().puzzleCtrl;
}

std::string Puzzle::Queue() const {
    std::vector<std::string> words;
    for (const BubbleHandler* bubble : QueueOf(Ctrl())) {
        if (bubble && bubble->IsLive()) words.push_back(BoardText::Of(*bubble->bubbleInfo));
    }
    return text::Join(words, " ");
}

void Puzzle::SetQueue(std::string_view queue) {
    if (queue.empty()) return;
    const std::vector<std::string> words = text::Split(queue, ' ');
    Ctrl().shooter->SetData(BoardText::ParseBubble(words[0]), BubbleState::Stay);
    // A single word leaves the next bubble as it is; words after the second are ignored.
    if (words.size() > 1) Ctrl().nextShooter->SetData(BoardText::ParseBubble(words[1]), BubbleState::Stay);
}

std::vector<std::vector<Puzzle::Aim>> Puzzle::Sweep() {
    PuzzleCtrl& ctrl = Ctrl();
    const Vec3 direction = ctrl.shooterDirection;
    std::vector<std::vector<Aim>> runs;
    // Tries 10.25, 10.75 and so on to 169.75. These steps are exact in a float, so no rounding
    // error builds up.
    for (float angle = 10.25f; angle < 170; angle += 0.5f) {
        ctrl.shooterDirection = Vec3(UnitVector(angle), 0);
        ctrl.isSpinner ? ctrl.SetDestPositionForSpinner(*ctrl.shooter) : ctrl.SetDestPosition(*ctrl.shooter);
        if (ctrl.reflectCount > kMaxReflections) continue;

        const Aim aim{angle, ctrl.parkingStateInfo.destPoint, ctrl.reflectCount};
        const Aim* last = runs.empty() ? nullptr : &runs.back().back();
        // Neighbours are 0.5 degrees apart. A skipped angle leaves a gap of at least 1, which ends
        // the run even if the same cell follows.
        if (!last || last->cell != aim.cell || last->bounces != aim.bounces || angle - last->angle > 0.6f) {
            runs.emplace_back();
        }
        runs.back().push_back(aim);
    }
    // The sweep turned the game's live aim, so it is put back.
    ctrl.shooterDirection = direction;
    return runs;
}

std::vector<Puzzle::Aim> Puzzle::Aims() {
    std::vector<Aim> aims;
    for (const std::vector<Aim>& run : Sweep()) {
        Aim& aim = aims.emplace_back(run[run.size() / 2]);
        // Measured on the shorter side, so it holds for both. Angles 40.25 to 41.75 make four; the
        // third, 41.25, is taken, with 0.5 left above it and 1.0 below.
        aim.leeway = run.back().angle - aim.angle;
    }
    return aims;
}

std::optional<Puzzle::Aim> Puzzle::AimFor(Point cell) {
    auto runs = Sweep();
    std::erase_if(runs, [cell](const auto& run) { return run.front().cell != cell; });
    if (runs.empty()) return std::nullopt;
    // The negative length makes the longer run win a tie: of runs with 0 bounces and 3 angles, 1
    // and 20, and 0 and 6, the last is chosen.
    const auto best =
        std::ranges::min(runs, {}, [](const auto& run) { return std::pair(run.front().bounces, -std::ssize(run)); });
    return best[best.size() / 2];
}

void Puzzle::Hold(float angle) {
    // Longer than the time within which a change of aim counts as a slip of the finger.
    constexpr float kRest = 0.2f;
    const Node& spot = *Ctrl().currentPosition;
    const Vec2 point = ScreenPoint(spot, Vec2(spot.Position()) + UnitVector(angle) * 4.0f);
    Input::IsHeld() ? MoveTo(point) : Press(point);
    Wait(kRest);
}

void Puzzle::Fire(float angle) {
    Hold(angle);
    Release();
    Step();
}

void Puzzle::Shoot(float angle) {
    const int shots = Ctrl().moveCount;
    Fire(angle);
    Settle();
    // moveCount goes up with a shot, so an unchanged count shows that the game ignored the
    // release.
    EXPECT_EQ(Ctrl().moveCount, shots + 1) << "the shot at " << angle << " degrees was not taken";
}

void Puzzle::ShootAt(Point cell) {
    const std::optional<Aim> aim = AimFor(cell);
    ASSERT_TRUE(aim) << "no shot reaches " << cell.ToString() << " on\n" << Board();
    Shoot(aim->angle);
}

void Puzzle::ShootAt(Point cell, std::string_view bubble) {
    // Must come before the aim is sought, because the sweep passes the shooter's bubble to the
    // landing calculation.
    SetQueue(bubble);
    ShootAt(cell);
}

bool Puzzle::IsReady() const {
    const PuzzleCtrl& ctrl = Ctrl();
    return ctrl.State() == GAMESTATE::PLAY && ctrl.IsShooterReady() && ctrl.ballChangeState == BallChangeState::None &&
           !ctrl.playCurtain->IsActive();
}

void Puzzle::WaitForTurn() {
    constexpr int kPatience = 30 * 60;
    // Two frames in a row, as a bonus can still take the shooter in the frame after play has begun.
    int readyFrames = 0;
    for (int frame = 0; frame < kPatience; ++frame) {
        readyFrames = IsReady() ? readyFrames + 1 : 0;
        // Three ready checks in a row have two rounds of frames between them. One check that fails
        // starts the count again, while a decided level returns at once.
        if (readyFrames > 2 || IsDecided()) return;
        const bool isOpening = Ctrl().State() == GAMESTATE::PENDING && !Scene::IsPopupOpen("ReadyRibbonPopup");
        // The ribbon is left to run its course. Without answerPopup, a popup that is neither a
        // tutorial nor part of the opening is not closed here, and if it keeps blocking play the
        // wait runs out and fails.
        if (answerPopup && Scene::IsPopupOpen() && !Scene::IsPopupOpen("ReadyRibbonPopup")) {
            answerPopup();
        } else {
            (isOpening && Scene::IsPopupOpen()) || Scene::IsPopupOpen("TutorialPopup") ? Back() : Step();
        }
    }
    FAIL() << "the turn never ended: " << ToString(Ctrl().State()) << ", shooter " << ToString(Ctrl().shooterState)
           << ", on\n"
           << Board();
}

void Puzzle::Settle() {
    WaitForTurn();
    const auto isFlying = [this] { return !Ctrl().grid->GetBubbles(BubbleState::Fly).empty(); };
    EXPECT_TRUE(WaitUntil([&] { return IsDecided() || (LooseBubbleCount() == 0 && !isFlying()); }, 10))
        << LooseBubbleCount() << " bubbles never went back to the pool, on\n"
        << Board();
    // The frames just run may have taken the turn away again.
    WaitForTurn();
}

int Puzzle::LooseBubbleCount() const {
    const PuzzleCtrl& ctrl = Ctrl();
    const BubbleList queue = QueueOf(ctrl);
    return static_cast<int>(std::ranges::count_if(TWPool::GetUsingItems("Bubble"), [&](const Node* node) {
        const BubbleHandler* bubble = &node->Get<BubbleHandler>();
        if (!TWPool::IsOccupied(*node) || std::ranges::count(queue, bubble, &Ref<BubbleHandler>::Get) > 0) return false;
        const Point cell = bubble->Cell();
        // Compares the bubble itself, not just whether its cell is filled: one passing over a cell
        // that another bubble occupies is still loose.
        return ctrl.grid->Get(cell) != bubble && ctrl.grid->GetCover(cell) != bubble &&
               ctrl.grid->GetCreator(cell) != bubble;
    }));
}
