/*
 * Runs the exit door through three phases: open, closing and done. Update waits until the puppy
 * overlaps the attack box, tells it that it is taken and plays the closing animation once. When
 * that has ended, a second message brings the puppy back out. Activate clears both flags, so the
 * sequence starts over.
 */
#include "AI/Puppy/CDovoDoor.h"

#include "AI/Framework/ActorInitState.h"
#include "AI/Puppy/CDovo.h"
#include "generated/LvPlanetDovoAnim.h"
#include "generated/SoundIds.h"

CDovoDoor::CDovoDoor()
{
	m_Type = RQ_MESSAGE_TAG_DOVO_DOOR;
	m_nMaxHP = 1;
	SetHP(1);
	m_bAnimating = true;
	m_nAutoAimingMask = 0;
}

void CDovoDoor::Activate()
{
	m_bClosing = m_bDone = false;
	CLevelActor::Activate();
	SetAnimation(LvPlanetDovoAnim::door_open, 1, true);
	ChangeState(CActorInitState::GetSingletonPtr());
}

bool CDovoDoor::IsCollisionWithDovo()
{
	CDovo* puppy = CDovo::OfLevel(Level());
	// The monster flying by must not close it on the puppy for good.
	return puppy && puppy->CanGoIn() && HasAttackBox() &&
	       Overlap(GetAttackBoxInWorld(), puppy->GetActorColBoxInWorld());
}

void CDovoDoor::SendDovo(int kind)
{
	if (CDovo* puppy = CDovo::OfLevel(Level()))
	{
		RQ_MESSAGE_PACK msg{RQ_MESSAGE_TAG_DOVO_DOOR, kind, 0, 0, this};
		puppy->ReceiveMsg(msg);
	}
}

void CDovoDoor::Update(float ms)
{
	if (m_bActive && !m_bDone)
	{
		// Testing the closing flag first keeps the overlap from being looked at again, so each
		// message goes out once per activation.
		if (m_bClosing)
		{
			if (m_nAnim == LvPlanetDovoAnim::door_close && HasEnded())
			{
				SendDovo(kComeOut);
				m_bDone = true;
				Sfx::Play(SoundId::CLOSE2);
			}
		}
		else if (IsCollisionWithDovo())
		{
			SendDovo(kTaken);
			SetAnimation(LvPlanetDovoAnim::door_close, 1, true);
			m_bClosing = true;
		}
	}
	CLevelActor::Update(ms);
}
