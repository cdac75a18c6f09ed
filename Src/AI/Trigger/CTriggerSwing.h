#pragma once
// A swing point: hands itself to a hero whose whip strikes it from either
// side; the hero's swing state does the rest.
#include "AI/Trigger/Trigger.h"

class CTriggerSwing final : public CTrigger
{
public:
	explicit CTriggerSwing(const zov::core::rect<int>& rect);

	void Update() override;
	void Save(zov::io::IXMLWriter* writer) override;
	void Load(Reader* reader) override;

	int GetParam() const { return m_nParam; }
	void SetParam(int param) { m_nParam = param; }

private:
	// 1: using it counts toward the swing achievement.
	int m_nParam = 0;
};
