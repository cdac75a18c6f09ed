/*
 * Finds the linked actor by id at each activation and derives from its class the mode that Update
 * works in. InitFromRecord has to store the id before Activate searches for it. In stair mode a
 * hit plays the struck animation and sets the belt running; in launcher mode the switch goes from
 * struck to ready by itself and back to struck with a whip.
 */
#include "AI/Lab/CStairSwitch.h"

#include "AI/Common/CTransferBelt.h"
#include "AI/Framework/ActorInitState.h"
#include "AI/Framework/CDamageTable.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/Kit/Sfx.h"
#include "AI/Lab/CLauncher.h"
#include "Common/ErrorLog.h"
#include "generated/Lv05TrackAnim.h"
#include "generated/SoundIds.h"

CStairSwitch::CStairSwitch()
{
	m_Type = RQ_MESSAGE_TAG_NONE;
	CStairSwitch::Init();
}

bool CStairSwitch::Init()
{
	m_bAnimating = true;
	return true;
}

bool CStairSwitch::InitFromRecord(const ActorRecord& record)
{
	if (!CLevelActor::InitFromRecord(record))
		return false;
	m_nLinkedId = record.words[WORD_LINKED_ID];
	return true;
}

bool CStairSwitch::IsAutoAimingTarget(int mode)
{
	// Once struck, the switch is no auto-aiming target until it is ready again.
	return m_nAnim == Lv05TrackAnim::switch_ready && CLevelActor::IsAutoAimingTarget(mode);
}

void CStairSwitch::Activate()
{
	CLevelActor::Activate();
	m_pLinked = nullptr;
	m_nMode = NONE;
	// The first match wins, and the switch passes over itself in case it carries the id it looks
	// for.
	if (const IActorLevel* level = Level())
		for (CActor* actor : level->GetAllActors())
			if (actor->m_Params[ActorRecord::ID] == m_nLinkedId && actor != this)
			{
				m_pLinked = actor;
				break;
			}
	const int linkedClass = m_pLinked ? m_pLinked->m_Params[ActorRecord::CLASS_ID] : -1;
	// Class id and dynamic type are both checked here, which is what allows Update to use
	// static_cast on m_pLinked.
	if (linkedClass == STAIR_CLASS_ID && dynamic_cast<CTransferBelt*>(m_pLinked))
	{
		m_nMode = STAIR;
		SetAnimation(Lv05TrackAnim::switch_ready, 1, true);
	}
	else if (linkedClass == LAUNCHER_CLASS_ID && dynamic_cast<CLauncher*>(m_pLinked))
	{
		m_nMode = LAUNCHER;
		// Drawn mirrored both ways.
		m_nFlags |= 0x3;
		// Starting as struck means that this animation must end before the switch arms and takes
		// its first whip.
		SetAnimation(Lv05TrackAnim::switch_struck, 1, true);
		m_nAutoAimingMask = 1;
	}
	else
		LogError("stair switch %d: actor %d is neither a moving stair nor a launcher; it drives nothing",
		         GetId(), m_nLinkedId);
	ChangeState(CActorInitState::GetSingletonPtr());
}

void CStairSwitch::Update(float ms)
{
	if (m_bActive && m_nMode == STAIR)
	{
		if (HasAttacker() && HasEnded())
		{
			SetAnimation(Lv05TrackAnim::switch_struck, 1, true);
			static_cast<CTransferBelt*>(m_pLinked)->SetStairState(CTransferBelt::STAIR_RUNNING);
			Sfx::Play(SoundId::PYOONG);
		}
	}
	else if (m_bActive && m_nMode == LAUNCHER)
	{
		// The frame that re-arms the switch takes no hit, as the two branches exclude each other.
		if (m_nAnim == Lv05TrackAnim::switch_struck && HasEnded())
			SetAnimation(Lv05TrackAnim::switch_ready, 1, true);
		else if (HasAttacker() && HasEnded() && m_nAnim == Lv05TrackAnim::switch_ready &&
		         GetAttackerInfo(0).nAttackType == WP_WHIP)
		{
			SetAnimation(Lv05TrackAnim::switch_struck, 1, true);
			static_cast<CLauncher*>(m_pLinked)->ResetSingleLauncher();
			playSound(SoundId::METALHIT, true, false, false, 0);
		}
	}
	CLevelActor::Update(ms);
}
