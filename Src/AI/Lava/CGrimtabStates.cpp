/*
 * Runs the cat's fight as a state machine in two parts. On the platform it goes round between
 * aiming and shooting until the pillar is dead, then escapes. In the hunt it sneaks, throws itself
 * and bounces, then sneaks again; a hit leads through the heaven state and a bite through the bite
 * state before the round goes on. The states are shared singletons, so what one hands to the next,
 * such as the target hero, the throw's side or the bite flag, is kept on the cat. Each constructor
 * lists the GrimtabChecks functions that may move its state on.
 */
#include "AI/Lava/CGrimtabStates.h"

#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/ILevelSetPieces.h"
#include "AI/Framework/Kit/GroundLineUnder.h"
#include "AI/Hero/CWorm.h"
#include "AI/Lava/CFireActor.h"
#include "AI/Lava/CGrimtab.h"
#include "AI/Lava/CGrimtabPillar.h"
#include "AI/Lava/CGrimtabPlatform.h"
#include "Common/Math.h"
#include "core/zovMath.h"
#include "generated/Lv03GrimTabAnim.h"
#include "generated/SoundIds.h"

#include <algorithm>
#include <cmath>

namespace
{
namespace CatAnim = Lv03GrimTabAnim;

constexpr unsigned kAllWeapons = 0xFFFFFFFFu;
// The shot leaves from below the cat's paw, to its left.
constexpr float kShotDX = -150.f;
constexpr float kShotDY = 10.f;
// Where a cat going up a life turns to sneak again, below the view's top.
constexpr float kHeavenMargin = 100.f;
// Squared, so the cat has arrived once it is less than 5 px from its sneak target.
constexpr float kArriveDistanceSq = 25.f;
constexpr float kRunSpeed = 1000.f;

CGrimtab* Cat(CStateMachine* m)
{
	return ActorCast<CGrimtab>(m);
}

zov::core::rect<float> View(IActorLevel* level)
{
	return CLevelActor::CameraRect(level);
}

int RandomTaunt()
{
	return Math::Rand() % 2 == 1 ? CatAnim::taunt_hiss : CatAnim::taunt_paw;
}
} // namespace

// The transition checks, with the cat's fields at hand.
struct GrimtabChecks
{
	static CState* ToShoot(CStateMachine* m)
	{
		CGrimtab* cat = Cat(m);
		// A dead pillar comes before a ready shot. A level without a pillar gives null here, so
		// the cat then never escapes.
		if (cat->GetPillar() && cat->GetPillar()->IsDead())
			return CGrimtabEscape::GetSingletonPtr();
		if (!cat->m_shotReady)
			return nullptr;
		cat->m_shotReady = false;
		return CGrimtabShooting::GetSingletonPtr();
	}
	static CState* ShotToAim(CStateMachine* m)
	{
		return Cat(m)->HasEnded() ? CGrimtabAiming::GetSingletonPtr() : nullptr;
	}
	static CState* ToEscape(CStateMachine* m)
	{
		CGrimtab* cat = Cat(m);
		return cat->GetPillar() && cat->GetPillar()->IsDead() ? CGrimtabEscape::GetSingletonPtr() : nullptr;
	}
	static CState* ToThrowItself(CStateMachine* m)
	{
		CGrimtab* cat = Cat(m);
		// Drawn afresh at each check, so with several heroes the one attacked need not be the one
		// it sneaked above. Whoever is chosen must stand on the ground and lie below the cat; the
		// throw's aim relies on that positive height difference.
		auto* hero = dynamic_cast<CWorm*>(CGrimtab::RandomAliveHero(CActor::LevelOf(m)));
		if (!cat->m_arrived || !hero || !hero->IsOnGround())
			return nullptr;
		// A throw at a hero who is not below would fly up or stall for good:
		// it sneaks to a new point instead.
		if (hero->GetY() <= cat->GetY())
			return CGrimtabSneaking::GetSingletonPtr();
		cat->m_target = hero;
		return CGrimtabThrowItself::GetSingletonPtr();
	}
	static CState* ToGotoHeaven(CStateMachine* m)
	{
		return Cat(m)->HasAttacker() ? CGrimtabGotoHeaven::GetSingletonPtr() : nullptr;
	}
	static CState* ThrowToBounce(CStateMachine* m)
	{
		// A leap stopped by a wall or a ledge's underside ends as a landing
		// there too: it bounces off and away rather than hanging in the air
		// with the fight stalled.
		CGrimtab* cat = Cat(m);
		return cat->m_landed || cat->GetV().getLengthSQ() < 1.f ? CGrimtabBounce::GetSingletonPtr() : nullptr;
	}
	static CState* ToBite(CStateMachine* m)
	{
		const CGrimtab* cat = Cat(m);
		// The bounce after a bite has the bite as its previous state, so the cat cannot bite twice
		// in a row without a new throw.
		return cat->m_bite && m->m_pPreviousState != CGrimtabBite::GetSingletonPtr()
		           ? CGrimtabBite::GetSingletonPtr()
		           : nullptr;
	}
	static CState* BounceToSneak(CStateMachine* m)
	{
		return Cat(m)->GetY() > View(CActor::LevelOf(m)).LowerRightCorner.Y
		           ? CGrimtabSneaking::GetSingletonPtr()
		           : nullptr;
	}
	static CState* HeavenToSneak(CStateMachine* m)
	{
		const CGrimtab* cat = Cat(m);
		// The test for lives left keeps a beaten cat in the heaven state, where its end is played
		// out.
		return cat->GetY() < View(CActor::LevelOf(m)).UpperLeftCorner.Y + kHeavenMargin && cat->GetHP() > 0
		           ? CGrimtabSneaking::GetSingletonPtr()
		           : nullptr;
	}
	static CState* BiteToBounce(CStateMachine* m)
	{
		return Cat(m)->HasEnded() ? CGrimtabBounce::GetSingletonPtr() : nullptr;
	}
};

// ---- The fight from the platform ---------------------------------------------

CGrimtabAiming::CGrimtabAiming()
{
	m_Checks = {GrimtabChecks::ToShoot};
}

void CGrimtabAiming::Enter(CStateMachine* m)
{
	CGrimtab* cat = Cat(m);
	cat->m_shotReady = false;
	cat->m_aimTime = 0;
	cat->m_aimMode = Math::Rand() % 3;
	// Counts seconds in modes 0 and 1 but taunts in mode 2. Mode 1 with 7 watches for just over 7
	// s, then waits at least 1 s more in mode 0, the only mode that readies a shot.
	cat->m_aimCount = Math::Rand(5, 10);
	cat->SetFace2(true);
	int anim = CatAnim::aim_ready;
	if (cat->m_aimMode == 1 && !m->m_pPreviousState)
		anim = CatAnim::aim_watch;
	else if (cat->m_aimMode == 2)
		anim = RandomTaunt();
	cat->SetAnimation(anim, 1, true);
}

void CGrimtabAiming::Update(CStateMachine* m)
{
	CGrimtab* cat = Cat(m);
	cat->m_aimTime += static_cast<int>(cat->FrameMs());
	switch (cat->m_aimMode)
	{
	case 1:
		if (cat->m_aimTime > cat->m_aimCount * 1000)
		{
			cat->m_aimMode = 0;
			cat->SetAnimation(CatAnim::aim_ready, 1, true);
			cat->m_aimCount = 1;
			cat->m_aimTime = 0;
		}
		break;
	case 2:
		if (!cat->HasEnded())
			break;
		// The first taunt was started on entry, so a count of 6 plays six in all: five more from
		// here, then the count reaches 0 and the mode changes.
		if (--cat->m_aimCount > 0)
		{
			cat->SetAnimation(RandomTaunt(), 1, true);
			break;
		}
		cat->SetFace2(true);
		cat->m_aimMode = Math::Rand() % 2;
		cat->SetAnimation(cat->m_aimMode == 1 ? CatAnim::aim_watch : CatAnim::aim_ready, 1, true);
		cat->m_aimCount = 1;
		cat->m_aimTime = 0;
		break;
	default:
		// Waits for the animation's end too, so the shot does not cut it short.
		if (cat->m_aimTime > cat->m_aimCount * 1000 && cat->HasEnded())
			cat->m_shotReady = true;
		break;
	}
	CActorState::Update(m);
}

CGrimtabShooting::CGrimtabShooting()
{
	m_Checks = {GrimtabChecks::ShotToAim, GrimtabChecks::ToEscape};
}

void CGrimtabShooting::Enter(CStateMachine* m)
{
	Cat(m)->SetAnimation(CatAnim::shoot, 1, true);
}

void CGrimtabShooting::Exit(CStateMachine* m)
{
	CGrimtab* cat = Cat(m);
	// Launched on leaving, so the ball flies once the shooting animation has ended, and also when
	// the pillar's death sends the cat into its escape.
	cat->Fire(CGrimtab::WEAPON_FIRE, cat->GetX() + kShotDX, cat->GetY() + kShotDY,
	          cat->Tuning().rollFireSpeed, 0, false);
	Sfx::Play(SoundId::PLASMAGUN);
}

void CGrimtabEscape::Enter(CStateMachine* m)
{
	CGrimtab* cat = Cat(m);
	cat->SetAnimation(CatAnim::aim_ready, -1, true);
	// Without a platform there is nothing to drop; the cat falls on its own.
	if (CGrimtabPlatform* platform = cat->GetPlatform())
		platform->Drop();
	cat->SetA(0.f, CGrimtab::GRAVITY);
}

void CGrimtabEscape::Update(CStateMachine* m)
{
	CGrimtab* cat = Cat(m);
	if (cat->IsRemoved())
		return;
	// Holds only until the run begins, as the speed set here fails the test on later updates; a
	// cat brought to a stop sets off again.
	if (cat->m_landed && std::fabs(cat->GetV().X) < 0.1f)
	{
		cat->SetAnimation(CatAnim::run, -1, true);
		cat->SetV(kRunSpeed, 0.f);
	}
	// Run off the level's area: out of the fight for good.
	IActorLevel* level = CActor::LevelOf(m);
	const zov::core::rect<float> area = level ? level->GetLevelArea() : zov::core::rect<float>();
	// Without a level the area is empty, and the width test keeps the cat from being taken out at
	// once. The box's left edge is compared, so the whole cat must be past the right side.
	if (area.getWidth() > 0.f &&
	    cat->GetActorColBoxInWorld().UpperLeftCorner.X > static_cast<int>(area.LowerRightCorner.X))
	{
		cat->SetV(0.f, 0.f);
		cat->SetA(0.f, 0.f);
		cat->m_bVisible = false;
		cat->Remove();
		return;
	}
	CActorState::Update(m);
}

// ---- The hunt ----------------------------------------------------------------

CGrimtabSneaking::CGrimtabSneaking()
{
	m_Checks = {GrimtabChecks::ToThrowItself};
}

void CGrimtabSneaking::Enter(CStateMachine* m)
{
	CGrimtab* cat = Cat(m);
	cat->m_bVisible = false;
	cat->SetAnimation(CatAnim::aim_watch, -1, true);
	cat->m_arrived = false;
	const CActor* hero = CGrimtab::RandomAliveHero(CActor::LevelOf(m));
	if (!hero)
		return;
	cat->SetPosition(hero->GetX(), hero->GetY(), 0.f);
	const float a = static_cast<float>(Math::Rand(30, 150)) * zov::core::DEGTORAD;
	const zov::core::rect<float> view = View(CActor::LevelOf(m));
	// At 90 degrees the target is straight above the hero; at 30 it is 0.87 of DISTANCE to the
	// right and half of it up. The sine is never below 0.5 here, so the target stays at least that
	// half above him. Only x is held inside the view.
	const float x = hero->GetX() + DISTANCE * std::cos(a);
	cat->m_sneakTarget.set(std::clamp(x, view.UpperLeftCorner.X, view.LowerRightCorner.X),
	                       hero->GetY() - DISTANCE * std::sin(a));
}

void CGrimtabSneaking::Update(CStateMachine* m)
{
	CGrimtab* cat = Cat(m);
	const float dx = cat->m_sneakTarget.X - cat->GetX(), dy = cat->m_sneakTarget.Y - cat->GetY();
	const float d2 = dx * dx + dy * dy;
	// Stays set until the next entry, even if the cat drifts off again while it waits for a hero
	// on the ground. The division below is only reached at 5 px or more, so never with zero.
	if (d2 < kArriveDistanceSq)
		cat->m_arrived = true;
	else
	{
		const float d = std::sqrt(d2);
		cat->SetV(SPEED * dx / d, SPEED * dy / d);
	}
	CActorState::Update(m);
}

CGrimtabThrowItself::CGrimtabThrowItself()
{
	m_Checks = {GrimtabChecks::ToGotoHeaven, GrimtabChecks::ThrowToBounce, GrimtabChecks::ToBite};
}

void CGrimtabThrowItself::Enter(CStateMachine* m)
{
	CGrimtab* cat = Cat(m);
	const CActor* hero = cat->m_target;
	if (!hero)
		return;
	// The cat is still hidden from the sneak, so this jump closer to the hero is made before it is
	// shown.
	if (std::fabs(hero->GetX() - cat->GetX()) > REACH)
		cat->SetPosition(hero->GetX() > cat->GetX() ? hero->GetX() - REACH : hero->GetX() + REACH,
		                 cat->GetY(), 0.f);
	float dx = hero->GetX() - cat->GetX();
	const float dy = hero->GetY() - cat->GetY();
	// Never flatter than 45 degrees down at its hero.
	if (std::fabs(dx) > dy)
		dx = std::copysign(dy, dx);
	const float len = std::sqrt(dx * dx + dy * dy);
	cat->m_throwDir = len > 0.f ? zov::core::vector2df(dx / len, dy / len) : zov::core::vector2df();
	cat->SetV(cat->m_throwDir * SPEED);
	// Kept for the bounce, which carries on the same way: a cat to the right of its hero leaps
	// left and bounces on to the left.
	cat->m_throwSide = cat->GetX() >= hero->GetX();
	cat->SetFace2(cat->m_throwSide);
	cat->SetAnimation(CatAnim::leap, 1, true);
	cat->m_bVisible = true;
	cat->m_nAutoAimingMask = 0;
}

void CGrimtabThrowItself::Update(CStateMachine* m)
{
	CGrimtab* cat = Cat(m);
	// The aiming mask doubles as the mark that the boost is still due: entry clears it and the
	// boost sets it, so the speed is raised just once per throw.
	if (cat->HasEnded() && cat->m_nAutoAimingMask == 0)
	{
		cat->m_nAutoAimingMask = kAllWeapons;
		cat->SetV(cat->GetV() * BOOST);
	}
	cat->HitTouchedHero();
	CActorState::Update(m);
}

void CGrimtabThrowItself::Exit(CStateMachine* m)
{
	Cat(m)->SetA(0.f, 0.f);
}

CGrimtabBounce::CGrimtabBounce()
{
	m_Checks = {GrimtabChecks::ToGotoHeaven, GrimtabChecks::ToBite, GrimtabChecks::BounceToSneak};
}

void CGrimtabBounce::Enter(CStateMachine* m)
{
	Cat(m)->SetAnimation(CatAnim::land, 1, true);
}

void CGrimtabBounce::Update(CStateMachine* m)
{
	CGrimtab* cat = Cat(m);
	// Changing the animation makes this run once. Gravity then bends the upward jump into an arc
	// that ends below the view, where the next sneak begins.
	if (cat->m_nAnim == CatAnim::land && cat->HasEnded())
	{
		cat->SetAnimation(CatAnim::bounce, 1, true);
		cat->SetV(cat->m_throwSide ? -SPEED : SPEED, -SPEED);
		cat->SetFace2(cat->GetV().X < 0.f);
		cat->SetA(0.f, CGrimtab::GRAVITY);
	}
	// A bounce that follows a bite deals no second blow.
	if (m->m_pPreviousState != CGrimtabBite::GetSingletonPtr())
		cat->HitTouchedHero();
	CActorState::Update(m);
}

void CGrimtabBounce::Exit(CStateMachine* m)
{
	CGrimtab* cat = Cat(m);
	cat->SetA(0.f, 0.f);
	cat->m_bite = false;
}

CGrimtabGotoHeaven::CGrimtabGotoHeaven()
{
	m_Checks = {GrimtabChecks::HeavenToSneak};
}

void CGrimtabGotoHeaven::Enter(CStateMachine* m)
{
	CGrimtab* cat = Cat(m);
	// Picked before the life is taken: the first hit at 9 of 9 shows heaven_0, the next at 8 of 9
	// the one after it.
	cat->SetAnimation(CatAnim::heaven_0 + (cat->GetMaxHP() - cat->GetHP()), 1, true);
	cat->SetFace2(true);
	cat->m_nAutoAimingMask = 0;
	cat->SetHP(cat->GetHP() - 1);
	cat->SetV(0.f, -RISE_SPEED);
	if (cat->GetHP() <= 0)
	{
		// Beaten: it drops flat out where it was hit, onto the ground under it.
		cat->SetAnimation(CatAnim::beaten, -1, true);
		cat->SetV(0.f, 0.f);
		cat->m_beatenTime = 0;
		cat->m_beatenFloor = GroundLineUnder::Find(CActor::LevelOf(m), cat->GetX(), cat->GetY());
		// With no ground found it gets no gravity and stays where it was hit.
		cat->m_A.set(0.f, cat->m_beatenFloor ? CGrimtab::GRAVITY : 0.f);
	}
	else
	{
		const CGrimtabTuning& t = cat->Tuning();
		const zov::core::rect<float> view = View(CActor::LevelOf(m));
		// Chooses which side's fire is held back, 0 for the left and 1 for the right; the other
		// starts at once. Both roll inwards, hence the opposite signs.
		const int waiting = Math::Rand(0, 1);
		const int wait = Math::Rand(0, FIRE_DELAY_MAX);
		cat->Fire(CGrimtab::WEAPON_FIRE, view.UpperLeftCorner.X + t.finalFireLeftOffset, t.finalFirePosY,
		          t.rollFireSpeed, waiting == 0 ? wait : 0, true);
		cat->Fire(CGrimtab::WEAPON_FIRE, view.LowerRightCorner.X + t.finalFireRightOffset, t.finalFirePosY,
		          -t.rollFireSpeed, waiting == 1 ? wait : 0, true);
	}
	Sfx::Play(SoundId::CAT);
}

void CGrimtabGotoHeaven::Update(CStateMachine* m)
{
	CGrimtab* cat = Cat(m);
	IActorLevel* level = CActor::LevelOf(m);
	CActorState::Update(m);
	if (cat->GetHP() > 0)
		return;
	if (cat->m_beatenFloor && cat->GetY() >= *cat->m_beatenFloor)
	{
		cat->SetPosition(cat->GetX(), *cat->m_beatenFloor, 0.f);
		cat->SetV(0.f, 0.f);
		cat->m_A.set(0.f, 0.f);
		// An empty floor means the fall is over, and only then does the time below begin to count.
		cat->m_beatenFloor.reset();
	}
	if (cat->m_beatenFloor)
		return;
	cat->m_beatenTime += static_cast<int>(cat->GetFrameTime());
	// m_bFinished lets the level be ended from here only once, though updates go on.
	if (cat->m_beatenTime > CGrimtab::BEATEN_SHOW_TIME && level && !level->IsEnded() && !cat->m_bFinished)
	{
		cat->m_bFinished = true;
		ILevelSetPieces::Pass(level, SetPieceEvent::BossBeaten);
		level->EndLevel(level->GetLevelId() + 1, 1, true);
	}
}

void CGrimtabGotoHeaven::Exit(CStateMachine* m)
{
	Cat(m)->m_nAutoAimingMask = kAllWeapons;
}

CGrimtabBite::CGrimtabBite()
{
	m_Checks = {GrimtabChecks::BiteToBounce};
}

void CGrimtabBite::Enter(CStateMachine* m)
{
	CGrimtab* cat = Cat(m);
	cat->SetV(0.f, 0.f);
	cat->SetAnimation(CatAnim::bite, 1, true);
	cat->m_nAutoAimingMask = 0;
}

void CGrimtabBite::Update(CStateMachine* m)
{
	CGrimtab* cat = Cat(m);
	// Hangs on to its hero's place.
	if (const CActor* hero = cat->m_target)
		cat->SetPosition(hero->GetX(), hero->GetY(), 0.f);
	CActorState::Update(m);
}

void CGrimtabBite::Exit(CStateMachine* m)
{
	CGrimtab* cat = Cat(m);
	cat->m_bite = false;
	cat->m_nAutoAimingMask = kAllWeapons;
}
