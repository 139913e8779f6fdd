#pragma once

#include <string>

#include "core/native/JavaObject.h"

// Shows a short note through the Android toast plug-in.
class ToastHelper {
public:
    static void ShowToast(const std::string& toastMsg, bool isLong = false) {
        using Tarnwell::Native::JavaObject;
        const JavaObject activity = JavaObject::CurrentActivity();
        JavaObject("missing.toastplugin.ToastHelper").Call("showToast", {toastMsg, activity.Handle(), isLong});
    }
};
