/*
 * Carries the hero along with a vehicle that has invited him by message. IsCanStandOnVehicle and
 * IsCaptureByDovo read the invitation to choose this state, and Enter reads it again to store the
 * sender in m_pLinkActor, so the message must still be in the pool then. From there Update
 * switches on that actor's type and pins him to it, until IsLeaveVehicle finds the parting
 * message. Exit takes back link, visibility, vulnerability, collision, camera and the cage's inner
 * machine.
 */
#include "AI/Hero/CWormStateStandOnVehicle.h"

#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/MessagePool.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/CWormStateEnd.h"
#include "AI/Hero/CWormStateJump.h"
#include "AI/Hero/CWormStateTable.h"
#include "AI/Hero/CWormStateWait.h"
#include "AI/Hero/CWormStaticFunc.h"
#include "AI/Hero/CWormSubStateMachine.h"
#include "AI/Hero/CWormVehicle.h"
#include "Common/GameKeys.h"
#include "Common/Input/Keyboard.h"
#include "Game/Camera/Camera.h"
#include "generated/BaxAllAnim.h"
#include "generated/SoundIds.h"

namespace
{
// A hero in the cage stands this far above its point.
constexpr float kCageStandY = 20.f;

CWorm* Rider(CStateMachine* machine)
{
	return ActorCast<CWorm>(machine);
}

RQ_MESSAGE_PACK* VehicleMessage(CWorm* hero, int kind)
{
	return hero->GetMessages().GetMsg(0, RQ_MESSAGE_TAG_VEHICLES, kind);
}

// No actor gives the NONE tag, so the switches below need no null test of their own and land in
// their default.
RQ_MESSAGE_TAG VehicleTag(const CActor* actor)
{
	return actor ? actor->GetType() : RQ_MESSAGE_TAG_NONE;
}

void SetCameraHeroOnFoot(IActorLevel* level, bool onFoot)
{
	if (Camera* camera = CameraOf(level))
		camera->SetHeroOnFoot(onFoot);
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
	// Without an invitation nothing is linked or answered.
	if (!vehicle)
		return;
	hero->m_pLinkActor = vehicle;
	// The answer carries the same kind as the invitation, now with the hero as sender, which tells
	// the vehicle he is aboard.
	RQ_MESSAGE_PACK aboard{RQ_MESSAGE_TAG_WORM, CWormVehicle::kInvite, 0, 0, hero};
	vehicle->ReceiveMsg(aboard);
	hero->SetV(0.f, 0.f);
	hero->SetAnimation(BaxAllAnim::wait, -1, true);
	switch (VehicleTag(vehicle))
	{
	case RQ_MESSAGE_TAG_SUBMARINE:
		SetCameraHeroOnFoot(CActor::LevelOf(machine), false);
		break;
	case RQ_MESSAGE_TAG_BIG_MOUSE:
		// The rat carries him out of sight, looking back over its tail.
		hero->m_bVisible = false;
		hero->SetFace2(!vehicle->IsFace2Right());
		break;
	case RQ_MESSAGE_TAG_IRON_CAGE:
		SetCameraHeroOnFoot(CActor::LevelOf(machine), false);
		// Inside the cage he keeps his blinking and his contacts.
		hero->m_pSubMachine = std::make_unique<CWormSubStateMachine>();
		// Returning here skips the last line of Enter, so in the cage he can still be hit and
		// still collides.
		return;
	case RQ_MESSAGE_TAG_DOVO:
		// The monster swallows him: its bite is the invitation's damage.
		hero->SetHurt(invite->nParam1, nullptr);
		hero->m_bVisible = false;
		hero->PlayLevelSound(SoundId::WOAHNELI);
		break;
	default:
		return;
	}
	// Reached by the submarine, the rat and the monster: during these rides he takes no hits and
	// touches nothing.
	hero->m_bVulnerable = hero->m_bCollisionEnabled = false;
}

void CWormStateStandOnVehicle::Exit(CStateMachine* machine)
{
	CWorm* hero = Rider(machine);
	CActor* vehicle = hero->m_pLinkActor;
	// The monster spits him out behind and below itself.
	if (VehicleTag(vehicle) == RQ_MESSAGE_TAG_DOVO)
	{
		vehicle->playSound(SoundId::DRIP5, false, true, true, 0);
		// A monster at (1000, 500) leaves him at (800, 600). This has to come before the link is
		// cleared, since the place is taken from it.
		hero->SetPosition(vehicle->GetX() - 200.f, vehicle->GetY() + 100.f, 0.f);
	}
	hero->m_pLinkActor = nullptr;
	hero->m_bVisible = true;
	hero->m_bVulnerable = hero->m_bCollisionEnabled = true;
	// An action still running in the cage ends with the ride, unfinished.
	hero->m_pSubMachine.reset();
	// Done for every vehicle, though only the submarine and the cage took him off foot in Enter.
	SetCameraHeroOnFoot(CActor::LevelOf(machine), true);
}

void CWormStateStandOnVehicle::Update(CStateMachine* machine)
{
	CWorm* hero = Rider(machine);
	CActor* vehicle = hero->m_pLinkActor;
	switch (VehicleTag(vehicle))
	{
	case RQ_MESSAGE_TAG_SUBMARINE:
		StandAtSubmarine(hero, vehicle);
		break;
	case RQ_MESSAGE_TAG_BIG_MOUSE:
		hero->SetPosition(vehicle->GetX() + hero->Tuning().submarineStandOffsetX,
		                  vehicle->GetY() + hero->Tuning().submarineStandOffsetY, 0.f);
		break;
	case RQ_MESSAGE_TAG_DOVO:
		hero->SetPosition(vehicle->GetX(), vehicle->GetY(), 0.f);
		break;
	case RQ_MESSAGE_TAG_IRON_CAGE:
		// The inner machine steps first and the cage places him afterwards, so a move made by an
		// action inside does not carry him out of it.
		if (hero->m_pSubMachine)
			hero->m_pSubMachine->Step(machine);
		hero->SetPosition(vehicle->GetX(), vehicle->GetY() - kCageStandY, 0.f);
		break;
	default:
		break;
	}
}

void CWormStateStandOnVehicle::StandAtSubmarine(CWorm* hero, CActor* sub)
{
	const CWormTuning& cfg = hero->Tuning();
	hero->SetPosition(sub->GetX() + cfg.submarineStandOffsetX, sub->GetY() + cfg.submarineStandOffsetY, 0.f);
	// Both presses in one frame end facing right.
	if (const KeySnapshot* keys = hero->Keys())
	{
		if (keys->WasKeyPressed(GAME_KEY_LEFT))
			hero->SetFace2(false);
		if (keys->WasKeyPressed(GAME_KEY_RIGHT))
			hero->SetFace2(true);
	}
	// A crashing hull shows him struck inside it: his death follows there.
	CMessagePool& pool = hero->GetMessages();
	// Walks through the crash messages until GetMsg has no more. Only his own submarine counts,
	// and the test of the animation keeps further messages from starting it over.
	for (int i = 0;
	     const RQ_MESSAGE_PACK* msg = pool.GetMsg(i, RQ_MESSAGE_TAG_SUBMARINE, CWormVehicle::kCrash); ++i)
		if (msg->pSender == sub && hero->m_nAnim != BaxAllAnim::hurt)
			hero->SetAnimation(BaxAllAnim::hurt, -1, true);
}

bool CWormStateStandOnVehicle::CanCreateCheckPoint(CActor* hero)
{
	// Without a link the tag is NONE, so the answer is no.
	return VehicleTag(hero->m_pLinkActor) == RQ_MESSAGE_TAG_IRON_CAGE;
}

CState* CWormStateStandOnVehicle::IsCanStandOnVehicle(CStateMachine* machine)
{
	CWorm* hero = Rider(machine);
	const RQ_MESSAGE_PACK* invite = VehicleMessage(hero, CWormVehicle::kInvite);
	const auto* vehicle = invite ? static_cast<const CActor*>(invite->pSender) : nullptr;
	const bool inTheAir = CWormStaticFunc::IsNormalStateInTheAir(hero->m_pCurrentState);
	switch (VehicleTag(vehicle))
	{
	case RQ_MESSAGE_TAG_IRON_CAGE:
		return GetSingletonPtr();
	case RQ_MESSAGE_TAG_SUBMARINE:
		// Walked into, it is boarded too: he is never seen inside its dome on foot.
		return CWormVehicle::IsAvailable(vehicle) ? GetSingletonPtr() : nullptr;
	case RQ_MESSAGE_TAG_BIG_MOUSE:
		// Y grows downward, so a positive speed means falling: he can drop onto the rat but not
		// jump up into it.
		return inTheAir && hero->GetV().Y > 0.f && CWormVehicle::IsAvailable(vehicle) ? GetSingletonPtr()
		                                                                              : nullptr;
	default:
		return nullptr;
	}
}

// Kept apart from IsCanStandOnVehicle so that a state can list the capture alone; waiting and
// crouching do so, and there he can be swallowed but boards nothing.
CState* CWormStateStandOnVehicle::IsCaptureByDovo(CStateMachine* machine)
{
	const RQ_MESSAGE_PACK* invite = VehicleMessage(Rider(machine), CWormVehicle::kInvite);
	const auto* sender = invite ? static_cast<const CActor*>(invite->pSender) : nullptr;
	return VehicleTag(sender) == RQ_MESSAGE_TAG_DOVO ? GetSingletonPtr() : nullptr;
}

CState* CWormStateStandOnVehicle::IsLeaveVehicle(CStateMachine* machine)
{
	CWorm* hero = Rider(machine);
	const RQ_MESSAGE_PACK* leave = VehicleMessage(hero, CWormVehicle::kLeave);
	if (!leave)
		return nullptr;
	// The message's own tag tells which vehicle lets go, not the link. Cases that break, like the
	// cage in the default, end in waiting.
	switch (leave->nTag)
	{
	case RQ_MESSAGE_TAG_BIG_MOUSE:
		// The grab is asked for first, as he would otherwise stand for a moment before being
		// caught.
		if (CState* grabbed = CWormStaticFunc::IsCaughtBySquirrel(machine))
			return grabbed;
		break;
	case RQ_MESSAGE_TAG_DOVO:
		return CWormStateJump::GetSingletonPtr();
	case RQ_MESSAGE_TAG_SUBMARINE:
		// A nonzero first parameter means he dies with the submarine; zero lets him off standing.
		if (leave->nParam1 != 0)
			return CWormStateDead::GetSingletonPtr();
		break;
	default:
		break;
	}
	return CWormStateWait::GetSingletonPtr();
}
