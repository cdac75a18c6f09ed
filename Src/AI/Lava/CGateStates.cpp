/*
 * Shows the gate and, on each update, deals its contact damage to the heroes whose boxes meet its
 * attack box.
 */
#include "AI/Lava/CGateStates.h"

#include "AI/Hero/CWorm.h"
#include "AI/Hero/WeaponInfo.h"
#include "AI/Lava/CGate.h"
#include "generated/Lv03WheelAnim.h"

void CGateStateInit::Enter(CStateMachine* m)
{
	ActorCast<CGate>(m)->SetAnimation(Lv03WheelAnim::gate, 1, true);
}

void CGateStateInit::Update(CStateMachine* m)
{
	CGate* gate = ActorCast<CGate>(m);
	for (int i = 0; i < CLevelActor::HeroCount(CActor::LevelOf(m)); ++i)
		if (gate->IsCollisionWithHero(i))
		{
			CWorm* hero = CLevelActor::Hero(CActor::LevelOf(m), i);
			// The damage is asked for per hero, since GetDamage takes the hero as an argument.
			hero->AddAttacker(gate, CWeaponInfo::GetDamage(CActor::LevelOf(m), CGate::ATTACK_KIND, hero),
			                  CGate::ATTACK_KIND);
		}
	CActorState::Update(m);
}
