#include "AI/Hero/WormContact.h"

#include "AI/Common/CRoller.h"
#include "AI/Common/GroundContact.h"
#include "AI/Framework/ActorState.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/ICarryingGround.h"
#include "AI/Framework/ISeesawGround.h"
#include "AI/Framework/Kit/GroundMasks.h"
#include "AI/Framework/LevelRules.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/CWormStaticFunc.h"
#include "AI/Hero/WeaponInfo.h"
#include "Game/Physics/Box2DAdapter.h"
#include "Game/Physics/ShapeProperties.h"
#include "Game/Save/CSaveState.h"
#include "core/zovMath.h"
#include "generated/SoundIds.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace
{
using Vec = zov::core::vector2df;

// Under the seesaw's box centre by this much, the needle holds him.
constexpr float kSeesawStandAbove = 26.f;
// A tyre throws him up at least this fast.
constexpr float kTyreMinBounce = -700.f;
// Fast-slide speeds (the offset) this small count as none.
constexpr float kNoOffset = 0.01f;
// The layer switch waits this long before it may flip again.
constexpr int kLayerSwitchDelayMs = 100;
// Floors push only vertically: normals steeper up than this.
constexpr float kFloorNy = -0.5f;
// The enemy attack of hurting ground.
constexpr int kGroundHurtAttack = 3;

Vec ContactUnit(Vec v)
{
	const float length = v.getLength();
	return length > 0.f ? v * (1.f / length) : v;
}

// The push of one axis merged into the step's push so far: overlapping
// shapes push along the same way only by the deepest; the extra is returned.
float MergePush(float& done, float p)
{
	if (p * done > 0.f)
	{
		if (std::abs(p) <= std::abs(done))
			return 0.f;
		const float extra = p - done;
		done = p;
		return extra;
	}
	done += p;
	return p;
}

// The hero's level's rules make a ceiling bump honk.
bool CeilingBumpHonks(const CWorm& hero)
{
	const IActorLevel* level = hero.Level();
	return level && level->GetLevelRules().ceilingBumpHonks;
}
} // namespace

void CWormContact::Check(CWorm& hero, b2Fixture* other, const b2ContactPoint& point)
{
	if (!hero.m_bCollisionEnabled || !other)
		return;
	const unsigned kind = other->GetFilterData().categoryBits;
	if (point.shape1 == hero.m_pFeetShape || point.shape2 == hero.m_pFeetShape)
	{
		if (hero.m_V.Y > 0.f && (kind & GroundMask::Feet))
		{
			hero.m_bPreCanStand = true;
			hero.m_nPreContactFlags |= kind;
		}
		return;
	}
	if (auto* state = dynamic_cast<CActorState*>(hero.m_pCurrentState);
	    state && state->CheckCollision(&hero, other, &point))
		return;

	const auto* props = static_cast<const ShapeProperties*>(box2d_adapter::GetUserData(other));
	CActor* owner = CActor::OwnerOf(props);
	auto* carrier = dynamic_cast<ICarryingGround*>(owner);
	if (carrier && (kind & GroundKind::Ground))
	{
		const Vec d = carrier->GetFrameDisplacement();
		hero.SetPosition(hero.m_fPosX + d.X, hero.m_fPosY + d.Y);
	}
	if (owner && owner->GetType() == kSeesawTag)
	{
		const auto* seesaw = dynamic_cast<ISeesawGround*>(owner);
		if (seesaw && seesaw->IsNeedleShape(other, hero.GetPlayerIndex()))
		{
			const auto box = owner->GetActorColBoxInWorld();
			const float top = (box.UpperLeftCorner.Y + box.LowerRightCorner.Y) / 2.f - kSeesawStandAbove;
			hero.SetPosition(hero.m_fPosX, std::max(hero.m_fPosY, top));
		}
	}
	// Riding a gem carrier, he ignores the other ground he passes.
	if (!(carrier && carrier->IsExclusiveRide()) && hero.m_bCarriedLastFrame)
		return;

	const float s = point.separation;
	if ((kind & GroundMask::Stopping) == 0 || s == 0.f)
		return;
	// The normal points from the ground toward him.
	const float sign = point.shape2 == other ? -1.f : 1.f;
	const float nx = sign * point.normal.x, ny = sign * point.normal.y;
	const int first = props ? props->dirMask : 0;
	const int second = props ? static_cast<std::int16_t>(props->damage) : 0;

	if (kind == GroundKind::Ground && props)
	{
		const int range = hero.Tuning().walkableLayerRange;
		if (second <= -range)
		{
			if (hero.m_nLayerSwitchDelay <= 0)
			{
				hero.m_nPrevGroundLayer = hero.m_nGroundLayer;
				hero.m_nGroundLayer = static_cast<short>(-hero.m_nGroundLayer);
			}
			hero.m_nLayerSwitchDelay = kLayerSwitchDelayMs;
			return;
		}
		if (second < range && std::abs(second - hero.m_nGroundLayer) > 1)
			return;
	}

	const unsigned flagsBefore = hero.m_nContactFlags;
	const bool stoodBefore = hero.m_bCanStand;
	const bool slideBefore = (flagsBefore & GroundKind::Slide) != 0;
	// In the air his footing stays alive only by contacts from below: a wall
	// he presses against must not keep it, or jump taps climb its face.
	bool holdsHimUp = false;
	switch (kind)
	{
	case GroundKind::SlideDown:
	case GroundKind::SlideDownFast:
	case GroundKind::Ground:
	case GroundKind::MovingActorGround:
		holdsHimUp = ny < 0.f;
		break;
	case GroundKind::Tyre:
		holdsHimUp = ny < 0.f && hero.m_V.Y > 0.f;
		break;
	case GroundKind::Slide:
	case GroundKind::Hurt:
		hero.m_bCanStand = false;
		break;
	case GroundKind::Roller:
		holdsHimUp = hero.m_bCanStand = hero.m_V.Y >= 0.f;
		break;
	default:
		break;
	}
	if (holdsHimUp)
		hero.m_bCanStand = true;
	if (hero.m_bCanStand && (ny < 0.f || !CWormStaticFunc::IsNormalStateInTheAir(hero.m_pCurrentState)))
		hero.m_nStandCheckFrames = 0;
	hero.m_nContactFlags |= kind;

	switch (kind)
	{
	case GroundKind::Hurt:
		Hurt(hero, nx, ny, s, first, second, owner != nullptr, stoodBefore);
		RecordSlope(hero, nx, ny, s, slideBefore);
		break;
	case GroundKind::Slide:
		RecordSlope(hero, nx, ny, s, slideBefore);
		break;
	case GroundKind::Tyre:
		if (ny < 0.f && hero.m_V.Y > 0.f)
		{
			const float mod = hero.Tuning().bounceSpeedMod;
			hero.m_V = {hero.m_V.X + nx * mod, std::min(ny * mod, kTyreMinBounce)};
		}
		break;
	case GroundKind::Roller:
		Roller(hero, other);
		Floor(hero, other, nx, ny, s, 0, false);
		break;
	case GroundKind::Ground:
		Floor(hero, other, nx, ny, s, second, owner == nullptr);
		break;
	case GroundKind::MovingActorGround:
		Floor(hero, other, nx, ny, s, 0, false);
		if (owner)
		{
			// The ground moves with its owner and takes him along.
			const float t = hero.GetFrameMs() / 1000.f;
			const bool still = hero.m_V.X == 0.f;
			const float dx = owner->m_nClassID != kMaggotPlatformClassId || still ? owner->GetV().X * t : 0.f;
			hero.SetPosition(hero.m_fPosX + dx, hero.m_fPosY + owner->GetV().Y * t);
		}
		break;
	case GroundKind::Transfer:
		if (!owner || owner->GetType() != RQ_MESSAGE_TAG_FAN)
			hero.SetPosition(hero.m_fPosX + hero.GetFrameMs() * static_cast<float>(second) / 1000.f,
			                 hero.m_fPosY);
		break;
	case GroundKind::InvisibleWall:
		if (hero.m_V.X != 0.f)
		{
			Push(hero, nx, ny, s);
			hero.m_V.X = 0.f;
		}
		break;
	case GroundKind::SlideDownFast:
		FastSlide(hero, other, nx, ny, s, first, second);
		break;
	case GroundKind::SlideDown:
		SlideDown(hero, other, nx, ny, s);
		break;
	case GroundKind::Solid:
		Solid(hero, other, nx, ny, s, first, flagsBefore);
		break;
	default:
		break;
	}
}

void CWormContact::Push(CWorm& hero, float nx, float ny, float s, bool bothAxes)
{
	const bool vertical = ny < kFloorNy && !bothAxes;
	PushBy(hero, vertical ? 0.f : s * nx, s * ny);
}

void CWormContact::PushBy(CWorm& hero, float px, float py)
{
	const float dx = MergePush(hero.m_vStepPush.X, px);
	const float dy = MergePush(hero.m_vStepPush.Y, py);
	hero.SetPosition(hero.m_fPosX - dx, hero.m_fPosY - dy);
}

void CWormContact::Floor(CWorm& hero, const b2Fixture* other, float nx, float ny, float s, int layer,
                         bool plain)
{
	float wx = 0.f, wy = 0.f;
	const bool wall = hero.m_fPosY > hero.m_vFrameStartPos.Y && CrossedEdge(hero, other, nx, ny, wx, wy);
	if (!wall && ny >= 0.f)
	{
		if (plain && !(hero.m_V.Y < 0.f && IsThinLedge(other)))
			Side(hero, nx, ny, s);
		return;
	}
	const int range = hero.Tuning().walkableLayerRange;
	if (layer > -range && layer < range && layer != hero.m_nGroundLayer)
	{
		hero.m_nPrevGroundLayer = hero.m_nGroundLayer;
		hero.m_nGroundLayer = static_cast<short>(layer);
	}
	if (wall)
	{
		hero.SetPosition(wx, wy);
		hero.m_V = {};
		hero.m_bCanStand = true;
		hero.m_nStandCheckFrames = 0;
		return;
	}
	if (ny < kFloorNy)
	{
		if (hero.m_V.Y >= 0.f)
			hero.m_V.Y = 0.f;
		if (plain && IsSafeForStand(other, hero.m_fPosX, hero.m_fPosY, 1.f))
			hero.m_bSafeStand = true;
	}
	else
		hero.m_V = {};
	if (hero.m_V.Y < 0.f)
		return;
	Push(hero, nx, ny, s);
}

bool CWormContact::IsThinLedge(const b2Fixture* shape)
{
	b2AABB box;
	shape->GetShape()->ComputeAABB(&box, shape->GetBody()->GetTransform(), 0);
	return box.upperBound.y - box.lowerBound.y < 2.f * CWorm::kBodyRadius;
}

void CWormContact::Side(CWorm& hero, float nx, float ny, float s)
{
	// Faces turned down let a rising hero through from below (he jumps up
	// onto ground); an upright face stops him whatever moves him into it.
	if (ny > std::abs(nx))
		return;
	PushBy(hero, s * nx, 0.f);
	if (hero.m_V.X * nx < 0.f)
		hero.m_V.X = 0.f;
}

void CWormContact::Roller(CWorm& hero, const b2Fixture* other)
{
	if (hero.m_V.Y < 0.f)
		return;
	const auto* props = static_cast<const ShapeProperties*>(box2d_adapter::GetUserData(other));
	const auto* roller = props ? dynamic_cast<const CRoller*>(props->owner) : nullptr;
	if (!roller)
		return;
	const float t = hero.GetFrameMs() / 1000.f;
	const float vy = hero.m_V.Y;
	const float vyBefore = vy - t * hero.m_A.Y;
	const float y0 = hero.m_fPosY - (vyBefore + vy) / 2.f * t;
	const float reference = roller->m_fPosY;
	float d = y0 - reference;
	if (d <= 0.f)
		d = hero.m_fPosY - reference + 20.f;
	// A drum without height would divide by zero; beyond its rim the root
	// has no real value: both are held at the rim.
	const float radius = std::max(roller->GetRadio(), CRoller::kMinRadio);
	const float q = std::clamp(1.f - d / radius, -1.f, 1.f);
	hero.SetPosition(hero.m_fPosX, y0 + roller->GetFallSpeed() * std::sqrt(1.f - q * q) * t);
}

void CWormContact::Hurt(CWorm& hero, float nx, float ny, float s, int mask, int factor, bool body,
                        bool standing)
{
	const Vec d = ShapeProperties::GetAdjustedDir({nx, ny}, mask ? mask : GroundKind::Hurt);
	if (d.getLengthSQ() <= 0.1f)
		return;
	hero.m_V = d * hero.Tuning().bounceHurtSpeed;
	int damage =
	    factor > 0 ? static_cast<int>(hero.Tuning().maxHpMultiple *
	                                  CWeaponInfo::GetDifficulty(hero.Level(), CSaveState::GetDifficulty()) *
	                                  static_cast<float>(factor))
	               : CWeaponInfo::GetDamage(hero.Level(), kGroundHurtAttack, &hero);
	if (hero.m_fInvincibleTime > 0.f)
		damage = 0;
	const IActorLevel* level = hero.Level();
	const int percent = level ? level->GetHurtBoxDamagePercent() : 100;
	hero.AddAttacker(nullptr, damage * percent / 100, kGroundHurtAttack);
	if (!body)
	{
		Push(hero, nx, ny, s);
		return;
	}
	// A body that flies or walks into him pins him to a wall or to his floor
	// at most: its push stops where his side meets the wall, its bounce does
	// not drive him on into it, and it never presses him down into the
	// ground he stands on, so he is never squeezed through either.
	const float from = hero.m_fPosX;
	float to = from - (ny < kFloorNy ? 0.f : s * nx);
	const float y = hero.m_fPosY - CWorm::kBodyRadius;
	GroundContact::StopAtWall(from, to, y, CWorm::kBodyRadius);
	float bounce = to + hero.m_V.X * hero.GetFrameMs() / 1000.f;
	if (GroundContact::StopAtWall(to, bounce, y, CWorm::kBodyRadius))
		hero.m_V.X = 0.f;
	const float up = s * ny;
	PushBy(hero, from - to, up < 0.f && standing ? 0.f : up);
}

void CWormContact::FastSlide(CWorm& hero, const b2Fixture* other, float nx, float ny, float s, int code,
                             int accel)
{
	code = code ? code : static_cast<int>(GroundKind::Hurt);
	const float a = accel ? static_cast<float>(accel) : hero.Tuning().slideFastDefaultAccelerate;
	const float e = nx * hero.m_V.X + ny * hero.m_V.Y;
	const Vec along = ContactUnit({-ny, nx});
	if (code == kFastSlideDownRight || code == kFastSlideDownLeft)
	{
		const bool right = code == kFastSlideDownRight;
		if (!(right ? nx > 0.f : nx < 0.f) || ny >= 0.f)
			return;
		if (IsSafeForStand(other, hero.m_fPosX, hero.m_fPosY, 3.f))
			hero.m_bSafeStand = true;
		hero.m_vFastSlideDir = along;
		hero.m_fFastSlideAccel = right ? a : -a;
		if (e < 0.1f)
		{
			// Carried speed against the slope is lost.
			if (right ? hero.m_fSpeedOffset < 0.f : hero.m_fSpeedOffset > 0.f)
				hero.m_fSpeedOffset = 0.f;
			Push(hero, nx, ny, s, true);
			if (hero.m_V.Y >= 0.f)
				hero.m_V.Y = 0.f;
		}
		return;
	}
	if (ny >= kFloorNy)
		return;
	if (IsSafeForStand(other, hero.m_fPosX, hero.m_fPosY, 1.5f))
		hero.m_bSafeStand = true;
	if (hero.m_fSpeedOffset < -kNoOffset || hero.m_fSpeedOffset > kNoOffset)
	{
		hero.m_vFastSlideDir = along;
		hero.m_fFastSlideAccel = hero.m_fSpeedOffset < 0.f ? a : -a;
	}
	else if (std::abs(hero.m_fFastSlideAccel) < kNoOffset)
	{
		hero.m_vFastSlideDir = along;
		hero.m_fFastSlideAccel = 0.f;
	}
	if (e < 0.1f)
	{
		Push(hero, nx, ny, s);
		if (hero.m_V.Y >= 0.f)
			hero.m_V.Y = 0.f;
	}
}

void CWormContact::SlideDown(CWorm& hero, const b2Fixture* other, float nx, float ny, float s)
{
	if (ny >= 0.f)
		return;
	// -cos(7.5 degrees): faces flatter than this push only vertically.
	static const float kNearlyFlat = -std::cos(7.5f * zov::core::DEGTORAD);
	if (ny < kFloorNy && IsSafeForStand(other, hero.m_fPosX, hero.m_fPosY, 2.f))
		hero.m_bSafeStand = true;
	Vec v = hero.m_V;
	Vec tangent(ny, -nx);
	if (tangent.dotProduct(v) < 0.f)
		tangent = -tangent;
	const float u = std::abs(tangent.dotProduct(v));
	// The flattest downhill direction of the frame.
	const Vec downhill = tangent.Y >= 0.f ? tangent : -tangent;
	if (downhill.Y < hero.m_vSlideSlope.Y)
		hero.m_vSlideSlope = downhill;
	if (v.Y >= tangent.Y * u)
	{
		// Friction: stronger on gentle faces and at low speed.
		const float cMax = hero.Tuning().slideFrictionCoefficientMax;
		const float c = std::min(cMax, tangent.Y > 0.001f ? hero.Tuning().slideFrictionCoefficientBase *
		                                                        std::abs(tangent.X / tangent.Y)
		                                                  : cMax);
		const float fMax = hero.Tuning().slideFrictionCoefficientSpeedFactorMax;
		const float fa = hero.Tuning().slideFrictionCoefficientSpeedFactorA;
		const float f = u + fa > 0.1f
		                    ? std::min(fMax, hero.Tuning().slideFrictionCoefficientSpeedFactorB / (u + fa))
		                    : fMax;
		const float decel = -std::abs(tangent.X * hero.m_A.Y * c * f);
		const float slowed = u + decel * hero.GetFrameMs() / 1000.f;
		if (slowed <= 0.f)
			v = {};
		else
		{
			v = tangent * slowed;
			v.Y = std::max(v.Y, 0.f);
		}
	}
	Push(hero, nx, ny, s, ny >= kNearlyFlat);
	hero.m_V = v;
}

void CWormContact::Solid(CWorm& hero, const b2Fixture* other, float nx, float ny, float s, int mask,
                         unsigned flagsBefore)
{
	// A solid block is not ground: its kind stays out of the contact flags.
	hero.m_nContactFlags = flagsBefore;
	constexpr int kEveryWay = 0xFF;
	const Vec d = ShapeProperties::GetAdjustedDir({nx, ny}, mask);
	float wx = 0.f, wy = 0.f;
	const bool wall = mask == kEveryWay && CrossedEdge(hero, other, nx, ny, wx, wy);
	if (d.getLengthSQ() <= 0.1f && !wall)
		return;
	if (mask != kEveryWay && nx * hero.m_V.X + ny * hero.m_V.Y > 0.f)
		return;
	if (wall)
	{
		if (wy > hero.m_fPosY && hero.m_V.Y < 0.f)
		{
			hero.m_V.Y *= -0.5f;
			hero.PlayLevelSound(SoundId::HONKHIT);
		}
		hero.SetPosition(wx, wy);
		return;
	}
	if (ny > 0.f && std::abs(ny) >= std::abs(nx) && hero.m_V.Y < 0.f)
	{
		// A ceiling bump.
		hero.m_V.Y *= -0.5f;
		if (CeilingBumpHonks(hero))
			hero.PlayLevelSound(SoundId::HONKHIT);
	}
	if (ny < -0.8f)
		hero.m_V.Y = 0.f;
	Push(hero, nx, ny, s, true);
}

void CWormContact::RecordSlope(CWorm& hero, float nx, float ny, float s, bool slideBefore)
{
	// sin(-60 degrees): faces from this up to flat give a tangent to climb by.
	static const float kSteepest = std::sin(-60.f * zov::core::DEGTORAD);
	float tan = 0.f, steep = 0.f;
	if (s > -40.f)
	{
		if (ny >= kSteepest && ny <= -0.f && nx != 0.f)
			tan = ny / nx;
		else if (ny < -0.f)
			steep = -1.f;
	}
	if (!slideBefore)
	{
		hero.m_fSlopeTan = tan;
		hero.m_fSlopeSteep = steep;
		return;
	}
	hero.m_fSlopeSteep = std::max(hero.m_fSlopeSteep, steep);
	if (tan * hero.m_fSlopeTan < 0.f)
		hero.m_fSlopeTan = 0.f;
	else if (std::abs(tan) > std::abs(hero.m_fSlopeTan))
		hero.m_fSlopeTan = tan;
}

bool CWormContact::IsSafeForStand(const b2Fixture* shape, float x, float y, float scale)
{
	if (!shape)
		return false;
	auto reaches = [&](float side)
	{
		for (int i = 0; i < 3; ++i)
			if (shape->TestPoint(b2Vec2(x + side * kSafeHalfWidth * scale, y + 15.f * scale * i)))
				return true;
		return false;
	};
	return reaches(-1.f) && reaches(1.f);
}

bool CWormContact::CrossedEdge(CWorm& hero, const b2Fixture* other, float nx, float ny, float& outX,
                               float& outY)
{
	const Vec start = hero.m_vFrameStartPos;
	const Vec present(hero.m_fPosX, hero.m_fPosY);
	const Vec m = present - start;
	const float r = static_cast<float>(static_cast<int>(CWorm::kBodyRadius));
	if (!other || m.getLengthSQ() < r * r || m.X * nx + m.Y * ny <= 0.f)
		return false;
	// The body's centre stands a radius above his feet.
	const b2Vec2 lift(0.f, -CWorm::kBodyRadius);
	b2RayCastInput in;
	in.p1 = b2Vec2(start.X, start.Y) + lift;
	in.p2 = b2Vec2(present.X, present.Y) + lift;
	in.maxFraction = 1.f;
	b2RayCastOutput hit;
	if (!other->RayCast(&hit, in, 0) || hit.normal.LengthSquared() < 0.1f)
		return false;
	const float f = hit.fraction;
	const Vec back = m * (r / m.getLength());
	outX = (1.f - f) * start.X + f * present.X - back.X;
	outY = (1.f - f) * start.Y + f * present.Y - back.Y;
	return true;
}
