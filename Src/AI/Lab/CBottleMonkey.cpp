/*
 * Ties the monkey to the level's walking lines, its script tuning and its bottles. Activation puts
 * it on the lines and starts the throwing state; the states then use the throw, face and move
 * helpers. Inactivation returns the bottles and takes it off the lines again.
 */
#include "AI/Lab/CBottleMonkey.h"

#include "AI/Framework/AttachActor.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/MaxHPFromLua.h"
#include "AI/Lab/CBottleMonkeyStates.h"
#include "Game/Camera/Camera.h"
#include "Game/Physics/LinePhysics.h"

CBottleMonkey::CBottleMonkey()
{
	CBottleMonkey::Init();
}

CBottleMonkey::~CBottleMonkey()
{
	CBottleMonkey::Release();
}

bool CBottleMonkey::Init()
{
	m_bAnimating = true;
	RefreshLua();
	return true;
}

// Also refills the hit points. The script's maximum is read as a float and cut, so 149.9 gives
// 149.
void CBottleMonkey::RefreshLua()
{
	m_nMaxHP = static_cast<int>(GetMaxHPFromLua<float>("BOTTELE_MONKEY", Level()));
	SetHP(m_nMaxHP);
	m_Tuning.ReadFromScript();
}

bool CBottleMonkey::LoadRes()
{
	// The base load comes first because it fills the file list, and the empty test guards front().
	if (!CLevelActor::LoadRes() || m_loadedFiles.empty() ||
	    !m_bottles.LoadTemplate(*this, m_loadedFiles.front()))
		return false;
	m_bottles.Template()->m_nAutoAimingMask = 0;
	return true;
}

bool CBottleMonkey::Release()
{
	m_bottles.Release();
	return true;
}

void CBottleMonkey::Activate()
{
	CLevelActor::Activate();
	m_nLineEnd = LINE_END_NONE;
	m_pLinkActor = nullptr;
	if (CLinePhysics* lines = LinePhysicsOf(Level()))
	{
		lines->AddActor(this, true, true);
		lines->LockActorToLine(this, nullptr);
	}
	ChangeState(CBottleMonkeyThrowState::GetSingletonPtr());
}

void CBottleMonkey::InActivate()
{
	// Gone off in its retreat: never back until the level's reset.
	if (m_pCurrentState == CBottleMonkeyRunAwayState::GetSingletonPtr())
		m_bFinished = true;
	m_bottles.ReleaseClones();
	CLevelActor::InActivate();
	if (CLinePhysics* lines = LinePhysicsOf(Level()))
	{
		lines->UnlockActorToLine(this);
		lines->RemoveActor(this);
	}
}

// Not a pure query: it also sweeps the bottles. The area is one camera width wider on each side
// than the default.
bool CBottleMonkey::CheckInActivate(float cx, float cy)
{
	m_bottles.Sweep(cx, cy);
	const float wide = static_cast<float>(Camera::CAMERA_WIDTH);
	return CheckInActivateWith(
	    cx, cy,
	    {ACTOR_DEFAULT_ACTIVATE_BOX_MOD_LEFT - wide, ACTOR_DEFAULT_ACTIVATE_BOX_MOD_TOP,
	     ACTOR_DEFAULT_ACTIVATE_BOX_MOD_RIGHT + wide, ACTOR_DEFAULT_ACTIVATE_BOX_MOD_BOTTOM});
}

void CBottleMonkey::ThrowBottle()
{
	// Y grows downward, so feet at 500 put the bottle at 410.
	m_bottles.Launch(m_fPosX, m_fPosY - HAND_HEIGHT, CThrowBottleState::GetSingletonPtr());
}

void CBottleMonkey::FaceTarget()
{
	if (m_pLinkActor)
		SetFace2(m_fPosX < m_pLinkActor->GetX());
}

void CBottleMonkey::MoveAlongLine()
{
	CLinePhysics* lines = LinePhysicsOf(Level());
	if (!lines)
		return;
	zov::core::vector2df dir = lines->GetCurLineDirection(this), p;
	// Speed is per second and frame time in milliseconds: 200 over 16 ms gives a step of 3.2.
	const float step = m_V.X * static_cast<float>(GetFrameTime()) / 1000.f;
	if (lines->GetPosition(p, dir, this, step, true))
		SetPosition(p.X, p.Y, m_fPosZ);
	else
		m_nLineEnd = m_V.X > 0.f ? LINE_END_RIGHT : LINE_END_LEFT;
}

void CBottleMonkey::Update(float ms)
{
	// Bottles go first, so one thrown during the monkey's own update gets its first update on the
	// next call.
	m_bottles.Update(ms);
	CLevelActor::Update(ms);
}

void CBottleMonkey::Draw()
{
	m_bottles.Draw();
	CLevelActor::Draw();
}
