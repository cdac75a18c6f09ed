#pragma once
// The mouth of a rolled-up fan: every frame it hands itself to each hero in
// the air inside its rectangle, whose air movement then launches him upward
// at its speed (his standard super jump when the speed is not negative).
#include "AI/Trigger/Trigger.h"

class CWorm;

class CTriggerRollUp final : public CTrigger
{
public:
	explicit CTriggerRollUp(const zov::core::rect<int>& rect);

	void Update() override;
	void Save(zov::io::IXMLWriter* writer) override;
	void Load(Reader* reader) override;

	int GetSpeed() const { return m_nSpeed; }
	// Whether the hero is handed the trigger this frame.
	bool Catches(CWorm* hero) const;

private:
	int m_nSpeed = 0;
};
