// The base of an overlay's handler: it turns the lifecycle messages into virtual calls.
#pragma once

#include "ui/scene/MemberHandler.h"

class OverlayHandler : public MemberHandler, public IUIOverlay {
public:
    void OnEnterUIOveray(const Value& /*param*/) override {}
    void OnLeaveUIOveray() override {}

protected:
    void Describe(ClassTable& table) const override {
        MemberHandler::Describe(table);
        table.Method("OnEnterUIOveray", &OverlayHandler::OnEnterUIOveray)
            .Method("OnLeaveUIOveray", &OverlayHandler::OnLeaveUIOveray);
    }
};
