// The base of a popup's handler: it turns the lifecycle messages into virtual calls.
#pragma once

#include "ui/scene/MemberHandler.h"
#include "ui/scene/Scene.h"

class PopupHandler : public MemberHandler, public IPopupWnd {
public:
    // `param` is the popup's own root when the opener gave none.
    void OnEnterPopup(const Value& /*param*/) override {}
    virtual void OnDidEnterPopup() {}
    virtual void OnWillLeavePopup() {}
    void OnLeavePopup() override {}

protected:
    // Closes this popup by its own name. The whole close may be over, and this node inactive, on return.
    bool Close(const Value& result = {}) { return Scene::ClosePopup(Owner().Name(), result); }

    // A parameter that the opener left out, or gave of another kind, is logged and stood in for, so that the popup
    // still shows and closes.
    template <class T>
    T ParamOr(const Value& given, T standIn, std::string_view what) const {
        if (std::optional<T> value = given.Try<T>()) return *std::move(value);
        Log::Error(Owner().Name() + " was opened without " + std::string(what));
        return standIn;
    }

    void Describe(ClassTable& table) const override {
        MemberHandler::Describe(table);
        table.Method("OnEnterPopup", &PopupHandler::OnEnterPopup)
            .Method("OnDidEnterPopup", &PopupHandler::OnDidEnterPopup)
            .Method("OnWillLeavePopup", &PopupHandler::OnWillLeavePopup)
            .Method("OnLeavePopup", &PopupHandler::OnLeavePopup);
    }
};
