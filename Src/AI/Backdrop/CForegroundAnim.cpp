/*
 * Runs a fixed pool of sprites in which m_bAnimating marks a slot as busy. ActiveAnim claims a
 * slot and lets the derived class place it, after which the caller may overwrite that position.
 * Update shifts newly played sprites by the camera position, moves the busy ones, retires those
 * that left, refills the pool and then advances the animations. Load must come before Play, since
 * it supplies the sprites and the chances.
 */
#include "AI/Backdrop/CForegroundAnim.h"

#include "AI/Framework/IActorLevel.h"
#include "Common/Math.h"
#include "Common/UniqueTimer.h"

#include <cmath>

CForegroundAnim::CForegroundAnim()
{
	for (AnimObject2D& sprite : m_sprites)
		sprite.m_bAnimating = false;
}

bool CForegroundAnim::Load(const char* path, int layer)
{
	for (AnimObject2D& sprite : m_sprites)
		if (!sprite.Load(path, true))
			return false;
	const int count = m_sprites[0].GetNumAnimations();
	if (count <= 0)
		return false;
	m_nLayer = layer;
	// The division is whole: three animations get 33 each, and the missing 1 is left to
	// ActiveAnim's default.
	m_chances.assign(count, static_cast<float>(100u / static_cast<unsigned>(count)));
	return true;
}

void CForegroundAnim::Release()
{
	for (AnimObject2D& sprite : m_sprites)
	{
		sprite.Unload();
		sprite.m_pCelbank.reset();
		sprite.m_bAnimating = false;
	}
	m_chances.clear();
}

bool CForegroundAnim::SetAnimProbability(int anim, float chance)
{
	const int count = static_cast<int>(m_chances.size());
	if (anim < 0 || anim >= count)
		return false;
	// The other animations share the rest evenly, replacing any chance set for them before: 40 for
	// one of four leaves 20 for each other, and 100 leaves them 0.
	if (count > 1)
		for (float& c : m_chances)
			c = (100.f - chance) / static_cast<float>(count - 1);
	m_chances[anim] = chance;
	return true;
}

int CForegroundAnim::GetActiveCount() const
{
	int n = 0;
	for (int i = 0; i < POOL_SIZE; ++i)
		n += IsActive(i) ? 1 : 0;
	return n;
}

bool CForegroundAnim::GetView(zov::core::rect<float>& view) const
{
	const IActorLevel* level = m_pLevel;
	if (!level || !level->HasCamera())
		return false;
	view = level->GetCameraRect();
	return true;
}

int CForegroundAnim::RandInterval() const
{
	return Math::Rand(static_cast<int>(m_nIntervalMin), static_cast<int>(m_nIntervalMax));
}

int CForegroundAnim::ActiveAnim()
{
	int slot = 0;
	while (slot < POOL_SIZE && IsActive(slot))
		++slot;
	if (slot == POOL_SIZE)
		return -1;
	int r = Math::Rand(99);
	// Animation 0 stands when the roll is beyond the sum of the chances.
	int anim = 0;
	for (int a = 0; a < static_cast<int>(m_chances.size()); ++a)
	{
		// Each miss takes that chance off the roll. With chances 20, 30 and 50, a roll of 45
		// misses the first, becomes 25 and picks the second.
		if (static_cast<float>(r) < m_chances[a])
		{
			anim = a;
			break;
		}
		r = static_cast<int>(static_cast<float>(r) - m_chances[a]);
	}
	AnimObject2D& sprite = m_sprites[slot];
	sprite.SetAnimation(anim, -1, true);
	sprite.m_bAnimating = true;
	sprite.m_bVisible = true;
	// Placement comes last here so that callers can replace parts of it once the slot is returned.
	SetAnimInitPosition(slot, m_fPosMin, m_fPosMax);
	return slot;
}

void CForegroundAnim::AddStarted(int slot)
{
	if (m_nStartedCount < POOL_SIZE)
		m_started[m_nStartedCount++] = slot;
}

void CForegroundAnim::Update()
{
	const IActorLevel* level = m_pLevel;
	if (!level || !level->HasCamera())
		return;
	// Applies the camera shift once per played sprite, before any is moved or tested for leaving.
	// Without a camera the list stays pending.
	if (m_nStartedCount > 0)
	{
		const float cx = static_cast<float>(level->GetCameraPosX());
		const float cy = static_cast<float>(level->GetCameraPosY());
		for (int i = 0; i < m_nStartedCount; ++i)
		{
			AnimObject2D& sprite = m_sprites[m_started[i]];
			sprite.m_fPosX += cx;
			sprite.m_fPosY += cy;
			sprite.m_fPosZ = 0.f;
		}
		m_nStartedCount = 0;
	}
	// Without a clock nothing drifts, yet sprites are still retired and refilled.
	const float ms = m_pClock ? static_cast<float>(m_pClock->GetIntervalTime()) : 0.f;
	for (int i = 0; i < POOL_SIZE; ++i)
	{
		if (!IsActive(i))
			continue;
		UpdateAnimPosition(i, m_slotVelocity[i], ms);
		if (CheckInactive(i))
			m_sprites[i].m_bAnimating = false;
	}
	// Refilling after the retire pass lets a slot freed this frame be used again at once.
	UpdateAnimBuffer();
	for (int i = 0; i < POOL_SIZE; ++i)
		if (IsActive(i))
			m_sprites[i].Update(ms);
}

void CForegroundAnim::Draw()
{
	zov::core::rect<float> view;
	const bool fixedToView = m_nLayer == 2 && GetView(view);
	for (int i = 0; i < POOL_SIZE; ++i)
	{
		if (!IsActive(i) || !IsShown(i))
			continue;
		AnimObject2D& sprite = m_sprites[i];
		if (!fixedToView)
		{
			sprite.Draw();
			continue;
		}
		const float x = sprite.m_fPosX, y = sprite.m_fPosY, z = sprite.m_fPosZ;
		// Layer 2 is drawn relative to the view's centre: in an 800 by 600 view, offset (100, 150)
		// becomes (-300, 150). The world position is put back afterwards because Update goes on
		// from it.
		sprite.m_fPosX = m_offsets[i].X - view.getWidth() / 2.f;
		sprite.m_fPosY = view.getHeight() / 2.f - m_offsets[i].Y;
		sprite.m_fPosZ = 0.f;
		sprite.Draw();
		sprite.m_fPosX = x;
		sprite.m_fPosY = y;
		sprite.m_fPosZ = z;
	}
}

void CForegroundAnim::UpdateAnimPosition(int slot, const zov::core::vector2df& velocity, float ms)
{
	AnimObject2D& sprite = m_sprites[slot];
	// Velocity is per second and time in milliseconds: 50 over 20 ms moves the sprite by 1.
	// m_offsets is left alone.
	sprite.m_fPosX += velocity.X * ms / 1000.f;
	sprite.m_fPosY += velocity.Y * ms / 1000.f;
	sprite.m_fPosZ = 0.f;
}

void CForegroundAnim::Play(int count)
{
	zov::core::rect<float> view;
	if (count <= 0 || !GetView(view))
		return;
	const float left = view.UpperLeftCorner.X - 400.f;
	const float span = (view.LowerRightCorner.X + 400.f) - left;
	const float spacing = std::fabs(m_velocity.X) * static_cast<float>(RandInterval()) / 1000.f;
	// The quotient may be huge or infinite: compare before converting.
	int n = count;
	// Caps the count by the room available: a span of 1600 with a spacing of 200 allows 8. Zero
	// spacing keeps the count, and a spacing wider than the span starts nothing.
	if (spacing > 0.f && span / spacing < static_cast<float>(count))
		n = static_cast<int>(span / spacing);
	if (n <= 0)
		return;
	const float step = span / static_cast<float>(n);
	for (int i = 0; i < 2 * n && i < POOL_SIZE; ++i)
	{
		const int slot = ActiveAnim();
		if (slot < 0)
			break;
		m_offsets[slot].X =
		    static_cast<float>(i) * step + static_cast<float>(Math::Rand(static_cast<int>(step)));
		AnimObject2D& sprite = m_sprites[slot];
		sprite.m_fPosX = left + m_offsets[slot].X;
		sprite.m_fPosZ = 0.f;
		AddStarted(slot);
	}
}
