#include "AI/Hero/CWormCutInTwo.h"

#include "generated/BaxHurt05Anim.h"

#include <algorithm>

namespace
{
// The halves leave at this spread and rise at first (px/s); the spread
// slows by kSpreadLoss each second.
constexpr float kStartSpread = 500.f;
constexpr float kStartSpeedY = -500.f;
constexpr float kSpreadLoss = 600.f;

std::unique_ptr<AnimObject2D> Half(int anim)
{
	auto half = std::make_unique<AnimObject2D>();
	// A missing bank leaves the half without pictures: the fall still runs.
	half->Load(CWormCutInTwo::kBank);
	half->m_bAnimating = true;
	half->SetAnimation(anim, -1, true);
	return half;
}
} // namespace

void CWormCutInTwo::Start(float x, float y, float z)
{
	m_vSpeed = {kStartSpread, kStartSpeedY};
	if (!m_pUpper)
	{
		m_pUpper = Half(BaxHurt05Anim::upper_fall);
		m_pLower = Half(BaxHurt05Anim::lower_fall);
	}
	for (AnimObject2D* half : {m_pUpper.get(), m_pLower.get()})
	{
		half->m_fPosX = x;
		half->m_fPosY = y;
		half->m_fPosZ = z;
		half->m_bVisible = true;
	}
	m_bRunning = true;
	m_bOver = false;
}

bool CWormCutInTwo::Update(float ms, float ay, float viewBottom)
{
	if (!m_bRunning)
		return false;
	const float s = ms / 1000.f;
	m_pUpper->m_fPosX -= m_vSpeed.X * s;
	m_pLower->m_fPosX += m_vSpeed.X * s;
	m_pUpper->m_fPosY += m_vSpeed.Y * s;
	m_pLower->m_fPosY += m_vSpeed.Y * s;
	m_pUpper->Update(ms);
	m_pLower->Update(ms);
	m_vSpeed.X = std::max(0.f, m_vSpeed.X - kSpreadLoss * s);
	m_vSpeed.Y += ay * s;
	if (m_pUpper->m_fPosY - viewBottom <= kGoneBelowView)
		return false;
	m_bRunning = false;
	m_bOver = true;
	return true;
}

void CWormCutInTwo::Draw()
{
	if (!m_bRunning)
		return;
	m_pUpper->Draw();
	m_pLower->Draw();
}

void CWormCutInTwo::Reset()
{
	m_bRunning = false;
	m_bOver = false;
}
