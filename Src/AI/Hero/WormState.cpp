/*
 * Turns the hero's shots into damage and sparks, and picks his next state. CheckAttacked tests a
 * target and either hits it at once, for plasma, or puts it on the weapons' hit list; DoAttacked
 * deals the delayed hit. GeneralCheck is separate from this and runs the state's transition checks
 * in order.
 */
#include "AI/Hero/WormState.h"

#include "AI/Effects/CEffectManager.h"
#include "AI/Effects/CShootEffect.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/WeaponInfo.h"
#include "AI/Hero/WormBase.h"

namespace
{
// The level's hit spark at the point; snowmen take the snow spark moved
// beside and below the hit.
void PlayHitEffect(IActorLevel* level, CAttackable* target, int code, zov::core::vector2df point)
{
	CEffectManager* effects = level ? level->GetEffectManager() : nullptr;
	if (!effects)
		return;
	CEffect::RQ_EFFECT_TYPE type = CEffect::EFFECT_SHOOT;
	int flags = 0;
	if (target->GetType() == RQ_MESSAGE_TAG_SNOWMAN)
	{
		type = CEffect::EFFECT_SNOW_SHOOT;
		const zov::core::rect<int> box = target->GetActorColBoxInWorld();
		const float w = static_cast<float>(box.getWidth());
		// Code 1 shifts the spark right and other codes shift it left: a box 80 wide and 60 high
		// moves it 60 sideways and 20 down.
		point.X += code == 1 ? 0.75f * w : -0.75f * w;
		flags = code == 1 ? 1 : 0;
		point.Y += static_cast<float>(box.getHeight() / 3);
	}
	if (auto* spark = dynamic_cast<CShootEffect*>(effects->GetEffect(type)))
		spark->Play(static_cast<float>(code), point, flags);
}
} // namespace

namespace
{
// The hero and the shot's hit code on the target (0: missed), its point filled.
CWorm* ShotHit(CActor* actor, CAttackable* target, int attackType, zov::core::vector2df& point, int& code)
{
	// A null target or an actor that is not the hero gives code 0, so callers may use hero once
	// they have ruled out 0.
	auto* hero = dynamic_cast<CWorm*>(actor);
	code = hero && target ? hero->Weapons().CheckAttackedShoot(hero, target, point, attackType) : 0;
	return hero;
}
} // namespace

void CWormState::CheckAttacked(CActor* actor, CAttackable* target, int multiplier, int attackType)
{
	zov::core::vector2df point;
	int code = 0;
	CWorm* hero = ShotHit(actor, target, attackType, point, code);
	if (code == 0)
		return;
	const int damage = CWeaponInfo::GetDamage(actor->Level(), attackType, target);
	if (attackType != WP_PLASMA)
	{
		// The volley's nearest entry is hit later, through DoAttacked.
		hero->Weapons().AddToHitList(target, point);
		return;
	}
	// The damage depends on the list accepting the entry; the spark below plays either way.
	if (hero->Weapons().AddToHitList(target, point))
		target->AddAttacker(hero, multiplier * damage, WP_PLASMA);
	PlayHitEffect(actor->Level(), target, code, point);
}

void CWormState::DoAttacked(CActor* actor, CAttackable* target, int multiplier, int attackType)
{
	zov::core::vector2df point;
	int code = 0;
	// The hit is tested afresh, so a listed target that no longer passes takes no damage and shows
	// no spark.
	CWorm* hero = ShotHit(actor, target, attackType, point, code);
	if (code == 0)
		return;
	target->AddAttacker(hero, multiplier * CWeaponInfo::GetDamage(actor->Level(), attackType, target),
	                    attackType);
	PlayHitEffect(actor->Level(), target, code, point);
}

CState* CWormState::GeneralCheck(CStateMachine* machine)
{
	auto* hero = dynamic_cast<CWormBase*>(machine);
	if (!hero)
		return CActorState::GeneralCheck(machine);
	// Cleared first, so that it stays null when no check decides.
	hero->m_decidedBy = nullptr;
	for (TransitionCheck check : m_Checks)
	{
		CState* next = check(machine);
		// AfterLook follows each check that ran, including the one that decides, and comes before
		// its result is acted on. The order of m_Checks is therefore their priority: checks after
		// the first hit are neither run nor followed up.
		hero->AfterLook(check);
		if (next)
		{
			hero->m_decidedBy = check;
			return next;
		}
	}
	return nullptr;
}
