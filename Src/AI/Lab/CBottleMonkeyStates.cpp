/*
 * Decides, frame by frame, whether a bottle monkey throws, chases, recoils or retreats, and flies
 * its bottles. The states are singletons and hold no data of one monkey; its line end, throw
 * timer, target and animation live on the actor and pass from state to state there. The checks
 * listed in m_Checks return the next state, or null to stay, and some change the monkey first. The
 * line end ties it together: a run along the line sets it, the checks read it, and each state that
 * starts a fresh run clears it on entry.
 */
#include "AI/Lab/CBottleMonkeyStates.h"

#include "AI/Effects/CEffect.h"
#include "AI/Framework/AttachActor.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/Kit/Sfx.h"
#include "AI/Hero/WeaponInfo.h"
#include "AI/Hero/WormBase.h"
#include "AI/Lab/CBottleMonkey.h"
#include "Game/LevelData/GroundKind.h"
#include "Game/Physics/Box2DAdapter.h"
#include "generated/Lv05MonkeyAnim.h"
#include "generated/SoundIds.h"

#include <cmath>

namespace
{
// The cast is dereferenced untested, so these states and checks may only be given to a
// CBottleMonkey.
CBottleMonkey& MonkeyOf(CStateMachine* machine)
{
	return *ActorCast<CBottleMonkey>(machine);
}

// Nothing checks the type here: CThrowBottleState must only be set on a CAttachActor.
CAttachActor& BottleOf(CStateMachine* machine)
{
	return *static_cast<CAttachActor*>(CActor::CastPointer(machine));
}

CActor* NearestHero(const CBottleMonkey& monkey)
{
	const IActorLevel* level = monkey.Level();
	return level ? level->GetNearestMainPlayer(&monkey, IActorLevel::NEAR_X) : nullptr;
}

float Facing(const CActor& actor)
{
	return actor.IsFace2Right() ? 1.f : -1.f;
}
} // namespace

// More than a question: every call with a recorded attacker takes hit points off. Only the first
// attacker's damage counts.
CState* CBottleMonkeyStaticFunc::ChangeToHurt(CStateMachine* machine)
{
	CBottleMonkey& monkey = MonkeyOf(machine);
	if (!monkey.HasAttacker())
		return nullptr;
	monkey.DecreaseHP(monkey.GetAttackerInfo(0).nDamage);
	return CBottleMonkeyHurtState::GetSingletonPtr();
}

CState* CBottleMonkeyStaticFunc::ChangeToThrow(CStateMachine* machine)
{
	CBottleMonkey& monkey = MonkeyOf(machine);
	CActor* hero = NearestHero(monkey);
	if (!hero)
		return nullptr;
	// At an ended line it throws at any distance, as it can follow no further. Otherwise, with the
	// default 150 px, a hero 200 px away draws no throw.
	if (std::fabs(hero->GetX() - monkey.GetX()) > monkey.Tuning().attackDistance &&
	    monkey.LineEnd() == CBottleMonkey::LINE_END_NONE)
		return nullptr;
	monkey.m_pLinkActor = hero;
	return CBottleMonkeyThrowState::GetSingletonPtr();
}

CState* CBottleMonkeyStaticFunc::ChangeToPursue(CStateMachine* machine)
{
	CBottleMonkey& monkey = MonkeyOf(machine);
	CActor* hero = NearestHero(monkey);
	if (!hero)
		return nullptr;
	const float dx = hero->GetX() - monkey.GetX();
	// After a line end it only runs back the way it came.
	if ((monkey.LineEnd() == CBottleMonkey::LINE_END_LEFT && dx <= 0.f) ||
	    (monkey.LineEnd() == CBottleMonkey::LINE_END_RIGHT && dx >= 0.f))
		return nullptr;
	// Between the two distances neither check fires, so the current state goes on: with the
	// defaults, a hero at 300 px is too far to start a throw (150) and too near to start a chase
	// (400). The gap keeps it from flickering between both states.
	if (std::fabs(dx) <= monkey.Tuning().pursueDistance)
		return nullptr;
	monkey.m_pLinkActor = hero;
	return CBottleMonkeyPursueState::GetSingletonPtr();
}

// Shared by two cases: a dead monkey leaves at once, a living one when its recoil has reached an
// end of the line. The hurt state clears the line end on entry, so an end seen here comes from the
// recoil itself.
CState* CBottleMonkeyStaticFunc::ChangeToRunAway(CStateMachine* machine)
{
	CBottleMonkey& monkey = MonkeyOf(machine);
	return monkey.IsDead() || monkey.LineEnd() != CBottleMonkey::LINE_END_NONE
	           ? CBottleMonkeyRunAwayState::GetSingletonPtr()
	           : nullptr;
}

CBottleMonkeyThrowState::CBottleMonkeyThrowState()
{
	m_Checks = {CBottleMonkeyStaticFunc::ChangeToHurt, CBottleMonkeyStaticFunc::ChangeToPursue};
}

void CBottleMonkeyThrowState::Enter(CStateMachine* machine)
{
	CBottleMonkey& monkey = MonkeyOf(machine);
	monkey.SetAnimation(Lv05MonkeyAnim::throw_bottle, -1, true);
	monkey.m_V.set(0.f, 0.f);
	if (!monkey.m_pLinkActor)
		monkey.m_pLinkActor = NearestHero(monkey);
	monkey.FaceTarget();
	// Starting from zero, the first bottle comes a whole interval after the state begins.
	monkey.SetThrowTimer(0);
}

void CBottleMonkeyThrowState::Update(CStateMachine* machine)
{
	CBottleMonkey& monkey = MonkeyOf(machine);
	monkey.FaceTarget();
	// With 16 ms frames and the default 500 ms, the 32nd update reaches 512 and throws. The reset
	// to 0 drops the 12 ms left over.
	monkey.SetThrowTimer(monkey.ThrowTimer() + static_cast<int>(monkey.GetFrameTime()));
	if (static_cast<float>(monkey.ThrowTimer()) >= monkey.Tuning().throwIntervalTime)
	{
		monkey.ThrowBottle();
		monkey.SetThrowTimer(0);
	}
	CActorState::Update(machine);
}

CBottleMonkeyPursueState::CBottleMonkeyPursueState()
{
	m_Checks = {CBottleMonkeyStaticFunc::ChangeToHurt, CBottleMonkeyStaticFunc::ChangeToThrow};
}

void CBottleMonkeyPursueState::Enter(CStateMachine* machine)
{
	CBottleMonkey& monkey = MonkeyOf(machine);
	monkey.SetAnimation(Lv05MonkeyAnim::run, -1, true);
	// Must come before the velocity, whose sign is read from the facing.
	monkey.FaceTarget();
	monkey.m_V.set(Facing(monkey) * monkey.Tuning().pursueVelocity, 0.f);
	// A line end left from the last run would make ChangeToThrow end this chase at once, however
	// far the hero is.
	monkey.SetLineEnd(CBottleMonkey::LINE_END_NONE);
	// Heroes cannot aim at it while it runs.
	monkey.m_nAutoAimingMask = 0;
}

void CBottleMonkeyPursueState::Update(CStateMachine* machine)
{
	MonkeyOf(machine).MoveAlongLine();
}

// Undoes what Enter set, whichever check ends the chase: it stands still and can be aimed at
// again.
void CBottleMonkeyPursueState::Exit(CStateMachine* machine)
{
	CBottleMonkey& monkey = MonkeyOf(machine);
	monkey.m_V.set(0.f, 0.f);
	monkey.m_nAutoAimingMask = 0xFFFFFFFFu;
}

CBottleMonkeyHurtState::CBottleMonkeyHurtState()
{
	m_Checks = {CBottleMonkeyStaticFunc::ChangeToRunAway, CBottleMonkeyStaticFunc::ChangeToPursue};
}

void CBottleMonkeyHurtState::Enter(CStateMachine* machine)
{
	CBottleMonkey& monkey = MonkeyOf(machine);
	monkey.SetAnimation(Lv05MonkeyAnim::hurt, 1, true);
	// Cleared so that only an end reached by the recoil counts in ChangeToRunAway.
	monkey.SetLineEnd(CBottleMonkey::LINE_END_NONE);
}

// Two phases told apart by the animation: the hurt pose first, then the backward run. The switch
// to run happens before the second test, so it already moves in that same update.
void CBottleMonkeyHurtState::Update(CStateMachine* machine)
{
	CBottleMonkey& monkey = MonkeyOf(machine);
	if (monkey.m_nAnim == Lv05MonkeyAnim::hurt && monkey.HasEnded())
	{
		// Against its facing, which stays as it was: a monkey facing right slides left at 400 with
		// the default tuning.
		monkey.m_V.set(-Facing(monkey) * monkey.Tuning().hurtBackVelocity, 0.f);
		monkey.SetAnimation(Lv05MonkeyAnim::run, -1, true);
	}
	if (monkey.m_nAnim == Lv05MonkeyAnim::run)
		monkey.MoveAlongLine();
}

// Runs the way it faces, so after a recoil to the left end a monkey facing right crosses back to
// the right. This state sets no checks, so none of its own ends the retreat.
void CBottleMonkeyRunAwayState::Enter(CStateMachine* machine)
{
	CBottleMonkey& monkey = MonkeyOf(machine);
	monkey.m_V.set(Facing(monkey) * monkey.Tuning().runAwayVelocityX, 0.f);
	monkey.SetAnimation(Lv05MonkeyAnim::run, -1, true);
	// The end that may have brought it here has to go, or Update would skip the run along the
	// line.
	monkey.SetLineEnd(CBottleMonkey::LINE_END_NONE);
}

void CBottleMonkeyRunAwayState::Update(CStateMachine* machine)
{
	CBottleMonkey& monkey = MonkeyOf(machine);
	// The line carries it until an end is reached; then the velocity turns vertical and, from the
	// next update on, the base update takes over.
	if (monkey.LineEnd() == CBottleMonkey::LINE_END_NONE)
	{
		monkey.MoveAlongLine();
		if (monkey.LineEnd() != CBottleMonkey::LINE_END_NONE)
			monkey.m_V.set(0.f, monkey.Tuning().runAwayVelocityY);
		return;
	}
	CActorState::Update(machine);
}

void CThrowBottleState::Enter(CStateMachine* machine)
{
	CAttachActor& bottle = BottleOf(machine);
	const CActor* host = bottle.GetHost();
	// A bottle without a host flies right.
	const float side = host ? Facing(*host) : 1.f;
	bottle.m_V.set(side * CBottleMonkey::BOTTLE_V_X, CBottleMonkey::BOTTLE_V_Y);
	bottle.m_A.set(0.f, CBottleMonkey::BOTTLE_GRAVITY);
	bottle.SetFace2(side > 0.f);
	// Update shatters the bottle on this flag, so a new flight has to begin with it off.
	bottle.SetHitFromAbove(false);
	bottle.m_nAutoAimingMask = 0;
	bottle.SetAnimation(Lv05MonkeyAnim::bottle, -1, true);
}

void CThrowBottleState::Update(CStateMachine* machine)
{
	CAttachActor& bottle = BottleOf(machine);
	IActorLevel* level = CActor::LevelOf(machine);
	if (level)
		for (int i = 0; i < level->GetMainPlayerAliveCount(); ++i)
		{
			CActor* hero = level->GetMainPlayerAlive(i);
			if (hero && bottle.IsCollisionWithHero(hero))
			{
				const int damage = static_cast<int>(CBottleMonkey::BOTTLE_DAMAGE *
				                                    CWeaponInfo::EnemyMultiple(CActor::LevelOf(machine)));
				hero->AddAttacker(&bottle, damage, CBottleMonkey::BOTTLE_RECORD_KIND);
				// Spent on the first hero found. The tests of m_bActive below keep it from
				// shattering as well or flying on.
				bottle.InActivate();
				break;
			}
		}
	if (bottle.m_bActive && bottle.WasHitFromAbove())
	{
		if (level)
			level->PlayEffect(CEffect::EFFECT_BOMB, bottle.GetX(), bottle.GetY());
		Sfx::Play(SoundId::GLASS3);
		bottle.InActivate();
	}
	if (bottle.m_bActive)
		CActorState::Update(machine);
}

bool CThrowBottleState::CheckCollision(CStateMachine* machine, b2Fixture* other, const b2ContactPoint* point)
{
	// Contacts without overlap and shapes that are not ground change nothing.
	if (!other || !point || point->separation == 0.f ||
	    !(other->GetFilterData().categoryBits & GroundKind::Ground))
		return true;
	CAttachActor& bottle = BottleOf(machine);
	// The normal pointing toward the bottle.
	b2Vec2 n = point->normal;
	if (point->shape2 == other)
		n = -n;
	// Y grows downward, so a negative y means the ground lies below. Update acts on the flag.
	bottle.SetHitFromAbove(n.y < 0.f);
	const float sep = point->separation;
	// Separation is negative in an overlap, so subtracting normal times separation pushes the
	// bottle out: normal (0, -1) and -4 lift it by 4. On floors flatter than the -0.5 limit the
	// sideways part is dropped, so a slope does not shift it.
	const float dx = n.y >= -0.5f ? n.x * sep : 0.f;
	bottle.SetPosition(bottle.GetX() - dx, bottle.GetY() - n.y * sep, 0.f);
	return true;
}
