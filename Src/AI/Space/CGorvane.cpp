/*
 * Moves the crow boss's hooks, settles its contact with the heroes and ends its fight. Each frame
 * Update trims, knocks and flies the hooks, hurts the heroes, runs the base actor and then pushes
 * the crow back into the camera's view. The crow's states decide when to pick a target, throw and
 * finish, by calling PickTarget, ThrowHook and EndFight. A hook lives in m_Hooks from its throw
 * until it is trimmed or the crow is released.
 */
#include "AI/Space/CGorvane.h"
#include "Game/CLevelTable.h"
#include "core/zovMath.h"

#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/ILevelSetPieces.h"
#include "AI/Framework/LevelRules.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/WeaponInfo.h"
#include "AI/Space/CGorvaneStates.h"
#include "Common/ErrorLog.h"
#include "Common/GameKeys.h"
#include "Common/Math.h"
#include "core/quaternion.h"
#include "core/zovAssert.h"
#include "generated/Lv02GorvaneAnim.h"
#include "generated/SoundIds.h"

#include <cmath>
#include <string>

namespace
{
constexpr const char* kGorvaneBank = "data/2d/lv02/gorvane.celpack";
constexpr const char* kHitBank = "data/2d/lv_common/effect_bullet.celpack";
constexpr float kOutSpeed = 1.2f;  // units per ms
constexpr float kBackSpeed = 0.6f; // units per ms
constexpr float kBackGravity = 0.002f;

float Length(const zov::core::vector2df& v)
{
	return std::sqrt(v.X * v.X + v.Y * v.Y);
}

zov::core::vector2df HookPos(const AnimObject2D& sprite)
{
	return {sprite.m_fPosX, sprite.m_fPosY};
}

// Degrees between two directions, 0..180.
float AngleBetween(const zov::core::vector2df& a, const zov::core::vector2df& b)
{
	const float lengths = Length(a) * Length(b);
	if (lengths <= 0.f)
		return 0.f;
	// Rounding can push the quotient just past 1 or -1, where acos gives no number, so it is
	// clamped first.
	const float c = std::fmax(-1.f, std::fmin(1.f, (a.X * b.X + a.Y * b.Y) / lengths));
	return std::acos(c) * 180.f / zov::core::PI;
}
} // namespace

CGorvane::CGorvane()
{
	m_Type = RQ_MESSAGE_TAG_GORVANE;
	CGorvane::Init();
}

int CGorvane::StartHPAfter(int race)
{
	return race > 0 ? race + 1 : 1;
}

bool CGorvane::Init()
{
	m_V.set(0.f, 0.f);
	m_A.set(0.f, 0.f);
	// The race lost before the crow's level is the level before it.
	LevelRules lost;
	// A failed read is only logged, and the fight still starts with hit points taken from what
	// lost holds.
	std::string error;
	if (const IActorLevel* level = Level();
	    level && !LevelRules::ReadFromScript(level->GetPreLevelId(), lost, error))
		LogError("level table: %s", error.c_str());
	m_nStartHP = StartHPAfter(lost.race);
	m_nMaxHP = m_nStartHP;
	SetHP(m_nStartHP);
	m_nTrimTimer = 0;
	GetFrameTime();
	m_bHookHit = false;
	m_bAnimating = true;
	return true;
}

bool CGorvane::LoadRes()
{
	if (!CLevelActor::LoadRes())
		return false;
	if (!m_HitEffect.Load(kHitBank))
		return false;
	m_HitEffect.m_bAnimating = false;
	m_HitEffect.m_bVisible = false;
	// The hooks load the bank again: keep it resident.
	AnimObject2D resident;
	return resident.Load(kGorvaneBank);
}

void CGorvane::Activate()
{
	CLevelActor::Activate();
	ResetActorState();
}

void CGorvane::ResetActorState()
{
	ChangeState(CGorvaneInit::GetSingletonPtr());
}

// Ignores the position it is given: the answer depends only on m_bFinished, which EndFight sets.
bool CGorvane::CheckInActivate(float, float)
{
	return m_bFinished;
}

bool CGorvane::Release()
{
	m_Hooks.clear();
	return true;
}

// Tests the body first, then the distance to each hook. Besides its result it leaves m_bHookHit
// set on a hook hit, from which HurtHeroes chooses the attack row.
bool CGorvane::IsCollideWithHero(CActor* hero)
{
	if (!hero)
		return false;
	if (Overlap(GetActorColBoxInWorld(), hero->GetActorColBoxInWorld()))
		return true;
	const zov::core::vector2df at = hero->GetWorldPos();
	for (const Hook& hook : m_Hooks)
		if (Length(at - HookPos(*hook.sprite)) < kHookReach)
		{
			m_bHookHit = true;
			return true;
		}
	return false;
}

// Goes by count, not by distance. Once the timer has passed kTrimMs, the next call drops the
// oldest hooks, which stand at the front because ThrowHook appends: of 8 hooks the first 3 go and
// the newest 5 stay.
void CGorvane::ReleaseHooksFarAway(unsigned dt)
{
	if (m_nTrimTimer <= kTrimMs)
	{
		m_nTrimTimer += dt;
		return;
	}
	m_nTrimTimer = 0;
	if (m_Hooks.size() > kHooksKept)
		m_Hooks.erase(m_Hooks.begin(), m_Hooks.end() - kHooksKept);
}

void CGorvane::ComputeWayPoints()
{
	if (!m_pTarget)
		return;
	// Y grows downward, so the negative offsets lie above the target. The order matters: the death
	// swoop picks its goals by index (4, 6 and 8).
	static constexpr float kOffsets[kWayPoints][2] = {
	    {-500, -400}, {-500, -250}, {-500, -50}, {-300, -400}, {-300, -250}, {-300, -50}, {0, -400},
	    {300, -400},  {300, -250},  {300, -50},  {500, -400},  {500, -250},  {500, -50}};
	for (int i = 0; i < kWayPoints; ++i)
		m_vWayPoint[i].set(m_pTarget->GetX() + kOffsets[i][0], m_pTarget->GetY() + kOffsets[i][1]);
}

void CGorvane::PickTarget()
{
	const int count = HeroCount();
	m_pTarget = Hero(count == 2 ? Math::Rand() % 2 : 0);
}

// Needs a target: the caller checks m_pTarget first. The aim is 20 units below the target's
// position, so a crow at (0, 0) and a target at (300, 380) give (300, 400) / 500 = (0.6, 0.8).
void CGorvane::ThrowHook()
{
	const zov::core::vector2df dir =
	    zov::core::vector2df(m_pTarget->GetX() - m_fPosX, m_pTarget->GetY() - m_fPosY + 20.f).normalize();
	SetAnimation(m_nAnim == Lv02GorvaneAnim::aim_down ? Lv02GorvaneAnim::throw_down
	                                                  : Lv02GorvaneAnim::throw_hook,
	             1, false);
	Hook hook;
	hook.sprite = std::make_unique<AnimObject2D>();
	hook.sprite->Load(kGorvaneBank);
	hook.sprite->SetAnimation(Lv02GorvaneAnim::hook, -1, false);
	hook.sprite->m_bAnimating = true;
	hook.sprite->m_fPosX = m_fPosX;
	hook.sprite->m_fPosY = m_fPosY;
	hook.sprite->m_fPosZ = 0.f;
	if (dir.X > 0.f)
		hook.sprite->m_nFlags |= 1;
	hook.dir = dir;
	// The hook turns at the floor height fixed when the fight began, not at the target's present
	// height.
	hook.turnY = m_fHookFloorY;
	hook.start.set(m_fPosX, m_fPosY);
	m_Hooks.push_back(std::move(hook));
}

void CGorvane::EndFight()
{
	// Set before anything can return early: the flee state tests it so as not to end the fight
	// twice.
	m_bFinished = true;
	IActorLevel* level = Level();
	if (!level)
		return;
	// The lost race is the level before this one, so its number plus one is the race to go on to:
	// after losing level 7, level 8. A number outside the table falls back to the level after the
	// crow's own.
	int next = level->GetPreLevelId() + 1;
	if (next < 0 || next >= CLevelTable::m_totalLevelNumber)
	{
		LogError(
		    "crow boss: level %d after the lost race is outside the level table; going on to the next level",
		    next);
		next = level->GetLevelId() + 1;
	}
	ILevelSetPieces::Pass(level, SetPieceEvent::BossBeaten);
	level->EndLevel(next, -1, true);
}

void CGorvane::KnockByShot(Hook& hook, const CWorm& hero)
{
	const zov::core::vector2df at = HookPos(*hook.sprite);
	// Turns the hook away from the shooter: one flying left toward a hero on its left now flies
	// right.
	if ((hero.GetX() < at.X && hook.dir.X < 0.f) || (hero.GetX() > at.X && hook.dir.X > 0.f))
		hook.dir.X = -hook.dir.X;
	// A nearly vertical hook has too little sideways speed to be seen leaving the hero, so it gets
	// a fresh diagonal, about 0.71 on each axis, pointing away from him.
	if (std::fabs(hook.dir.X) < 0.1f)
		hook.dir = zov::core::vector2df(hero.GetX() < at.X ? 1.f : -1.f, 1.f).normalize();
	Sfx::Play(SoundId::PYOONG);
	m_HitEffect.m_fPosX = at.X;
	m_HitEffect.m_fPosY = at.Y;
	m_HitEffect.m_fPosZ = 0.f;
	m_HitEffect.SetAnimation(0, 1, true);
	m_HitEffect.m_bAnimating = true;
	m_HitEffect.m_bVisible = true;
	// With the turning height at the hook's own height, FlyHook turns it in this same frame.
	hook.turnY = at.Y;
}

void CGorvane::KnockHooks(Hook& hook)
{
	for (int i = 0; i < HeroCount(); ++i)
	{
		CWorm* hero = Hero(i);
		if (!hero)
			continue;
		const KeySnapshot* keys = hero->Keys();
		const zov::core::vector2df at = HookPos(*hook.sprite);
		// While the shoot key is down only the shot line counts; the whip test below is skipped
		// for this hero.
		if (keys && keys->IsKeyDown(GAME_KEY_SHOOT))
		{
			const int* line = hero->Weapons().m_nShootLine;
			const zov::core::vector2df c0(static_cast<float>(line[0]), static_cast<float>(line[1]));
			const zov::core::vector2df c3(static_cast<float>(line[6]), static_cast<float>(line[7]));
			// The hook is hit if the way from one end of the line to the other through it is less
			// than 10 units longer than the line. On a line of 300, a hook beside its middle is
			// hit at 30 units off (about 306) but missed at 40 (about 310.5).
			if (Length(at - c0) + Length(at - c3) < Length(c0 - c3) + 10.f)
				KnockByShot(hook, *hero);
			continue;
		}
		const zov::core::rect<int> box = hero->GetAttackBoxInWorld();
		const int x = static_cast<int>(at.X), y = static_cast<int>(at.Y);
		if (hero->IsWhipping() && x >= box.UpperLeftCorner.X && x <= box.LowerRightCorner.X &&
		    y >= box.UpperLeftCorner.Y && y <= box.LowerRightCorner.Y)
		{
			hook.dir.X = -hook.dir.X;
			hook.turnY = at.Y;
		}
	}
}

void CGorvane::FlyHook(Hook& hook, unsigned dt)
{
	AnimObject2D& sprite = *hook.sprite;
	// On turning, start and time are reset, because the position is computed from them rather than
	// added up; without that the hook would jump. The reversed Y sends a falling hook back up.
	if (hook.state == 0 && hook.turnY - sprite.m_fPosY < 0.1f)
	{
		hook.state = 1;
		hook.start = HookPos(sprite);
		hook.time = 0;
		hook.dir.Y = -hook.dir.Y;
	}
	hook.time += dt;
	const float t = static_cast<float>(hook.time);
	const float v = hook.state == 0 ? kOutSpeed : kBackSpeed;
	const float g = hook.state == 0 ? 0.f : kBackGravity;
	sprite.m_fPosX = hook.start.X + v * hook.dir.X * t;
	// Gravity enters without the usual half. With dir.Y at -0.8 the height changes by -0.48t +
	// 0.002t², so the hook peaks 28.8 units up after 120 ms and is back at its turning height
	// after 240 ms.
	sprite.m_fPosY = hook.start.Y + v * hook.dir.Y * t + g * t * t;
	sprite.m_fPosZ = 0.f;
}

void CGorvane::HurtHeroes()
{
	for (int i = 0; i < HeroCount(); ++i)
	{
		CWorm* hero = Hero(i);
		// A stunned or fleeing crow hurts nobody, and neither do its hooks.
		if (!IsCollideWithHero(hero) || m_pCurrentState == CGorvaneStun::GetSingletonPtr() ||
		    m_pCurrentState == CGorvaneFlee::GetSingletonPtr())
			continue;
		const int kind = m_bHookHit ? kAttackHook : kAttackBody;
		hero->AddAttacker(this, CWeaponInfo::GetDamage(Level(), kind, hero), 2);
		// Cleared for each hero hit, so that a body hit on the next hero isn't charged as a hook
		// hit.
		m_bHookHit = false;
	}
}

void CGorvane::StayInView()
{
	const zov::core::rect<float> view = CameraRect();
	const zov::core::rect<int> box = GetActorColBoxInWorld();
	float x = m_fPosX, y = m_fPosY;
	bool shifted = false;
	// The position moves by as much as the collision box sticks out: with the view's left edge at
	// 100 and the box's at 80, x grows by 20.
	if (box.UpperLeftCorner.X < view.UpperLeftCorner.X)
		x += view.UpperLeftCorner.X - box.UpperLeftCorner.X, shifted = true;
	else if (box.LowerRightCorner.X > view.LowerRightCorner.X)
		x -= box.LowerRightCorner.X - view.LowerRightCorner.X, shifted = true;
	if (box.UpperLeftCorner.Y < view.UpperLeftCorner.Y)
		y += view.UpperLeftCorner.Y - box.UpperLeftCorner.Y, shifted = true;
	else if (box.LowerRightCorner.Y > view.LowerRightCorner.Y)
		y -= box.LowerRightCorner.Y - view.LowerRightCorner.Y, shifted = true;
	// The old waypoint may lie outside the view, so a new one is drawn to keep the crow from
	// pressing against the edge.
	if (shifted)
		m_nWayPoint = Math::Rand() % kWayPoints;
	SetPosition(x, y, 0.f);
}

void CGorvane::Update(float ms)
{
	const unsigned dt = GetFrameTime();
	m_HitEffect.Update(static_cast<float>(dt));
	ReleaseHooksFarAway(dt);
	if (m_HitEffect.m_bAnimating && m_HitEffect.HasEnded())
	{
		m_HitEffect.m_bAnimating = false;
		m_HitEffect.m_bVisible = false;
	}
	for (Hook& hook : m_Hooks)
	{
		// Only outgoing hooks can be knocked, and the test comes before FlyHook so that a knocked
		// hook turns at once.
		if (hook.state == 0)
			KnockHooks(hook);
		hook.sprite->Update(static_cast<float>(dt));
		FlyHook(hook, dt);
	}
	HurtHeroes();
	CLevelActor::Update(ms);
	if (Level())
		StayInView();
}

void CGorvane::Draw()
{
	if (!m_bActive)
		return;
	for (Hook& hook : m_Hooks)
	{
		// FlyHook reversed Y at the turn. Undoing that here keeps the hook's tilt as it was on the
		// way out.
		const zov::core::vector2df d =
		    hook.state == 0 ? hook.dir : zov::core::vector2df(hook.dir.X, -hook.dir.Y);
		// The angle is measured from a diagonal on the side opposite to the flight, and the cross
		// product gives its sign. For d = (0, 1), r is (1, -1), the angle is 135 and the cross
		// product is 1, so a becomes -135.
		const zov::core::vector2df r(d.X <= 0.f ? 1.f : -1.f, -1.f);
		float a = AngleBetween(d, r);
		if (r.X * d.Y - r.Y * d.X > 0.f)
			a = -a;
		RenderFX& fx = hook.sprite->GetRenderFX();
		// The pivot follows the hook each frame, so that it turns about its own position.
		fx.m_pivotX = hook.sprite->m_fPosX;
		fx.m_pivotY = hook.sprite->m_fPosY;
		zov::core::quaternion q;
		q.fromAngleAxis(a * zov::core::DEGTORAD, {0.f, 0.f, 1.f});
		fx.SetRotate(q);
		hook.sprite->Draw();
	}
	m_HitEffect.Draw();
	CLevelActor::Draw();
}
