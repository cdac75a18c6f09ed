#pragma once
// A ledge the hero pulls himself up: hands itself to a hero in it who faces
// its centre from the allowed side; the hero's climb state does the rest.
#include "AI/Trigger/Trigger.h"

class CTriggerClimbUp final : public CTrigger
{
public:
	explicit CTriggerClimbUp(const zov::core::rect<int>& rect);

	void Update() override;
	void Save(zov::io::IXMLWriter* writer) override;
	void Load(Reader* reader) override;

	bool IsFromLeft() const { return m_bFromLeft; }
	void SetFromLeft(bool fromLeft) { m_bFromLeft = fromLeft; }

private:
	// Climbed by a hero standing left of the centre; false: from the right.
	bool m_bFromLeft = true;
};
