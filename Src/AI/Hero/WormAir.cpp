/*
 * Sets the hero's speed in the air while he jumps, bounces, leaves a swing or glides. A carried
 * sideways speed lives in m_fSpeedOffset, and m_fSpeedOffsetLimit caps the steering added to it.
 * StartSwingEnd or StartJumpSpeedLinearAdjust fills the pair, SteerWithOffset spends it frame by
 * frame, and EndJumpSpeedLinearAdjust puts it aside for a later start with saved set.
 */
#include "AI/Hero/WormAir.h"

#include "AI/Framework/IActorLevel.h"
#include "AI/Hero/CWorm.h"
#include "Common/GameKeys.h"
#include "Common/Input/Keyboard.h"
#include "generated/BaxAllAnim.h"
#include "generated/SoundIds.h"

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

float CWormAir::JumpSpeedX(const CWorm* hero)
{
	const CWormTuning& cfg = hero->Tuning();
	const float base = hero->IsBare()                             ? cfg.bareJumpSpeedX
	                   : hero->IsFlagSet(CWorm::kFlagRunningJump) ? cfg.runJumpSpeedX
	                                                              : cfg.jumpSpeedX;
	const IActorLevel* level = hero->Level();
	return base + (level ? level->GetWormJumpSpeedModifier() : 0.f);
}

float CWormAir::SteerSpeedX(const CWorm* hero)
{
	const float limit = DefaultLimit(hero);
	const float speed = JumpSpeedX(hero);
	// A limit of 0 or less means no cap, so a script without the key does not stop his steering.
	return limit > 0.f ? std::min(speed, limit) : speed;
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
	// With a constant of 50, a speed of -200 carries -250 under the start limit. With -50, a speed
	// of -30 would turn into 20, so the offset stays 0 and the default limit holds.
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
	// Saved before the reset below, or a later saved start would bring back nothing.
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
	// Left wins when both keys are held. With neither, the speed fades only once he no longer
	// rises, and stops at 0: a speed of 6 with a loss of -10 gives 0, not -4.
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
	// False means no carried speed is left and the velocity is untouched, so the caller still has
	// to steer.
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
	// Steering adds at most this to the carried speed: with an offset of 200 and a cap of 150,
	// left gives 50 and right gives 350.
	const float cap = std::min(JumpSpeedX(hero), limit);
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
	// A product of 0 or less means the offset reached or passed zero. It ends there instead of
	// growing the other way: 5 with k -600 over 16 ms would be -4.6 and becomes 0.
	if (next * offset <= 0.f)
	{
		offset = 0.f;
		limit = DefaultLimit(hero);
	}
	else
		offset = next;
	return true;
}

bool CWormAir::Glide(CWorm* hero, bool allowed)
{
	const CWormTuning& cfg = hero->Tuning();
	// A script without a glide speed has no glide (he would hover).
	if (cfg.helicopterSpeedY <= 0.f)
		return false;
	const KeySnapshot* keys = hero->Keys();
	const bool held = keys && keys->IsKeyDown(GAME_KEY_JUMP);
	// The start conditions are not asked again during a glide, and a released key counts only when
	// the animation has ended.
	if (hero->m_nAnim == BaxAllAnim::a67)
	{
		if (hero->HasEnded())
		{
			if (!held)
			{
				hero->SetAnimation(BaxAllAnim::fall, -1, true);
				EndGlide(hero);
				return false;
			}
			hero->SetAnimation(BaxAllAnim::a67, 1, true);
		}
	}
	else if (!allowed || hero->IsBare() || !held || hero->GetV().Y <= cfg.helicopterStartSpeedY)
		return false;
	else
		hero->SetAnimation(BaxAllAnim::a67, 1, true);
	// Played anew each time it has ended, while he glides.
	hero->playSound(SoundId::HELICOPTER, true, false, false, 0);
	// Acceleration is cleared and the fall speed set on every gliding call, so he sinks evenly.
	hero->SetA(0.f, 0.f);
	hero->GetV().Y = cfg.helicopterSpeedY;
	return true;
}

void CWormAir::EndGlide(CWorm* hero)
{
	hero->stopSound(SoundId::HELICOPTER);
}

void CWormAir::BareAirPose(CWorm* hero)
{
	if (!hero->IsBare())
		return;
	const CWormTuning& cfg = hero->Tuning();
	const float vy = hero->GetV().Y;
	// With an upward jump speed of -500, the second test holds once he falls at 500 or faster,
	// whichever animation shows.
	if ((hero->m_nAnim == BaxAllAnim::a91 && vy > 0.f) || vy >= -cfg.bareJumpSpeedY ||
	    vy >= cfg.maxFallSpeedY)
		hero->SetAnimation(BaxAllAnim::a92, -1, false);
}
