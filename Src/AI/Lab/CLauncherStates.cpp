/*
 * Drives a ball that a launcher has sent out, reading its mode and tuning from the host launcher
 * on each call. Enter aims the ball at the launcher and prepares one of two flights. In SINGLE
 * mode gravity acts at once and the ball hurts the linked cock; otherwise it attacks heroes and
 * flies straight until its clock runs out. Both flights end in Update, where a dead ball is
 * inactivated.
 */
#include "AI/Lab/CLauncherStates.h"

#include "AI/Framework/AttachActor.h"
#include "AI/Framework/AttachActorManager.h"
#include "AI/Hero/WeaponInfo.h"
#include "AI/Lab/CLauncher.h"
#include "generated/Lv05CellAnim.h"
#include "generated/SoundIds.h"

namespace
{
CAttachActor& LaunchedBall(CStateMachine* machine)
{
	return *static_cast<CAttachActor*>(CActor::CastPointer(machine));
}

CLauncher* BallLauncher(const CAttachActor& ball)
{
	return dynamic_cast<CLauncher*>(ball.GetHost());
}

// The ball keeps its flight clock (ms) in the sprite's free user value.
int& BallClock(CAttachActor& ball)
{
	return ball.m_nUserValue;
}

// A dropped ball hurts the cock and every projectile of the cock it meets.
void BallHurtsCock(CAttachActor& ball)
{
	CActor* cock = ball.m_pLinkActor;
	if (!cock)
		return;
	// The product is cut to a whole number: a factor of 1.33 gives 26.6, so 26 damage.
	const int damage =
	    static_cast<int>(CLauncherBallState::COCK_DAMAGE * CWeaponInfo::EnemyMultiple(ball.Level()));
	if (ball.IsCollisionWithHero(cock))
		cock->AddAttacker(&ball, damage, 2);
	if (CAttachActorManager* pool = CAttachActorManager::GetSingletonPtr())
		for (CAttachActor* egg : pool->GetActiveAttachActorList())
			if (egg->GetHost() == cock && ball.IsCollisionWithHero(egg))
				egg->AddAttacker(&ball, damage, 2);
}
} // namespace

void CLauncherBallState::Enter(CStateMachine* machine)
{
	CAttachActor& ball = LaunchedBall(machine);
	const CLauncher* launcher = BallLauncher(ball);
	if (!launcher)
		return;
	zov::core::vector2df toward(launcher->GetX() - ball.GetX(), launcher->GetY() - ball.GetY());
	toward.normalize();
	const float speed = launcher->Tuning().ballSpeed;
	ball.m_V.set(speed * toward.X, speed * toward.Y);
	ball.SetAnimation(Lv05CellAnim::ball, -1, true);
	if (launcher->GetMode() == CLauncher::SINGLE)
	{
		ball.m_A.set(0.f, launcher->Tuning().gravity);
		// The cock the launcher found when it woke.
		ball.m_pLinkActor = launcher->Template()->m_pLinkActor;
	}
	else
		BallClock(ball) = 0;
}

void CLauncherBallState::Update(CStateMachine* machine)
{
	CAttachActor& ball = LaunchedBall(machine);
	const CLauncher* launcher = BallLauncher(ball);
	const bool single = launcher && launcher->GetMode() == CLauncher::SINGLE;
	if (single)
		BallHurtsCock(ball);
	else
	{
		ball.TryToAttack();
		if (BallClock(ball) <= STRAIGHT_TIME)
		{
			BallClock(ball) += static_cast<int>(ball.GetFrameTime());
			// Gravity is set only on the frame that crosses the limit. With 16 ms frames the clock
			// reads 496 after 31 updates and 512 after the 32nd, which starts the fall and closes
			// the outer test.
			if (BallClock(ball) > STRAIGHT_TIME && launcher)
				ball.m_A.set(0.f, launcher->Tuning().gravity);
		}
	}
	if (ball.HasAttacker())
		ball.DecreaseHP(ball.GetAttackerInfo(0).nDamage);
	if (ball.IsDead() || (single && ball.WasHitFromAbove()))
	{
		ball.InActivate();
		ball.playSound(SoundId::SPLOCH, false, false, false, 0);
		// Leaves before the base update, so an inactivated ball runs no further state logic this
		// frame.
		return;
	}
	CActorState::Update(machine);
}
