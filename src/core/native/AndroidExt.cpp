/*
 * Answers questions about the device by walking from the current activity through Java objects,
 * and returns plain values at once when the platform is not Android. Alerts work in two steps:
 * ShowAlert() puts the callback in a shared record and hands the texts to the device, and a later
 * event takes the callback out and runs it. The record has one slot for each kind of question, so
 * two questions of one kind cannot wait together.
 */
#include "core/native/AndroidExt.h"

#include <utility>

#include "core/native/DeviceInfo.h"
#include "core/native/JavaObject.h"
#include "device/Device.h"
#include "engine/Vocabulary.h"
#include "services/diagnostics/Debugger.h"
#include "ui/text/Locale.h"

namespace Tarnwell::Native {
namespace {

// The callbacks that wait for an answer from the device.
struct Pending {
    AndroidExt::Answer alert;
    // Kept as the caller passed it, before any locale lookup, because the click event compares it
    // with text in the same form.
    std::string positiveButton;
    AndroidExt::Answer share;
    std::function<void(const std::string&)> takePhoto;
    std::function<void(const std::string&)> selectAlbum;
    std::function<void(int)> permission;
};

Pending& Waiting() {
    static Pending pending;
    return pending;
}

// The callback is forgotten first, so that it may ask the next question itself.
template <class Callback, class Result>
void AnswerOnce(Callback& waiting, const Result& result) {
    if (const Callback callback = std::exchange(waiting, nullptr)) callback(result);
}

}  // namespace

std::string AndroidExt::GetBundleIdentifier() {
    if (!DeviceInfo::IsAndroid()) return "com.tarnwell.unknown";
    return JavaObject::CurrentActivity().Call("getPackageName").As<std::string>();
}

std::string AndroidExt::GetBundleVersion() {
    if (!DeviceInfo::IsAndroid()) return "1.0";
    const JavaObject activity = JavaObject::CurrentActivity();
    const JavaObject packageManager = activity.CallForObject("getPackageManager");
    const Value name = activity.Call("getPackageName");
    // The flags argument 0 asks for the basic package record, which already holds the version
    // name. That name is a public Java field, so it is read with Field() and not called.
    return packageManager.CallForObject("getPackageInfo", {name, 0}).Field("versionName").As<std::string>();
}

std::string AndroidExt::GetCurrentLocaleID() {
    if (!DeviceInfo::IsAndroid()) return DeviceInfo::Country();
    // This is the country and not the language: a device set to British English gives "GB". The
    // branch above returns a country too.
    return JavaObject("java.util.Locale").CallForObject("getDefault").Call("getCountry").As<std::string>();
}

std::string AndroidExt::AdvertiserIdentifier() {
    if (!DeviceInfo::IsAndroid()) return kNoAdvertisingId;
    // A failed Java call throws, for example on a device without Google Play services. It is
    // turned into the same marker that other platforms give, so callers have one value to test and
    // no exception to handle.
    try {
        const JavaObject activity = JavaObject::CurrentActivity();
        const JavaObject client("com.google.android.gms.ads.identifier.AdvertisingIdClient");
        return client.CallForObject("getAdvertisingIdInfo", {activity.Handle()}).Call("getId").As<std::string>();
    } catch (const std::exception& failure) {
        Log::Warning(std::string("AndroidExt.AdvertiserIdentifier fail : ") + failure.what());
        return kNoAdvertisingId;
    }
}

Vec2 AndroidExt::GetContentSize() {
    if (!DeviceInfo::IsAndroid()) return Screen::Size();
    const JavaObject window = JavaObject::CurrentActivity().CallForObject("getWindow");
    const JavaObject view = window.CallForObject("getDecorView").CallForObject("getRootView");
    return {view.Call("getWidth").As<int>(), view.Call("getHeight").As<int>()};
}

DisplayMetrics AndroidExt::ReadDisplayMetrics() {
    if (!DeviceInfo::IsAndroid()) return {Screen::Width(), Screen::Height(), Screen::kDpi, Screen::kDpi};
    const JavaObject metrics = JavaObject::New("android.util.DisplayMetrics");
    const JavaObject windowManager = JavaObject::CurrentActivity().CallForObject("getWindowManager");
    // getMetrics() returns nothing and fills the object it is given, so the metrics object has to
    // exist before this call and its fields may be read only after it.
    windowManager.CallForObject("getDefaultDisplay").Call("getMetrics", {metrics.Handle()});
    const int height = metrics.Field("heightPixels").As<int>();
    const int width = metrics.Field("widthPixels").As<int>();
    return {width, height, metrics.Field("xdpi").As<float>(), metrics.Field("ydpi").As<float>()};
}

bool AndroidExt::HasCamera() {
    if (!DeviceInfo::IsAndroid()) return false;
    const int count = JavaObject("android.hardware.Camera").Call("getNumberOfCameras").As<int>();
    Log::Info("AndroidExt.Camera.getNumberOfCameras : " + std::to_string(count));
    return count > 0;
}

bool AndroidExt::HasSystemFeature(const std::string& feature) {
    if (!DeviceInfo::IsAndroid()) return false;
    const JavaObject packageManager = JavaObject::CurrentActivity().CallForObject("getPackageManager");
    const bool has = packageManager.Call("hasSystemFeature", {feature}).As<bool>();
    Log::Info("AndroidExt.hasSystemFeature for " + feature + " returned " + text::FromBool(has));
    return has;
}

void AndroidExt::ShowAlert(const std::string& title, const std::string& message, const std::string& positive,
                           const std::optional<std::string>& negative, Answer callback) {
    // The whole alert is dropped here: it is not shown, and its callback is never run. An alert
    // without a callback leaves the slot empty and so does not block the next one.
    if (Waiting().alert) {
        Log::Info("alertCallBack is not null!! 2nd call is ignored..");
        return;
    }
    // Noted before the move below, after which the parameter no longer tells whether there was a
    // callback.
    const bool wantsAnswer = callback != nullptr;
    Waiting().alert = std::move(callback);
    Waiting().positiveButton = positive;

    // The texts are captured by value because the answer can come after this function has
    // returned, when the caller's strings may be gone. They are the untranslated ones, to match
    // the stored positive button.
    const auto onAnswer = [wantsAnswer, positive, negative](device::AlertAnswer answer) {
        // An alert without a callback lets a second one queue up behind it, and must not answer for that one.
        if (!wantsAnswer && Waiting().alert) return;
        if (answer == device::AlertAnswer::Canceled) return alertButtonCanceledEvent();
        // The answer is told by comparing texts. With "ok" and "cancel", a positive answer passes
        // "ok" and yields true, and a negative one passes "cancel" and yields false. The two texts
        // therefore have to differ.
        alertButtonClickedEvent(answer == device::AlertAnswer::Positive ? positive : negative.value_or(""));
    };
    // Callers may pass locale keys, such as "check_network" and "ok"; any other text stands for itself.
    device::Device::Get().alerts->Show(
        {.title = Locale::GetString(title),
         .message = Locale::GetString(message),
         .positive = Locale::GetString(positive),
         .negative = negative ? std::optional(Locale::GetString(*negative)) : std::nullopt,
         .onAnswer = onAnswer});
}

void AndroidExt::alertButtonClickedEvent(const std::string& positiveButton) {
    Log::Info("alertButtonClickedEvent: " + positiveButton);
    // The comparison is evaluated before AnswerOnce() runs the callback, so a callback that opens
    // a new alert, and so replaces the stored text, cannot change this result.
    AnswerOnce(Waiting().alert, positiveButton == Waiting().positiveButton);
}

void AndroidExt::alertButtonCanceledEvent() {
    Log::Info("alertCanceledEvent");
    // Closing the alert without a choice counts as a no, so the callback cannot tell it from the
    // negative button.
    AnswerOnce(Waiting().alert, false);
}

void AndroidExt::shareClosedEvent(bool isCanceled) {
    Log::Info("shareClosedEvent");
    // The flag is passed on unchanged, so true means that the share was canceled, whereas true
    // from an alert means the positive button.
    AnswerOnce(Waiting().share, isCanceled);
}

void AndroidExt::takePhotoSucceededEvent(const std::string& filePath) {
    Log::Info("takePhotoSucceededEvent: " + filePath);
    AnswerOnce(Waiting().takePhoto, filePath);
}

void AndroidExt::takePhotoCanceledEvent() {
    Log::Info("takePhotoCanceledEvent: ");
}

void AndroidExt::selectAlbumSucceededEvent(const std::string& filePath) {
    Log::Info("selectAlbumSucceededEvent: " + filePath);
    AnswerOnce(Waiting().selectAlbum, filePath);
}

void AndroidExt::selectAlbumCanceledEvent() {
    Log::Info("selectAlbumCanceledEvent: ");
}

void AndroidExt::OnPermissionGranted(int granted) {
    Debugger::Log("AndroidExt.PermissionRequestCallback : permissionGranted - " + std::to_string(granted));
    AnswerOnce(Waiting().permission, granted);
}

}  // namespace Tarnwell::Native
