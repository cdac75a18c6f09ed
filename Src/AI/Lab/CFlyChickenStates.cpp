/*
 * Runs the chicken and its bomb through shared state objects that hold no clocks or targets; those
 * live in the actor handed in. A recorded hit moves the chicken from the chase to the hurt, which
 * takes off the damage and hands back to the chase when its animation ends. A beaten chicken stays
 * in the hurt state, which carries the fall to the end of the level. The bomb's blast comes back
 * to the chicken through AddAttacker, as one more recorded hit.
 */
#include "AI/Lab/CFlyChickenStates.h"

#include "AI/Effects/CEffect.h"
#include "AI/Framework/AttachActor.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/ILevelSetPieces.h"
#include "AI/Hero/WeaponInfo.h"
#include "AI/Hero/WormBase.h"
#include "AI/Lab/CFlyChicken.h"
#include "Common/Math.h"
#include "Sound/CSoundManager.h"
#include "generated/Lv05CockAnim.h"
#include "generated/SoundIds.h"

#include <algorithm>
#include <cmath>

namespace
{
CFlyChicken& ChickenOf(CStateMachine* machine)
{
	return *ActorCast<CFlyChicken>(machine);
}

void PlayCrash()
{
	Sfx::Play(Math::Rand(0, 1) != 0 ? SoundId::CRASH1 : SoundId::CRASH2);
}

CState* ChickenChangeToHurt(CStateMachine* machine)
{
	return ChickenOf(machine).HasAttacker() ? CFlyChickenHurtState::GetSingletonPtr() : nullptr;
}

CState* ChickenChangeToFall(CStateMachine* machine)
{
	CFlyChicken& chicken = ChickenOf(machine);
	// The death test keeps a beaten chicken in the hurt state; without it the end of chicken_down
	// would send it back to the chase.
	return chicken.HasEnded() && !chicken.IsDead() ? CFlyChickenInitState::GetSingletonPtr() : nullptr;
}

// Centre of the box, whole units.
zov::core::vector2df BoxCentre(CActor& actor)
{
	const zov::core::vector2d<int> c = actor.GetActorColBoxInWorld().getCenter();
	return {static_cast<float>(c.X), static_cast<float>(c.Y)};
}

// The bomb's fuse clock (ms), in the sprite's free user value.
unsigned& BombClock(CAttachActor& bomb)
{
	// States are singletons, so the clock has to live in the bomb itself; the reference lets
	// callers add to it in place.
	return reinterpret_cast<unsigned&>(bomb.m_nUserValue);
}
} // namespace

CFlyChickenInitState::CFlyChickenInitState()
{
	m_Checks = {ChickenChangeToHurt};
}

void CFlyChickenInitState::Enter(CStateMachine* machine)
{
	CFlyChicken& chicken = ChickenOf(machine);
	chicken.SetAnimation(Lv05CockAnim::chicken_fly, -1, true);
	chicken.m_nTimer = 0;
}

void CFlyChickenInitState::Update(CStateMachine* machine)
{
	CFlyChicken& chicken = ChickenOf(machine);
	const IActorLevel* level = CActor::LevelOf(machine);
	CActor* hero =
	    level ? level->GetNearestMainPlayer(&chicken, IActorLevel::NEAR_X | IActorLevel::NEAR_Y) : nullptr;
	const zov::core::vector2df d = hero ? BoxCentre(*hero) - BoxCentre(chicken) : zov::core::vector2df();
	chicken.TryToAttack();
	using namespace Lv05CockAnim;
	if (chicken.m_nAnim == chicken_fly)
	{
		chicken.m_nTimer += chicken.GetFrameTime();
		if (chicken.m_nTimer > CFlyChicken::PURSUE_RETARGET_TIME)
		{
			// The face flag is set while it flies left. With the flag set, a hero at d.X = -80
			// lets it fly on at -200, while one at d.X = 80 makes it stop and turn first.
			if (chicken.IsFace2Right() != (d.X < 0.f))
			{
				chicken.SetAnimation(chicken_turn, 1, true);
				chicken.m_V.X = 0.f;
			}
			else
				chicken.m_V.set(d.X > 0.f ? CFlyChicken::PURSUE_V_X : -CFlyChicken::PURSUE_V_X,
				                d.Y > 0.f ? CFlyChicken::PURSUE_V_DOWN : CFlyChicken::PURSUE_V_UP);
			chicken.m_nTimer = 0;
		}
	}
	else if (chicken.m_nAnim == chicken_turn && chicken.HasEnded())
	{
		// During the turn the acceleration builds speed toward the hero from zero. If the flag
		// does not match that speed yet, the turn plays again with the face flipped; once they
		// agree the chase can resume.
		if (chicken.IsFace2Right() != (chicken.m_V.X < 0.f))
		{
			chicken.SetAnimation(chicken_turn, 1, true);
			chicken.SetFace2(!chicken.IsFace2Right());
		}
		else if (d.X * chicken.m_V.X > 0.f)
			chicken.SetAnimation(chicken_fly, -1, true);
	}
	// Twice the offset: a hero 150 to the right and 40 below pulls with 300 and 80, bending the
	// flight between two aims.
	chicken.m_A = d * 2.f;
	CActorState::Update(machine);
	chicken.m_V.Y = std::clamp(chicken.m_V.Y, -CFlyChicken::PURSUE_V_Y_FAST, CFlyChicken::PURSUE_V_Y_FAST);
}

CFlyChickenHurtState::CFlyChickenHurtState()
{
	m_Checks = {ChickenChangeToFall};
}

void CFlyChickenHurtState::Enter(CStateMachine* machine)
{
	CFlyChicken& chicken = ChickenOf(machine);
	chicken.SetAnimation(Lv05CockAnim::chicken_hurt, 1, true);
	chicken.SetPosition(chicken.GetX(), chicken.GetY() - CFlyChicken::HURT_HOP, chicken.GetDepth());
	chicken.m_V.set(0.f, 0.f);
	chicken.m_A.set(0.f, 0.f);
	const AttackerInfo& hit = chicken.GetAttackerInfo(0);
	const IActorLevel* level = CActor::LevelOf(machine);
	// When its own bomb hurt it, the attacker is no hero, so the nearest one becomes the target of
	// the answer.
	if (hit.pAttacker && hit.pAttacker->m_Type == RQ_MESSAGE_TAG_WORM)
		chicken.m_pLinkActor = hit.pAttacker;
	else
		chicken.m_pLinkActor =
		    level ? level->GetNearestMainPlayer(&chicken, IActorLevel::NEAR_X | IActorLevel::NEAR_Y)
		          : nullptr;
	// Read before the damage, so that the foregrounds turn on the hit that crosses the line and
	// not on later ones below it.
	const bool wasAbove = chicken.AboveMissileShare(chicken.GetHP());
	chicken.DecreaseHP(hit.nDamage);
	// The hit that turns the fight to missiles turns the hall's foregrounds too.
	if (wasAbove && !chicken.AboveMissileShare(chicken.GetHP()))
		if (IActorLevel* view = CActor::LevelOf(machine))
			view->PlayForeground(false);
	if (chicken.IsDead())
	{
		chicken.SetAnimation(Lv05CockAnim::chicken_down, 1, true);
		chicken.StartCrash();
		PlayCrash();
	}
	chicken.m_nTimer = 0;
	chicken.SetFace2(!chicken.IsFace2Right());
	Sfx::Play(SoundId::CRASH3);
	Sfx::Play(SoundId::CHICKEN2);
}

void CFlyChickenHurtState::Update(CStateMachine* machine)
{
	CFlyChicken& chicken = ChickenOf(machine);
	if (!chicken.IsDead())
	{
		// With 16 ms frames the clock stands at 160 after ten frames; the eleventh answers and
		// restarts it, its own time not counted.
		if (chicken.m_nTimer <= CFlyChicken::HURT_ACT_TIME)
		{
			chicken.m_nTimer += chicken.GetFrameTime();
			return;
		}
		chicken.Answer();
		chicken.m_nTimer = 0;
		return;
	}
	const unsigned before = chicken.m_nTimer / CFlyChicken::CRASH_SOUND_TIME;
	chicken.m_nTimer += chicken.GetFrameTime();
	// Whole division finds the 300 ms marks: from 290 to 306 the quotient goes from 0 to 1 and a
	// crash sounds.
	if (chicken.m_nTimer / CFlyChicken::CRASH_SOUND_TIME > before)
		PlayCrash();
	CActorState::Update(machine);
	const bool lying = chicken.Crash();
	// The other conditions stay true on later frames, so m_bFinished is what keeps EndLevel to a
	// single call.
	if (lying && chicken.HasEnded() && chicken.m_nTimer > CFlyChicken::DEATH_TIME && !chicken.m_bFinished)
	{
		chicken.m_bFinished = true;
		if (IActorLevel* level = CActor::LevelOf(machine))
		{
			ILevelSetPieces::Pass(level, SetPieceEvent::BossBeaten);
			level->EndLevel(level->GetLevelId() + 1, -1, true);
		}
	}
}

void CFlyChickenHurtState::Exit(CStateMachine* machine)
{
	CFlyChicken& chicken = ChickenOf(machine);
	// Undoes the flip made in Enter, so the chase resumes with the earlier facing.
	chicken.SetFace2(!chicken.IsFace2Right());
}

bool CChickenBombInitState::InBlast(float dx, float dy)
{
	return dx * dx + dy * dy <= CFlyChicken::BOMB_DAMAGE_RANGE * CFlyChicken::BOMB_DAMAGE_RANGE;
}

void CChickenBombInitState::Enter(CStateMachine* machine)
{
	auto& bomb = *static_cast<CAttachActor*>(CActor::CastPointer(machine));
	bomb.SetAnimation(CFlyChicken::BOMB_ANIM, -1, true);
	if (const CActor* owner = bomb.GetHost())
		bomb.SetPosition(owner->GetX() + CFlyChicken::BOMB_INIT_OFFSET_X,
		                 owner->GetY() + CFlyChicken::BOMB_INIT_OFFSET_Y, 0.f);
	bomb.m_V.set(0.f, 0.f);
	bomb.m_A.set(0.f, 0.f);
	bomb.m_bVisible = true;
	BombClock(bomb) = 0;
}

void CChickenBombInitState::Update(CStateMachine* machine)
{
	auto& bomb = *static_cast<CAttachActor*>(CActor::CastPointer(machine));
	unsigned& clock = BombClock(bomb);
	clock += bomb.GetFrameTime();
	if (clock > CFlyChicken::BOMB_LIFE_TIME || bomb.HasAttacker())
	{
		IActorLevel* level = CActor::LevelOf(machine);
		const int heroes = level ? level->GetMainPlayerCount() : 0;
		for (int i = 0; i < heroes; ++i)
		{
			CActor* hero = level->GetMainPlayerActor(i);
			if (hero && InBlast(hero->GetX() - bomb.GetX(), hero->GetY() - bomb.GetY()))
				hero->AddAttacker(
				    &bomb, CWeaponInfo::GetDamage(CActor::LevelOf(machine), CFlyChicken::BOMB_KIND, hero),
				    CFlyChicken::BOMB_KIND);
		}
		CActor* owner = bomb.GetHost();
		CActor* first = heroes > 0 ? level->GetMainPlayerActor(0) : nullptr;
		// Damage is looked up by hero, so the chicken is charged what the bomb would cost the
		// first hero, or 0 when there is none.
		if (owner && InBlast(owner->GetX() - bomb.GetX(), owner->GetY() - bomb.GetY()))
			owner->AddAttacker(
			    &bomb,
			    first ? CWeaponInfo::GetDamage(CActor::LevelOf(machine), CFlyChicken::BOMB_KIND, first) : 0,
			    CFlyChicken::PECK_KIND);
		if (level)
			level->PlayEffect(CEffect::EFFECT_DIE, bomb.GetX(), bomb.GetY());
		Sfx::Play(SoundId::EXPLOSION);
		bomb.InActivate();
		return;
	}
	CActorState::Update(machine);
}
