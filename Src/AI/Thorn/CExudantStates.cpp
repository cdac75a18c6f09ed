/*
 * Takes a blob round a loop: it waits in Init until thrown, falls until landed, then splashes and
 * is freed for the next throw. The checks do more than choose a state: the falling check also
 * deals the venom's damage, and the last one returns the blob to its pool.
 */
#include "AI/Thorn/CExudantStates.h"

#include "AI/Thorn/CExudant.h"
#include "generated/LvThronBloodAnim.h"

namespace
{
CExudant* Blob(CStateMachine* m)
{
	return ActorCast<CExudant>(m);
}

CState* ThrownToFall(CStateMachine* m)
{
	return Blob(m)->IsFree() ? nullptr : CExudantFall::GetSingletonPtr();
}

CState* LandedToDead(CStateMachine* m)
{
	CExudant* blob = Blob(m);
	// A venom may hurt again on later frames; the answer does not end the fall.
	blob->Attack();
	return blob->HasLanded() ? CExudantDead::GetSingletonPtr() : nullptr;
}

CState* SplashedToInit(CStateMachine* m)
{
	CExudant* blob = Blob(m);
	// An egg has no splash to wait for, so it goes on the first check; a venom stays until its
	// splash has ended.
	if (!blob->IsEgg() && !blob->HasEnded())
		return nullptr;
	blob->Free();
	// Throw does not clear the landed flag, so one left set here could end the next fall on its
	// first check.
	blob->ClearLanded();
	blob->SetPosition(blob->m_vStartPos.X, blob->m_vStartPos.Y, blob->m_fPosZ);
	return CExudantInit::GetSingletonPtr();
}
} // namespace

CExudantInit::CExudantInit()
{
	m_Checks = {ThrownToFall};
}

CExudantFall::CExudantFall()
{
	m_Checks = {LandedToDead};
}

void CExudantFall::Enter(CStateMachine* machine)
{
	CExudant* blob = Blob(machine);
	blob->SetAnimation(blob->IsEgg() ? LvThronBloodAnim::egg : LvThronBloodAnim::venom, -1, true);
	blob->m_bVisible = true;
	blob->m_bAnimating = true;
}

CExudantDead::CExudantDead()
{
	m_Checks = {SplashedToInit};
}

void CExudantDead::Enter(CStateMachine* machine)
{
	CExudant* blob = Blob(machine);
	if (!blob->IsEgg())
		blob->SetAnimation(LvThronBloodAnim::splash, 1, true);
	blob->SetV(0.f, 0.f);
	blob->SetA(0.f, 0.f);
}

void CExudantDead::Exit(CStateMachine* machine)
{
	Blob(machine)->CleanAttackerInfo();
}
