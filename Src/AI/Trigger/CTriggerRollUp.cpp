#include "AI/Trigger/CTriggerRollUp.h"

#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/RQMessage.h"
#include "AI/Hero/CWorm.h"
#include "AI/Trigger/TriggerPlayers.h"
#include "io/IXMLWriter.h"
#include "io/IZovXMLReader.h"

#include <cwchar>
#include <string>

CTriggerRollUp::CTriggerRollUp(const zov::core::rect<int>& rect) : CTrigger(rect)
{
	m_nTriggerType = RQ_MESSAGE_TAG_TRIGGER_ROLL_UP;
}

bool CTriggerRollUp::Catches(CWorm* hero) const
{
	return hero && !hero->IsCanStand() && TriggerPlayers::BoxOverlaps(*this, hero);
}

void CTriggerRollUp::Update()
{
	IActorLevel* level = IActorLevel::GetCurrent();
	if (!m_bActive || !level)
		return;
	for (int i = 0; i < level->GetMainPlayerCount(); ++i)
		if (CWorm* hero = level->GetMainWorm(i); Catches(hero))
			hero->AddTrigger(this);
}

void CTriggerRollUp::Save(zov::io::IXMLWriter* writer)
{
	CTrigger::Save(writer);
	const std::wstring speed = std::to_wstring(m_nSpeed);
	writer->writeElement(L"JumpParam", true, L"speed", speed.c_str());
	writer->writeLineBreak();
}

void CTriggerRollUp::Load(Reader* reader)
{
	const wchar_t* name = reader->getNodeName();
	if (name && std::wcscmp(name, L"JumpParam") == 0)
		m_nSpeed = reader->getAttributeValueAsInt(L"speed");
	else
		CTrigger::Load(reader);
}
