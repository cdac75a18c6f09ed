/*
 * Moves a hero through the bounce of a rope, with m_nRopeMode naming the current stretch: drop,
 * stretch, brake, bottom, climb, climb brake, top and drop again. Update reads the keys first,
 * then ends recoils and dashes, then lets StepRope switch modes by position, speed or time, and
 * lastly pulls a second hero toward the camera. A snapped rope leaves the cycle, falls to the
 * water and ends in EndOfDuel. Everything is stored in the hero, since the state has no fields. Y
 * grows downward, so a negative speed is a climb.
 */
#include "AI/Bungee/CWormStateBungee.h"

#include "AI/Bungee/BungeeShaft.h"
#include "AI/Bungee/CBungeeWorm.h"
#include "AI/Bungee/CFlox.h"
#include "AI/Framework/IActorLevel.h"
#include "Common/FadeInOut.h"
#include "Common/GameKeys.h"
#include "Common/Input/Keyboard.h"
#include "Game/Application.h"
#include "Game/Root.h"
#include "generated/LvBungeeBaxFlyAnim.h"
#include "generated/SoundIds.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace BungeeShaft;
namespace FlyAnim = LvBungeeBaxFlyAnim;

namespace
{
// The rope's numbers fit together. Falling 2028 units from 350 to 2378 at 2000 reaches about 2848,
// close to kRopeSpeed. Braking from 2850 at 2850² / 4056, about 2003, takes 2028 units: 6772 to
// 8800 going down, 2378 to 350 going up. Change one and the others must follow.
constexpr float kRopeGravity = 2000.f;
constexpr float kRopeSpeed = 2850.f;
// v² / kBrakeLength brings the rope speed to rest over 2028 units.
constexpr float kBrakeLength = 4056.f;
constexpr float kStretchTop = 2378.f;
constexpr float kStretchBottom = 6772.f;
constexpr float kLowest = 8800.f;
constexpr float kHighest = 350.f;
constexpr int kBottomPause = 1000;
constexpr int kTopPause = 500;
constexpr float kSideSpeed = 600.f;
constexpr float kDashSpeed = 1500.f;
constexpr float kSlowDashSpeed = 500.f;
constexpr float kCameraShift = 200.f;
constexpr float kCameraLow = -50.f;
constexpr float kCameraHigh = 200.f;
constexpr int kFadeStart = 1500;
constexpr int kFinishTime = 3000;

FadeInOut* BungeeFade()
{
	CApplication* app = Root::msSingleton ? Root::msSingleton->GetApplication() : nullptr;
	return app ? app->GetFade() : nullptr;
}

// Null when this hero is the only one.
CBungeeWorm* OtherHero(const CBungeeWorm* hero)
{
	for (int i = 0; i < HeroCount(hero->Level()); ++i)
		if (CBungeeWorm* other = Hero(hero->Level(), i); other && other != hero)
			return other;
	return nullptr;
}

// A speed of exactly zero gets the falling loop.
void LoopUpOrDown(CBungeeWorm* hero)
{
	hero->SetAnimation(hero->m_V.Y < 0.f ? FlyAnim::rising : FlyAnim::falling, -1, true);
}

// The first active opponent, or null.
CFlox* Opponent(IActorLevel* level)
{
	if (!level)
		return nullptr;
	for (CActor* a : level->GetActiveActorList())
		if (a->m_nClassID == CFlox::CLASS_ID)
			return dynamic_cast<CFlox*>(a);
	return nullptr;
}

} // namespace

// Runs on every update after the fall, adding up m_nEndTime. Past 3000 ms the hero is finished,
// and the round is replayed only if an opponent is present and not yet beaten.
void CWormStateBungee::EndOfDuel(CBungeeWorm* hero, unsigned dt)
{
	hero->m_nEndTime += static_cast<int>(dt);
	hero->m_nRopeDamage = CBungeeWorm::kMaxRopeDamage;
	// One fade only: restarting it every frame would never let it finish.
	if (HeroCount(hero->Level()) == 1 && hero->m_nEndTime > kFadeStart && !hero->m_bFadingOut)
	{
		hero->m_bFadingOut = true;
		if (FadeInOut* fade = BungeeFade())
		{
			// The fade is shared: without its own colours it runs from black
			// to clear, a cut to black at the fall.
			fade->setColor(0x00000000, 0xFF000000);
			fade->fadeOut(1000);
		}
	}
	if (hero->m_nEndTime <= kFinishTime)
		return;
	hero->m_nEndTime = 0;
	hero->m_bFinished = true;
	CFlox* flox = Opponent(hero->Level());
	if (!flox || flox->IsBeaten())
		return;
	hero->Level()->RequestRoundReset();
	// One reset serves both heroes, so another fallen hero still waiting is finished here too and
	// will not ask for a second. One whose own timer runs out with this same dt is left to finish
	// by itself: at 2990 with dt 16 it reaches 3006 and is skipped.
	for (int i = 0; i < HeroCount(hero->Level()); ++i)
	{
		CBungeeWorm* other = Hero(hero->Level(), i);
		if (other && other != hero && !other->m_bFinished && IsRopeOver(other->m_nRopeMode) &&
		    other->m_nEndTime + static_cast<int>(dt) <= kFinishTime)
		{
			other->m_nEndTime = 0;
			other->m_bFinished = true;
		}
	}
	if (FadeInOut* fade = BungeeFade())
	{
		fade->setColor(0xFF000000, 0x00000000);
		fade->fadeIn(500);
	}
}

// Acts once the climb has slowed to under 50 or passed the upper limit; until then the brake goes
// on.
void CWormStateBungee::StepClimbBrake(CBungeeWorm* hero)
{
	if (!(hero->m_V.Y > -50.f || hero->m_fPosY < kHighest))
		return;
	if (HeroCount(hero->Level()) != 2)
	{
		hero->SetAnimation(FlyAnim::top, 1, true);
		hero->m_nRopeMode = ROPE_TOP;
		hero->m_V.Y = 0.f;
		hero->m_bTopReleased = false;
		hero->m_nModeTime = 0;
		return;
	}
	hero->m_V.Y = 0.f;
	hero->m_A.set(0.f, 0.f);
	hero->m_bTopReleased = false;
	hero->m_bControl = false;
	const CBungeeWorm* other = OtherHero(hero);
	// While the other hero is still rising the mode stays ROPE_CLIMB_BRAKE. The zero speed passes
	// the first test again on the next update, so this one waits at the top, without control,
	// until the other stops.
	if (!other || other->m_V.Y >= 0.f)
	{
		hero->m_nModeTime = 0;
		hero->SetAnimation(FlyAnim::top, 1, true);
		hero->m_nRopeMode = ROPE_TOP;
	}
}

// There are two ways off the top: a dash that has run down drops the hero at once, otherwise the
// pause of 500 ms has to pass. A dash that ends here is left out of EndDash because it must also
// start the drop.
void CWormStateBungee::StepTop(CBungeeWorm* hero, unsigned dt)
{
	hero->m_nModeTime += static_cast<int>(dt);
	if (hero->m_bDashing && std::fabs(hero->m_V.X) <= 40.f)
	{
		hero->m_bTopReleased = true;
		hero->m_bControl = true;
		hero->m_bDashing = false;
		hero->m_V.X = 0.f;
		hero->m_A.set(0.f, kRopeGravity);
		hero->SetAnimation(FlyAnim::falling, -1, true);
		hero->m_nRopeMode = ROPE_DROP;
	}
	else if (!hero->m_bTopReleased && hero->m_nModeTime > kTopPause)
	{
		hero->SetAnimation(FlyAnim::falling, -1, true);
		hero->m_nRopeMode = ROPE_DROP;
		hero->m_A.Y = kRopeGravity;
		hero->m_bControl = true;
	}
}

void CWormStateBungee::StepRope(CBungeeWorm* hero, unsigned dt)
{
	switch (hero->m_nRopeMode)
	{
	case ROPE_DROP:
		if (hero->m_fPosY > kStretchTop)
		{
			hero->m_nRopeMode = ROPE_STRETCH;
			hero->m_A.Y = 0.f;
		}
		break;
	case ROPE_STRETCH:
		if (hero->m_fPosY > kStretchBottom)
		{
			// The speed is set afresh because pushes and bumps may have changed it, and the
			// braking distance only comes out right from 2850.
			hero->m_nRopeMode = ROPE_BRAKE;
			hero->m_V.Y = kRopeSpeed;
			hero->m_A.Y = -kRopeSpeed * kRopeSpeed / kBrakeLength;
		}
		break;
	case ROPE_BRAKE:
		// Leaving at 50 rather than 0 keeps the deceleration from turning the hero upward before
		// the bottom pause; kLowest catches a hero who is still too fast.
		if (hero->m_V.Y < 50.f || hero->m_fPosY > kLowest)
		{
			hero->m_nRopeMode = ROPE_BOTTOM;
			hero->m_V.Y = hero->m_A.Y = 0.f;
			hero->m_nModeTime = 0;
			hero->SetAnimation(FlyAnim::bottom, 1, true);
			Sfx::Play(SoundId::GRUNT2);
		}
		break;
	case ROPE_BOTTOM:
		hero->m_nModeTime += static_cast<int>(dt);
		if (hero->m_nModeTime > kBottomPause)
		{
			hero->m_nRopeMode = ROPE_CLIMB;
			hero->SetAnimation(FlyAnim::rising, -1, true);
			hero->m_A.Y = 0.f;
			hero->m_V.Y = -kRopeSpeed;
		}
		break;
	case ROPE_CLIMB:
		if (hero->m_fPosY < kStretchTop)
		{
			hero->m_nRopeMode = ROPE_CLIMB_BRAKE;
			hero->m_V.Y = -kRopeSpeed;
			hero->m_A.Y = kRopeSpeed * kRopeSpeed / kBrakeLength;
		}
		break;
	case ROPE_CLIMB_BRAKE:
		StepClimbBrake(hero);
		break;
	case ROPE_TOP:
		StepTop(hero, dt);
		break;
	case ROPE_SNAPPED:
		// Caps the fall: past 2850 the acceleration goes and the speed stays constant.
		if (hero->m_V.Y > kRopeSpeed)
			hero->m_A.set(0.f, 0.f);
		if (hero->m_fPosY > HERO_WATER)
		{
			hero->m_V.set(0.f, 0.f);
			hero->m_A.set(0.f, 0.f);
			hero->SetAnimation(FlyAnim::splash, 1, true);
			// Starting at 2000 leaves about one second of splash before kFinishTime. It is already
			// past kFadeStart, so a lone hero's fade of 1000 ms begins on the next update and
			// fills that second.
			hero->m_nEndTime = 2000;
			hero->m_nRopeMode = ROPE_ENDED;
			Sfx::Play(SoundId::DRIP5);
		}
		break;
	default:
		EndOfDuel(hero, dt);
		break;
	}
}

// Control returns after 200 ms and the recoil ends after 300. The timer is not cleared here, so
// whatever sets m_bHit has to zero it, or the next recoil would end on its first update.
void CWormStateBungee::UpdateRecoil(CBungeeWorm* hero, unsigned dt)
{
	hero->m_nHitTime += static_cast<int>(dt);
	if (hero->m_nHitTime > 200)
		hero->m_bControl = true;
	if (hero->HasEnded())
		LoopUpOrDown(hero);
	// Stops the sideways slide near zero, before the acceleration can push it the other way.
	if (std::abs(static_cast<int>(hero->m_V.X)) <= 49)
		hero->m_V.X = hero->m_A.X = 0.f;
	if (hero->m_nHitTime <= 300)
		return;
	hero->m_bHit = false;
	hero->m_bControl = true;
	hero->m_V.X = hero->m_A.X = 0.f;
	// These two modes have no acceleration, so the vertical part of a bump would last until the
	// next brake; it is subtracted here instead.
	const int mode = hero->m_nRopeMode;
	if (mode == ROPE_STRETCH || mode == ROPE_CLIMB)
		hero->m_V.Y -= hero->m_fBumpSpeed * hero->m_vContactDir.Y;
	if (mode != ROPE_BOTTOM && mode != ROPE_TOP && !IsRopeOver(mode))
		LoopUpOrDown(hero);
}

// Waits for the opposing acceleration to bring the dash down to 40, then gives control back. At
// the bottom the running animation is kept.
void CWormStateBungee::EndDash(CBungeeWorm* hero)
{
	if (std::fabs(hero->m_V.X) > 40.f)
		return;
	hero->m_bDashing = false;
	hero->m_bControl = true;
	hero->m_V.X = hero->m_A.X = 0.f;
	const int mode = hero->m_nRopeMode;
	if (mode == ROPE_BOTTOM)
		return;
	// Relies on the drop, stretch and brake modes being consecutive in the enum.
	const bool falling = mode >= ROPE_DROP && mode <= ROPE_BRAKE;
	hero->SetAnimation(falling ? FlyAnim::falling : FlyAnim::rising, -1, true);
}

void CWormStateBungee::Enter(CStateMachine* machine)
{
	CBungeeWorm* hero = ActorCast<CBungeeWorm>(machine);
	hero->m_nRopeMode = ROPE_DROP;
	hero->m_bDashing = hero->m_bFaceRight = hero->m_bTopReleased = hero->m_bHit = false;
	hero->m_bMoveRight = hero->m_bMoveLeft = hero->m_bDiving = hero->m_bClimbing = false;
	hero->m_bFadingOut = false;
	hero->m_nHitTime = 0;
	hero->m_fCameraOffset = 50.f;
	hero->SetFace2(false);
	hero->SetAnimation(FlyAnim::falling, -1, true);
	hero->m_A.set(0.f, kRopeGravity);
	hero->m_V.set(0.f, 0.f);
	hero->SetPosition(hero->GetPlayerIndex() == 1 ? 500.f : 800.f, 350.f, 0.f);
}

// The order matters: keys act on the mode of the last update, StepRope then changes it, and
// ChaseCamera comes last so that it can overrule the result for the second hero.
void CWormStateBungee::Update(CStateMachine* machine)
{
	CBungeeWorm* hero = ActorCast<CBungeeWorm>(machine);
	const unsigned dt = hero->FrameMs();
	if (!IsRopeOver(hero->m_nRopeMode))
		MoveWormAndCamera(machine, dt);
	if (hero->m_bHit)
		UpdateRecoil(hero, dt);
	if (hero->m_bDashing && hero->m_nRopeMode != ROPE_TOP)
		EndDash(hero);
	StepRope(hero, dt);
	ChaseCamera(machine);
	CActorState::Update(machine);
}

// Each push adds a fixed speed when it starts and takes the same amount off when it ends. The
// m_bDiving and m_bClimbing flags keep the two paired, so a held key does not add speed on every
// update.
void CWormStateBungee::MoveWormAndCamera(CStateMachine* machine, unsigned dt)
{
	CBungeeWorm* hero = ActorCast<CBungeeWorm>(machine);
	const KeySnapshot* keys = hero->Keys();
	if (!keys)
		return;
	// At 200 units a second a frame of 16 ms shifts the camera by 3.2. From the starting offset of
	// 50 a dive reaches its limit of -50 after half a second.
	const float shift = static_cast<float>(dt) * kCameraShift / 1000.f;
	if (hero->m_bClimbing)
		hero->m_fCameraOffset += shift;
	if (hero->m_bDiving)
		hero->m_fCameraOffset -= shift;
	const bool control = hero->m_bControl;
	if (control && keys->IsKeyDown(GAME_KEY_RIGHT))
	{
		hero->m_V.X = kSideSpeed;
		hero->m_bMoveRight = hero->m_bFaceRight = true;
	}
	// Tested after the right key, so left wins when both are held.
	if (control && keys->IsKeyDown(GAME_KEY_LEFT))
	{
		hero->m_V.X = -kSideSpeed;
		hero->m_bMoveLeft = true;
		hero->m_bFaceRight = false;
	}
	const int mode = hero->m_nRopeMode;
	const bool down = keys->IsKeyDown(GAME_KEY_DOWN);
	const bool up = keys->IsKeyDown(GAME_KEY_UP);
	if (HeroCount(CActor::LevelOf(machine)) != 2)
	{
		const bool paused = mode == ROPE_BOTTOM || mode == ROPE_TOP;
		if (control && down && !hero->m_bDiving && !paused)
		{
			hero->m_V.Y += 200.f;
			hero->m_bDiving = true;
		}
		if (control && up && !hero->m_bClimbing && !paused)
		{
			hero->m_V.Y -= 200.f;
			hero->m_bClimbing = true;
		}
		if (control && hero->m_bDiving && (!down || hero->m_fCameraOffset < kCameraLow))
		{
			hero->m_bDiving = false;
			hero->m_fCameraOffset = std::max(hero->m_fCameraOffset, kCameraLow);
			hero->m_V.Y -= 200.f;
		}
		// The camera limit ends the climb even without control. Clamping to 200 makes the test
		// fail on the next update, so the speed is given back once.
		if ((control && hero->m_bClimbing && !up) || hero->m_fCameraOffset > kCameraHigh)
		{
			hero->m_bClimbing = false;
			hero->m_fCameraOffset = std::min(hero->m_fCameraOffset, kCameraHigh);
			hero->m_V.Y += 200.f;
		}
	}
	else
	{
		const CBungeeWorm* other = OtherHero(hero);
		// With two heroes the push is stronger, and a gap of more than 1100 units ends it instead
		// of the camera limit.
		const bool apart = other && std::abs(static_cast<int>(hero->m_fPosY - other->m_fPosY)) > 1100;
		const bool downModes = mode == ROPE_STRETCH || mode == ROPE_CLIMB || mode == ROPE_DROP;
		const bool upModes = mode == ROPE_STRETCH || mode == ROPE_CLIMB || mode == ROPE_CLIMB_START;
		if (control && down && !hero->m_bDiving && downModes)
		{
			hero->m_V.Y += 600.f;
			hero->m_bDiving = true;
		}
		if (control && up && !hero->m_bClimbing && upModes)
		{
			hero->m_V.Y -= 600.f;
			hero->m_bClimbing = true;
		}
		if (control && hero->m_bDiving && downModes && (!down || apart))
		{
			hero->m_bDiving = false;
			hero->m_fCameraOffset = std::max(hero->m_fCameraOffset, kCameraLow);
			hero->m_V.Y -= 600.f;
		}
		if (control && hero->m_bClimbing && upModes && (!up || apart))
		{
			hero->m_bClimbing = false;
			hero->m_fCameraOffset = std::min(hero->m_fCameraOffset, kCameraHigh);
			hero->m_V.Y += 600.f;
		}
	}
	// Only a side move begun by the key is stopped, so a released key does not cancel other
	// sideways speed.
	if (control && hero->m_bMoveRight && !keys->IsKeyDown(GAME_KEY_RIGHT))
	{
		hero->m_bMoveRight = false;
		hero->m_V.X = 0.f;
	}
	if (control && hero->m_bMoveLeft && !keys->IsKeyDown(GAME_KEY_LEFT))
	{
		hero->m_bMoveLeft = false;
		hero->m_V.X = 0.f;
	}
	if (!control || !keys->WasKeyPressed(GAME_KEY_SHOOT | GAME_KEY_JUMP | GAME_KEY_WHIP))
		return;
	const float side = hero->m_bFaceRight ? 1.f : -1.f;
	if (mode == ROPE_TOP)
	{
		hero->SetAnimation(FlyAnim::dash, 1, true);
		hero->m_V.X = kSlowDashSpeed * side;
	}
	else if (mode == ROPE_BOTTOM)
		hero->m_V.X = kSlowDashSpeed * side;
	else
	{
		hero->m_V.X = kDashSpeed * side;
		hero->SetAnimation(FlyAnim::dash, 1, true);
	}
	// The acceleration opposes the dash. From 1500 it takes about 0.97 seconds to fall to 40, from
	// 500 about 0.31, and control stays off meanwhile.
	hero->m_A.X = -kDashSpeed * side;
	hero->m_bDashing = true;
	hero->m_bControl = false;
}

// Keeps the second hero near the shared camera by copying the first hero's mode and speed. It does
// nothing for a lone hero or for the first one, and copies nothing while the first is pausing or
// out.
void CWormStateBungee::ChaseCamera(CStateMachine* machine)
{
	CBungeeWorm* hero = ActorCast<CBungeeWorm>(machine);
	if (HeroCount(CActor::LevelOf(machine)) != 2 || hero->GetPlayerIndex() == 0)
		return;
	const CBungeeWorm* first = Hero(CActor::LevelOf(machine), 0);
	IActorLevel* level = CActor::LevelOf(machine);
	if (!first || !level)
		return;
	const int mode = first->m_nRopeMode;
	const float cameraY = static_cast<float>(level->GetCameraPosY());
	if (std::fabs(hero->m_fPosY - cameraY) >= 500.f && mode != ROPE_TOP && mode != ROPE_BOTTOM &&
	    !IsRopeOver(mode))
	{
		hero->m_nRopeMode = mode;
		// The extra 100 points toward the camera: with the first falling at 2850, a hero below the
		// camera gets 2750 and one above it 2950.
		hero->m_V.Y = first->m_V.Y + (hero->m_fPosY > cameraY ? -100.f : 100.f);
		if (mode == ROPE_DROP || mode == ROPE_BRAKE || mode == ROPE_CLIMB_START || mode == ROPE_CLIMB_BRAKE)
			hero->m_A.Y = first->m_A.Y;
		else if (mode == ROPE_STRETCH || mode == ROPE_CLIMB)
			hero->m_A.Y = 0.f;
	}
	// Both limits lie 100 units beyond the rope's own range. With zero speed in a brake mode, the
	// next StepRope goes straight on to its top or bottom handling.
	if (hero->m_fPosY < 250.f)
	{
		hero->m_nRopeMode = ROPE_CLIMB_BRAKE;
		hero->m_V.Y = hero->m_A.Y = 0.f;
	}
	else if (hero->m_fPosY > 8900.f)
	{
		hero->m_nRopeMode = ROPE_BRAKE;
		hero->m_V.Y = hero->m_A.Y = 0.f;
	}
}
