/*
 * Runs one reusable projectile that Make builds for an owner, Launch sends out and Free parks
 * again. m_free separates the two conditions: while it is set, Update does nothing. A flight ends
 * at the first hero touched or past a side of the view, and the same object can then be launched
 * again.
 */
#include "AI/Electronics/CDvdDisc.h"

#include "AI/Framework/ActorInitState.h"
#include "AI/Framework/Kit/PoolRecord.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/WeaponInfo.h"
#include "generated/LvElectDvdromAnim.h"

CDvdDisc::CDvdDisc()
{
	m_Type = RQ_MESSAGE_TAG_DISK_PLATFORM;
	m_nAutoAimingMask = 0;
	m_bAnimating = true;
}

std::unique_ptr<CDvdDisc> CDvdDisc::Make(const CActor& owner)
{
	auto disc = CActor::BuildIn<CDvdDisc>(owner.Level());
	// On failure the unique_ptr destroys the half-built disc as the function returns null.
	if (!disc->InitFromRecord(PoolRecord(owner, 0)) || !disc->LoadRes())
		return nullptr;
	disc->InitActorColBox();
	disc->Free();
	return disc;
}

bool CDvdDisc::InitFromRecord(const ActorRecord& record)
{
	CLevelActor::InitFromRecord(record);
	StartStill(*this, record);
	return true;
}

void CDvdDisc::Launch(float x, float y, float vx)
{
	CLevelActor::Activate();
	m_free = false;
	m_bVisible = m_bAnimating = true;
	m_nAutoAimingMask = 0;
	SetPosition(x, y, m_fPosZ);
	SetFace2(vx > 0.f);
	SetV(vx, 0.f);
	SetA(0.f, 0.f);
	SetAnimation(LvElectDvdromAnim::disc, -1, true);
	ChangeState(CActorInitState::GetSingletonPtr());
}

void CDvdDisc::Free()
{
	m_free = true;
	m_bActive = m_bVisible = m_bAnimating = false;
	SetV(0.f, 0.f);
}

void CDvdDisc::Update(float ms)
{
	if (m_free)
		return;
	CLevelActor::Update(ms);
	for (int i = 0; i < HeroCount(); ++i)
		if (CWorm* hero = Hero(i);
		    hero && hero->IsActive() && Overlap(GetActorColBoxInWorld(), hero->GetActorColBoxInWorld()))
		{
			hero->AddAttacker(this, CWeaponInfo::GetDamage(Level(), ATTACK_TOWER, hero), ATTACK_TOWER);
			// Freed before another hero is tested, so one flight hurts one hero.
			Free();
			return;
		}
	const zov::core::rect<float> view = CameraRect();
	const zov::core::rect<int> box = GetActorColBoxInWorld();
	// The sides suffice because Launch gives no vertical speed. A view without width skips the
	// test. With a view from 0 to 1280, a box starting at 1280 still flies and one at 1281 is
	// freed.
	if (view.getWidth() > 0.f &&
	    (box.LowerRightCorner.X < view.UpperLeftCorner.X || box.UpperLeftCorner.X > view.LowerRightCorner.X))
		Free();
}
