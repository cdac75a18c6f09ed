/*
 * Throws health sprites from a pool of ten and steers them toward one hero until a player catches
 * them. Play fills the next idle slot and stores the hero as the one target of the whole pool, so
 * a newer throw also redirects sprites already in flight. Update pulls the visible sprites toward
 * that hero, tests them against the players' boxes and reports a catch to the level.
 */
#include "AI/Effects/CDogHPBonusEffect.h"

#include "AI/Framework/IActorLevel.h"
#include "Common/Math.h"
#include "core/vector2d.h"

#include <algorithm>

namespace
{
// The box shrunk on each side by a fifth of its width and height.
zov::core::rect<int> Shrunk(const zov::core::rect<int>& box)
{
	// Integer division: a box 52 wide loses 10 on each side and keeps 32, and one under 5 wide
	// keeps its full width.
	const int w = box.getWidth() / 5;
	const int h = box.getHeight() / 5;
	return {box.UpperLeftCorner.X + w, box.UpperLeftCorner.Y + h, box.LowerRightCorner.X - w,
	        box.LowerRightCorner.Y - h};
}

bool Overlap(const zov::core::rect<int>& a, const zov::core::rect<int>& b)
{
	// Strict comparisons, so boxes that merely share an edge do not overlap.
	return a.UpperLeftCorner.X < b.LowerRightCorner.X && b.UpperLeftCorner.X < a.LowerRightCorner.X &&
	       a.UpperLeftCorner.Y < b.LowerRightCorner.Y && b.UpperLeftCorner.Y < a.LowerRightCorner.Y;
}

zov::core::vector2df RectCentre(const zov::core::rect<int>& r)
{
	return {(r.UpperLeftCorner.X + r.LowerRightCorner.X) / 2.f,
	        (r.UpperLeftCorner.Y + r.LowerRightCorner.Y) / 2.f};
}
} // namespace

bool CDogHPBonusEffect::LoadEffect()
{
	if (!m_pool.Load("data/2d/lv_common/bonus.celpack", POOL_SIZE, ANIM))
		return false;
	// Load selected play count 1, which the forced -1 replaces. Nothing here tests for an ended
	// animation: a catch or ClearAll hides the sprite.
	for (int i = 0; i < POOL_SIZE; ++i)
		m_pool.GetSprite(i).SetAnimation(ANIM, -1, true);
	return true;
}

void CDogHPBonusEffect::Play(float x, float y, float z, CWorm* hero)
{
	if (!hero || m_pool.GetCount() == 0)
		return;
	const int slot = m_pool.GetNextSlot();
	AnimObject2D& sprite = m_pool.GetSprite(slot);
	sprite.SetAnimation(ANIM, 1, false);
	if (CSpritePool::IsBusy(sprite))
		return;
	m_bPlaying = true;
	CSpritePool::Show(sprite, true);
	SEntry& e = m_entries[slot];
	e.vx = static_cast<float>(Math::Rand(30) + 30);
	e.vy = static_cast<float>(-10 - Math::Rand(30));
	e.ax = static_cast<float>(-30 - Math::Rand(30));
	sprite.m_fPosX = x + 20.f - Math::Rand(40);
	sprite.m_fPosY = y + 20.f - Math::Rand(40);
	sprite.m_fPosZ = z + 20.f - Math::Rand(40);
	m_pool.SetNextSlot((slot + 1) % POOL_SIZE);
	m_pTarget = hero;
}

void CDogHPBonusEffect::ForgetHero(const CWorm* hero)
{
	// Update passes this pointer to the level, so it must go before the hero is deleted;
	// forgetting another hero leaves the target alone.
	if (m_pTarget == hero)
		m_pTarget = nullptr;
}

void CDogHPBonusEffect::Update(float ms)
{
	IActorLevel* level = Level();
	if (!level || !m_pTarget || m_pool.GetCount() == 0)
		return;
	const zov::core::vector2df target = RectCentre(Shrunk(level->GetActorColBoxInWorld(m_pTarget)));
	const int players = level->GetMainPlayerCount();
	for (int p = 0; p < players; ++p)
	{
		CWorm* player = level->GetMainWorm(p);
		if (!player)
			continue;
		const zov::core::rect<int> catchBox = Shrunk(level->GetActorColBoxInWorld(player));
		for (int i = 0; i < POOL_SIZE; ++i)
		{
			AnimObject2D& sprite = m_pool.GetSprite(i);
			if (!sprite.m_bVisible)
				continue;
			SEntry& e = m_entries[i];
			sprite.Update(ms);
			sprite.m_fPosX += ms * e.vx / 100.f;
			sprite.m_fPosY += ms * e.vy / 300.f;
			sprite.m_fPosZ = 0.f;
			const int px = static_cast<int>(sprite.m_fPosX);
			const int py = static_cast<int>(sprite.m_fPosY);
			const CelRect frame = sprite.GetCelbankPtr()->GetAnimFrameBoundingRect(sprite.m_nAnim, 0, 0);
			const zov::core::rect<int> box(frame.left + px, frame.top + py, frame.right + px,
			                               frame.bottom + py);
			zov::core::vector2df d = target - RectCentre(box);
			// At zero length the division is skipped and d stays zero, adding no pull.
			if (const float length = d.getLength(); length > 0.f)
				d = d / length;
			// With ax = -30 and the hero straight to the right, d.X = 1 gives -26; at ms = 20 that
			// lowers vx by 5.2, so the sprite curves round instead of turning at once.
			e.ax = std::clamp(e.ax + 4.f * d.X, -30.f, 30.f);
			e.ay = std::clamp(e.ay + 2.f * d.Y, -30.f, 30.f);
			e.vx = std::clamp(e.vx + ms * e.ax / 100.f, -50.f, 50.f);
			e.vy = std::clamp(e.vy + ms * e.ay / 100.f, -50.f, 50.f);
			if (Overlap(box, catchBox))
			{
				// Hidden before the next player's pass, so one sprite is not given to two players.
				CSpritePool::Show(sprite, false);
				level->BonusAction(BONUS_KIND_HP_SMALL, px, py, player);
			}
		}
	}
	bool busy = false;
	for (int i = 0; i < POOL_SIZE; ++i)
		busy = busy || CSpritePool::IsBusy(m_pool.GetSprite(i));
	m_bPlaying = busy;
}

void CDogHPBonusEffect::Draw()
{
	for (int i = 0; i < m_pool.GetCount(); ++i)
		m_pool.GetSprite(i).Draw();
}

void CDogHPBonusEffect::ClearAll()
{
	m_pool.StopAll();
	m_bPlaying = false;
}
