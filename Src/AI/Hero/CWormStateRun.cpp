/*
 * Carries the running hero along the ground. Each frame tries three ways of moving in turn, fast
 * slide, slide ground and plain running, and the first that applies ends the frame, so the fan's
 * block affects plain running only.
 */
#include "AI/Hero/CWormStateRun.h"

#include "AI/Common/CElectFan.h"
#include "AI/Framework/Kit/GroundMasks.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/CWormStateBlown.h"
#include "AI/Hero/CWormStateTable.h"
#include "AI/Hero/CWormStaticFunc.h"
#include "AI/Hero/WormContact.h"
#include "AI/Hero/WormSlide.h"
#include "Common/GameKeys.h"
#include "Common/Input/Keyboard.h"
#include "generated/BaxAllAnim.h"

#include <cmath>

bool CWormStateRun::Init()
{
	m_Checks = CWormStateTable::Checks(CWormStateTable::Run);
	return true;
}

void CWormStateRun::Enter(CStateMachine* machine)
{
	ActorCast<CWorm>(machine)->SetAnimation(BaxAllAnim::run, -1, false);
}

void CWormStateRun::Exit(CStateMachine* machine)
{
	CWormSlide::OnGroundExit(ActorCast<CWorm>(machine));
}

void CWormStateRun::Update(CStateMachine* machine)
{
	auto* hero = ActorCast<CWorm>(machine);
	const KeySnapshot* keys = hero->Keys();
	const bool left = keys && keys->IsKeyDown(GAME_KEY_LEFT);
	const bool right = keys && keys->IsKeyDown(GAME_KEY_RIGHT);
	CWormSlide::OnGroundFrame(hero, left, right);
	if (hero->IsContactKind(GroundKind::SlideDownFast))
		hero->SetAnimation(BaxAllAnim::run, -1, false);
	if (hero->m_bFastSlide)
	{
		CWormSlide::Move(hero);
		return;
	}
	if (hero->m_bOnSlideGround)
	{
		CWormSlide::StepOnSlideGround(hero, left, right);
		hero->Move();
		return;
	}
	// Off slide ground the slide time runs down by the frame's length.
	CWormSlide::AddSlideTime(hero, -hero->GetFrameMs());
	int direction = 0;
	if (CWormStaticFunc::IsOneSideKeyDown(hero, direction))
	{
		hero->GetV().X = direction * hero->Tuning().runSpeed;
		hero->SetFace2(direction > 0);
	}
	// Running into a fan's stream gets him nowhere.
	if (const CElectFan* fan = CWormStateBlown::GetFan(hero))
	{
		// Negative means wind to the left. Facing right into an angle of -1.57 gives about -1 and
		// stops him; 0.05 lies within the 0.1 margin, so a nearly upright stream does not.
		const float s = std::sin(fan->GetWindAngle());
		if ((hero->IsFace2Right() && s < -0.1f) || (!hero->IsFace2Right() && s > 0.1f))
			hero->GetV().X = 0.f;
	}
	hero->Move();
}
