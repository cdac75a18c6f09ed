#pragma once
// A launch pad: hands itself to the heroes standing in it and tells the
// suits lying in it; both jump at its speed when it is upward.
#include "AI/Trigger/Trigger.h"

class CTriggerSuperJump final : public CTrigger
{
public:
	explicit CTriggerSuperJump(const zov::core::rect<int>& rect);

	void Update() override;
	void Save(zov::io::IXMLWriter* writer) override;
	void Load(Reader* reader) override;

	int GetSpeed() const { return m_nSpeed; }
	void SetSpeed(int speed) { m_nSpeed = speed; }

private:
	// Launch speed, world units a second; only a negative (upward) one counts.
	int m_nSpeed = 0;
};
