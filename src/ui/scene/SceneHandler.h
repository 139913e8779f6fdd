// The base of a scene's handler: it turns the lifecycle messages into virtual calls.
#pragma once

#include "ui/scene/MemberHandler.h"

class SceneHandler : public MemberHandler, public IGameScene {
public:
    // `param` is the scene's own root when the caller gave none.
    void OnEnterScene(const Value& /*param*/) override {}
    virtual void OnDidEnterScene() {}
    virtual void OnWillLeaveScene() {}
    void OnLeaveScene() override {}

protected:
    void Describe(ClassTable& table) const override {
        MemberHandler::Describe(table);
        table.Method("OnEnterScene", &SceneHandler::OnEnterScene)
            .Method("OnDidEnterScene", &SceneHandler::OnDidEnterScene)
            .Method("OnWillLeaveScene", &SceneHandler::OnWillLeaveScene)
            .Method("OnLeaveScene", &SceneHandler::OnLeaveScene);
    }
};
