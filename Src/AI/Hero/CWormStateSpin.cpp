/*
 * Takes the hero through a fan in two animations, a pull that holds him at the fan and a dash that
 * carries him off. The fan's message selects the state through IsWormSpin, and Enter reads it
 * again to link the fan, so it must still be in the pool then. Enter switches vulnerability and
 * collision off and Exit switches them back on.
 */
#include "AI/Hero/CWormStateSpin.h"
#include "Game/LevelData/ActorClassIds.h"

#include "AI/Common/CArmor.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/MessagePool.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/CWormStateTable.h"
#include "AI/Hero/CWormStateWait.h"
#include "Game/Game.h"
#include "Game/Physics/Physics.h"
#include "generated/BaxAllAnim.h"
#include "generated/SoundIds.h"

namespace
{
constexpr int kArmorClassId = actor_class::CArmor;

CWorm* SpinHero(CStateMachine* machine)
{
	return ActorCast<CWorm>(machine);
}
} // namespace

bool CWormStateSpin::Init()
{
	m_Checks = CWormStateTable::Checks(CWormStateTable::Spin);
	return true;
}

CActor* CWormStateSpin::GetArmor(CActor* hero)
{
	IActorLevel* level = hero->Level();
	if (!level)
		return nullptr;
	for (CActor* a : level->GetAllActors())
	{
		auto* armor = dynamic_cast<CArmor*>(a);
		// The class id is compared besides the cast, so a type derived from CArmor under another
		// id is passed over. The first match is taken.
		if (armor && armor->m_nClassID == kArmorClassId && armor->IsDead() && armor->GetAttachActorId() != -1)
			return armor;
	}
	return nullptr;
}

void CWormStateSpin::Enter(CStateMachine* machine)
{
	// The link is replaced only when IsWormSpin made the decision; entered another way, he spins
	// at the actor already linked, or on the spot when there is none.
	CWorm* hero = SpinHero(machine);
	// The fan that caught him is his hand target while he spins.
	if (hero->DecidedBy() == IsWormSpin)
		if (const RQ_MESSAGE_PACK* msg = hero->GetMessages().GetMsg(0, RQ_MESSAGE_TAG_FAN, -1))
			hero->m_pLinkActor = static_cast<CActor*>(msg->pSender);
	CActor* fan = hero->m_pLinkActor;
	hero->m_bVulnerable = hero->m_bCollisionEnabled = false;
	if (!hero->IsBare())
	{
		// With no spare suit in the level he still becomes bare, only nothing is shown for it.
		if (auto* armor = static_cast<CArmor*>(GetArmor(hero)))
		{
			// The shed suit shows by the fan.
			armor->m_bAnimating = true;
			// The spare was dead and out of play, so its animation, collision box, activity and
			// physics entry are all set up again before it is placed.
			armor->m_bFinished = false;
			armor->InitActorColBox();
			armor->Activate();
			if (Physics::msSingleton)
				Physics::msSingleton->AddActor(armor);
			armor->SetPosition(fan ? fan->GetX() : hero->GetX(), hero->GetY());
		}
		hero->SetBareState(true);
	}
	hero->playSound(SoundId::FAN, false, true, true, 0);
	hero->SetAnimation(BaxAllAnim::spin_pull, 1, true);
	hero->SetFace2(true);
	if (fan)
		hero->SetPosition(fan->GetX(), fan->GetY());
	hero->SetA(0.f, 0.f);
	hero->SetV(0.f, 0.f);
}

void CWormStateSpin::Update(CStateMachine* machine)
{
	CWorm* hero = SpinHero(machine);
	// Both tests run in one frame, so the frame that starts the dash can already strike.
	if (hero->m_nAnim == BaxAllAnim::spin_pull && hero->HasEnded())
	{
		hero->SetV(kDashSpeed, 0.f);
		hero->SetAnimation(BaxAllAnim::spin_dash, 1, true);
	}
	if (hero->m_nAnim == BaxAllAnim::spin_dash && !hero->HasEnded())
		hero->AttackByBody();
	CActorState::Update(machine);
}

void CWormStateSpin::Exit(CStateMachine* machine)
{
	CWorm* hero = SpinHero(machine);
	hero->m_bVulnerable = hero->m_bCollisionEnabled = true;
	// Enter took gravity away to hold him at the fan.
	hero->SetA(0.f, hero->Tuning().g);
}

CState* CWormStateSpin::IsWormSpin(CStateMachine* machine)
{
	return SpinHero(machine)->GetMessages().GetMsg(0, RQ_MESSAGE_TAG_FAN, -1) ? GetSingletonPtr() : nullptr;
}

CState* CWormStateSpin::ChangeToWait(CStateMachine* machine)
{
	CWorm* hero = SpinHero(machine);
	return hero->m_nAnim == BaxAllAnim::spin_dash && hero->HasEnded() ? CWormStateWait::GetSingletonPtr()
	                                                                  : nullptr;
}
