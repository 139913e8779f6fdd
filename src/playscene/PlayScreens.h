#pragma once

class MemberRoots;

// The templates "PlusMinus", "RemainPlusMinus" and "widgets/MissionIcon".
void RegisterPlaySceneTemplates();

// "PlayScene" and the popups around a level.
void AddPlayScreens(const MemberRoots& roots);
