/*
 * Decides what the boss does next and sets up each move. Show and Jump launch it and clear the
 * landing flags; the boss's own Update and CheckCollision set them again, and IsSqueezeOrJump
 * waits for them before choosing a new move. IsHurt turns a recorded hit into the hurt or dead
 * state. Since the states are shared singletons, everything that changes is kept on the boss.
 * COrganBloodDrop runs on the blood pieces instead.
 */
#include "AI/Lab/COrganBossStates.h"

#include "AI/Framework/AttachActor.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/ILevelSetPieces.h"
#include "AI/Hero/WeaponInfo.h"
#include "AI/Lab/COrganBoss.h"
#include "Common/Math.h"
#include "Game/LevelData/GroundKind.h"
#include "Game/Physics/Box2DAdapter.h"
#include "Game/Physics/ShapeProperties.h"
#include "generated/LvOrganOrganBossAnim.h"
#include "generated/SoundIds.h"

#include <cstdlib>

namespace
{
COrganBoss& OrganBossOf(CStateMachine* machine)
{
	// The result is used without a check, so the machine must be a COrganBoss.
	return *ActorCast<COrganBoss>(machine);
}

CActor* OrganBossHero(IActorLevel* level, int i)
{
	return level ? level->GetMainPlayerActor(i) : nullptr;
}
} // namespace

CState* COrganBossStaticFunc::IsSqueezeOrJump(CStateMachine* machine)
{
	COrganBoss& boss = OrganBossOf(machine);
	// All three are needed: the jump animation may end in mid-air, and a landing still has its
	// splash to play.
	if (!boss.HasEnded() || !boss.LandingHandled() || !boss.Landed())
		return nullptr;
	const IActorLevel* level = CActor::LevelOf(machine);
	const int heroes = level ? level->GetMainPlayerCount() : 0;
	// The squeeze wins over the jump as soon as one hero is near. The distance is cut to a whole
	// number, so 249.9 is within reach and 250 is not.
	for (int i = 0; i < heroes; ++i)
		if (CActor* hero = OrganBossHero(CActor::LevelOf(machine), i);
		    hero && std::abs(static_cast<int>(hero->GetX() - boss.GetX())) < COrganBoss::SQUEEZE_RANGE)
			return COrganBossSqueeze::GetSingletonPtr();
	// With two players the target is drawn at random, otherwise it is the first. It may be null,
	// and then the jump goes straight up.
	boss.SetTarget(OrganBossHero(CActor::LevelOf(machine), heroes == 2 ? Math::Rand() % 2 : 0));
	return COrganBossJump::GetSingletonPtr();
}

CState* COrganBossStaticFunc::IsHurt(CStateMachine* machine)
{
	COrganBoss& boss = OrganBossOf(machine);
	// IsInvincible is asked first because it also makes the boss aimable again once the pause is
	// over.
	if (boss.IsInvincible() || !boss.HasAttacker())
		return nullptr;
	Sfx::Play(SoundId::PUKE5);
	const AttackerInfo& hit = boss.GetAttackerInfo(0);
	switch (hit.nAttackType)
	{
	case WP_WHIP:
		// A whip hit starts no pause; only the hurt state, which does not check for hits, holds
		// off the next one.
		boss.DecreaseHP(hit.nDamage);
		break;
	case WP_SHOOT:
	case WP_PLASMA:
		boss.DecreaseHP(hit.nDamage);
		boss.StartInvincibility();
		break;
	// Other kinds cost no hit points but still send the boss into the hurt state.
	default:
		break;
	}
	// One hit point left still means hurt; zero or less means dead.
	return boss.GetHP() >= 1 ? static_cast<CState*>(COrganBossHurt::GetSingletonPtr())
	                         : static_cast<CState*>(COrganBossDead::GetSingletonPtr());
}

COrganBossShow::COrganBossShow()
{
	m_Checks = {COrganBossStaticFunc::IsSqueezeOrJump, COrganBossStaticFunc::IsHurt};
}

void COrganBossShow::Enter(CStateMachine* machine)
{
	COrganBoss& boss = OrganBossOf(machine);
	boss.SetAnimation(LvOrganOrganBossAnim::fall, 1, true);
	boss.m_V.set(COrganBoss::SHOW_SPEED_X, 0.f);
	boss.m_A.set(0.f, COrganBoss::SHOW_GRAVITY);
	boss.SetLandingHandled(false);
	boss.SetTarget(OrganBossHero(CActor::LevelOf(machine), 0));
}

COrganBossJump::COrganBossJump()
{
	m_Checks = {COrganBossStaticFunc::IsSqueezeOrJump, COrganBossStaticFunc::IsHurt};
}

void COrganBossJump::Enter(CStateMachine* machine)
{
	COrganBoss& boss = OrganBossOf(machine);
	float vx = 0.f;
	if (const CActor* target = boss.Target())
	{
		const int distance = std::abs(static_cast<int>(target->GetX() - boss.GetX()));
		// With the boss at 900 and the target at 300, the distance of 600 is over 500, so the
		// speed is 600, then negated because the target is to the left.
		vx = distance > COrganBoss::FAR_JUMP_RANGE ? COrganBoss::FAR_JUMP_SPEED : COrganBoss::NEAR_JUMP_SPEED;
		if (boss.GetX() >= target->GetX())
			vx = -vx;
	}
	boss.m_V.set(vx, COrganBoss::JUMP_SPEED_Y);
	boss.m_A.set(0.f, COrganBoss::JUMP_GRAVITY);
	boss.SetFace2(vx > 0.f);
	boss.SetAnimation(LvOrganOrganBossAnim::jump, 1, true);
	// Both flags are cleared, or the check could start another move in mid-air and this landing
	// would get no splash.
	boss.SetLanded(false);
	boss.SetLandingHandled(false);
}

void COrganBossJump::Update(CStateMachine* machine)
{
	COrganBoss& boss = OrganBossOf(machine);
	// Past the top of the leap the speed turns positive, about 0.44 s after take-off (2200 /
	// 5000). The animation test makes the switch happen once.
	if (boss.m_V.Y > 0.f && boss.m_nAnim == LvOrganOrganBossAnim::jump)
		boss.SetAnimation(LvOrganOrganBossAnim::fall, 1, true);
	CActorState::Update(machine);
}

// Squeezing, the acid guards it: hits are not read, so a hero who keeps
// within its reach never wears it down; it must be drawn into a leap.
COrganBossSqueeze::COrganBossSqueeze()
{
	m_Checks = {COrganBossStaticFunc::IsSqueezeOrJump};
}

void COrganBossSqueeze::Enter(CStateMachine* machine)
{
	COrganBoss& boss = OrganBossOf(machine);
	const CActor* target = boss.Target();
	boss.SetFace2(!target || boss.GetX() >= target->GetX());
	boss.SqueezeAcid();
}

COrganBossHurt::COrganBossHurt()
{
	// IsHurt is left out, so new hits are not read until the animation is over and the boss is on
	// the ground.
	m_Checks = {COrganBossStaticFunc::IsSqueezeOrJump};
}

void COrganBossHurt::Enter(CStateMachine* machine)
{
	COrganBoss& boss = OrganBossOf(machine);
	boss.SetAnimation(LvOrganOrganBossAnim::hurt, 1, true);
	boss.m_V.X = 0.f;
	// Keeps Update from playing the landing over the hurt animation. A boss hit in mid-air keeps
	// falling, and must still touch ground before its next move.
	boss.SetLandingHandled(true);
}

void COrganBossDead::Enter(CStateMachine* machine)
{
	COrganBoss& boss = OrganBossOf(machine);
	boss.SetAnimation(LvOrganOrganBossAnim::death, 1, true);
	Sfx::Play(SoundId::SPLOCH);
	boss.m_V.X = 0.f;
	boss.SpillBlood();
}

void COrganBossDead::Update(CStateMachine* machine)
{
	COrganBoss& boss = OrganBossOf(machine);
	// Visibility serves as a latch: it is cleared below, so the level is ended only once.
	if (boss.HasEnded() && boss.m_bVisible)
	{
		boss.m_bFinished = true;
		boss.m_bAnimating = false;
		boss.m_bVisible = false;
		if (IActorLevel* level = CActor::LevelOf(machine))
		{
			ILevelSetPieces::Pass(level, SetPieceEvent::BossBeaten);
			level->EndLevel(level->GetLevelId() + 1, 1, true);
		}
	}
	CActorState::Update(machine);
}

bool COrganBloodDrop::CheckCollision(CStateMachine* machine, b2Fixture* other, const b2ContactPoint* point)
{
	auto* drop = static_cast<CAttachActor*>(CActor::CastPointer(machine));
	// A drop that is already a puddle no longer responds to ground, so later contacts change
	// nothing.
	if (!drop || !other || !point || point->separation == 0.f || !drop->RespondsToGround() ||
	    !(other->GetFilterData().categoryBits & GroundKind::Ground))
		return false;
	const auto* props = static_cast<const ShapeProperties*>(box2d_adapter::GetUserData(other));
	if (props && props->owner)
		return false;
	// The normal pointing toward the drop.
	b2Vec2 n = point->normal;
	if (point->shape2 == other)
		n = -n;
	// Walls and ceilings do not stop the drop; only ground whose normal points up does.
	if (n.y >= 0.f)
		return false;
	drop->SetV(0.f, 0.f);
	drop->SetA(0.f, 0.f);
	drop->SetAnimation(LvOrganOrganBossAnim::blood_puddle, 1, true);
	drop->SetGroundResponse(false);
	return true;
}
