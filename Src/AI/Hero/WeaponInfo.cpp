/*
 * Counts the hero's ammunition, feeds gun rounds back over time and tests whip and beam hits
 * against target boxes. UpdateShootCount takes rounds away and may start a slow refill through
 * SetRefilling; Refill then moves units from the pending count into the gun as frame time adds up.
 * CheckAttackedShoot leaves its beam's corners in m_nShootLine, which DebugDraw draws later.
 */
#include "AI/Hero/WeaponInfo.h"

#include "AI/Effects/CBigShootEffect.h"
#include "AI/Effects/CEffectManager.h"
#include "AI/Framework/Attackable.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Hero/CWorm.h"
#include "Game/Root.h"
#include "video/IVideoDriver.h"

#include <algorithm>
#include <cmath>

void CWeaponInfo::Reset()
{
	m_nAmmo[WP_WHIP] = -1;
	m_nAmmo[WP_SHOOT] = 1000;
	m_nAmmo[WP_PLASMA] = 0;
	m_bRefilling = m_bBonusRefill = false;
	// The step keeps its old value; with nothing left to refill, Refill returns before it divides
	// by it.
	m_nRefillLeft = m_nRefillElapsed = 0;
	m_bHoldFire = false;
}

int CWeaponInfo::GetActualRemaing(WP_ATTACK_TYPE kind) const
{
	if (kind < 0 || kind >= 4)
		return 0;
	// Pending units count as already there: 40 rounds with 60 to come give 100.
	if (kind == WP_SHOOT && m_nRefillLeft > 0)
		return m_nAmmo[kind] + m_nRefillLeft;
	return m_nAmmo[kind];
}

void CWeaponInfo::SetRefilling(bool on, bool bonus)
{
	if (on && bonus)
	{
		// A bonus replaces what a slow refill still owed but adds to a running bonus: 60 slow
		// units left become 250, 100 bonus units left become 350.
		if (m_bRefilling && m_nRefillStep == SLOW_REFILL_STEP)
			m_nRefillLeft = BONUS_REFILL_UNITS;
		else
			m_nRefillLeft += BONUS_REFILL_UNITS;
		m_nRefillStep = BONUS_REFILL_STEP;
	}
	else if (on)
	{
		// A slow refill aims at 100 rounds in all, so 97 in the gun leave 3 to bring.
		m_nRefillLeft = 100 - m_nAmmo[WP_SHOOT];
		m_nRefillStep = SLOW_REFILL_STEP;
	}
	if (on)
		m_nRefillElapsed = 0;
	else
		m_nRefillLeft = 0;
	m_bRefilling = on;
	m_bBonusRefill = on && bonus;
}

void CWeaponInfo::Refill(unsigned ms)
{
	if (m_nRefillLeft <= 0)
		return;
	m_nRefillElapsed += static_cast<int>(ms);
	// The step must be exceeded, not just reached. With a step of 333, 700 ms move 2 units and the
	// remaining 34 ms carry over to the next frame; the minimum keeps a long frame from bringing
	// more than is owed.
	if (m_nRefillElapsed > m_nRefillStep)
	{
		const int moved = std::min(m_nRefillElapsed / m_nRefillStep, m_nRefillLeft);
		m_nAmmo[WP_SHOOT] += moved;
		m_nRefillLeft -= moved;
		m_nRefillElapsed %= m_nRefillStep;
	}
	if (m_nRefillLeft <= 0)
		m_bRefilling = m_bBonusRefill = false;
}

void CWeaponInfo::UpdateShootCount(int shots)
{
	const int before = m_nAmmo[WP_SHOOT] - shots;
	m_nAmmo[WP_SHOOT] = std::max(before, 0);
	// Each shot that leaves 99 or fewer starts the slow refill over with its elapsed time at 0, so
	// shots closer together than one step bring nothing back. A running bonus is left alone, as a
	// slow refill would overwrite its units.
	if (before <= 99 && !m_bBonusRefill)
		SetRefilling(true, false);
}

bool CWeaponInfo::AddToHitList(CAttackable* target, const zov::core::vector2df& point)
{
	for (HitInfo_st& hit : m_HitList)
		if (hit.target == target)
		{
			hit.point = point;
			return false;
		}
	m_HitList.push_back({target, point});
	return true;
}

// ---- Hit tests ---------------------------------------------------------------

namespace
{
using Vec = zov::core::vector2df;

// Where segments a1-a2 and b1-b2 cross.
bool SegmentsCross(const Vec& a1, const Vec& a2, const Vec& b1, const Vec& b2, Vec& at)
{
	// Solves a1 + r*t = b1 + s*u with cross products; t and u within 0 to 1 mean the point lies on
	// both segments, ends included. For (0,0)-(10,0) and (4,-5)-(4,5), d is 100, t 0.4 and u 0.5,
	// so they cross at (4,0). Parallel segments, even overlapping ones, count as not crossing.
	const Vec r = a2 - a1, s = b2 - b1, q = b1 - a1;
	const float d = r.X * s.Y - r.Y * s.X;
	if (std::fabs(d) < 1e-6f)
		return false;
	const float t = (q.X * s.Y - q.Y * s.X) / d;
	const float u = (q.X * r.Y - q.Y * r.X) / d;
	if (t < 0.f || t > 1.f || u < 0.f || u > 1.f)
		return false;
	at = a1 + r * t;
	return true;
}

bool Inside(const zov::core::rect<int>& box, const Vec& p)
{
	return p.X >= box.UpperLeftCorner.X && p.X <= box.LowerRightCorner.X && p.Y >= box.UpperLeftCorner.Y &&
	       p.Y <= box.LowerRightCorner.Y;
}

struct Side
{
	Vec a, b;
};
} // namespace

bool CWeaponInfo::CheckAttackedWhip(CActor* hero, CAttackable* target)
{
	if (!hero || !target || !hero->HasAttackBox())
		return false;
	return hero->GetAttackBoxInWorld().isRectCollided(target->GetActorColBoxInWorld());
}

int CWeaponInfo::CheckAttackedShoot(CWorm* hero, CAttackable* target, zov::core::vector2df& point,
                                    WP_ATTACK_TYPE kind)
{
	point = {0.f, 0.f};
	if (!hero || !target)
		return 0;
	Vec dir, start;
	float length = 0.f, h = 0.f;
	if (kind == WP_SHOOT)
	{
		dir = hero->GetShootDir();
		start = hero->GetGunPoint();
		length = static_cast<float>(CDamageTable::Of(hero->Level()).ShootWidth());
		h = static_cast<float>(CDamageTable::Of(hero->Level()).ShootHeight());
	}
	else if (kind == WP_PLASMA)
	{
		// The beam of the flying big shot: from its piece 0 as long as its
		// pieces 0 and 1 lie apart, twice as wide as a shot.
		CEffectManager* effects = hero->GetEffects();
		auto* big =
		    effects ? dynamic_cast<CBigShootEffect*>(effects->GetEffect(CEffect::EFFECT_BIG_SHOOT)) : nullptr;
		if (!big || !big->IsPlaying())
			return 0;
		const AnimObject2D& beam = big->GetSprite();
		if (!beam.m_pCelbank || beam.m_nAnim < 0)
			return 0;
		int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
		beam.m_pCelbank->GetModulePosInAFrame(x0, y0, beam.m_nAnim, beam.m_nAFrame, 0, 0, 0, 0, nullptr);
		beam.m_pCelbank->GetModulePosInAFrame(x1, y1, beam.m_nAnim, beam.m_nAFrame, 1, 0, 0, 0, nullptr);
		dir = {big->GetDirA(), big->GetDirB()};
		if (dir.getLength() < 1e-4f)
			return 0;
		dir = dir * (1.f / dir.getLength());
		// The piece's x is taken as a distance along the beam's direction, so the start turns with
		// the beam.
		start = Vec(beam.m_fPosX, beam.m_fPosY) + dir * static_cast<float>(x0);
		length = static_cast<float>(std::abs(x1 - x0));
		h = 2.f * static_cast<float>(CDamageTable::Of(hero->Level()).ShootHeight());
	}
	else
		return 0;
	if (dir.getLength() < 1e-4f)
		return 0;
	dir = dir * (1.f / dir.getLength());
	const Vec across(-dir.Y, dir.X);
	const Vec end = start + dir * length;
	// Corners 0-1 and 3-2 are the long edges, an order that the crossing test and DebugDraw both
	// rely on. The beam reaches h to each side of its centre line, so it is 2h across.
	const Vec corner[4] = {start + across * h, end + across * h, end - across * h, start - across * h};
	for (int i = 0; i < 4; ++i)
	{
		m_nShootLine[2 * i] = static_cast<int>(corner[i].X);
		m_nShootLine[2 * i + 1] = static_cast<int>(corner[i].Y);
	}

	const zov::core::rect<int> box = target->GetActorColBoxInWorld();
	const float l = static_cast<float>(box.UpperLeftCorner.X), t = static_cast<float>(box.UpperLeftCorner.Y);
	const float r = static_cast<float>(box.LowerRightCorner.X),
	            b = static_cast<float>(box.LowerRightCorner.Y);
	const Side left{{l, t}, {l, b}}, right{{r, t}, {r, b}}, top{{l, t}, {r, t}}, bottom{{l, b}, {r, b}};
	std::vector<Side> nearSides, farSides;
	// A beam enters through the sides that face it: one going right meets the left side first. A
	// slanted beam gets two near sides, while a part of the direction within 0.01 of zero adds
	// none.
	if (dir.X > 0.01f)
		nearSides.push_back(left), farSides.push_back(right);
	else if (dir.X < -0.01f)
		nearSides.push_back(right), farSides.push_back(left);
	if (dir.Y > 0.01f)
		nearSides.push_back(top), farSides.push_back(bottom);
	else if (dir.Y < -0.01f)
		nearSides.push_back(bottom), farSides.push_back(top);

	// The crossing of a long beam edge with the sides nearest the gun.
	auto firstCrossing = [&](const std::vector<Side>& sides, Vec& at)
	{
		bool found = false;
		float best = 0.f;
		for (const Side& side : sides)
			for (int edge = 0; edge < 2; ++edge)
			{
				Vec c;
				const Vec& from = corner[edge == 0 ? 0 : 3];
				const Vec& to = corner[edge == 0 ? 1 : 2];
				if (!SegmentsCross(from, to, side.a, side.b, c))
					continue;
				// Up to two sides and two edges give several crossings; the one nearest the beam's
				// start wins.
				const float d = (c - start).getLengthSQ();
				if (!found || d < best)
				{
					found = true;
					best = d;
					at = c;
				}
			}
		return found;
	};
	// Near sides go first, so a beam passing right through returns 3 and not the 1 of its way out.
	if (firstCrossing(nearSides, point))
		return 3;
	if (firstCrossing(farSides, point))
		return 1;
	for (const Vec& c : corner)
		if (Inside(box, c))
		{
			point = c;
			return 1;
		}
	// Reached when the beam is wider than the target: with h 20 and a box 10 high around the
	// centre line, both edges and all corners miss, yet the end lies inside.
	if (Inside(box, end))
	{
		point = {(l + r) / 2.f, (t + b) / 2.f};
		return target->GetType() == RQ_MESSAGE_TAG_SNOWMAN ? 1 : 2;
	}
	return 0;
}

void CWeaponInfo::DebugDraw(const IActorLevel* level)
{
	zov::video::IVideoDriver* driver = Root::msSingleton ? Root::msSingleton->GetVideoDriver() : nullptr;
	if (!m_bDrawShootLine || !driver)
		return;
	const Vec cam = level ? level->GetCameraCenter() : Vec();
	// The view's upper left corner in the world, taken off each point to get screen positions.
	const int ox = level ? static_cast<int>(cam.X) - level->GetCameraWidth() / 2 : 0;
	const int oy = level ? static_cast<int>(cam.Y) - level->GetCameraHeight() / 2 : 0;
	auto at = [&](int i)
	{ return zov::core::position2d<int>(m_nShootLine[2 * i] - ox, m_nShootLine[2 * i + 1] - oy); };
	const zov::video::SColor edge(0x6E0000FF);
	driver->draw2DLine(at(0), at(1), edge);
	driver->draw2DLine(at(3), at(2), edge);
	// Corners 0 and 2 are opposite, and their order changes with the aim, so they are sorted into
	// a rectangle.
	const zov::core::position2d<int> a = at(0), b = at(2);
	driver->draw2DRectangle(
	    zov::video::SColor(0x6EFF0000),
	    zov::core::rect<int>(std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)));
}
