#pragma once

#include "ui/popup/StandardPopup.h"

class CoinFlight;
class Kit2dProgress;

// Shows today's challenge and pays its reward. Levels count towards a challenge only once it has been shown here.
// The parameter holds two flags: with "onlyClose" Play merely closes, and with "ok" an OK button takes Play's place.
class DailyChallengePopupHandler : public StandardPopup {
public:
    enum class CHALLENGEPOPUP_RESULT { CLAIM, PLAY, CLOSE };

    Ref<Node> top;
    Ref<Label> coinCount;
    Ref<Label> title;
    Ref<Sprite> missionImg;
    Ref<Label> missionDesc;
    Ref<Label> rewardCoin;
    Ref<Label> progressText;
    Ref<Sprite> progressIcon;
    Ref<Kit2dProgress> progress;
    Ref<Node> btnPlay;
    Ref<Node> btnClaim;
    Ref<Node> btnOK;
    Ref<Node> btnClose;
    Ref<Label> timer;
    Ref<Node> topItemIcon;
    Ref<CoinFlight> coins;
    Ref<Node> rewardIcon;

    // Today's count, which stops at the target.
    static void ShowProgress(Label& label, Kit2dProgress& bar);
    // The last package of the leading run whose first levels are cleared, and the end of a package's cleared run.
    static int GetMaxClearPackage();
    static int GetMaxClearLevel(int pack);

    void OnEnterPopup(const Value& param) override;
    // Switches the counting on, and shows today's challenge.
    void Announce();
    void Init();

    void OnClickPlay();
    void OnClickClaim();
    void OnClickOK() { OnClickClose(); }

protected:
    void Dismiss() override;
    void Describe(ClassTable& table) const override;

private:
    Routine CoPayout();

    bool onlyClose = false;
    bool ok = false;
    bool isAnimation = false;
    bool hasPaid = false;
};
