/*
 * Runs the rocket hero from the start of the race to its end. Init places him, then Normal steers,
 * moves and tests for the finish, and branches to the stun, the shield, death, win or lose. The
 * stun and the shield go back to Normal, while win and lose first wait for the other racer and
 * then end the level. Distance and speed are negative along the race, so farther means smaller.
 * The timers, the steering averages and the finish step are kept on CFlyWorm, and the states'
 * Enter and Exit reset them.
 */
#include "AI/Space/CWormRocketStates.h"
#include "Game/CLevelTable.h"
#include "Game/StoryLevels.h"
#include "core/zovMath.h"

#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/MessagePool.h"
#include "AI/Space/CFlyWorm.h"
#include "AI/Space/CSpaceGorVane.h"
#include "AI/Space/CSpaceHUDObject.h"
#include "AI/Space/CSpaceObjectManager.h"
#include "AI/Space/SpaceRace.h"
#include "Common/Accelerometer.h"
#include "Common/ErrorLog.h"
#include "Common/IPhonePad.h"
#include "Common/ShellGlobals.h"
#include "Sound/CSoundManager.h"
#include "generated/Lv02BaxRocketAnim.h"
#include "generated/Lv02SpaceAnim.h"
#include "generated/SoundIds.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float kSensitivity[11] = {1.0f, 1.4f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 8.0f, 10.0f, 12.0f, 15.0f};
// Radians a second the steering turns at most, and the full tilt's reach.
constexpr float kTurnRate = 5.890486f;
// 105 degrees to either side of the tube's bottom at 90, so the target angle runs from -15 to 195
// degrees.
constexpr float kReach = 1.8325958f;
// The victory turn: its radius, its goal and its step a frame.
constexpr float kWinRadius = static_cast<float>(SCREEN_HEIGHT / 2 - 80);
constexpr float kWinAngle = zov::core::PI / 6.f;
constexpr float kWinStep = 0.0523599f;
// 7.5 degrees, wider than the 3-degree step, so the swing cannot jump over the goal. From 90
// degrees it stops after 18 frames, at 36.
constexpr float kWinNear = 0.1309f;
// Half the hero's picture: past the view's edge by this much he is gone.
constexpr float kHeroHalf = 64.f;
// The speed of the lost race's diagonal fall off the screen, px/s.
constexpr float kFlyOffSpeed = 300.f;

float FrameMs(CFlyWorm* hero)
{
	return static_cast<float>(hero->GetFrameTime());
}

void SetPad(IActorLevel* level, int mode)
{
	if (IPhonePad* pad = level ? level->GetPad() : nullptr)
		pad->SetButtonMode(mode);
}

void Shake(IActorLevel* level, bool on)
{
	if (level)
		level->ShakeScreen(on);
}

void EndRace(IActorLevel* level, int next)
{
	if (level)
		level->EndLevel(next, -1, true);
}

void EndRaceToNextLevel(IActorLevel* level)
{
	if (level)
		level->EndLevel(level->GetLevelId() + 1, -1, true);
}

// The lost race's hand-over: to the crow's level, remembering this one.
void EndLostRace(IActorLevel* level)
{
	const int crow = CLevelTable::GetLevelIdxByName(story_level::kCrow);
	if (crow < 0)
	{
		LogError("level table: no level \"%ls\" after a lost race; going on to the next level",
		         story_level::kCrow);
		EndRaceToNextLevel(level);
		return;
	}
	if (level)
		level->SetPreLevelId(level->GetLevelId());
	EndRace(level, crow);
}

void StartJingle(const char* name)
{
	if (CSoundManager* sound = CSoundManager::msSingleton)
	{
		sound->StopSound(0, -1);
		sound->PlaySoundAsBG(name, -1);
	}
}

// Off the screen's lower left.
void FlyOffScreen(CFlyWorm* hero)
{
	// The fall follows the screen's diagonal: on a 3:2 screen the velocity is about (-250, 166),
	// left and down.
	const float a = std::atan2(static_cast<float>(SCREEN_HEIGHT), static_cast<float>(SCREEN_WIDTH));
	hero->SetV(-kFlyOffSpeed * std::cos(a), kFlyOffSpeed * std::sin(a));
	hero->SetA(0.f, 0.f);
}

// The lost race's fall goes off at the view's lower left; it ends when the
// hero has left the view (centred on the camera) there.
bool LeftTheView(const CFlyWorm* hero)
{
	return hero->GetY() >
	           CFlyWorm::CameraY(hero->Level()) + static_cast<float>(SCREEN_HEIGHT / 2) + kHeroHalf ||
	       hero->GetX() < CFlyWorm::CameraX(hero->Level()) - static_cast<float>(SCREEN_WIDTH / 2) - kHeroHalf;
}

int ShieldCount(const CFlyWorm* hero)
{
	const CSpaceHUDObject* hud = SpaceRace::Hud(hero->Level());
	return hud ? hud->m_nShieldCount[hero->GetPlayerIndex() & 1] : 0;
}
} // namespace

// Shared opening of the win and the loss. The delay is set to the exact constant because the lose
// state compares against it to know its first frame.
void StartFinishSequence(CFlyWorm* hero)
{
	hero->ResetEffectAndSpeed();
	if (hero->m_pRocketEmitter)
		hero->m_pRocketEmitter->m_bVisible = false;
	hero->m_fFinishDelay = CFlyWorm::WORM_FINISH_DELAY_TIME;
	hero->m_nFinishStep = 0;
}

void SteerByTilt(CFlyWorm* hero, std::vector<float>& average)
{
	float x = 0.f, y = 0.f, z = 0.f;
	hero->m_tilt.Read(&x, &y, &z);
	if (RocketTilt::IsScreenTurned())
		y = -y;
	const float s = GetMotionSensor();
	// Each 0.1 of the setting is one entry: 0.2 gives 5 + 2 = 7, a gain of 8. The clamp keeps the
	// index in the table for extreme settings.
	const int i = std::clamp(5 + static_cast<int>(s * 10.f + 0.5f), 0, 10);
	const float v = std::clamp(kSensitivity[i] * y, -1.f, 1.f);
	const float step = FrameMs(hero) / 1000.f * kTurnRate;
	const float target = v * kReach + zov::core::PI / 2.f;
	// r is the angle still to go, counted in full steps of this frame. With a frame time of 0 the
	// division gives infinity or NaN, and the tests below then leave the angle as it is.
	float r = (target - hero->m_fTubeAngle) / step;
	bool smooth = true;
	if (r > 4.f || r < -4.f || r > 2.f || r < -2.f)
	{
		// Far off, the turn goes at a fixed pace: more than 4 steps away r is 2, a full step once
		// halved below, and between 2 and 4 it is 1, half a step.
		r = r > 4.f ? 2.f : r < -4.f ? -2.f : r > 2.f ? 1.f : -1.f;
		smooth = false;
	}
	else if (-0.7 < static_cast<double>(r) && static_cast<double>(r) < 0.7)
		r = 0.f;
	else
	{
		// Closer in, the move shrinks with the gap: 1.5 steps give 0.75, 1.0 gives 0.3. Below 0.7
		// the target counts as reached. From about 0.95 after scaling, the average is left out.
		r *= (-1.2f < r && r < 1.2f) ? 0.3f : 0.5f;
		smooth = r * r < 0.9f;
	}
	if (!smooth)
		average.clear();
	else
	{
		// At most five values are averaged. The zeros of the dead zone are pushed too, so the turn
		// eases out over some frames instead of stopping dead.
		if (average.size() > 4)
			average.erase(average.begin());
		average.push_back(r);
		float sum = 0.f;
		for (const float a : average)
			sum += a;
		r = sum / static_cast<float>(average.size());
	}
	if (r * r > 0.f)
		hero->m_fTubeAngle += step * r * 0.5f;
}

void CheckArrival(CFlyWorm* hero)
{
	// At or below the finish is arrival. The first racer there wins: without a rival, or while its
	// finish time is still 0, the hero takes it. m_bArrived keeps a later frame from judging
	// again, when the rival may have finished too.
	const float finish = SpaceRace::Finish(hero->Level(), hero->Tuning().race);
	if (hero->m_bArrived || !(hero->m_fDistance <= finish))
		return;
	const CSpaceGorVane* rival = SpaceRace::Rival(hero->Level());
	hero->m_bWon = !rival || rival->FinishTime() == 0;
	hero->m_bArrived = true;
	SetPad(hero->Level(), BUTTON_MODE_OFF);
}

// ---- Start -------------------------------------------------------------------

CWormStateFlyInit::CWormStateFlyInit()
{
	m_Checks = {CheckChange2Normal};
}

void CWormStateFlyInit::Enter(CStateMachine* machine)
{
	CFlyWorm* hero = ActorCast<CFlyWorm>(machine);
	hero->SetPosition(
	    CFlyWorm::CameraX(CActor::LevelOf(machine)),
	    CFlyWorm::CameraY(CActor::LevelOf(machine)) + static_cast<float>(SCREEN_HEIGHT / 2 - 110), 0.f);
	hero->m_fTubeAngle = zov::core::PI / 2.f;
	hero->m_fSpeed = hero->Tuning().race.wormNormalSpeed;
	hero->m_fAccel = 0.f;
	hero->m_bCollided = hero->m_bPushed = false;
}

CState* CWormStateFlyInit::CheckChange2Normal(CStateMachine*)
{
	return CWormStateFlyNormal::GetSingletonPtr();
}

// ---- Normal flight -------------------------------------------------------------

CWormStateFlyNormal::CWormStateFlyNormal()
{
	m_Checks = {CheckChange2Win, CheckChange2Lose, CheckChange2Die, CheckChange2Invincible,
	            CheckChange2Collide};
}

void CWormStateFlyNormal::Enter(CStateMachine* machine)
{
	ActorCast<CFlyWorm>(machine)->m_normalAverage.clear();
}

void CWormStateFlyNormal::Update(CStateMachine* machine)
{
	CFlyWorm* hero = ActorCast<CFlyWorm>(machine);
	if (!hero->Keys())
		return;
	// A pushed hero loses the steering but still flies on, and can still arrive.
	if (!hero->m_bPushed)
		SteerByTilt(hero, hero->m_normalAverage);
	hero->UpdatePosAndSpeed();
	CheckArrival(hero);
}

CState* CWormStateFlyNormal::CheckChange2Win(CStateMachine* machine)
{
	const CFlyWorm* hero = ActorCast<CFlyWorm>(machine);
	return hero->m_bArrived && hero->m_bWon ? CWormStateFlyWin::GetSingletonPtr() : nullptr;
}

CState* CWormStateFlyNormal::CheckChange2Lose(CStateMachine* machine)
{
	const CFlyWorm* hero = ActorCast<CFlyWorm>(machine);
	return hero->m_bArrived && !hero->m_bWon ? CWormStateFlyLose::GetSingletonPtr() : nullptr;
}

CState* CWormStateFlyNormal::CheckChange2Die(CStateMachine* machine)
{
	return ActorCast<CFlyWorm>(machine)->GetHP() <= 0 ? CWormStateFlyDie::GetSingletonPtr() : nullptr;
}

CState* CWormStateFlyNormal::CheckChange2Invincible(CStateMachine* machine)
{
	CFlyWorm* hero = ActorCast<CFlyWorm>(machine);
	if (!hero->Keys())
		return nullptr;
	float x = 0.f, y = 0.f, z = 0.f;
	hero->m_tilt.Read(&x, &y, &z);
	if (RocketTilt::IsScreenTurned())
		x = -x;
	// The hero keeps the sample for the next frame once the check has looked.
	const float prev = hero->m_fLastZ;
	// A jolt is a strong x reading or a change in z of more than 0.2 since the kept sample: z from
	// 0.5 to 0.8 triggers, 0.5 to 0.6 does not. Without a shield in stock it has no effect.
	if (!(x > 1.f || z - prev > 0.2f || z - prev < -0.2f))
		return nullptr;
	return SpaceRace::Hud(CActor::LevelOf(machine)) && ShieldCount(hero) > 0
	           ? CWormStateFlyInvincible::GetSingletonPtr()
	           : nullptr;
}

CState* CWormStateFlyNormal::CheckChange2Collide(CStateMachine* machine)
{
	CFlyWorm* hero = ActorCast<CFlyWorm>(machine);
	if (!hero->HasAttacker())
		return nullptr;
	const AttackerInfo& info = hero->GetAttackerInfo(0);
	return info.pAttacker && info.pAttacker->m_nClassID == 16 ? CWormStateFlyCollide::GetSingletonPtr()
	                                                          : nullptr;
}

// ---- Stun after a rock ------------------------------------------------------------

CWormStateFlyCollide::CWormStateFlyCollide()
{
	m_Checks = {CheckChange2Normal};
}

void CWormStateFlyCollide::Enter(CStateMachine* machine)
{
	CFlyWorm* hero = ActorCast<CFlyWorm>(machine);
	hero->ResetEffectAndSpeed();
	hero->SetAnimation(Lv02BaxRocketAnim::impact, 1, true);
	hero->m_fAccel = 0.f;
	hero->m_bCollided = true;
	hero->m_fSpeed = hero->Tuning().race.wormNormalSpeed / 10.f;
	if (AnimObject2D* impact = hero->m_pCollideEffect.get())
	{
		impact->m_bVisible = true;
		impact->SetAnimation(0, 1, true);
		impact->m_fPosX = hero->GetX();
		impact->m_fPosY = hero->GetY();
		impact->m_fPosZ = 0.f;
	}
	Shake(CActor::LevelOf(machine), true);
}

void CWormStateFlyCollide::Update(CStateMachine* machine)
{
	CFlyWorm* hero = ActorCast<CFlyWorm>(machine);
	const float dt = FrameMs(hero) / 1000.f;
	// The distance is advanced here because the stun skips UpdatePosAndSpeed, the steering and the
	// arrival test. A line crossed while stunned is noticed by Normal afterwards.
	hero->m_fDistance += hero->m_fSpeed * dt;
	hero->SetFace2(hero->m_fTubeAngle <= zov::core::PI / 2.f);
	// Angles 0 and PI are the two walls; with flyAngle[4] at 30, the side picture shows up to 30
	// degrees and from 150.
	const float t = hero->Tuning().flyAngle[4] * zov::core::DEGTORAD;
	const int anim = hero->m_fTubeAngle <= t || hero->m_fTubeAngle >= zov::core::PI - t
	                     ? Lv02BaxRocketAnim::stun_side
	                     : Lv02BaxRocketAnim::stun;
	// Set on a change only: restarting the animation each frame would keep it from ending, and its
	// end is what leaves this state.
	if (hero->m_nAnim != anim)
		hero->SetAnimation(anim, 1, false);
	CWormState::Update(machine);
	if (AnimObject2D* impact = hero->m_pCollideEffect.get(); impact && impact->HasEnded())
		impact->m_bVisible = false;
	hero->m_fShakeTime += dt;
	if (hero->m_fShakeTime >= 0.1f)
	{
		hero->m_fShakeTime = 0.f;
		Shake(CActor::LevelOf(machine), false);
	}
}

void CWormStateFlyCollide::Exit(CStateMachine* machine)
{
	CFlyWorm* hero = ActorCast<CFlyWorm>(machine);
	hero->m_bCollided = false;
	// The stun may end before the 0.1 s of shaking is up, so the shake is stopped here too, and
	// the timer starts from 0 next time.
	Shake(CActor::LevelOf(machine), false);
	hero->m_fShakeTime = 0.f;
	// Back to the race's speed after the stun.
	hero->m_fSpeed = hero->Tuning().race.wormNormalSpeed;
}

CState* CWormStateFlyCollide::CheckChange2Normal(CStateMachine* machine)
{
	return ActorCast<CFlyWorm>(machine)->HasEnded() ? CWormStateFlyNormal::GetSingletonPtr() : nullptr;
}

// ---- Shield -----------------------------------------------------------------------

CWormStateFlyInvincible::CWormStateFlyInvincible()
{
	m_Checks = {CheckChange2Normal};
}

void CWormStateFlyInvincible::Enter(CStateMachine* machine)
{
	CFlyWorm* hero = ActorCast<CFlyWorm>(machine);
	// The jolt spends a shield; the last one takes the shield button away.
	if (CSpaceHUDObject* hud = SpaceRace::Hud(CActor::LevelOf(machine)); hud && ShieldCount(hero) > 0)
	{
		if (ShieldCount(hero) == 1)
			SetPad(CActor::LevelOf(machine), BUTTON_MODE_TILT);
		--hud->m_nShieldCount[hero->GetPlayerIndex() & 1];
	}
	hero->m_nShieldTime = 0;
	if (AnimObject2D* shield = hero->m_pShield.get())
	{
		shield->m_bVisible = true;
		shield->SetAnimation(Lv02SpaceAnim::shield_aura, -1, true);
	}
	hero->playSound(SoundId::ELECTRICBUZZ, true, false, false, -1);
	hero->m_shieldAverage.clear();
}

// The shield flies like Normal, but its own check list has just the way back: no stun, death or
// finish change is tested until it runs out. An arrival is recorded at once and acted on from
// Normal.
void CWormStateFlyInvincible::Update(CStateMachine* machine)
{
	CFlyWorm* hero = ActorCast<CFlyWorm>(machine);
	if (!hero->Keys())
		return;
	SteerByTilt(hero, hero->m_shieldAverage);
	hero->UpdatePosAndSpeed();
	hero->m_nShieldTime += static_cast<unsigned>(FrameMs(hero) / 1000.f * 1000.f);
	if (AnimObject2D* shield = hero->m_pShield.get())
	{
		shield->m_fPosX = hero->GetX();
		shield->m_fPosY = hero->GetY();
		shield->m_fPosZ = 0.f;
	}
	CheckArrival(hero);
}

void CWormStateFlyInvincible::Exit(CStateMachine* machine)
{
	CFlyWorm* hero = ActorCast<CFlyWorm>(machine);
	if (hero->m_pShield)
		hero->m_pShield->m_bVisible = false;
	hero->stopSound(SoundId::ELECTRICBUZZ);
	hero->m_nShieldTime = 0;
}

CState* CWormStateFlyInvincible::CheckChange2Normal(CStateMachine* machine)
{
	CFlyWorm* hero = ActorCast<CFlyWorm>(machine);
	// The duration is in seconds: 5 keeps the shield up through 5000 ms and ends it at the first
	// larger value.
	return hero->m_nShieldTime <= static_cast<unsigned>(hero->Tuning().shieldDuration) * 1000u
	           ? nullptr
	           : CWormStateFlyNormal::GetSingletonPtr();
}

// ---- Death --------------------------------------------------------------------------

void CWormStateFlyDie::Enter(CStateMachine* machine)
{
	CFlyWorm* hero = ActorCast<CFlyWorm>(machine);
	hero->ResetEffectAndSpeed();
	hero->SetV(0.f, 0.f);
	hero->SetA(0.f, 0.f);
	hero->SetAnimation(Lv02BaxRocketAnim::tilt_3, 1, false);
	hero->m_bFinished = true;
	hero->m_bWon = false;
	// The rings are hidden only when no lives are left; otherwise they stay as they are.
	if (hero->GetLives() <= 0)
		if (CSpaceObjectManager* manager = SpaceRace::Manager(CActor::LevelOf(machine)))
			manager->SetRingsInvisible(hero->GetPlayerIndex());
}

// ---- Win and lose ----------------------------------------------------------------------

void CWormStateFlyWin::Enter(CStateMachine* machine)
{
	StartFinishSequence(ActorCast<CFlyWorm>(machine));
}

// Step 0 waits for the other racer to arrive and then for the delay, step 1 swings the hero to his
// pose, and steps 3 and 4 wait for the other to finish.
void CWormStateFlyWin::Update(CStateMachine* machine)
{
	CFlyWorm* hero = ActorCast<CFlyWorm>(machine);
	const float cx = CFlyWorm::CameraX(CActor::LevelOf(machine)),
	            cy = CFlyWorm::CameraY(CActor::LevelOf(machine));
	switch (hero->m_nFinishStep)
	{
	case 0:
		if (hero->GetAnotherArrived())
		{
			hero->m_fFinishDelay = std::max(hero->m_fFinishDelay - FrameMs(hero), 0.f);
			if (hero->m_fFinishDelay == 0.f)
			{
				StartJingle(SoundId::M_WIN);
				hero->m_nFinishStep = 1;
			}
		}
		break;
	case 1:
		hero->m_fTubeAngle += hero->m_fTubeAngle > kWinAngle ? -kWinStep : kWinStep;
		hero->SetPosition(cx + std::cos(hero->m_fTubeAngle) * kWinRadius,
		                  cy + std::sin(hero->m_fTubeAngle) * kWinRadius, 0.f);
		// His victory pose in the view, and the level fades into its card.
		if (std::fabs(hero->m_fTubeAngle - kWinAngle) <= kWinNear)
		{
			hero->SetV(0.f, 0.f);
			hero->SetA(0.f, 0.f);
			hero->SetAnimation(Lv02BaxRocketAnim::win, -1, false);
			hero->m_nFinishStep = 3;
		}
		return;
	case 3:
		if (hero->GetAnotherFinished())
			EndRaceToNextLevel(CActor::LevelOf(machine));
		else
			hero->m_nFinishStep = 4;
		break;
	default:
		if (hero->GetAnotherFinished())
			EndRaceToNextLevel(CActor::LevelOf(machine));
		break;
	}
	CWormState::Update(machine);
}

void CWormStateFlyLose::Enter(CStateMachine* machine)
{
	StartFinishSequence(ActorCast<CFlyWorm>(machine));
}

void CWormStateFlyLose::Update(CStateMachine* machine)
{
	CFlyWorm* hero = ActorCast<CFlyWorm>(machine);
	const float ms = FrameMs(hero);
	// Ends the level once the other racer is finished: to the next level if GetAnotherResult is
	// true, to the crow's level if not. Returns false while the other is still racing, so the
	// caller can ask again.
	auto decide = [hero]
	{
		if (!hero->GetAnotherFinished())
			return false;
		if (hero->GetAnotherResult())
			EndRaceToNextLevel(hero->Level());
		else
			EndLostRace(hero->Level());
		return true;
	};
	switch (hero->m_nFinishStep)
	{
	case 0:
		if (hero->GetAnotherArrived())
		{
			// True on the delay's first frame. Half the position, negated, is a pull toward (0,
			// 0): at x 100 the speed is -50 a second.
			if (hero->m_fFinishDelay == CFlyWorm::WORM_FINISH_DELAY_TIME)
				hero->SetV(-0.5f * hero->GetX(), -0.5f * hero->GetY());
			if (hero->m_fFinishDelay > 0.f)
				hero->m_fFinishDelay = std::max(hero->m_fFinishDelay - ms, 0.f);
			if (hero->m_fFinishDelay == 0.f)
			{
				StartJingle(SoundId::M_LOSE);
				hero->SetA(0.f, 0.f);
				hero->m_nFinishStep = 1;
			}
		}
		break;
	case 1:
		// The jingle alone left the player guessing whether he lost.
		if (IActorLevel* level = CActor::LevelOf(machine))
			level->SetTextEffect(CFlyWorm::kTextRaceLost);
		hero->SetAnimation(Lv02BaxRocketAnim::lose, 1, false);
		hero->SetV(0.f, 0.f);
		hero->SetA(0.f, 0.f);
		hero->m_nFinishStep = 2;
		hero->SetFace2(true);
		break;
	case 2:
		// The lose animation plays once and then gives way to the looping fall, so the push off
		// the screen is set when the first has ended.
		if (hero->HasEnded())
		{
			FlyOffScreen(hero);
			hero->SetAnimation(Lv02BaxRocketAnim::lose_fall, -1, false);
		}
		// Out of the view, the level goes on at once.
		if (LeftTheView(hero))
			hero->m_nFinishStep = 3;
		break;
	case 3:
		// The first time of asking; if the other is still racing, step 4 asks again on each frame.
		if (!decide())
			hero->m_nFinishStep = 4;
		break;
	default:
		decide();
		break;
	}
	CWormState::Update(machine);
}
