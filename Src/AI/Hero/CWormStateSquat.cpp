/*
 * Holds the hero in a crouch and plays the way back up. Update picks the animation from the down
 * key, and IsWait reads that animation to decide when he stands, so the two have to agree on the
 * ids. The suited and the bare hero have their own pair each.
 */
#include "AI/Hero/CWormStateSquat.h"

#include "AI/Hero/CWorm.h"
#include "AI/Hero/CWormStateTable.h"
#include "AI/Hero/CWormStateWait.h"
#include "AI/Hero/WormSlide.h"
#include "Common/GameKeys.h"
#include "Common/Input/Keyboard.h"
#include "generated/BaxAllAnim.h"

namespace
{
int CrouchAnim(const CWorm* hero)
{
	return hero->IsBare() ? BaxAllAnim::bare_crouch : BaxAllAnim::crouch;
}

int StandUpAnim(const CWorm* hero)
{
	return hero->IsBare() ? BaxAllAnim::bare_stand_up : BaxAllAnim::stand_up;
}
} // namespace

bool CWormStateSquat::Init()
{
	m_Checks = CWormStateTable::Checks(CWormStateTable::Squat);
	return true;
}

void CWormStateSquat::Enter(CStateMachine* machine)
{
	CWorm* hero = ActorCast<CWorm>(machine);
	hero->SetAnimation(CrouchAnim(hero), 1, true);
	hero->SetV(0.f, 0.f);
}

void CWormStateSquat::Exit(CStateMachine* machine)
{
	CWorm* hero = ActorCast<CWorm>(machine);
	CWormSlide::OnGroundExit(hero);
	// A fast slide goes on into the next state, so its speed must survive leaving the crouch.
	if (!hero->m_bFastSlide)
		hero->SetV(0.f, 0.f);
}

void CWormStateSquat::Update(CStateMachine* machine)
{
	CWorm* hero = ActorCast<CWorm>(machine);
	const KeySnapshot* keys = hero->Keys();
	if (!keys)
		return;
	CWormSlide::OnGroundFrame(hero, false, false);
	const bool down = keys->IsKeyDown(GAME_KEY_DOWN);
	// A finished crouch is followed by the stand-up, which is not started again once it plays.
	// Pressing down during it goes back to the crouch.
	if (!down && hero->m_nAnim != StandUpAnim(hero) && hero->HasEnded())
		hero->SetAnimation(StandUpAnim(hero), 1, true);
	else if (down && hero->m_nAnim != CrouchAnim(hero))
		hero->SetAnimation(CrouchAnim(hero), 1, true);
	if (keys->IsKeyDown(GAME_KEY_LEFT | GAME_KEY_RIGHT))
		hero->SetFace2(keys->IsKeyDown(GAME_KEY_RIGHT));
	CWormSlide::Move(hero);
}

CState* CWormStateSquat::IsWait(CStateMachine* machine)
{
	CWorm* hero = ActorCast<CWorm>(machine);
	const KeySnapshot* keys = hero->Keys();
	if (!keys || keys->IsKeyDown(GAME_KEY_DOWN))
		return nullptr;
	const int anim = hero->m_nAnim;
	const bool crouching = anim == BaxAllAnim::crouch || anim == BaxAllAnim::bare_crouch;
	const bool standingUp = anim == BaxAllAnim::stand_up || anim == BaxAllAnim::bare_stand_up;
	// Down released halfway through the crouch leads straight to waiting. After a full crouch this
	// stays null until Update has put in the stand-up and that has ended.
	if ((crouching && !hero->HasEnded()) || (standingUp && hero->HasEnded()))
		return CWormStateWait::GetSingletonPtr();
	return nullptr;
}
