/*
 * Serves both the settings and the pause menu, chosen on entry by the parameter. The switches
 * change their setting first and then call SetBtn, which reads all three states back and redraws
 * the icons. Retry and quit do nothing themselves but close with a PAUSE_RESULT.
 */
#include "meta/system/SettingPopupHandler.h"

#include "core/director/Director.h"
#include "core/platform/Platform.h"
#include "meta/Progress.h"
#include "meta/reminders/TindlePopAlarm.h"
#include "services/online/Share.h"
#include "services/store/Coffrel.h"

void SettingPopupHandler::Describe(ClassTable& table) const {
    StandardPopup::Describe(table);
    table.Method("OnClickSettingBgm", &SettingPopupHandler::OnClickSettingBgm)
        .Method("OnClickSettingSfx", &SettingPopupHandler::OnClickSettingSfx)
        .Method("OnClickSettingNotice", &SettingPopupHandler::OnClickSettingNotice)
        .Method("OnClickRetry", &SettingPopupHandler::OnClickRetry)
        .Method("OnClickBack", &SettingPopupHandler::OnClickBack)
        .Method("OnClickRate", &SettingPopupHandler::OnClickRate)
        .Method("OnClickFeedBack", &SettingPopupHandler::OnClickFeedBack);
}

void SettingPopupHandler::OnEnterPopup(const Value& param) {
    StandardPopup::OnEnterPopup(param);
    // Any parameter other than "Pause" leads to the settings.
    const bool isPause = param.Try<std::string>() == "Pause";
    pauseContents->SetActive(isPause);
    settingContents->SetActive(!isPause);
    title->SetText(isPause ? "Pause" : "Settings");
    // Needed on entry, since the layout gives all three switches the same music picture.
    SetBtn();
    privacypolicy->SetActive(Tarnwell::Platform::IsEU());
}

void SettingPopupHandler::SetBtn() {
    bgmIcon->SetPicture(TWSoundHelper::EnableBGM() ? "icon_bgm_on" : "icon_bgm_off");
    sfxIcon->SetPicture(TWSoundHelper::EnableSFX() ? "icon_sfx_on" : "icon_sfx_off");
    noticeIcon->SetPicture(Progress::User().notice ? "icon_noti_on" : "icon_noti_off");
}

void SettingPopupHandler::OnClickSettingBgm() {
    TWSoundHelper::SetEnableBGM(!TWSoundHelper::EnableBGM());
    // Called after the flag has changed, so that the director works from the new value.
    Director::BGMSetting();
    PlayButtonSound();
    SetBtn();
}

void SettingPopupHandler::OnClickSettingSfx() {
    TWSoundHelper::SetEnableSFX(!TWSoundHelper::EnableSFX());
    PlayButtonSound();
    SetBtn();
}

void SettingPopupHandler::OnClickSettingNotice() {
    PlayButtonSound();
    // A reference into the user record: the flip below changes the record itself, and SaveUser
    // then stores it.
    bool& notice = Progress::User().notice;
    notice = !notice;
    Progress::SaveUser();
    // Tests the value after the flip, so switching on registers the alarms and switching off
    // removes them.
    if (notice) {
        TindlePopAlarm::RegisterAlarm();
    } else {
        TindlePopAlarm::AllUnRegister();
    }
    SetBtn();
}

void SettingPopupHandler::OnClickRetry() {
    PlayButtonSound();
    Close(PAUSE_RESULT::RETRY);
}

// Sent by the "Quit" button, hence QUIT and not STAY.
void SettingPopupHandler::OnClickBack() {
    PlayButtonSound();
    Close(PAUSE_RESULT::QUIT);
}

void SettingPopupHandler::OnClickRate() {
    PlayButtonSound();
    // Sets the same flag as HavingFunCompletePopup, but without a thanks popup, and this popup
    // stays open.
    Progress::User().isOpendReview = true;
    Progress::SaveUser();
    Tarnwell::Store::Coffrel::OpenStore({}, /*reviewPage=*/true);
}

void SettingPopupHandler::OnClickFeedBack() {
    PlayButtonSound();
    TWCommon::Share::SendFeedback();
}
