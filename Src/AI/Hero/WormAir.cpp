#include "AI/Hero/WormAir.h"

#include "AI/Hero/CWorm.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float kNone = 0.001f;
} // namespace

float CWormAir::DefaultLimit(const CWorm* hero)
{
	return hero->Tuning().jumpCenterSpeedOffsetLimitDefault;
}

void CWormAir::StartSwingEnd(CWorm* hero, bool fast, bool toRight)
{
	const CWormTuning& cfg = hero->Tuning();
	const float x = cfg.swingLeavingSpeedX;
	hero->m_fSpeedOffset = toRight ? x : -x;
	hero->m_fSpeedOffsetLimit = cfg.swingLeavingSpeedOffsetLimit;
	hero->SetV(hero->m_fSpeedOffset,
	           cfg.Value(fast ? "WORM_SWING_LEAVING_SPEED_Y_FAST" : "WORM_SWING_LEAVING_SPEED_Y_NORMAL"));
}

void CWormAir::StartJumpSpeedLinearAdjust(CWorm* hero, bool saved)
{
	if (saved)
	{
		hero->m_fSpeedOffset = hero->m_fSavedSpeedOffset;
		hero->m_fSpeedOffsetLimit = hero->m_fSavedSpeedOffsetLimit;
		return;
	}
	const CWormTuning& cfg = hero->Tuning();
	const float constant = cfg.jumpCenterSpeedConstant;
	const float start = cfg.jumpCenterSpeedOffsetLimitStart;
	const float vx = hero->GetV().X;
	float offset = 0.f;
	hero->m_fSpeedOffsetLimit = DefaultLimit(hero);
	// The constant pushes the carried speed out; one it would turn round is dropped.
	if (vx < 0.f)
		offset = vx - constant > 0.f ? 0.f : vx - constant;
	else if (vx > 0.f)
		offset = vx + constant < 0.f ? 0.f : vx + constant;
	if (offset != 0.f)
		hero->m_fSpeedOffsetLimit = start;
	hero->m_fSpeedOffset = offset;
}

void CWormAir::EndJumpSpeedLinearAdjust(CWorm* hero)
{
	hero->m_fSavedSpeedOffset = hero->m_fSpeedOffset;
	hero->m_fSavedSpeedOffsetLimit = hero->m_fSpeedOffsetLimit;
	hero->m_fSpeedOffset = 0.f;
	hero->m_fSpeedOffsetLimit = DefaultLimit(hero);
	hero->GetA().X = 0.f;
}

void CWormAir::SteerBounce(CWorm* hero, bool left, bool right)
{
	const CWormTuning& cfg = hero->Tuning();
	const float inc = cfg.bounceSpeedIncX;
	// Negative: what the speed loses a frame.
	const float dec = cfg.bounceSpeedDecX;
	const float most = cfg.bounceSpeedXMax;
	float vx = hero->GetV().X;
	if (left)
	{
		vx -= inc;
		hero->SetFace2(false);
	}
	else if (right)
	{
		vx += inc;
		hero->SetFace2(true);
	}
	else if (hero->GetV().Y >= 0.f)
		vx = vx > 0.f ? std::max(vx + dec, 0.f) : std::min(vx - dec, 0.f);
	hero->GetV().X = std::clamp(vx, -most, most);
	hero->GetA().X = 0.f;
}

bool CWormAir::SteerWithOffset(CWorm* hero, bool left, bool right, float ms)
{
	float& offset = hero->m_fSpeedOffset;
	float& limit = hero->m_fSpeedOffsetLimit;
	if (std::fabs(offset) < kNone)
	{
		offset = 0.f;
		limit = DefaultLimit(hero);
		return false;
	}
	const CWormTuning& cfg = hero->Tuning();
	const float a = cfg.jumpCenterSpeedOffsetLimitA;
	const float slow = cfg.jumpLinearAdjustAxSlow;
	const float normal = cfg.jumpLinearAdjustAxNormal;
	const float fast = cfg.jumpLinearAdjustAxFast;
	const float cap = std::min(cfg.runSpeed, limit);
	float k = 0.f;
	float vx = offset;
	// Steering against the carried speed brakes it hard; along it, gently.
	if (left)
	{
		k = offset > 0.f ? -fast : slow;
		vx = offset - cap;
		hero->SetFace2(false);
	}
	else if (right)
	{
		k = offset < 0.f ? fast : -slow;
		vx = offset + cap;
		hero->SetFace2(true);
	}
	else
		k = offset > 0.f ? -normal : normal;
	hero->GetV().X = vx;
	const float next = offset + k * ms / 1000.f;
	limit += a * ms / 1000.f;
	if (next * offset <= 0.f)
	{
		offset = 0.f;
		limit = DefaultLimit(hero);
	}
	else
		offset = next;
	return true;
}
