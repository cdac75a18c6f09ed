/*
 * Runs a venom drop that can be launched again after each burst. Make loads it and leaves it free,
 * Launch places it and starts the forming animation, StartFall gives it speed and gravity, and
 * Free hides it until the next Launch. The free mark decides whether it may wake or must sleep,
 * and the landed mark carries ground contact to the states. Launch also stores the start position,
 * to which Activate and the end of a burst return.
 */
#include "AI/Electronics/CVenom.h"

#include "AI/Electronics/CVenomStates.h"
#include "AI/Framework/Kit/GroundPush.h"
#include "AI/Framework/Kit/PoolRecord.h"
#include "AI/Framework/MaxHPFromLua.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/WeaponInfo.h"
#include "generated/LvElectElectSpiderMucusAnim.h"

#include <cmath>

CVenom::CVenom()
{
	m_Type = RQ_MESSAGE_TAG_VENOM;
	m_bAnimating = true;
	// Reads the maximum hit points through Level(), so the level must be known during
	// construction; BuildIn in Make provides it.
	CVenom::RefreshLua();
}

std::unique_ptr<CVenom> CVenom::Make(const CActor& owner)
{
	auto drop = CActor::BuildIn<CVenom>(owner.Level());
	if (!drop->InitFromRecord(PoolRecord(owner, CLASS_ID)) || !drop->LoadRes())
		return nullptr;
	drop->Free();
	return drop;
}

void CVenom::RefreshLua()
{
	m_tuning.ReadFromScript();
	m_nMaxHP = GetMaxHPFromLua<int>("VENOM", Level());
	// SetHP clamps to m_nMaxHP, so the new maximum has to be stored first.
	SetHP(m_nMaxHP);
}

bool CVenom::InitFromRecord(const ActorRecord& record)
{
	CLevelActor::InitFromRecord(record);
	StartStill(*this, record);
	return true;
}

void CVenom::Reset()
{
	const int hp = GetHP();
	const int flag = m_nFlag;
	CLevelActor::Reset();
	SetHP(hp);
	m_nFlag = flag;
}

void CVenom::Activate()
{
	// The spider has just started its forming animation: it stays.
	const int anim = m_nAnim, aframe = m_nAFrame, loops = m_nLoops;
	CLevelActor::Activate();
	m_nAnim = anim;
	m_nAFrame = aframe;
	m_nLoops = loops;
	SetPosition(m_vStartPos.X, m_vStartPos.Y, m_fPosZ);
	SetFace2(m_bStartFace2Right);
	SetHP(m_nMaxHP);
	m_bAnimating = m_bVisible = true;
	CleanAttackerInfo();
	// Must follow SetFace2, which writes the opposite value: for this drop, facing right is 1.
	m_nFlags = m_bFace2Right ? 1 : 0;
	ChangeState(CVenomInit::GetSingletonPtr());
}

bool CVenom::CheckInActivate(const zov::core::rect<float>& view)
{
	// A free drop asks to sleep only while it is still active; a launched one follows the view
	// test.
	const bool out = m_free ? m_bActive : CLevelActor::CheckInActivate(view);
	if (out)
		Free();
	return out;
}

void CVenom::Update(float ms)
{
	zov::core::quaternion q;
	q.fromAngleAxis(m_angle, {0.f, 0.f, 1.f});
	GetRenderFX().SetRotate(q);
	CLevelActor::Update(ms);
	// Turned about where the drop is after this update's move.
	GetRenderFX().m_pivotX = m_fPosX;
	GetRenderFX().m_pivotY = m_fPosY;
}

void CVenom::Launch(float x, float y, float angle, float vx)
{
	m_vStartPos.set(x, y);
	SetPosition(x, y, m_fPosZ);
	m_angle = angle;
	m_launchVX = vx;
	// The drop hangs still while it forms; StartFall applies the stored vx later.
	SetV(0.f, 0.f);
	SetA(0.f, 0.f);
	m_free = false;
	m_landed = false;
	SetAnimation(LvElectElectSpiderMucusAnim::forming, 1, true);
}

void CVenom::Free()
{
	m_free = true;
	m_bAnimating = false;
	m_bVisible = false;
}

int CVenom::ShownFrame() const
{
	return m_pCelbank && m_nAnim >= 0 ? m_pCelbank->GetFrameFromAFrame(m_nAnim, m_nAFrame) : -1;
}

void CVenom::StartFall()
{
	m_bAnimating = m_bVisible = true;
	SetV(m_launchVX, 0.f);
	SetA(0.f, m_tuning.gravity);
}

void CVenom::FollowFall()
{
	// No downward speed yet, as at the start of the fall, so there is nothing to divide by.
	if (m_V.Y == 0.f)
		return;
	const float a = -std::atan(m_V.X / m_V.Y);
	// Whole parts are compared: from 1.2, a fall at V (100, 100) gives -0.785, and 0 < 1 accepts
	// it. After that 0 < 0 fails and the angle holds.
	if (int(std::fabs(a)) < int(std::fabs(m_angle)))
		m_angle = a;
}

bool CVenom::Attack()
{
	for (int i = 0; i < HeroCount(); ++i)
		if (CWorm* hero = Hero(i);
		    hero && hero->IsActive() && Overlap(GetActorColBoxInWorld(), hero->GetActorColBoxInWorld()))
		{
			hero->AddAttacker(this, CWeaponInfo::GetDamage(Level(), ATTACK_VENOM, hero), ATTACK_VENOM);
			return true;
		}
	return false;
}

void CVenom::CheckCollision(b2Fixture* other, const b2ContactPoint* point)
{
	GroundPush::Land(*this, other, point, GroundKind::Ground, m_landed);
}
