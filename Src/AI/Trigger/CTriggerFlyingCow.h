#pragma once
// The final level's one-shot cue: the first hero whose body touches it makes
// the level fly its cow across the background. It never fires again until the
// level is loaded anew, and one saved as fired never fires.
#include "AI/Trigger/Trigger.h"

class CTriggerFlyingCow final : public CTrigger
{
public:
	explicit CTriggerFlyingCow(const zov::core::rect<int>& rect);

	void Update() override;
	// Writes the flag as loaded: a level saved after play still flies its cow.
	void Save(zov::io::IXMLWriter* writer) override;
	void Load(Reader* reader) override;

	bool IsTriggered() const { return m_triggered; }

private:
	bool m_triggered = false;
	// As the trigger file had it.
	int m_loadedTriggered = 0;
};
