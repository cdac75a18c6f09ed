/*
 * Drives a hopping enemy by its animations: when one has ended, Update picks the next, and the two
 * hops also set the velocity. CheckCollision feeds this by raising m_bLanded, stopping the motion
 * and storing the impact velocity that later powers the hop back. Hits, death and touch damage
 * come before the hop logic in the same update.
 */
#include "AI/Lab/CJumpBrain.h"

#include "AI/Effects/CEffect.h"
#include "AI/Framework/ActorInitState.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/MaxHPFromLua.h"
#include "AI/Hero/WeaponInfo.h"
#include "AI/Hero/WormBase.h"
#include "Game/LevelData/GroundKind.h"
#include "Game/Physics/Box2DAdapter.h"
#include "generated/Lv05BrainJumpAnim.h"

CJumpBrain::CJumpBrain()
{
	m_Type = RQ_MESSAGE_TAG_ANY_ENEMY;
	CJumpBrain::Init();
}

bool CJumpBrain::Init()
{
	m_bAnimating = true;
	RefreshLua();
	return true;
}

void CJumpBrain::RefreshLua()
{
	m_Tuning.ReadFromScript();
	m_nMaxHP = GetMaxHPFromLua<int>("BIT_BLOOD", Level());
	SetHP(m_nMaxHP);
}

void CJumpBrain::Activate()
{
	CLevelActor::Activate();
	m_A.set(0.f, GRAVITY);
	SetAnimation(Lv05BrainJumpAnim::rest, 1, true);
	ChangeState(CActorInitState::GetSingletonPtr());
}

void CJumpBrain::TryToAttack()
{
	const IActorLevel* level = Level();
	if (!level)
		return;
	for (int i = 0; i < level->GetMainPlayerCount(); ++i)
		if (CActor* hero = level->GetMainPlayerActor(i);
		    hero && GetActorColBoxInWorld().isRectCollided(hero->GetActorColBoxInWorld()))
			hero->AddAttacker(this, CWeaponInfo::GetDamage(Level(), ATTACK_KIND, hero), ATTACK_KIND);
}

void CJumpBrain::Update(float ms)
{
	if (m_bActive)
	{
		// Only the first attacker's damage is taken, however many hits are waiting.
		if (HasAttacker())
			DecreaseHP(GetAttackerInfo(0).nDamage);
		if (IsDead() && !IsRemoved())
		{
			Remove();
			if (IActorLevel* level = Level())
				level->PlayEffect(CEffect::EFFECT_DIE, m_fPosX, m_fPosY);
		}
		TryToAttack();
		if (HasEnded())
		{
			using namespace Lv05BrainJumpAnim;
			if (m_nAnim == rest)
				SetAnimation(crouch, 1, true);
			else if (m_nAnim == crouch && m_bLanded)
			{
				SetAnimation(jump, 1, true);
				if (m_bFace2Right)
					m_V.set(m_Tuning.initVX, m_Tuning.initVY);
				else
					m_V.set(-m_returnV.X, -m_returnV.Y);
			}
			else if (m_nAnim == jump && m_bLanded)
				SetAnimation(land, 1, true);
			else if (m_nAnim == land)
			{
				SetAnimation(rest, 1, true);
				SetFace2(!m_bFace2Right);
			}
		}
	}
	CLevelActor::Update(ms);
	// A landing counts for one update; a new contact has to raise the flag again before the next
	// check.
	m_bLanded = false;
}

void CJumpBrain::CheckCollision(b2Fixture* other, const b2ContactPoint* point)
{
	if (auto* state = dynamic_cast<CActorState*>(m_pCurrentState);
	    state && state->CheckCollision(this, other, point))
		return;
	if (!other || !point || other->GetFilterData().categoryBits != GroundKind::Ground ||
	    point->separation == 0.f)
		return;
	// The normal pointing toward the brain.
	b2Vec2 n = point->normal;
	if (point->shape2 == other)
		n = -n;
	// Y grows downward, so a normal with negative y means ground below. The flag is kept once set,
	// so a wall touched afterwards can't undo it.
	m_bLanded = m_bLanded || n.y < 0.f;
	// Taken once, while m_returnV is still zero, and before m_V is cleared below. Half a frame of
	// gravity comes off: at 16 ms that is 2200 * 16 / 2000 = 17.6 px/s.
	if (m_returnV.getLength() < 0.001f && m_nAnim == Lv05BrainJumpAnim::jump)
		m_returnV.set(m_V.X, m_V.Y - m_A.Y * FrameMs() / 2000.f);
	const float sep = point->separation;
	// On ground flatter than this the push is vertical only, so a slope doesn't shift the brain
	// sideways.
	if (n.y >= -0.5f)
		SetPosition(m_fPosX - n.x * sep, m_fPosY - n.y * sep, m_fPosZ);
	else
		SetPosition(m_fPosX, m_fPosY - n.y * sep, m_fPosZ);
	m_V.set(0.f, 0.f);
}
