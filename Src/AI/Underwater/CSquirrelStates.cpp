/*
 * Runs the red monster's cycle of waiting, attacking, being hurt and dying. Waiting offers a grab
 * to a hero, and his answer in the message pool starts the attack; a slam counter then times the
 * blows until it reaches zero and the hero is thrown. Hits are looked at only while it waits.
 */
#include "AI/Underwater/CSquirrelStates.h"

#include "AI/Effects/CEffect.h"
#include "AI/Framework/GrabKind.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Underwater/CSquirrel.h"
#include "generated/LvUnderwaterRedMonsterAnim.h"
#include "generated/SoundIds.h"

namespace
{
CSquirrel* Monster(CStateMachine* m)
{
	return ActorCast<CSquirrel>(m);
}

CState* SquirrelHurtEnded(CStateMachine* m)
{
	return Monster(m)->HasEnded() ? CSquirrelWait::GetSingletonPtr() : nullptr;
}

CState* SquirrelToHurt(CStateMachine* m)
{
	CSquirrel* monster = Monster(m);
	const int type = monster->GetAttackerInfo(0).nAttackType;
	// Attack types 0 and 1 only hurt; higher ones are left to SquirrelToDead.
	return monster->HasAttacker() && (type == 0 || type == 1) ? CSquirrelHurt::GetSingletonPtr() : nullptr;
}
} // namespace

// The plasma, a dash or the rat's bite.
CState* SquirrelToDead(CStateMachine* m)
{
	CSquirrel* monster = Monster(m);
	const bool struck = monster->HasAttacker() && monster->GetAttackerInfo(0).nAttackType > 1;
	return struck || monster->m_pool.GetMsg(0, RQ_MESSAGE_TAG_BIG_MOUSE, BigMouseKind::Bite)
	           ? CSquirrelDead::GetSingletonPtr()
	           : nullptr;
}

// The first hero message is his answer to the grab.
CState* SquirrelToAttack(CStateMachine* m)
{
	const RQ_MESSAGE_PACK* answer = Monster(m)->m_pool.GetMsg(0, RQ_MESSAGE_TAG_WORM, -1);
	return answer && answer->nKind == GrabKind::Grab ? CSquirrelAttack::GetSingletonPtr() : nullptr;
}

// This check also acts: it frees the hero as it leaves the attack, so it must run only as a
// transition of that state.
CState* SquirrelAttackToWait(CStateMachine* m)
{
	CSquirrel* monster = Monster(m);
	if (monster->m_pLinkActor && monster->m_pLinkActor->IsDead())
	{
		// A dead hero is just dropped, with no throw message and no cackle.
		monster->m_pLinkActor = nullptr;
		monster->m_bBusy = false;
		return CSquirrelWait::GetSingletonPtr();
	}
	if (monster->m_nSlams != 0)
		return nullptr;
	monster->ReleaseHero();
	Sfx::Play(SoundId::CACKLE2);
	return CSquirrelWait::GetSingletonPtr();
}

CSquirrelWait::CSquirrelWait()
{
	m_Checks = {SquirrelToDead, SquirrelToHurt, SquirrelToAttack};
}

void CSquirrelWait::Enter(CStateMachine* m)
{
	CSquirrel* monster = Monster(m);
	// A steady downward pull; CSquirrel::CheckCollision cancels the fall on a floor.
	monster->SetA(0.f, 2000.f);
	monster->SetAnimation(LvUnderwaterRedMonsterAnim::look, 1, true);
	monster->SetFace2(true);
}

void CSquirrelWait::Update(CStateMachine* m)
{
	namespace A = LvUnderwaterRedMonsterAnim;
	CSquirrel* monster = Monster(m);
	// The rat's bump hands over its rider; the rat tells him to get off.
	if (const RQ_MESSAGE_PACK* bump = monster->m_pool.GetMsg(0, RQ_MESSAGE_TAG_BIG_MOUSE, BigMouseKind::Bump))
		if (auto* rat = static_cast<CActor*>(bump->pSender); rat && rat->m_pLinkActor)
			monster->Seize(rat->m_pLinkActor);
	monster->IsAttackHero();
	// One look and one look back make a round, after which the monster turns to the other side and
	// starts again.
	if (monster->HasEnded())
	{
		if (monster->m_nAnim == A::look)
			monster->SetAnimation(A::look_back, 1, true);
		else
		{
			monster->SetAnimation(A::look, 1, true);
			monster->SetFace2(!monster->IsFace2Right());
		}
	}
	CActorState::Update(m);
}

CSquirrelAttack::CSquirrelAttack()
{
	// Neither hurt nor death is listed, so a hit cannot break off the slams.
	m_Checks = {SquirrelAttackToWait};
}

void CSquirrelAttack::Enter(CStateMachine* m)
{
	CSquirrel* monster = Monster(m);
	monster->m_bBusy = true;
	monster->SetFace2(true);
	Sfx::Play(SoundId::BONK8);
	monster->SetAnimation(LvUnderwaterRedMonsterAnim::slam, 1, true);
	// The counter starts at 4 and the first blow lands right here. Clip ends at 4, 3 and 2 bring
	// three more blows, and at 1 the last slam follows, which makes five.
	monster->m_nSlams = CSquirrel::SLAMS;
	monster->SendHeroHurt(1);
}

void CSquirrelAttack::Update(CStateMachine* m)
{
	namespace A = LvUnderwaterRedMonsterAnim;
	CSquirrel* monster = Monster(m);
	if (monster->HasEnded() && monster->m_nSlams > 0)
	{
		// The counter stays at 1 during the last slam, and the clip tells the two cases apart:
		// after slam the final blow is dealt, after last_slam the counter drops to 0 and
		// SquirrelAttackToWait lets the hero go.
		if (monster->m_nSlams == 1 && monster->m_nAnim == A::slam)
		{
			monster->SendHeroHurt(2);
			monster->SetFace2(true);
			Sfx::Play(SoundId::BONK8);
			monster->SetAnimation(A::last_slam, 1, true);
		}
		else if (monster->m_nSlams == 1)
			monster->m_nSlams = 0;
		else
		{
			monster->SendHeroHurt(1);
			// The side changes with each blow, and the sound with the side: right is BONK8, left
			// CRASH1.
			monster->SetFace2(!monster->IsFace2Right());
			Sfx::Play(monster->IsFace2Right() ? SoundId::BONK8 : SoundId::CRASH1);
			monster->SetAnimation(A::slam, 1, true);
			--monster->m_nSlams;
		}
	}
	CActorState::Update(m);
}

CSquirrelHurt::CSquirrelHurt()
{
	// The clip has to play out before the monster can be hurt again, killed or start an attack.
	m_Checks = {SquirrelHurtEnded};
}

void CSquirrelHurt::Enter(CStateMachine* m)
{
	Monster(m)->SetAnimation(LvUnderwaterRedMonsterAnim::hurt, 1, true);
}

void CSquirrelDead::Enter(CStateMachine* m)
{
	CSquirrel* monster = Monster(m);
	monster->SetFace2(true);
	if (IActorLevel* level = CActor::LevelOf(m))
		level->PlayEffect(CEffect::EFFECT_DIE, monster->GetX(), monster->GetY());
	monster->Remove();
	monster->SetHP(0);
}
