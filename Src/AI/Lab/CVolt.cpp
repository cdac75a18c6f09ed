/*
 * Shocks heroes who touch its attack box while the live animation is set. The switch is kept in
 * m_nStartAnimID, while Update goes by m_nAnim, so SetStimulateState changes both together.
 * TryToAttack gets the exposed part of each hero from ShockableBox and tests only that part
 * against the wire.
 */
#include "AI/Lab/CVolt.h"

#include "AI/Framework/ActorInitState.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/WeaponInfo.h"
#include "generated/Lv05VoltAnim.h"

// The header writes these two numbers out itself, so a reordering of the generated animations has
// to stop the build.
static_assert(Lv05VoltAnim::live == 0 && Lv05VoltAnim::off == 1);

CVolt::CVolt()
{
	m_Type = RQ_MESSAGE_TAG_VOLT;
	m_bAnimating = true;
	// No hero weapon aims at it.
	m_nAutoAimingMask = 0;
}

bool CVolt::InitFromRecord(const ActorRecord& record)
{
	if (!CLevelActor::InitFromRecord(record))
		return false;
	if (m_nStartAnimID != kDeadAnim)
		m_nStartAnimID = kLiveAnim;
	return true;
}

void CVolt::Activate()
{
	CLevelActor::Activate();
	ChangeState(CActorInitState::GetSingletonPtr());
}

void CVolt::Update(float ms)
{
	if (m_bActive && m_nAnim == kLiveAnim)
		TryToAttack();
	CLevelActor::Update(ms);
}

void CVolt::SetStimulateState(bool on)
{
	const int anim = on ? kLiveAnim : kDeadAnim;
	// The cage says "on" every frame after its journey: a restart each time
	// would freeze the sparks on their first frame.
	if (m_nStartAnimID == anim && m_nAnim == anim)
		return;
	m_nStartAnimID = anim;
	SetAnimation(anim, -1, true);
}

bool CVolt::ShockableBox(CWorm* hero, zov::core::rect<int>& box)
{
	box = hero->GetActorColBoxInWorld();
	const int top = box.UpperLeftCorner.Y, bottom = box.LowerRightCorner.Y;
	if (hero->IsOnGround())
		box.UpperLeftCorner.Y = top + (bottom - top) / 2;
	else if (hero->IsHanging())
	{
		// A box from Y 100 to 160 has a height of 60 and is cut to 120 to 140.
		const int h = bottom - top;
		box.UpperLeftCorner.Y = static_cast<int>(top + h / 3.0);
		box.LowerRightCorner.Y = static_cast<int>(bottom - h / 3.0);
	}
	else
		return false;
	return true;
}

void CVolt::TryToAttack()
{
	const zov::core::rect<int> wire = GetAttackBoxInWorld();
	for (int i = 0; i < HeroCount(); ++i)
	{
		CWorm* hero = Hero(i);
		zov::core::rect<int> part;
		if (hero && ShockableBox(hero, part) && part.isRectCollided(wire))
			hero->AddAttacker(this, CWeaponInfo::GetDamage(Level(), ATTACK_KIND, hero), ATTACK_KIND);
	}
}
