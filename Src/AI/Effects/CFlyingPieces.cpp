/*
 * Moves a fixed set of sprites along thrown paths, each with its velocity at the same index. The
 * slots are null until Load fills them and again after Release, so the methods that use them test
 * the pointer first. Burst starts the flight; the owner then calls Move for positions and Update
 * for animations until Move returns false.
 */
#include "AI/Effects/CFlyingPieces.h"

#include "Common/Math.h"

CFlyingPieces::CFlyingPieces(int count, float endY, AnimOf anim)
    : m_pieces(std::size_t(count)), m_velocity(std::size_t(count)), m_fEndY(endY), m_anim(anim)
{
}

bool CFlyingPieces::Load(const char* bank)
{
	for (std::size_t i = 0; i < m_pieces.size(); ++i)
	{
		m_pieces[i] = std::make_unique<AnimObject2D>();
		if (!m_pieces[i]->Load(bank))
			return false;
		m_pieces[i]->SetAnimation(m_anim(static_cast<int>(i)), 1, false);
		m_pieces[i]->m_bAnimating = true;
		m_pieces[i]->m_bVisible = false;
	}
	return true;
}

void CFlyingPieces::Release()
{
	for (auto& piece : m_pieces)
		piece.reset();
}

void CFlyingPieces::Hide()
{
	for (std::size_t i = 0; i < m_pieces.size(); ++i)
		if (AnimObject2D* p = m_pieces[i].get())
		{
			p->SetAnimation(m_anim(static_cast<int>(i)), 1, true);
			p->m_bAnimating = true;
			p->m_bVisible = false;
		}
}

void CFlyingPieces::Burst(float x, float y)
{
	for (std::size_t i = 0; i < m_pieces.size(); ++i)
	{
		// A roll of 7 gives vx = 200 and a roll of 2 gives -300; for vy a roll of 3 gives -300,
		// which is upward.
		const float vx = static_cast<float>((Math::Rand() % 10 - 5) * 100);
		const float vy = static_cast<float>((Math::Rand() % 10) * -100);
		m_velocity[i].set(vx, vy);
		AnimObject2D* p = m_pieces[i].get();
		if (!p)
			continue;
		p->SetAnimation(m_anim(static_cast<int>(i)), -1, true);
		p->m_fPosX = x;
		p->m_fPosY = y;
		p->m_fPosZ = 0.f;
		p->m_bVisible = true;
	}
}

bool CFlyingPieces::Move(float ms)
{
	const float dt = ms / 1000.f;
	bool moved = false;
	for (std::size_t i = 0; i < m_pieces.size(); ++i)
	{
		AnimObject2D* p = m_pieces[i].get();
		if (!p || !p->m_bVisible)
			continue;
		zov::core::vector2df& v = m_velocity[i];
		const float oldY = v.Y;
		v.Y += dt * GRAVITY;
		// The mean of old and new speed is exact under constant gravity: from -500 over 0.1 s the
		// speed becomes -400 and the piece rises 45.
		const float y = p->m_fPosY + (oldY + v.Y) * 0.5f * dt;
		if (y >= m_fEndY)
		{
			// A piece hidden here does not count as moved, so the last one to leave makes Move
			// return false.
			p->m_bVisible = false;
			continue;
		}
		p->m_fPosX += v.X * dt;
		p->m_fPosY = y;
		p->m_fPosZ = 0.f;
		moved = true;
	}
	return moved;
}

void CFlyingPieces::Update(float ms)
{
	for (auto& piece : m_pieces)
		if (piece)
			piece->Update(ms);
}

void CFlyingPieces::Draw()
{
	for (auto& piece : m_pieces)
		if (piece && piece->m_bVisible)
			piece->Draw();
}

bool CFlyingPieces::AnyVisible() const
{
	for (const auto& piece : m_pieces)
		if (piece && piece->m_bVisible)
			return true;
	return false;
}
