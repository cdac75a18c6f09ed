#include "AI/Hero/CWormStateStandOnVehicle.h"

#include "AI/Framework/MessagePool.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/CWormStateEnd.h"
#include "AI/Hero/CWormStateJump.h"
#include "AI/Hero/CWormStateTable.h"
#include "AI/Hero/CWormStateWait.h"
#include "AI/Hero/CWormStaticFunc.h"
#include "AI/Hero/CWormVehicle.h"
#include "BaxAllAnim.h"
#include "Common/GameKeys.h"
#include "Common/Input/Keyboard.h"

namespace
{
CWorm* Rider(CStateMachine* machine)
{
	return ActorCast<CWorm>(machine);
}

RQ_MESSAGE_PACK* VehicleMessage(CWorm* hero, int kind)
{
	return hero->GetMessages().GetMsg(0, RQ_MESSAGE_TAG_VEHICLES, kind);
}

RQ_MESSAGE_TAG TagOf(const CActor* actor)
{
	return actor ? actor->GetType() : RQ_MESSAGE_TAG_NONE;
}
} // namespace

bool CWormStateStandOnVehicle::Init()
{
	m_Checks = CWormStateTable::Checks(CWormStateTable::Vehicle);
	return true;
}

void CWormStateStandOnVehicle::Enter(CStateMachine* machine)
{
	CWorm* hero = Rider(machine);
	const RQ_MESSAGE_PACK* invite = VehicleMessage(hero, CWormVehicle::kInvite);
	auto* vehicle = invite ? static_cast<CActor*>(invite->pSender) : nullptr;
	if (!vehicle)
		return;
	hero->m_pLinkActor = vehicle;
	RQ_MESSAGE_PACK aboard{RQ_MESSAGE_TAG_WORM, CWormVehicle::kInvite, 0, 0, hero};
	vehicle->ReceiveMsg(aboard);
	hero->SetV(0.f, 0.f);
	hero->SetAnimation(BaxAllAnim::wait, -1, true);
	const RQ_MESSAGE_TAG tag = TagOf(vehicle);
	if (tag != RQ_MESSAGE_TAG_SUBMARINE && tag != RQ_MESSAGE_TAG_BIG_MOUSE)
		return;
	hero->m_bVulnerable = hero->m_bCollisionEnabled = false;
	// The rat carries him out of sight, looking back over its tail.
	if (tag == RQ_MESSAGE_TAG_BIG_MOUSE)
	{
		hero->m_bVisible = false;
		hero->SetFace2(!vehicle->IsFace2Right());
	}
}

void CWormStateStandOnVehicle::Exit(CStateMachine* machine)
{
	CWorm* hero = Rider(machine);
	hero->m_pLinkActor = nullptr;
	hero->m_bVisible = true;
	hero->m_bVulnerable = hero->m_bCollisionEnabled = true;
}

void CWormStateStandOnVehicle::Update(CStateMachine* machine)
{
	CWorm* hero = Rider(machine);
	CActor* vehicle = hero->m_pLinkActor;
	const RQ_MESSAGE_TAG tag = TagOf(vehicle);
	if (tag != RQ_MESSAGE_TAG_SUBMARINE && tag != RQ_MESSAGE_TAG_BIG_MOUSE)
		return;
	const CWormTuning& cfg = hero->Tuning();
	hero->SetPosition(vehicle->GetX() + cfg.submarineStandOffsetX,
	                  vehicle->GetY() + cfg.submarineStandOffsetY, 0.f);
	if (tag != RQ_MESSAGE_TAG_SUBMARINE)
		return;
	// Both presses in one frame end facing right.
	if (const KeySnapshot* keys = hero->Keys())
	{
		if (keys->WasKeyPressed(GAME_KEY_LEFT))
			hero->SetFace2(false);
		if (keys->WasKeyPressed(GAME_KEY_RIGHT))
			hero->SetFace2(true);
	}
	CMessagePool& pool = hero->GetMessages();
	for (int i = 0;
	     const RQ_MESSAGE_PACK* msg = pool.GetMsg(i, RQ_MESSAGE_TAG_SUBMARINE, CWormVehicle::kCrash); ++i)
		if (msg->pSender == vehicle)
			hero->m_bVisible = false;
}

bool CWormStateStandOnVehicle::CanCreateCheckPoint(CActor* hero)
{
	return TagOf(hero->m_pLinkActor) == RQ_MESSAGE_TAG_IRON_CAGE;
}

CState* CWormStateStandOnVehicle::IsCanStandOnVehicle(CStateMachine* machine)
{
	CWorm* hero = Rider(machine);
	const RQ_MESSAGE_PACK* invite = VehicleMessage(hero, CWormVehicle::kInvite);
	const auto* vehicle = invite ? static_cast<const CActor*>(invite->pSender) : nullptr;
	if (!vehicle || !CWormStaticFunc::IsNormalStateInTheAir(hero->m_pCurrentState) ||
	    !CWormVehicle::IsAvailable(vehicle))
		return nullptr;
	const RQ_MESSAGE_TAG tag = TagOf(vehicle);
	if (tag == RQ_MESSAGE_TAG_SUBMARINE || (tag == RQ_MESSAGE_TAG_BIG_MOUSE && hero->GetV().Y > 0.f))
		return GetSingletonPtr();
	return nullptr;
}

CState* CWormStateStandOnVehicle::IsLeaveVehicle(CStateMachine* machine)
{
	CWorm* hero = Rider(machine);
	const RQ_MESSAGE_PACK* leave = VehicleMessage(hero, CWormVehicle::kLeave);
	if (!leave)
		return nullptr;
	switch (leave->nTag)
	{
	case RQ_MESSAGE_TAG_BIG_MOUSE:
		if (CState* grabbed = CWormStaticFunc::IsCaughtBySquirrel(machine))
			return grabbed;
		break;
	case RQ_MESSAGE_TAG_DOVO:
		return CWormStateJump::GetSingletonPtr();
	case RQ_MESSAGE_TAG_SUBMARINE:
		if (leave->nParam1 != 0)
			return CWormStateDead::GetSingletonPtr();
		break;
	default:
		break;
	}
	return CWormStateWait::GetSingletonPtr();
}
