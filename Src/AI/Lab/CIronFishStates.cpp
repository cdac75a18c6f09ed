/*
 * Holds the fish still while it deals touch damage, then ends it in one step. The floating state
 * registers the hit check that names CIronFishDead as the next state, and the dead state does all
 * its work on entry.
 */
#include "AI/Lab/CIronFishStates.h"

#include "AI/Effects/CEffect.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/Kit/Sfx.h"
#include "AI/Lab/CIronFish.h"
#include "generated/LvOrganHelicopterFishAnim.h"
#include "generated/SoundIds.h"

namespace
{
CIronFish& IronFishOf(CStateMachine* machine)
{
	return *ActorCast<CIronFish>(machine);
}

// Any hit, whatever it costs: one kills.
CState* IronFishHitToDead(CStateMachine* machine)
{
	return IronFishOf(machine).HasAttacker() ? CIronFishDead::GetSingletonPtr() : nullptr;
}
} // namespace

CIronFishFloating::CIronFishFloating()
{
	m_Checks = {IronFishHitToDead};
}

void CIronFishFloating::Enter(CStateMachine* machine)
{
	CIronFish& fish = IronFishOf(machine);
	fish.SetAnimation(LvOrganHelicopterFishAnim::hover, -1, true);
	fish.m_V.set(0.f, 0.f);
	fish.m_A.set(0.f, 0.f);
}

void CIronFishFloating::Update(CStateMachine* machine)
{
	// Touch damage goes out before the base update, so nothing that update does can skip it this
	// frame.
	IronFishOf(machine).AttackHeroes();
	CActorState::Update(machine);
}

void CIronFishDead::Enter(CStateMachine* machine)
{
	CIronFish& fish = IronFishOf(machine);
	if (IActorLevel* level = CActor::LevelOf(machine))
		level->PlayEffect(CEffect::EFFECT_DIE, fish.GetX(), fish.GetY());
	Sfx::Play(SoundId::FART4);
	fish.m_bFinished = true;
	// The hit check never subtracts damage, so the hit points are brought to zero here.
	fish.SetHP(0);
}
