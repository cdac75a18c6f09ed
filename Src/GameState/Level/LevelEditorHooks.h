#pragma once
// The level editor's hold on the running level while updates are suspended:
// the pointer picks and drags actors or their home points, deletes the picked
// one, and the marks of the actors and the pick are drawn over the world.
#include "GameState/Editor/LevelEditorMarks.h"
#include "GameState/Editor/LevelEditorPick.h"

#include <functional>
#include <vector>

class CActor;
class Camera;

class LevelEditorHooks
{
public:
	// 0 pick and 1 drag actors, 2 pick and 3 drag home points.
	int GetActorDragState() const { return m_actorDragState; }
	void SetActorDragState(int state) { m_actorDragState = state; }
	const LevelEditorPick& GetEditorPick() const { return m_editorPick; }
	// The actor list changed: the pick holds indices it no longer keeps.
	void ForgetEditorPick();
	// The pointer picks and drags; a deleted pick goes to releaseActor.
	void UpdateEditorPick(const Camera& camera, const std::vector<CActor*>& actors,
	                      const std::function<void(CActor*)>& releaseActor);
	void DrawEditorMarks(const std::vector<CActor*>& actors);

private:
	int m_actorDragState = 0;
	LevelEditorPick m_editorPick;
	LevelEditorMarks m_editorMarks;
};
