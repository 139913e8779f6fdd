#pragma once

class MemberRoots;

// The background tile of the editor's board.
void RegisterEditorTemplates();

// The level editor's scene, "EditScene".
void AddEditorScreens(const MemberRoots& roots);
