/*
 * Runs the carrier's cycle of waiting, lighting up and rising. In the init state the standing time
 * gathers in m_timer, which takes a pad to the lit state and a lift to the rising one; elevators
 * and platforms stay in init. Both other states share ChangeToInit, which leads back when nobody
 * stands on the gem. Each update ends its base step with KeepInRange, so the travel limits hold
 * whatever speed was set.
 */
#include "AI/Lava/CGemTransferStates.h"

#include "AI/Framework/IActorLevel.h"
#include "AI/Hero/CWorm.h"
#include "AI/Lava/CGemTransfer.h"
#include "generated/Lv03GemAnim.h"

#include <cmath>

namespace
{
namespace GemAnim = Lv03GemAnim;

CGemTransfer* Gem(CStateMachine* m)
{
	return ActorCast<CGemTransfer>(m);
}

bool IsPad(const CGemTransfer* g)
{
	return g->GetKind() == CGemTransfer::PAD || g->GetKind() == CGemTransfer::PLACED_PAD;
}
} // namespace

CGemTransferInitState::CGemTransferInitState()
{
	m_Checks = {ChangeToRollMove};
}

CState* CGemTransferInitState::ChangeToRollMove(CStateMachine* m)
{
	const CGemTransfer* g = Gem(m);
	// The time must be exceeded: at 500 ms and 16 ms frames, 31 frames give 496 and the 32nd, at
	// 512, passes.
	if (IsPad(g) && g->m_timer > static_cast<float>(g->m_tuning.transferTriggerTime))
		return CGemTransferState::GetSingletonPtr();
	if (g->GetKind() == CGemTransfer::LIFT && g->m_timer > static_cast<float>(g->m_tuning.rollTriggerTime))
		return CGemTransferRollMoveState::GetSingletonPtr();
	return nullptr;
}

void CGemTransferInitState::Enter(CStateMachine* m)
{
	CGemTransfer* g = Gem(m);
	g->SetAnimation(g->GetKind() == CGemTransfer::ELEVATOR ? GemAnim::elevator : GemAnim::idle, -1, true);
	if (IsPad(g))
	{
		g->m_speedFactor = g->m_tuning.transferInitRate;
		// An idle pad must not transfer anyone, so its trigger stays off until the lit state.
		g->EnableAttachTrigger(false);
	}
	else if (g->GetKind() == CGemTransfer::LIFT)
		g->m_speedFactor = g->m_tuning.rollMoveInitRate;
}

namespace
{
// Pads and lifts: who stands on it (strict) counts its time; a pad dips
// under a landing hero, a lift stops under him and sinks when left alone.
bool UpdateStandable(CGemTransfer* g)
{
	const IActorLevel* level = g->Level();
	bool someone = false;
	int heroes = 0;
	for (int i = 0; i < CLevelActor::HeroCount(g->Level()); ++i)
	{
		CWorm* hero = CLevelActor::Hero(g->Level(), i);
		if (!hero || !level || level->IsMainPlayerGameOver(i))
			continue;
		++heroes;
		if (!g->IsCollisionWithWorm(hero, true))
			continue;
		someone = true;
		hero->SetCarriedThisFrame();
		if (g->GetKind() == CGemTransfer::LIFT)
			g->SetV(0.f, 0.f);
		else if (std::fabs(g->GetA().Y) < 0.1f)
		{
			// A hero falling at 500 px/s pushes the pad down at 100, and the spring stops it after
			// 0.1 s. The acceleration then stays until KeepInRange clears it at the top, so
			// standing on does not push again in mid-dip.
			g->SetV(0.f, CGemTransfer::DIP_SHARE * hero->GetV().Y);
			g->SetA(0.f, CGemTransfer::SPRING_BACK);
		}
	}
	// Only heroes still in the game count; with none left the lift keeps its speed.
	if (!someone && g->GetKind() == CGemTransfer::LIFT && heroes > 0)
		g->SetV(0.f, g->Tuning().rollDownSpeed);
	return someone;
}

// Elevators: the first hero on this one counts its time; once any has been
// stood on long enough, all of them shuttle between top and bottom.
float UpdateElevator(CGemTransfer* g, float timer, float ms, bool& triggered)
{
	bool someone = false;
	for (int i = 0; i < CLevelActor::HeroCount(g->Level()) && !someone; ++i)
		someone = g->IsCollisionWithWorm(CLevelActor::Hero(g->Level(), i), true);
	// Stepping off loses the time gathered, but a start already triggered stands.
	if (!someone)
		timer = 0.f;
	else if (!triggered)
	{
		timer += ms;
		if (timer >= CGemTransfer::ELEVATOR_START_MS)
			triggered = true;
	}
	if (triggered)
	{
		// The speed changes only at the ends. Falling from 998 at 150 px/s toward a bottom of 1000
		// gives 1000.4, which KeepInRange sets to 1000, and the next update sends it up.
		if (g->GetY() >= static_cast<float>(g->GetBottom()))
			g->SetV(0.f, g->Tuning().transferUpSpeed);
		else if (g->GetY() <= static_cast<float>(g->GetTop()))
			g->SetV(0.f, g->Tuning().transferDownSpeed);
	}
	return timer;
}
} // namespace

void CGemTransferInitState::Update(CStateMachine* m)
{
	CGemTransfer* g = Gem(m);
	const float ms = g->FrameMs();
	if (g->GetKind() == CGemTransfer::ELEVATOR)
		g->m_timer = UpdateElevator(g, g->m_timer, ms, CGemTransfer::s_triggered);
	else if (g->GetKind() != CGemTransfer::PLATFORM)
		g->m_timer = UpdateStandable(g) ? g->m_timer + ms : 0.f;
	CActorState::Update(m);
	g->KeepInRange();
}

CGemTransferState::CGemTransferState()
{
	m_Checks = {CGemTransferRollMoveState::ChangeToInit};
}

void CGemTransferState::Enter(CStateMachine* m)
{
	CGemTransfer* g = Gem(m);
	g->SetAnimation(GemAnim::lit, -1, true);
	g->m_speedFactor = 1.f;
	g->EnableAttachTrigger(true);
}

void CGemTransferState::Update(CStateMachine* m)
{
	CActorState::Update(m);
	Gem(m)->KeepInRange();
}

CGemTransferRollMoveState::CGemTransferRollMoveState()
{
	m_Checks = {ChangeToInit};
}

CState* CGemTransferRollMoveState::ChangeToInit(CStateMachine* m)
{
	// The check also marks the heroes as carried; for a lit pad it is the only place in this state
	// that does.
	return Gem(m)->MarkStanding() == 0 ? CGemTransferInitState::GetSingletonPtr() : nullptr;
}

void CGemTransferRollMoveState::Enter(CStateMachine* m)
{
	CGemTransfer* g = Gem(m);
	g->SetAnimation(GemAnim::lit, -1, true);
	g->m_speedFactor = 1.f;
	// The idle state's standing time must not count toward the delay before the rise.
	g->m_timer = 0.f;
}

void CGemTransferRollMoveState::Update(CStateMachine* m)
{
	CGemTransfer* g = Gem(m);
	CActorState::Update(m);
	// The lower limit is left out here; only the top is enforced.
	g->KeepInRange(false);
	int live = 0;
	const int on = g->MarkStanding(&live);
	const float delay = static_cast<float>(g->m_tuning.rollDelayTime);
	// Every live hero has to be aboard, or the wait starts over. With a delay of 200 ms and 16 ms
	// frames the rise is set in the 13th frame, at 208; the next frame zeroes the timer and the
	// count begins again, renewing the speed.
	if (on == 0 || on < live)
		g->m_timer = 0.f;
	else if (g->m_timer < delay)
	{
		g->m_timer += g->FrameMs();
		if (g->m_timer >= delay)
			g->SetV(0.f, g->m_tuning.rollUpSpeed);
	}
	else
		g->m_timer = 0.f;
}
