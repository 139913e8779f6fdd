/*
 * Shows the challenge that the calendar gives for today, with its progress, and pays its reward.
 * Opening stores the two flags and goes through Announce to Init, which derives the visible
 * buttons from the challenge's state. Claim then runs the payout routine, while Play picks a level
 * and starts it through the map. Progress and the claimed mark live in the settings under
 * Director's keys.
 */
#include "meta/events/DailyChallengePopupHandler.h"

#include "core/Common.h"
#include "core/director/Director.h"
#include "data/DataContainer.h"
#include "data/wallet/Wallet.h"
#include "meta/EventCalendar.h"
#include "meta/map/LevelSceneHandler.h"
#include "ui/kit/CoinCounter.h"
#include "ui/kit/CoinFlight.h"
#include "ui/kit/Countdown.h"
#include "ui/mesh/Kit2dProgress.h"

using enum DailyChallengePopupHandler::CHALLENGEPOPUP_RESULT;

namespace {

// The payout runs under this name, so that Init and Dismiss can stop it.
constexpr const char* kPayout = "CoPayout";

}  // namespace

void DailyChallengePopupHandler::Describe(ClassTable& table) const {
    StandardPopup::Describe(table);
    table.Method("Announce", &DailyChallengePopupHandler::Announce)
        .Method("OnClickPlay", &DailyChallengePopupHandler::OnClickPlay)
        .Method("OnClickClaim", &DailyChallengePopupHandler::OnClickClaim)
        .Method("OnClickOK", &DailyChallengePopupHandler::OnClickOK);
}

void DailyChallengePopupHandler::ShowProgress(Label& label, Kit2dProgress& bar) {
    const int target = Common::CHALLENGE_TARGET[EventCalendar::ChallengeIndex()];
    // A stored count above the target is capped: 7 with a target of 5 shows "5/5" and 100 percent.
    const int reached = std::min(Settings().GetInt(Director::kChallengeReachCountKey), target);
    label.SetText(fmt::format("{}/{}", reached, target));
    bar.SetPercent(static_cast<float>(reached) * 100 / static_cast<float>(target));
}

void DailyChallengePopupHandler::OnEnterPopup(const Value& param) {
    StandardPopup::OnEnterPopup(param);
    onlyClose = param["onlyClose"].Or(false);
    ok = param["ok"].Or(false);
    Announce();
}

void DailyChallengePopupHandler::Announce() {
    if (!Director::IsCountingDailyChallenge()) {
        Settings().SetInt(Director::kChallengeShowTodayKey, 1);
        Settings().Save();
    }
    Init();
}

// Resets the whole popup, so that it can run again on one that is already open: a running payout
// is stopped and its flags are cleared.
void DailyChallengePopupHandler::Init() {
    const int day = EventCalendar::ChallengeIndex();
    top->SetActive(false);
    title->SetText(Common::CHALENGE_TITLE[day]);
    missionImg->SetPicture(Common::CHALLENGE_SPRITE[day]);
    missionDesc->SetText(Common::CHALLENGE_DESC[day]);
    progressIcon->SetPicture(Common::CHALLENGE_PROGRESS_ICON_SPRITE[day]);
    rewardCoin->SetText(fmt::format("+{}", Common::CHALLENGE_REWARD[day]));
    CoinCounter::Show(*coinCount);
    ShowProgress(*progressText, *progress);

    // Exactly one of the three lower buttons shows: Claim for a met challenge that is not paid
    // yet, Play for an unmet one unless "ok" was passed, and OK otherwise. The close button is
    // hidden only while a claim is open.
    const bool isMet = Director::CompleteToDayChallenge();
    const bool canClaim = isMet && !Director::GetDailyChallengeReward();
    const bool canPlay = !isMet && !ok;
    btnClaim->SetActive(canClaim);
    btnPlay->SetActive(canPlay);
    btnOK->SetActive(!canClaim && !canPlay);
    btnClose->SetActive(!canClaim);

    Stop(kPayout);
    isAnimation = false;
    hasPaid = false;
    Restart("CoStartTimer", Countdown::CoShow(timer, Clock::Today().AddDays(1)));
    coins->Hide();
}

void DailyChallengePopupHandler::Dismiss() {
    // Leaving in the short wait before the pay stops the routine with nothing paid, so the reward
    // can still be claimed later. After the pay the result is CLAIM, even if the coins are still
    // flying.
    if (Close(hasPaid ? CLAIM : CLOSE)) Stop(kPayout);
}

// Finds the first package that is locked, empty or not cleared at its first level, and steps back
// one. With packages 0 to 2 begun and 3 locked, the search stops at 3 and the result is 2.
int DailyChallengePopupHandler::GetMaxClearPackage() {
    const auto& packages = Root::Data()->packages;
    const auto unreached = std::ranges::find_if(packages, [](const Data::PackagePtr& package) {
        return package->record().locked || package->levels.empty() || !package->levels.front()->record().isClear;
    });
    return std::max(static_cast<int>(unreached - packages.begin()) - 1, 0);
}

int DailyChallengePopupHandler::GetMaxClearLevel(int pack) {
    const auto& levels = Root::Data()->packages.at(pack)->levels;
    const auto open =
        std::ranges::find_if(levels, [](const Data::LevelPtr& level) { return !level->record().isClear; });
    return std::max(static_cast<int>(open - levels.begin()) - 1, 0);
}

void DailyChallengePopupHandler::OnClickPlay() {
    PlayButtonSound();
    if (onlyClose) {
        Close(CLOSE);
        return;
    }
    LevelSceneHandler* map = LevelSceneHandler::Current();
    // Without a map nothing can start the level, so the popup stays open.
    if (!map) return;

    // The level after the last cleared one; at the end of the game, that one again.
    const auto& packages = Root::Data()->packages;
    int pack = GetMaxClearPackage();
    int level = GetMaxClearLevel(pack);
    // In a package of 20, level 6 leads to level 7, and level 19 leads to the first level of the
    // next package.
    if (level + 1 < std::ssize(packages[pack]->levels)) {
        ++level;
    } else if (pack + 1 < std::ssize(packages)) {
        ++pack;
        level = 0;
    }
    map->OnClickLevel(packages[pack], packages[pack]->levels.at(level));
    Close(PLAY);
}

void DailyChallengePopupHandler::OnClickClaim() {
    // Bars a second payout, both while one runs and once the reward has been taken.
    if (isAnimation || Director::GetDailyChallengeReward()) return;
    PlayButtonSound();
    isAnimation = true;
    Start(kPayout, CoPayout());
}

Routine DailyChallengePopupHandler::CoPayout() {
    co_await Seconds(0.2f);
    // Set first, so that the wallet's save writes both at once.
    Settings().SetInt(Director::kChallengeGetRewardKey, 1);
    Tarnwell::Wallet::Gain("coin", Common::CHALLENGE_REWARD[EventCalendar::ChallengeIndex()], "attend");
    Tarnwell::Wallet::Save();
    hasPaid = true;

    // The coins are credited and saved by now. The rest is only show, so stopping it loses
    // nothing.
    co_await Seconds(0.1f);
    top->SetActive(true);
    Start(CoinCounter::CoCountUp(coinCount));
    co_await NextFrame();
    coins->Owner().SetLocalPosition(rewardIcon->LocalPosition() + Vec3(0, 0, -1));
    co_await coins->CoFly(topItemIcon);
    co_await Seconds(1);

    Close(CLAIM);
    isAnimation = false;
}
