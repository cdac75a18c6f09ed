#pragma once
// The level's editor marks while the editor suspends its updates: every
// actor's home point as a square and a triangle joined by a line to where the
// actor stands, the hovered actor's first frame lit, or the selected actor's
// home point lit.
#include "GameState/Editor/EditorMarkBatch.h"

#include <vector>

class CActor;
class LevelEditorPick;

class LevelEditorMarks
{
public:
	// Half the side of a home point's square and triangle, in world units.
	static constexpr float kHalf = 10.f;

	// Gathers the marks of the actors and the pick.
	void Gather(const std::vector<CActor*>& actors, const LevelEditorPick& pick);
	// Draws them in the current world pass.
	void Draw(zov::video::IVideoDriver& driver);
	const EditorMarkBatch& Batch() const { return m_batch; }

private:
	void Triangle(float x, float y, zov::video::SColor colour);

	EditorMarkBatch m_batch;
};
