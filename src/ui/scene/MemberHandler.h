// What the handlers of scenes, popups and overlays share. A subclass's Describe() calls its base's first.
#pragma once

#include "ui/scene/ScreenInterfaces.h"

class MemberHandler : public Component, public IHandlerBase {
public:
    Ref<Camera> cam;
    Ref<Node> curtain;

    void DoDataExchange() override {}
    // The back key.
    virtual void OnEscape() {}

protected:
    void Describe(ClassTable& table) const override {
        table.Method("DoDataExchange", &MemberHandler::DoDataExchange).Method("OnEscape", &MemberHandler::OnEscape);
    }
};
