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
    // A parameter that the opener left out, or gave of another kind, is logged and stood in for, so that the screen
    // still shows and can be left.
    template <class T>
    T ParamOr(const Value& given, T standIn, std::string_view what) const {
        if (std::optional<T> value = given.Try<T>()) return *std::move(value);
        Log::Error(Owner().Name() + " was opened without " + std::string(what));
        return standIn;
    }

    void Describe(ClassTable& table) const override {
        table.Method("DoDataExchange", &MemberHandler::DoDataExchange).Method("OnEscape", &MemberHandler::OnEscape);
    }
};
