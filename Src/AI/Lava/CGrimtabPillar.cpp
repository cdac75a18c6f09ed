/*
 * Turns blows into visible stages of damage on the arena's pillar. Each update takes a waiting
 * blow first and only then asks whether the pillar is dead, so it can fall in the same update as
 * the blow that kills it. The stage shown comes from the hit points through DamageStep and
 * DamageAnim, on activation as well as after a blow.
 */
#include "AI/Lava/CGrimtabPillar.h"

#include "AI/Framework/ActorInitState.h"
#include "AI/Framework/Kit/ActorSensorBody.h"
#include "AI/Framework/Kit/GroundPush.h"
#include "AI/Framework/MaxHPFromLua.h"
#include "AI/Trigger/Trigger.h"
#include "Common/ErrorLog.h"

#include <algorithm>

namespace
{
} // namespace

CGrimtabPillar::CGrimtabPillar()
{
	CGrimtabPillar::Init();
}

bool CGrimtabPillar::Init()
{
	m_bAnimating = true;
	m_Type = RQ_MESSAGE_TAG_ANY_ENEMY;
	RefreshLua();
	return true;
}

void CGrimtabPillar::RefreshLua()
{
	m_nMaxHP = GetMaxHPFromLua<int>("PILLAR", Level());
	// Fills the hit points up again, so a refresh in mid-fight undoes the damage taken so far.
	SetHP(m_nMaxHP);
}

int CGrimtabPillar::DamageStep(int maxHP, int anims)
{
	const int step = anims > 1 ? maxHP / (anims - 1) : 0;
	if (step >= 1)
		return step;
	// Fewer hit points than damage animations: one animation per hit point.
	LogError("pillar: %d hit points over %d animations give no damage step; using 1", maxHP, anims);
	return 1;
}

int CGrimtabPillar::DamageAnim(int hp, int step, int anims)
{
	// Rounds up, so a step only partly used still counts as whole. With 5 animations and a step of
	// 25, 100 hit points give 5 - 149 / 25 = 0, 70 give 5 - 119 / 25 = 1 and 0 give 5 - 49 / 25 =
	// 4.
	const int anim = anims - (std::max(hp, 0) + 2 * step - 1) / step;
	return std::clamp(anim, 0, std::max(anims - 1, 0));
}

void CGrimtabPillar::Reset()
{
	if (!IsDead())
		CLevelActor::Reset();
}

void CGrimtabPillar::Activate()
{
	CLevelActor::Activate();
	// The stage of its hit points from the start.
	const int anims = GetNumAnimations();
	SetAnimation(DamageAnim(GetHP(), DamageStep(GetMaxHP(), anims), anims), -1, true);
	ChangeState(CActorInitState::GetSingletonPtr());
}

void CGrimtabPillar::Update(float ms)
{
	if (HasAttacker())
		TakeBlow();
	if (IsDead())
		Fall();
	CLevelActor::Update(ms);
}

void CGrimtabPillar::TakeBlow()
{
	const int anims = GetNumAnimations();
	const int before = GetHP();
	DecreaseHP(GetAttackerInfo(0).nDamage);
	const int step = DamageStep(GetMaxHP(), anims);
	if (before / step != GetHP() / step)
		SetAnimation(DamageAnim(GetHP(), step, anims), -1, true);
}

void CGrimtabPillar::Fall()
{
	for (CTrigger* trigger : m_BandTriggers)
	{
		trigger->SetActive(false);
		trigger->SetResettable(false);
	}
	Remove();
	m_bAnimating = false;
}

void CGrimtabPillar::CheckCollision(b2Fixture* other, const b2ContactPoint* point)
{
	if (auto* state = dynamic_cast<CActorState*>(m_pCurrentState);
	    state && state->CheckCollision(this, other, point))
		return;
	GroundPush::OutOfGround(*this, other, point);
}

void CGrimtabPillar::CreatePhysics(b2World* world)
{
	const zov::core::rect<int> box = GetActorColBox();
	const int l = box.UpperLeftCorner.X, t = box.UpperLeftCorner.Y;
	const int r = box.LowerRightCorner.X, b = box.LowerRightCorner.Y;
	const int h = b - t;
	// Reaches a box width left of the box and a third of its height above it,
	// where the cat's rolling fire meets it.
	const float left = float(2 * l - r + 17), top = float(t - h / 3);
	// A box from x 100 to 160 and y 90 to 390 gives left = 57 and top = -10.
	ActorSensorBody::Build(*this, world,
	                       {{left, top}, {float(r), top}, {float(r), float(b)}, {left, float(b)}},
	                       GroundKind::Solid);
}
