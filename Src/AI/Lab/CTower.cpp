/*
 * Hurts living heroes that reach into its left half and senses contacts through a body made from
 * its collision box. While the tower is active, Update calls TryToAttack, which asks
 * IsCollisionWithHero about each living hero and adds an attack for those that meet it.
 * CreatePhysics reads the box of the current animation, so LoadRes sets that animation early.
 */
#include "AI/Lab/CTower.h"

#include "AI/Framework/ActorInitState.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/Kit/ActorSensorBody.h"
#include "AI/Framework/Kit/GroundMasks.h"
#include "AI/Hero/WeaponInfo.h"
#include "AI/Hero/WormBase.h"
#include "generated/Lv05LabElementsAnim.h"

CTower::CTower()
{
	m_Type = RQ_MESSAGE_TAG_ANY_ENEMY;
	CTower::Init();
}

bool CTower::Init()
{
	m_nAutoAimingMask = 0;
	m_bAnimating = true;
	return true;
}

bool CTower::LoadRes()
{
	if (!CLevelActor::LoadRes())
		return false;
	// Its box shapes its sensor before it wakes.
	SetAnimation(Lv05LabElementsAnim::tower, -1, true);
	return true;
}

void CTower::Activate()
{
	CLevelActor::Activate();
	SetAnimation(Lv05LabElementsAnim::tower, -1, true);
	ChangeState(CActorInitState::GetSingletonPtr());
}

bool CTower::IsCollisionWithHero(CActor* hero)
{
	zov::core::rect<int> right = hero->GetActorColBoxInWorld();
	// A hero box from X 100 to 140 is cut to 120 to 140, and a tower box from 130 to 190 to 130 to
	// 160, so these two meet if their heights do.
	right.UpperLeftCorner.X += (right.LowerRightCorner.X - right.UpperLeftCorner.X) / 2;
	zov::core::rect<int> left = GetActorColBoxInWorld();
	left.LowerRightCorner.X -= (left.LowerRightCorner.X - left.UpperLeftCorner.X) / 2;
	return right.isRectCollided(left);
}

void CTower::TryToAttack()
{
	const IActorLevel* level = Level();
	if (!level)
		return;
	for (int i = 0; i < level->GetMainPlayerAliveCount(); ++i)
		if (CActor* hero = level->GetMainPlayerAlive(i); hero && IsCollisionWithHero(hero))
			hero->AddAttacker(this, CWeaponInfo::GetDamage(Level(), ATTACK_KIND, hero), ATTACK_KIND);
}

void CTower::Update(float ms)
{
	if (m_bActive)
		TryToAttack();
	CLevelActor::Update(ms);
}

void CTower::CreatePhysics(b2World* world)
{
	ActorSensorBody::BuildFromColBox(*this, world, GroundKind::Transfer, 0, SHAPE_VALUE,
	                                 [](int l, int t, int r, int b) -> std::vector<b2Vec2>
	                                 {
		                                 const auto p = [](int x, int y)
		                                 { return b2Vec2(static_cast<float>(x), static_cast<float>(y)); };
		                                 // The sensor covers the full box; halving belongs to the
		                                 // damage test alone.
		                                 return {p(l, t), p(r, t), p(r, b), p(l, b)};
	                                 });
}
