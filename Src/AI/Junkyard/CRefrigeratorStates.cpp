/*
 * Drives the fridge from its first state to hanging and then to falling. Leaving the first state
 * finds the cow; while hanging, bumps and weapons wear down the hit points until the check picks
 * the fall. The fall launches the cow by a box overlap tested each update, while its contact
 * handler deals with the single bounce. The states keep no data of their own: the hit points, the
 * cow and the bounce flag belong to the fridge.
 */
#include "AI/Junkyard/CRefrigeratorStates.h"

#include "AI/Framework/IActorLevel.h"
#include "AI/Hero/CWorm.h"
#include "AI/Junkyard/CRefrigerator.h"
#include "AI/Junkyard/CSupercow.h"
#include "AI/Trigger/Trigger.h"
#include "Game/Physics/Box2DAdapter.h"
#include "generated/LvScraptonFridgeAnim.h"
#include "generated/SoundIds.h"

#include <cmath>

namespace
{
// The big text the level shows when the cow launches.
constexpr int kLaunchText = 6;

CState* FridgeInitToWait(CStateMachine*)
{
	return CRefrigeratorStateWait::GetSingletonPtr();
}

// Listed by the waiting state alone, so hit points refilled by a reset during the fall do not
// matter here.
CState* IsFallDown(CStateMachine* m)
{
	return ActorCast<CRefrigerator>(m)->IsDead() ? CRefrigeratorStateFall::GetSingletonPtr() : nullptr;
}

CActor* FixtureOwner(const b2Fixture* shape)
{
	auto* props = static_cast<ShapeProperties*>(box2d_adapter::GetUserData(shape));
	return CActor::OwnerOf(props);
}

// Both sides are compared, so it does not matter which shape of the contact is the fridge's.
bool TouchesCircle(const CRefrigerator* fridge, const b2ContactPoint* point)
{
	return fridge->IsCircle(point->shape1) || fridge->IsCircle(point->shape2);
}

// The casts cut toward zero: 10.9 becomes 10 and -10.9 becomes -10.
zov::core::rect<int> ToInt(const zov::core::rect<float>& r)
{
	return {static_cast<int>(r.UpperLeftCorner.X), static_cast<int>(r.UpperLeftCorner.Y),
	        static_cast<int>(r.LowerRightCorner.X), static_cast<int>(r.LowerRightCorner.Y)};
}
} // namespace

CRefrigeratorStateInit::CRefrigeratorStateInit()
{
	m_Checks = {FridgeInitToWait};
}

// The first cow in the level's list is taken. With no level or no cow the pointer is left as it
// was.
void CRefrigeratorStateInit::Exit(CStateMachine* m)
{
	CRefrigerator* fridge = ActorCast<CRefrigerator>(m);
	if (IActorLevel* level = CActor::LevelOf(m))
		for (CActor* actor : level->GetAllActors())
			if (actor->GetType() == RQ_MESSAGE_TAG_SUPERCOW)
			{
				fridge->SetSupercow(actor);
				return;
			}
}

CRefrigeratorStateWait::CRefrigeratorStateWait()
{
	m_Checks = {IsFallDown};
}

void CRefrigeratorStateWait::Enter(CStateMachine* m)
{
	CRefrigerator* fridge = ActorCast<CRefrigerator>(m);
	fridge->SetA(0.f, 0.f);
	fridge->SetAnimation(LvScraptonFridgeAnim::hang, -1, true);
}

void CRefrigeratorStateWait::Update(CStateMachine* m)
{
	CRefrigerator* fridge = ActorCast<CRefrigerator>(m);
	const AttackerInfo& attack = fridge->GetAttackerInfo(0);
	CActor* cow = fridge->GetSupercow();
	// Without a cow the weapons do nothing; head bumps still work.
	if (!attack.pAttacker || attack.pAttacker->GetType() != RQ_MESSAGE_TAG_WORM || !cow)
		return;
	const zov::core::rect<int> view = ToInt(CLevelActor::CameraRect(CActor::LevelOf(m)));
	// Either of the cow's boxes is enough, and the attack box is asked for only when it has one.
	const bool cowInView = CLevelActor::Overlap(cow->GetActorColBoxInWorld(), view) ||
	                       (cow->HasAttackBox() && CLevelActor::Overlap(cow->GetAttackBoxInWorld(), view));
	if (!cowInView)
		return;
	// Attack type 0 empties the hit points at once, whatever its damage; other types take off
	// their damage.
	if (attack.nAttackType == 0)
		fridge->SetHP(0);
	else
		fridge->SetHP(fridge->GetHP() - attack.nDamage);
}

// Handles the block alone; contacts of the circle return false here and matter in the fall.
bool CRefrigeratorStateWait::CheckCollision(CStateMachine* m, b2Fixture* other, const b2ContactPoint* point)
{
	CRefrigerator* fridge = ActorCast<CRefrigerator>(m);
	if (!point || TouchesCircle(fridge, point))
		return false;
	CActor* owner = FixtureOwner(other);
	if (!owner || owner->GetType() != RQ_MESSAGE_TAG_WORM || point->separation == 0.f)
		return true;
	// The normal must be within about 8 degrees of vertical and the hero rising faster than 50, as
	// y grows downward. Each bump takes (200 + 2) / 3 = 67, leaving 133, then 66, which the third
	// covers; a plain 200 / 3 = 66 would leave 2 after three.
	if (static_cast<double>(point->normal.y) > 0.99 && owner->m_V.Y < -BUMP_MIN_RISE)
		fridge->DecreaseHP((fridge->GetMaxHP() + 2) / BUMPS);
	return true;
}

void CRefrigeratorStateFall::Enter(CStateMachine* m)
{
	CRefrigerator* fridge = ActorCast<CRefrigerator>(m);
	fridge->SetA(0.f, CRefrigerator::G);
	// Done on entry, which a level reset does not repeat, so the triggers are also made not
	// resettable.
	for (CTrigger* trigger : fridge->m_BandTriggers)
	{
		trigger->SetActive(false);
		trigger->SetResettable(false);
	}
}

void CRefrigeratorStateFall::Update(CStateMachine* m)
{
	CRefrigerator* fridge = ActorCast<CRefrigerator>(m);
	// The launched test keeps the launch and its text to one time, though the boxes may overlap
	// for many updates.
	if (auto* cow = dynamic_cast<CSupercow*>(fridge->GetSupercow());
	    cow && !cow->IsLaunched() &&
	    CLevelActor::Overlap(cow->GetActorColBoxInWorld(), fridge->GetActorColBoxInWorld()))
	{
		cow->Launch();
		if (IActorLevel* level = CActor::LevelOf(m))
			level->SetTextEffect(kLaunchText);
	}
	CActorState::Update(m);
}

bool CRefrigeratorStateFall::CheckCollision(CStateMachine* m, b2Fixture* other, const b2ContactPoint* point)
{
	CRefrigerator* fridge = ActorCast<CRefrigerator>(m);
	if (!point || fridge->m_bBounced || !TouchesCircle(fridge, point))
		return false;
	// Shapes that belong to an actor, the cow's included, do not use up the bounce.
	if (FixtureOwner(other) || point->separation == 0.f)
		return true;
	if (point->normal.y < 0.f)
	{
		// The rebound follows the contact normal at half the speed, not a mirrored path. Falling
		// at 800 onto a flat floor with normal (0, -1) gives a velocity of (0, -400).
		const float speed = fridge->m_V.getLength();
		fridge->SetV(point->normal.x * 0.5f * speed, point->normal.y * 0.5f * speed);
		fridge->m_bBounced = true;
		fridge->playSound(SoundId::CRASH1, true, false, false, 0);
	}
	return true;
}
