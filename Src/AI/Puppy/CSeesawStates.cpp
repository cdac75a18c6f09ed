/*
 * Runs a throwing board as one of two machines, chosen by m_bPress. A springboard goes from rest
 * to pressed, records in m_bArmed which heroes stand on it, throws when the last of them has left
 * and returns to rest once m_bPressDone is set. A sway board leaves rest when m_bHeroOn is set and
 * then turns inside the sway state by m_nSwayPhase, which sets no checks of its own. The states
 * are singletons, so whatever differs from board to board is kept on the CSeesaw.
 */
#include "AI/Puppy/CSeesawStates.h"

#include "AI/Framework/ActorCast.h"
#include "AI/Hero/CWorm.h"
#include "AI/Puppy/CSeesaw.h"
#include "generated/LvPlanetSeesawAnim.h"
#include "generated/SoundIds.h"

#include <algorithm>
#include <cmath>

namespace
{
namespace SeesawAnim = LvPlanetSeesawAnim;

// The heroes a springboard tells apart.
constexpr int kArmedHeroes = 2;

CSeesaw* Board(CStateMachine* m)
{
	return ActorCast<CSeesaw>(m);
}

int ArmedHeroCount(IActorLevel* level)
{
	// Capped at the size of m_bArmed, which the loops below index with this count.
	return std::min(CLevelActor::HeroCount(level), kArmedHeroes);
}

// Starts the animation where the other one, run backwards, had got to.
void Reverse(CSeesaw* s, int anim)
{
	// Must be read before SetAnimation starts the other animation. With 30 reached and a new total
	// of 100 the new one starts at 70; a time beyond the total starts it at 0.
	const float reached = s->m_fAnimTime;
	s->SetAnimation(anim, 1, true);
	s->SetAnimationTime(std::max(0.f, s->GetCurrentAnimationTotalTime() - reached));
}
} // namespace

struct SeesawChecks
{
	static CState* ToPress(CStateMachine* m)
	{
		CSeesaw* s = Board(m);
		if (!s->m_bPress)
			return nullptr;
		for (int i = 0; i < ArmedHeroCount(s->Level()); ++i)
			if (s->IsActorUpon(CLevelActor::Hero(s->Level(), i)))
			{
				// Armed before the state is entered, or the first press update could find both
				// flags clear and throw at once.
				s->m_bArmed[i] = true;
				return CSeesawStatePress::GetSingletonPtr();
			}
		return nullptr;
	}
	static CState* ToSway(CStateMachine* m)
	{
		CSeesaw* s = Board(m);
		return !s->m_bPress && s->m_bHeroOn ? CSeesawStateSway::GetSingletonPtr() : nullptr;
	}
	static CState* PressToInit(CStateMachine* m)
	{
		return Board(m)->m_bPressDone ? CSeesawStateInit::GetSingletonPtr() : nullptr;
	}
};

CSeesawStateInit::CSeesawStateInit()
{
	m_Checks = {SeesawChecks::ToPress, SeesawChecks::ToSway};
}

void CSeesawStateInit::Enter(CStateMachine* m)
{
	CSeesaw* s = Board(m);
	s->m_fCurrentAngle = s->m_fRestAngle;
	if (s->m_bPress)
	{
		s->SetAnimation(SeesawAnim::press_rest, 1, true);
		s->m_bArmed[0] = s->m_bArmed[1] = false;
		return;
	}
	s->m_bHeroOn = s->m_bPuppyOn = false;
	s->SetAnimation(SeesawAnim::board, 1, true);
	s->CalcAndSetSway(s->m_fRestAngle);
}

CSeesawStatePress::CSeesawStatePress()
{
	m_Checks = {SeesawChecks::PressToInit};
}

void CSeesawStatePress::Enter(CStateMachine* m)
{
	CSeesaw* s = Board(m);
	s->SetAnimation(SeesawAnim::press_down, 1, true);
	// Still set from the last spring-back, it would let PressToInit end the new press.
	s->m_bPressDone = false;
	Sfx::Play(SoundId::SCOOTER2);
}

void CSeesawStatePress::Update(CStateMachine* m)
{
	CSeesaw* s = Board(m);
	if (s->m_nAnim == SeesawAnim::press_down)
	{
		for (int i = 0; i < ArmedHeroCount(CActor::LevelOf(m)); ++i)
		{
			CWorm* hero = CLevelActor::Hero(CActor::LevelOf(m), i);
			if (s->m_bArmed[i] && s->IsActorLeave(hero))
				s->m_bArmed[i] = false;
			else if (!s->m_bArmed[i] && s->IsActorUpon(hero))
				s->m_bArmed[i] = true;
		}
		// With two heroes aboard, one stepping off leaves the other's flag set and the board stays
		// down.
		if (!s->m_bArmed[0] && !s->m_bArmed[1])
		{
			s->SendMsgToDovo();
			Reverse(s, SeesawAnim::spring_back);
			Sfx::Play(SoundId::WORMHOP);
		}
	}
	else if (s->m_nAnim == SeesawAnim::spring_back)
	{
		// The loop does not stop at the first hero, so both are armed again if both land during
		// the spring-back.
		bool pressed = false;
		for (int i = 0; i < ArmedHeroCount(CActor::LevelOf(m)); ++i)
			if (s->IsActorUpon(CLevelActor::Hero(CActor::LevelOf(m), i)))
				pressed = s->m_bArmed[i] = true;
		if (pressed)
		{
			Reverse(s, SeesawAnim::press_down);
			Sfx::Play(SoundId::SCOOTER2);
		}
		else if (s->HasEnded())
			s->m_bPressDone = true;
	}
	CActorState::Update(m);
}

void CSeesawStateSway::Enter(CStateMachine* m)
{
	CSeesaw* s = Board(m);
	// Phases 0 and 3 rest at the positive and negative angle; 1 turns towards the negative one and
	// 2 towards the positive one.
	s->m_nSwayPhase = s->m_fRestAngle > 0.f ? 0 : 3;
	s->ResetSwayState();
}

void CSeesawStateSway::Update(CStateMachine* m)
{
	CSeesaw* s = Board(m);
	const float dH = s->DisBetweenActorAndCenter(0), dP = s->DisBetweenActorAndCenter(1);
	if (s->m_bHeroOn)
		s->m_fOmega = dH <= 0.f ? -s->m_Tuning.swaySpeedAngle : s->m_Tuning.swaySpeedAngle;
	Turn(m, dH, dP);
	s->ClearCollideState();
	CActorState::Update(m);
}

void CSeesawStateSway::Turn(CStateMachine* m, float dH, float dP)
{
	CSeesaw* s = Board(m);
	const float dt = s->FrameMs() / 1000.f;
	// Whole degrees without sign: a rest angle of -30.7 gives 30, and the board turns between 30
	// and -30.
	const float a = std::trunc(std::fabs(s->m_fRestAngle));
	const float flitter = s->m_Tuning.swayFlitterAngle;
	// A hero landing on the raised end starts a tilt; a puppy on the rising end is thrown.
	auto start = [&](int phase, bool bounce, bool puppyRises)
	{
		Sfx::Play(SoundId::CLOSE2);
		s->m_nSwayPhase = phase;
		if (bounce)
			s->m_bBounceArmed = true;
		if (s->m_bPuppyOn && puppyRises)
			s->SendMsgToDovo();
	};
	switch (s->m_nSwayPhase)
	{
	case 0:
		if (s->m_bHeroOn && dH < 0.f)
			start(1, false, dP > 0.f);
		break;
	case 3:
		if (s->m_bHeroOn && dH > 0.f)
			start(2, false, dP < 0.f);
		break;
	case 1:
		if (s->m_bHeroOn && dH > 0.f)
			start(2, true, dP < 0.f);
		else if (s->m_fCurrentAngle <= -a)
		{
			if (s->m_bBounceArmed)
			{
				// A tilt reversed midway bounces once at its end: with a = 30 and a flitter of 5
				// the angle goes back to -25 and turns the rest again. Clearing the flag lets the
				// next arrival settle.
				s->m_fCurrentAngle = -a + flitter;
				s->m_bBounceArmed = false;
			}
			else
			{
				s->ResetSwayState();
				s->m_fCurrentAngle = -a;
				s->CalcAndSetSway(s->m_fCurrentAngle);
				s->m_nSwayPhase = 3;
			}
		}
		else
		{
			// At 360 degrees/s an update of 16 ms turns 5.76 degrees and may overshoot the end;
			// the limit test of the next update brings the angle back to exactly -a.
			s->m_fCurrentAngle += s->m_fOmega * dt;
			s->CalcAndSetSway(s->m_fCurrentAngle);
		}
		break;
	case 2:
		if (s->m_bHeroOn && dH < 0.f)
			start(1, true, dP > 0.f);
		else if (s->m_fCurrentAngle >= a)
		{
			if (s->m_bBounceArmed)
			{
				s->m_fCurrentAngle = a - flitter;
				s->m_bBounceArmed = false;
			}
			else
			{
				s->ResetSwayState();
				s->m_fCurrentAngle = a;
				s->CalcAndSetSway(s->m_fCurrentAngle);
				s->m_nSwayPhase = 0;
				if (s->m_bPuppyOn && dP < 0.f)
					s->SendMsgToDovo();
			}
		}
		else
		{
			s->m_fCurrentAngle += s->m_fOmega * dt;
			s->CalcAndSetSway(s->m_fCurrentAngle);
		}
		break;
	default:
		break;
	}
}
