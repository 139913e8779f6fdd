// What the handler on a scene member's root implements: IHandlerBase and the interface of its kind. Scene uses them to
// recognise handlers, and delivers the operations as messages by name.
#pragma once

#include "engine/Vocabulary.h"

class IHandlerBase {
public:
    virtual ~IHandlerBase() = default;
    virtual void DoDataExchange() = 0;
};

class IGameScene {
public:
    virtual ~IGameScene() = default;
    virtual void OnEnterScene(const Value& param) = 0;
    virtual void OnLeaveScene() = 0;
};

class IPopupWnd {
public:
    virtual ~IPopupWnd() = default;
    virtual void OnEnterPopup(const Value& param) = 0;
    virtual void OnLeavePopup() = 0;
};

class IUIOverlay {
public:
    virtual ~IUIOverlay() = default;
    virtual void OnEnterUIOveray(const Value& param) = 0;
    virtual void OnLeaveUIOveray() = 0;
};
