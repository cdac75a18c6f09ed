/*
 * Hands tests direct references to the hero's private members through static accessors, so one
 * call can both read a value and set it. A write goes straight to the member and runs none of the
 * hero's methods, so a test must itself set any other member that has to agree with it.
 */
#pragma once
// The tests' one way into the hero's own data: set-ups that put him in a
// moment of play, and checks of the bookkeeping his states keep.
#include "AI/Hero/CWorm.h"
#include "CWormTestPeer.h"

class CWormTestPeer
{
public:
	static bool& Hanging(CWorm& hero) { return hero.m_bHanging; }
	static bool& Bare(CWorm& hero) { return hero.m_bBare; }
	static bool& Vulnerable(CWorm& hero) { return hero.m_bVulnerable; }
	static bool& CollisionEnabled(CWorm& hero) { return hero.m_bCollisionEnabled; }
	static bool& InvincibleAfterHurt(CWorm& hero) { return hero.m_bInvincibleAfterHurt; }
	// A reference to the pointer itself, so a test can aim the hero at another trigger or set
	// null.
	static CTrigger*& SwingTrigger(CWorm& hero) { return hero.m_pSwingTrigger; }
	static float& ShootTime(CWorm& hero) { return hero.m_fShootTime; }
	static int& ShotsFired(CWorm& hero) { return hero.m_nShotsFired; }
	static float& SpeedOffset(CWorm& hero) { return hero.m_fSpeedOffset; }
	static float& SpeedOffsetLimit(CWorm& hero) { return hero.m_fSpeedOffsetLimit; }
	static float& SavedSpeedOffset(CWorm& hero) { return hero.m_fSavedSpeedOffset; }
	static float& SavedSpeedOffsetLimit(CWorm& hero) { return hero.m_fSavedSpeedOffsetLimit; }
	static float& LastReleaseTime(CWorm& hero) { return hero.m_fLastReleaseTime; }
	static int& InitAnimation(CWorm& hero) { return hero.m_nInitAnimation; }
	static bool& OnSlideGround(CWorm& hero) { return hero.m_bOnSlideGround; }
	static float& SlideTime(CWorm& hero) { return hero.m_fSlideTime; }
	static bool& FastSlide(CWorm& hero) { return hero.m_bFastSlide; }
	// Borrowed: the hero's smart pointer stays the owner, so don't delete it or keep it past the
	// hero.
	static CWormSubStateMachine* SubMachine(CWorm& hero) { return hero.m_pSubMachine.get(); }
};
