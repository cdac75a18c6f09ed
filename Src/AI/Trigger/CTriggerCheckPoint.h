#pragma once
// A checkpoint: the first live platform hero standing in it stores it, at
// its centre, for every player.
#include "AI/Trigger/Trigger.h"

class CTriggerCheckPoint final : public CTrigger
{
public:
	explicit CTriggerCheckPoint(const zov::core::rect<int>& rect);

	void Update() override;
	void Save(zov::io::IXMLWriter* writer) override;
	void Load(Reader* reader) override;

	int GetIndex() const { return m_nIndex; }

private:
	// Kept with the file; play uses the trigger's id.
	int m_nIndex = 0;
};
