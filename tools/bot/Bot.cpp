#include "Bot.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "data/DataContainer.h"
#include "playscene/tutorial/TutorialPopupHandler.h"
#include "ui/scene/Scene.h"

namespace {

// What one bubble taken off the board is worth to the bot, by the way it goes.
constexpr float kPopWorth = 1.0f;
constexpr float kDropWorth = 1.5f;
constexpr float kTriggerWorth = 1.0f;
constexpr float kDuckWorth = 6.0f;
// A shot that pops nothing: a neighbour of its colour prepares the next match, and a higher cell keeps the board short.
constexpr float kAlikeWorth = 0.45f;
constexpr float kDepthCost = 0.02f;
// The next bubble must be this much better before the bot swaps.
constexpr float kSwapMargin = 0.5f;
// Shots beyond the budget after which a level counts as stuck; bonuses can add a few moves.
constexpr int kSpareShots = 40;
constexpr float kClearPatience = 90;
// The back key answers only so often.
constexpr float kBackPause = 1.05f;

Data::LevelPtr LevelOf(int number) {
    for (const Data::PackagePtr& package : Root::Data()->packages) {
        for (const Data::LevelPtr& level : package->levels) {
            if (level->levelNumber == number - 1) return level;
        }
    }
    throw engine::Error(fmt::format("There is no level {}", number));
}

int FailureCount() {
    return testing::UnitTest::GetInstance()->ad_hoc_test_result().total_part_count();
}

}  // namespace

Bot::Bot(Puzzle& game, BotPlayer player) : game(game), player(player), startTime(engine::Clock::Now()) {
    game.answerPopup = [this] { AnswerPopup(); };
}

ShotForecast::Shot Bot::ShotOf(const BubbleHandler* bubble) {
    if (!bubble || !bubble->IsLive()) return {};
    return {bubble->Type(), bubble->bubbleInfo->c};
}

Bot::Result Bot::Play(int number, std::uint64_t seed, int extraMoves) {
    constexpr std::uint64_t kAimStream = 0x9e3779b97f4a7c15;
    Random::Seed(seed);
    aimDraws = engine::RandomStream(seed ^ kAimStream);
    // Every play starts from an even streak, so that no play makes the next one kinder or harsher, and at the same
    // time of day: a worker's long run would otherwise cross midnight at a play that depends on how the plays were
    // shared out, and a new day brings its own offers.
    Settings().SetInt("VICTORY_COUNT", 0);
    engine::Clock::Set(startTime);

    const int failures = FailureCount();
    Result result;
    const Data::LevelPtr level = LevelOf(number);
    const int budget = level->boardCondition.moveCount;
    level->boardCondition.moveCount = budget + extraMoves;
    game.Load({.number = number});
    level->boardCondition.moveCount = budget;
    PuzzleCtrl& ctrl = game.Ctrl();
    result.moveBudget = budget + extraMoves;
    isDuckGoal = ctrl.currentLevel->rubberDuckCount > 0;

    int fewestLeft = ctrl.remainCount;
    while (!game.IsDecided() && FailureCount() == failures) {
        if (ctrl.moveCount > result.moveBudget + kSpareShots) break;
        TakeShot();
        game.WaitForTurn();
        // The clear bonus spends what is left.
        if (!game.IsDecided()) fewestLeft = std::min(fewestLeft, ctrl.remainCount);
    }
    result.shots = ctrl.moveCount;
    if (ctrl.State() == GAMESTATE::FINAL) {
        result.isStuck = !game.WaitUntil([this] { return game.Shows("ClearPopup"); }, kClearPatience);
        result.isCleared = !result.isStuck;
        result.stars = ctrl.scoreInfo->star;
        result.movesLeft = ctrl.RemainCount();
        result.movesNeeded =
            result.moveBudget - std::clamp(std::min(fewestLeft, result.movesLeft), 0, result.moveBudget);
    }
    result.score = ctrl.scoreInfo->score;
    result.isStuck = result.isStuck || FailureCount() != failures || !game.IsDecided();
    return result;
}

void Bot::TakeShot() {
    Choice choice = Choose();
    if (choice.isSwap && !Scene::IsPopupOpen()) {
        game.Tap("btnSwap");
        game.WaitForTurn();
        if (game.IsDecided()) return;
        choice = Choose();
        choice.isSwap = false;
    }
    game.Fire(choice.angle + aimDraws.Range(-player.aimError, player.aimError));
}

Bot::Choice Bot::Choose() {
    const PuzzleCtrl& ctrl = game.Ctrl();
    const std::vector<Puzzle::Aim> aims = game.Aims();
    const ShotForecast board(*ctrl.grid, ctrl.isSpinner);
    Choice best = Best(aims, board, ShotOf(ctrl.shooter)).value_or(Choice{});
    const bool canSwap = ctrl.itemForm->IsActive() && ctrl.nextShooter && ctrl.nextShooter->IsLive() &&
                         !Scene::IsPopupOpen() && ctrl.CurrentItemType() == BubbleType::Normal;
    if (!canSwap) return best;
    if (const std::optional<Choice> other = Best(aims, board, ShotOf(ctrl.nextShooter));
        other && other->value > best.value + kSwapMargin) {
        best = *other;
        best.isSwap = true;
    }
    return best;
}

std::optional<Bot::Choice> Bot::Best(const std::vector<Puzzle::Aim>& aims, const ShotForecast& board,
                                     ShotForecast::Shot shot) const {
    std::optional<Choice> best;
    for (const Puzzle::Aim& aim : aims) {
        // The share of the aiming error that still lands in the cell.
        const float sureness = std::min(1.0f, (aim.leeway + 0.25f) / player.aimError);
        const float value = Value(board.Land(aim.cell, shot), aim.cell, board.Rows()) * sureness;
        if (!best || value > best->value) best = Choice{.angle = aim.angle, .value = value};
    }
    return best;
}

float Bot::Value(const ShotForecast::Outcome& outcome, Point cell, int rows) const {
    float value = kPopWorth * static_cast<float>(outcome.popped);
    // Without the forecast of what falls, only the ducks that the shot itself pops count.
    if (player.isForecastingDrops) value += kDropWorth * static_cast<float>(outcome.dropped);
    value += kTriggerWorth * static_cast<float>(outcome.triggered);
    if (isDuckGoal)
        value += kDuckWorth * static_cast<float>(player.isForecastingDrops ? outcome.ducks : outcome.poppedDucks);
    if (!outcome.isMatch) value += kAlikeWorth * static_cast<float>(outcome.alike);
    return value - kDepthCost * static_cast<float>(cell.y - rows);
}

void Bot::AnswerPopup() {
    // A popup takes no taps until it has come in.
    if (Scene::IsPopupShowing() || Scene::IsPopupClosing()) {
        game.Step();
        return;
    }
    const Node* node = game.Find("TutorialPopup");
    const TutorialPopupHandler* popup = node ? node->Find<TutorialPopupHandler>() : nullptr;
    if (!popup) {
        // An announcement or an offer: the back key says no.
        game.Back();
        game.Wait(kBackPause);
        return;
    }
    if (!popup->isCloseable) {
        game.Step();
    } else if (popup->full->IsActive()) {
        game.Tap("TutorialPopup/btnOK");
    } else if (popup->smallBtnDown->IsActive()) {
        // Its press is the player's first aim.
        TakeShot();
    } else if (popup->tutorial.arrowType == "switch") {
        game.Tap("boxTutorialPosition");
    } else {
        game.TapAt({static_cast<float>(Screen::Width()) / 2, static_cast<float>(Screen::Height()) / 2});
    }
    game.Step();
}
