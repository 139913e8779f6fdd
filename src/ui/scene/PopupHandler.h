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

    bool IsInFront() const { return Scene::CurrentPopup() == &Owner(); }

    // For a popup that lacks what it needs and has nothing to stand in for it: it says so, and closes as soon as a
    // close would be carried out. The caller shows and pays nothing after it.
    void Withdraw(std::string_view what) {
        Log::Error(Owner().Name() + " was opened without " + std::string(what) + ", and closes");
        Start(CoWithdraw());
    }

    void Describe(ClassTable& table) const override {
        MemberHandler::Describe(table);
        table.Method("OnEnterPopup", &PopupHandler::OnEnterPopup)
            .Method("OnDidEnterPopup", &PopupHandler::OnDidEnterPopup)
            .Method("OnWillLeavePopup", &PopupHandler::OnWillLeavePopup)
            .Method("OnLeavePopup", &PopupHandler::OnLeavePopup);
    }

private:
    Routine CoWithdraw() {
        co_await Until([this] { return IsInFront() && !Scene::IsPopupShowing() && !Scene::IsPopupClosing(); });
        Close();
    }
};
