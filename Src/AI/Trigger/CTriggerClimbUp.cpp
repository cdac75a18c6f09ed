/*
 * While active, the trigger offers itself on each update to the heroes that overlap it, face its
 * centre and stand on the permitted side. The climb direction comes from the file's climbdir
 * element and is the only setting of its own.
 */
#include "AI/Trigger/CTriggerClimbUp.h"

#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/RQMessage.h"
#include "AI/Hero/CWorm.h"
#include "AI/Trigger/TriggerPlayers.h"
#include "io/IXMLWriter.h"
#include "io/IZovXMLReader.h"

#include <cwchar>

CTriggerClimbUp::CTriggerClimbUp(const zov::core::rect<int>& rect) : CTrigger(rect)
{
	m_nTriggerType = RQ_MESSAGE_TAG_TRIGGER_CLIMB_UP;
}

void CTriggerClimbUp::Update()
{
	IActorLevel* level = Level();
	if (!m_bActive || !level)
		return;
	const zov::core::vector2d<int> c = m_Rect.getCenter();
	// The sign folds both directions into one test: climbed from the left, a Side of -1 gives 1
	// and passes, while 1 gives -1 and fails.
	const float s = m_bFromLeft ? -1.f : 1.f;
	for (int i = 0; i < level->GetMainPlayerCount(); ++i)
	{
		CWorm* hero = level->GetMainWorm(i);
		if (TriggerPlayers::BoxOverlaps(*this, hero) &&
		    hero->IsFaceToThis(static_cast<float>(c.X), static_cast<float>(c.Y)) &&
		    s * TriggerPlayers::Side(*this, hero) > 0.9f)
			hero->AddTrigger(this);
	}
}

void CTriggerClimbUp::Save(zov::io::IXMLWriter* writer)
{
	SaveWithElement(writer, L"climbdir", L"data", m_bFromLeft ? L"true" : L"false");
}

void CTriggerClimbUp::Load(Reader* reader)
{
	// Only the exact text "true" means from the left.
	if (IsElement(reader, L"climbdir"))
		m_bFromLeft = std::wcscmp(reader->getAttributeValueSafe(L"data"), L"true") == 0;
	else
		CTrigger::Load(reader);
}
