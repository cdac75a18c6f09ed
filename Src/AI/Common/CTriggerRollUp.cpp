/*
 * A trigger region that sends its speed to each main player's hero who touches it in the air. The
 * speed comes from a JumpParam element, taken from the record at construction or from the reader
 * in Load, and Save writes it back in the same form.
 */
#include "AI/Common/CTriggerRollUp.h"

#include "AI/Hero/CWorm.h"
#include "AI/IEffectLevel.h"
#include "AI/RQMessage.h"
#include "io/IXMLWriter.h"
#include "io/IZovXMLReader.h"

#include <cwchar>
#include <string>

CTriggerRollUp::CTriggerRollUp(const TriggerRecord& record) : CPlaceholderTrigger(record)
{
	m_nTriggerType = TriggerRecord::RollUp;
	// With several JumpParam speeds the last one wins; text that is no number gives 0.
	for (const TriggerRecord::Element& e : record.elements)
		if (e.name == L"JumpParam")
			if (const wchar_t* speed = e.Attribute(L"speed"))
				m_nSpeed = int(std::wcstol(speed, nullptr, 10));
}

bool CTriggerRollUp::Catches(CWorm* hero) const
{
	return hero && !hero->IsOnGround() && IsColWithTrigger(hero->GetActorColBoxInWorld());
}

void CTriggerRollUp::Update()
{
	if (!m_bActive)
		return;
	IEffectLevel* level = IEffectLevel::GetCurrent();
	if (!level)
		return;
	// Nothing here remembers who was told: a hero gets the pack on each update he is caught.
	for (int i = 0; i < level->GetMainPlayerCount(); ++i)
		if (CWorm* hero = level->GetMainPlayer(i); Catches(hero))
		{
			RQ_MESSAGE_PACK pack;
			pack.nTag = static_cast<RQ_MESSAGE_TAG>(TriggerRecord::RollUp);
			pack.nParam1 = m_nSpeed;
			pack.pSender = this;
			hero->ReceiveMsg(pack);
		}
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
