#pragma once
// One frame of the physics tools' input: the mouse's buttons, the draw and
// delete keys, and the world point under the pointer as the level camera
// shows it, in whole units as the editor places and picks.
#include "Game/Physics/Physics.h"

class Camera;

class PhysicsEditorInput
{
public:
	// The input of this frame; the pointer at (0, 0) without a mouse.
	static EditorInput Read(const Camera& camera);
	// A frame with the pointer at a pointer point (0-479, 0-319) and nothing pressed.
	static EditorInput At(const Camera& camera, int x, int y);
};
