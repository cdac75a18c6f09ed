#pragma once
// The level's actor pick while the editor suspends its updates: the pointer
// hovers the last actor whose first animation frame covers it and a press
// drags that actor; or, in the home-point states, it selects the last actor
// whose home point is near, and a press drags the home point (or the delete
// key asks for the actor's removal).
#include "core/vector2d.h"

#include <vector>

class CActor;

class LevelEditorPick
{
public:
	enum State
	{
		PickActor = 0,
		DragActor = 1,
		PickHome = 2,
		DragHome = 3
	};
	// How near the pointer a home point is picked, in world pixels.
	static constexpr float kHomeReach = 10.f;

	// One frame's pointer: in world pixels, pressed this frame, held down,
	// and whether the delete key went down.
	struct Pointer
	{
		zov::core::vector2df at;
		bool pressed = false;
		bool held = false;
		bool deleteKey = false;
	};

	// One frame of the pick in a state; answers the next state.
	int Update(int state, const std::vector<CActor*>& actors, const Pointer& pointer);
	int GetHovered() const { return m_hovered; }
	int GetSelected() const { return m_selected; }
	// The actor index the delete key asked to remove, once; -1 for none.
	int TakeDeletion();
	// Forgets indices that may no longer hold (the actor list changed).
	void Clear() { m_hovered = m_selected = m_deletion = -1; }

private:
	CActor* At(const std::vector<CActor*>& actors, int index) const;

	int m_hovered = -1;
	int m_selected = -1;
	int m_deletion = -1;
};
