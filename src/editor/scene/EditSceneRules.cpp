// The editor's checks, its generators and its report, which the scene's buttons reach.
#include "editor/scene/EditSceneHandler.h"

bool EditSceneHandler::PrepareUpdate(Data::Level& /*saveLevel*/) {
    return true;
}

void EditSceneHandler::OnClickStarCheck() {}
void EditSceneHandler::OnMakeLevelInfo() {}
void EditSceneHandler::OnGenerator() {}
void EditSceneHandler::OnRandomGenerator() {}
void EditSceneHandler::OnGetRandomGeneratorLevel() {}
void EditSceneHandler::OnClickRubberDuck() {}
