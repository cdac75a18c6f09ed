/*
 * Runs a timed dropper: Update first releases a ball when one is due, then walks all pieces,
 * hiding those past the left edge and letting the visible ones hurt heroes.
 */
#include "AI/Lab/CShitBall1.h"

#include "AI/Framework/AttachActor.h"
#include "AI/Lab/CShitBallStates.h"
#include "generated/LvOrganGoldBallAnim.h"

CShitBall1::CShitBall1() : CShitBallSpawner({7, 0.25f, 4.f, 5.f, 5.f, 6.f}) {}

CState* CShitBall1::SpawnerState()
{
	return CShitBallJump::GetSingletonPtr();
}

void CShitBall1::Update(float ms)
{
	if (TickDrop(ms, DROP_PERIOD))
		if (CAttachActor* ball = DropNext(DROP_SPEED_Y, DROP_GRAVITY))
			ball->SetAnimation(LvOrganGoldBallAnim::fall, -1, true);
	for (CAttachActor* ball : m_pieces)
	{
		if (!ball)
			continue;
		// Hide clears m_bVisible, so the block below already skips the ball in this frame.
		if (ball->GetX() < LEFT_EDGE)
			Hide(*ball);
		if (ball->m_bVisible)
		{
			HurtHeroes(*ball);
			if (ball->m_nAnim == LvOrganGoldBallAnim::squash && ball->HasEnded())
				ball->SetAnimation(LvOrganGoldBallAnim::fall, 1, true);
			ball->SetFace2(ball->m_V.X >= 0.f);
		}
		ball->Update(ms);
	}
	CLevelActor::Update(ms);
}
