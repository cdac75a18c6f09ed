/*
 * Supplies the long tongue's range tests, facing, lash and ground contact, which its states
 * combine into behaviour. InitFromRecord fixes the kind, and Activate notes the home point and
 * picks the first state by that kind. The ready flag joins physics to the states: contact with
 * ground below sets it, a hop clears it, and most moves wait for it.
 */
#include "AI/Thorn/CLongTongue.h"

#include "AI/Framework/ActorState.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/WeaponInfo.h"
#include "AI/Thorn/CLongTongueStates.h"
#include "Game/Physics/Box2DAdapter.h"

#include <cmath>
#include <cstdlib>

CLongTongue::CLongTongue()
{
	m_Type = RQ_MESSAGE_TAG_LONG_TONGUE;
	m_bAnimating = true;
	CLongTongue::RefreshLua();
}

void CLongTongue::RefreshLua()
{
	m_tuning.ReadFromScript();
}

bool CLongTongue::InitFromRecord(const ActorRecord& record)
{
	CLevelActor::InitFromRecord(record);
	// Any other value is the in-and-out kind.
	m_type = record.words[WORD_TYPE] == TYPE_FLIP ? TYPE_FLIP : TYPE_IN_OUT;
	if (m_type == TYPE_FLIP)
		m_nAutoAimingMask = 4;
	m_bStartFace2Right = (record.words[ActorRecord::FLAGS] & 1) != 0;
	SetV(0.f, 0.f);
	SetA(0.f, GRAVITY);
	m_ready = true;
	return true;
}

void CLongTongue::Activate()
{
	CLevelActor::Activate();
	// Home is cut to whole pixels, so 123.8 becomes 123. It is taken afresh on each activation,
	// and ResetPosition relies on it.
	m_homePos.set(float(int(m_fPosX)), float(int(m_fPosY)));
	if (m_type == TYPE_FLIP)
		ChangeState(CLongTongueFlipLash::GetSingletonPtr());
	else
		ChangeState(CLongTongueInit::GetSingletonPtr());
}

void CLongTongue::ResetPosition()
{
	SetPosition(m_homePos.X, m_homePos.Y, 0.f);
}

void CLongTongue::ComeOut()
{
	m_bAnimating = true;
	m_bVisible = true;
	m_ready = true;
	ResetPosition();
}

bool CLongTongue::AnyHeroWithin(int range)
{
	for (int i = 0; i < HeroCount(); ++i)
		if (CWorm* hero = Hero(i))
			if (std::abs(int(hero->GetX() - m_fPosX)) < range &&
			    std::abs(int(hero->GetY() - m_fPosY)) < range)
				return true;
	return false;
}

bool CLongTongue::AnyHeroInHopBand()
{
	for (int i = 0; i < HeroCount(); ++i)
		if (CWorm* hero = Hero(i))
		{
			const int dx = std::abs(int(hero->GetX() - m_fPosX));
			const int dy = std::abs(int(hero->GetY() - m_fPosY));
			// Only x has a lower bound. With limits of 100 and 400, a dx of 101 passes but 100
			// does not, and a hero straight overhead is never in the band.
			if (m_tuning.attackRange < dx && dx < m_tuning.inOutGround && dy < m_tuning.inOutGround)
				return true;
		}
	return false;
}

void CLongTongue::SetFace2NearestHero(bool flag)
{
	CWorm* nearest = nullptr;
	int best = 0;
	for (int i = 0; i < HeroCount(); ++i)
		if (CWorm* hero = Hero(i))
		{
			const int d = std::abs(int(hero->GetX() - m_fPosX));
			// On a tie the lower hero index stays the nearest.
			if (!nearest || d < best)
			{
				nearest = hero;
				best = d;
			}
		}
	// With no hero the facing is left alone. A hero at exactly the same x counts as being on the
	// right.
	if (nearest)
		SetFace2(m_fPosX > nearest->GetX() ? flag : !flag);
}

int CLongTongue::Lash()
{
	int hurt = 0;
	for (int i = 0; i < HeroCount(); ++i)
		if (CWorm* hero = Hero(i); hero && Overlap(GetActorColBoxInWorld(), hero->GetActorColBoxInWorld()))
		{
			hero->AddAttacker(this, CWeaponInfo::GetDamage(Level(), ATTACK_LASH, hero), ATTACK_LASH);
			++hurt;
		}
	return hurt;
}

void CLongTongue::CheckCollision(b2Fixture* other, const b2ContactPoint* point)
{
	// The current state is asked first, and a true answer from it ends the handling here.
	if (auto* state = dynamic_cast<CActorState*>(m_pCurrentState);
	    state && state->CheckCollision(this, other, point))
		return;
	if (!point || !other || point->separation == 0.f)
		return;
	// Shapes that have an owner do not push the creature or change its ready flag.
	if (auto* props = static_cast<ShapeProperties*>(box2d_adapter::GetUserData(other)); props && props->owner)
		return;
	const b2Vec2 n = point->normal;
	const float s = point->separation;
	// Negative y is up, so a floor's normal (0, -1) makes it ready, while a wall (1, 0) or a
	// ceiling (0, 1) clears the flag.
	m_ready = n.y < 0.f;
	// Slopes of 60 degrees or steeper stop all motion and push along the normal; flatter ground
	// ends only the vertical speed and moves it only in y. For normal (0, -1) and separation -3, y
	// drops by 3, which lifts it out of the floor.
	if (n.y >= -0.5f)
	{
		SetV(0.f, 0.f);
		SetPosition(m_fPosX - n.x * s, m_fPosY - n.y * s, 0.f);
	}
	else
	{
		ResetVY();
		SetPosition(m_fPosX, m_fPosY - n.y * s, 0.f);
	}
}
