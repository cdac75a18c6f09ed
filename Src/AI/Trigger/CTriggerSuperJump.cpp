/*
 * While active, the pad serves two kinds of target on each update: overlapping heroes receive the
 * trigger itself, and overlapping armor actors receive a message. Neither is moved here; the pad
 * only makes its speed available to them.
 */
#include "AI/Trigger/CTriggerSuperJump.h"

#include "AI/Framework/Actor.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/RQMessage.h"
#include "AI/Hero/CWorm.h"
#include "AI/Trigger/TriggerPlayers.h"

CTriggerSuperJump::CTriggerSuperJump(const zov::core::rect<int>& rect) : CTrigger(rect)
{
	m_nTriggerType = RQ_MESSAGE_TAG_TRIGGER_SUPER_JUMP;
}

void CTriggerSuperJump::Update()
{
	IActorLevel* level = Level();
	if (!m_bActive || !level)
		return;
	for (int i = 0; i < level->GetMainPlayerCount(); ++i)
	{
		CWorm* hero = level->GetMainWorm(i);
		if (TriggerPlayers::BoxOverlaps(*this, hero))
			hero->AddTrigger(this);
	}
	for (CActor* actor : level->GetActiveActorList())
	{
		if (actor->m_Type != RQ_MESSAGE_TAG_ARMOR || !IsColWithTrigger(actor->GetActorColBoxInWorld()))
			continue;
		// The message carries this trigger's type as its tag and the trigger itself as its last
		// member, through which a receiver can reach the speed.
		RQ_MESSAGE_PACK pack{static_cast<RQ_MESSAGE_TAG>(m_nTriggerType), m_nKind, -1, -1, this};
		actor->ReceiveMsg(pack);
	}
}

void CTriggerSuperJump::Save(zov::io::IXMLWriter* writer)
{
	SaveWithNumber(writer, L"JumpParam", L"speed", m_nSpeed);
}

void CTriggerSuperJump::Load(Reader* reader)
{
	LoadWithNumber(reader, L"JumpParam", L"speed", m_nSpeed);
}
