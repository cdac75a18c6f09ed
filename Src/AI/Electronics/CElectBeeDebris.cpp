/*
 * Keeps a fixed pool of pieces that bursts reuse in turn. Burst places and launches a group,
 * Update moves the visible ones, and AnyVisible retires those that have fallen out of view. Empty
 * slots are skipped, so the calls also work before Load and after Release.
 */
#include "AI/Electronics/CElectBeeDebris.h"

#include "Common/Math.h"
#include "generated/LvElectElectBeeAnim.h"

bool CElectBeeDebris::Load(const char* bank)
{
	for (auto& piece : m_pieces)
	{
		piece = std::make_unique<AnimObject2D>();
		if (!piece->Load(bank))
			return false;
	}
	Hide();
	return true;
}

void CElectBeeDebris::Release()
{
	for (auto& piece : m_pieces)
		piece.reset();
}

void CElectBeeDebris::Hide()
{
	int i = 0;
	for (auto& piece : m_pieces)
		if (piece)
		{
			// One of the three drawn bits, looped.
			piece->SetAnimation(LvElectElectBeeAnim::bit_a + (i++ % 3), -1, true);
			piece->m_bAnimating = piece->m_bVisible = false;
		}
	m_cursor = 0;
}

void CElectBeeDebris::Burst(float x, float y)
{
	// Bursts take pieces 0 to 7, then 8 to 15; a third starts at 0 again and takes over pieces
	// that may still be falling.
	if (m_cursor + PER_BURST > COUNT)
		m_cursor = 0;
	for (int i = m_cursor; i < m_cursor + PER_BURST; ++i)
	{
		AnimObject2D* p = m_pieces[std::size_t(i)].get();
		const int ox = Math::Rand(-50, 50), oy = Math::Rand(-50, 50);
		// An offset of 0 flings it the negative way.
		m_velocity[std::size_t(i)].set(float(ox > 0 ? Math::Rand(100, 500) : Math::Rand(-500, -100)),
		                               float(oy > 0 ? Math::Rand(100, 500) : Math::Rand(-500, -100)));
		if (!p)
			continue;
		p->m_bAnimating = p->m_bVisible = true;
		p->m_fPosX = x + float(ox);
		p->m_fPosY = y + float(oy);
		p->m_fPosZ = 0.f;
	}
	m_cursor += PER_BURST;
}

void CElectBeeDebris::Update(float ms)
{
	const float dt = ms / 1000.f;
	for (std::size_t i = 0; i < m_pieces.size(); ++i)
	{
		AnimObject2D* p = m_pieces[i].get();
		if (!p || !p->m_bVisible)
			continue;
		zov::core::vector2df& v = m_velocity[i];
		p->m_fPosX += v.X * dt;
		// At 200 px/s down and a step of 100 ms, a piece falls 20 + 7.5 = 27.5 px and leaves with
		// 350 px/s.
		p->m_fPosY += v.Y * dt + 0.5f * GRAVITY * dt * dt;
		v.Y += GRAVITY * dt;
		p->Update(ms);
	}
}

void CElectBeeDebris::Draw()
{
	for (auto& piece : m_pieces)
		if (piece && piece->m_bVisible)
			piece->Draw();
}

bool CElectBeeDebris::AnyVisible(float cameraY)
{
	bool any = false;
	// The loop runs on after finding a visible piece, so that every fallen one gets hidden.
	for (auto& piece : m_pieces)
	{
		if (!piece || !piece->m_bVisible)
			continue;
		if (piece->m_fPosY - cameraY > GONE_BELOW)
			piece->m_bVisible = piece->m_bAnimating = false;
		else
			any = true;
	}
	return any;
}
