#pragma once
// The editor's link tool, run once a drawn frame while the level update is
// suspended: idle, it places every bound trigger's pin on its actor and
// lights the pin under the pointer; a press on a pin drags a link, and its
// release binds the trigger to the actor under the pointer only, or to none.
#include <unordered_map>

class CTrigger;
class IEditorLevel;

class EditorLinkTool
{
public:
	void Update(IEditorLevel& level);
	// The level's trigger list changed: any drag in progress ends.
	void Reset();
	int GetState() const { return m_state; }
	int GetPickedTrigger() const { return m_pickedTrigger; }
	int GetTargetActor() const { return m_targetActor; }

private:
	int m_state = 0;
	int m_pickedTrigger = -1;
	int m_targetActor = -1;
	// The first trigger of each id, rebuilt every update.
	std::unordered_map<int, CTrigger*> m_byId;
};
