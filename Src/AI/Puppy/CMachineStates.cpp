/*
 * Lets the machine walk, trade damage with the heroes and finally break. CMachineInit::Update
 * handles the hits and the turning, MachineToDead watches the hit points, and CMachineDead::Enter
 * does all of the breaking at once.
 */
#include "AI/Puppy/CMachineStates.h"

#include "AI/Effects/CEffect.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/WeaponInfo.h"
#include "AI/Puppy/CMachine.h"
#include "generated/LvPlanetMachineAnim.h"
#include "generated/SoundIds.h"

namespace
{
CState* MachineToDead(CStateMachine* m)
{
	return ActorCast<CMachine>(m)->IsDead() ? CMachineDead::GetSingletonPtr() : nullptr;
}
} // namespace

CMachineInit::CMachineInit()
{
	m_Checks = {MachineToDead};
}

void CMachineInit::Enter(CStateMachine* m)
{
	auto* machine = ActorCast<CMachine>(m);
	machine->SetAnimation(LvPlanetMachineAnim::walk, -1, true);
	machine->SetV(-CMachine::MOVE_SPEED, 0.f);
	machine->SetA(0.f, CMachine::kGravity);
	machine->SetFace2(true);
}

void CMachineInit::Update(CStateMachine* m)
{
	auto* machine = ActorCast<CMachine>(m);
	if (machine->HasAttacker())
	{
		// Only the first attacker entry counts; cleaning the list afterwards keeps the same hit
		// from being subtracted again.
		machine->SetHP(machine->GetHP() - machine->GetAttackerInfo(0).nDamage);
		machine->CleanAttackerInfo();
		Sfx::Play(SoundId::CAGE);
	}
	// The touch is tested on each update, so a hero who stays in contact is reported as attacked
	// again and again.
	for (int i = 0; i < CLevelActor::HeroCount(CActor::LevelOf(m)); ++i)
		if (CWorm* hero = CLevelActor::Hero(CActor::LevelOf(m), i);
		    hero && machine->IsCollisionWithHero(hero))
			hero->AddAttacker(machine,
			                  CWeaponInfo::GetDamage(CActor::LevelOf(m), CMachine::ATTACK_MACHINE, hero), 2);
	machine->NeedReturn();
	CActorState::Update(m);
}

void CMachineDead::Enter(CStateMachine* m)
{
	auto* machine = ActorCast<CMachine>(m);
	machine->SetV(0.f, 0.f);
	machine->SetA(0.f, 0.f);
	if (IActorLevel* level = CActor::LevelOf(m))
		level->PlayEffect(CEffect::EFFECT_DIE, machine->GetX(), machine->GetY());
	// The last hit may have taken the hit points below zero; this brings them to exactly 0.
	machine->SetHP(0);
	// Broken for good: the level never wakes it again.
	machine->Remove();
	Sfx::Play(SoundId::CRASH2);
}
