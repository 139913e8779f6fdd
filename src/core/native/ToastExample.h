#pragma once

#include "core/native/ToastHelper.h"
#include "engine/Vocabulary.h"

// A sample of ToastHelper: a button that sends it "OnClick" shows a toast.
class ToastExample : public Component {
public:
    void OnClick() { ToastHelper::ShowToast("This is a Toast", false); }

protected:
    void Describe(ClassTable& table) const override { table.Method("OnClick", &ToastExample::OnClick); }
};
