#pragma once

#include "ui/popup/StandardPopup.h"

// The settings on the map and, with the parameter "Pause", the pause menu of a level. Every switch acts at once.
class SettingPopupHandler : public StandardPopup {
public:
    enum class PAUSE_RESULT { STAY, RETRY, QUIT };

    Ref<Node> pauseContents;
    Ref<Node> settingContents;
    Ref<Node> privacypolicy;
    Ref<Sprite> bgmIcon;
    Ref<Sprite> sfxIcon;
    Ref<Sprite> noticeIcon;
    Ref<Label> title;

    void OnEnterPopup(const Value& param) override;
    void SetBtn();

    void OnClickSettingBgm();
    void OnClickSettingSfx();
    void OnClickSettingNotice();
    void OnClickRetry();
    void OnClickBack();
    void OnClickRate();
    void OnClickFeedBack();

protected:
    void Dismiss() override { Close(PAUSE_RESULT::STAY); }
    void Describe(ClassTable& table) const override;
};
