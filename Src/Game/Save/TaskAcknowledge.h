#pragma once
// How the player lets a held task go: jump pressed, or a lifted touch. The
// keys are cleared then, so the same press does not act again in the game.
class TaskAcknowledge
{
public:
	TaskAcknowledge() = delete;

	// True on the frame the player acknowledges.
	static bool Given();
	// Forgets this frame's keys (a box answered with jump).
	static void ClearKeys();
};
