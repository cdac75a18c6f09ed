/*
 * Cycles a window between opening and closing, sending out a flying eye whenever an opening ends.
 * The windows of a level share one array of pooled eyes, held by the first of them; an eye's host
 * says which window uses it, and no host means it is free. Each window updates, draws and retires
 * the eyes it hosts. Whip hits break an unarmoured window, and a zero auto-aiming mask then marks
 * it as broken.
 */
#include "AI/Lab/CEyeWindow.h"

#include "AI/Effects/CEffect.h"
#include "AI/Framework/ActorInitState.h"
#include "AI/Framework/AttachActorManager.h"
#include "AI/Framework/CDamageTable.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/Kit/PooledPiece.h"
#include "AI/Framework/MaxHPFromLua.h"
#include "AI/Lab/CEyeWindowStates.h"
#include "generated/Lv05EyeballAnim.h"
#include "generated/SoundIds.h"

CEyeWindow::CEyeWindow()
{
	m_Type = RQ_MESSAGE_TAG_ANY_ENEMY;
	CEyeWindow::Init();
}

CEyeWindow::~CEyeWindow()
{
	CEyeWindow::Release();
}

bool CEyeWindow::Init()
{
	m_bAnimating = true;
	m_nAutoAimingMask = 0xFFFFFFFFu;
	RefreshLua();
	return true;
}

void CEyeWindow::RefreshLua()
{
	m_Tuning.ReadFromScript();
	m_nMaxHP = GetMaxHPFromLua<int>("BIT_BLOOD", Level());
	SetHP(m_nMaxHP);
}

bool CEyeWindow::InitFromRecord(const ActorRecord& record)
{
	if (!CLevelActor::InitFromRecord(record))
		return false;
	m_nKind = record.words[EYE_WINDOW_TYPE] == 1 ? 1 : 0;
	m_nAutoAimingMask = IsArmoured() ? 0u : 0xFFFFFFFFu;
	return true;
}

void CEyeWindow::Reset()
{
	CLevelActor::Reset();
	PutEyesAway();
	m_nAutoAimingMask = IsArmoured() ? 0u : 0xFFFFFFFFu;
	m_bAnimating = true;
}

// Goes through its own array, not the keeper's, so eyes hosted by other windows go back too.
bool CEyeWindow::Release()
{
	// The pool hands an eye out again as it gets it back: put away first.
	for (CAttachActor*& eye : m_eyes)
	{
		if (eye)
		{
			if (eye->m_bActive)
				eye->InActivate();
			eye->SetHost(nullptr);
		}
		PooledPiece::Give(eye);
	}
	return true;
}

void CEyeWindow::PutEyesAway()
{
	for (CAttachActor* eye : Eyes())
		if (eye && eye->GetHost() == this)
		{
			if (eye->m_bActive)
				eye->InActivate();
			eye->SetHost(nullptr);
		}
}

// Taking the first window in the actor list makes all of a level's windows agree on one; without a
// level or a listed window it falls back to itself.
CEyeWindow* CEyeWindow::Keeper() const
{
	if (const IActorLevel* level = Level())
		for (CActor* actor : level->GetAllActors())
			if (auto* window = dynamic_cast<CEyeWindow*>(actor))
				return window;
	return const_cast<CEyeWindow*>(this);
}

const std::array<CAttachActor*, CEyeWindow::EYES>& CEyeWindow::Eyes() const
{
	return Keeper()->m_eyes;
}

// Fills just the empty slots and stops at the first failure; the next launch tries again.
void CEyeWindow::FillEyes()
{
	for (CAttachActor*& eye : m_eyes)
	{
		if (eye)
			continue;
		if (!PooledPiece::Take(*this, eye))
			return;
		if (!eye->Load(EYE_BANK, true))
		{
			PooledPiece::Give(eye);
			return;
		}
		eye->SetHost(nullptr);
		eye->InitActorColBox();
	}
}

CAttachActor* CEyeWindow::GetFlyEye()
{
	CEyeWindow* keeper = Keeper();
	keeper->FillEyes();
	for (CAttachActor* eye : keeper->m_eyes)
		if (eye && !eye->GetHost())
			return eye;
	return nullptr;
}

int CEyeWindow::ActiveEyes() const
{
	int n = 0;
	for (const CAttachActor* eye : Eyes())
		if (eye && eye->GetHost() == this && eye->m_bActive)
			++n;
	return n;
}

void CEyeWindow::Activate()
{
	const bool animating = m_bAnimating;
	CLevelActor::Activate();
	m_bAnimating = animating;
	SetAnimation(Lv05EyeballAnim::open, 1, true);
	ChangeState(CActorInitState::GetSingletonPtr());
}

// Armoured windows hold a zero mask from the start, so zero means broken only for the others.
void CEyeWindow::InActivate()
{
	// A broken window stays broken until the level's reset.
	if (!IsArmoured() && m_nAutoAimingMask == 0)
		Remove();
	CLevelActor::InActivate();
}

// Looks at the first recorded hit alone. The animation test keeps the breaking from restarting
// each frame once the hit points are gone.
void CEyeWindow::TakeHit()
{
	if (IsArmoured())
		return;
	if (HasAttacker())
	{
		const AttackerInfo& hit = GetAttackerInfo(0);
		if (hit.nAttackType == WP_WHIP)
			DecreaseHP(hit.nDamage);
		else
			Sfx::Play(SoundId::PYOONG);
	}
	if (GetHP() < 1 && m_nAnim != Lv05EyeballAnim::broken)
		SetAnimation(Lv05EyeballAnim::broken, 1, true);
}

// With no free eye the window still closes, so the cycle goes on and a later opening tries again.
void CEyeWindow::Launch()
{
	if (CAttachActor* eye = GetFlyEye())
	{
		eye->SetHost(this);
		eye->m_nMaxHP = m_nMaxHP;
		eye->SetHP(m_nMaxHP);
		eye->Activate();
		eye->ChangeState(CFlyEyeState::GetSingletonPtr());
	}
	SetAnimation(Lv05EyeballAnim::close, 1, true);
}

void CEyeWindow::Update(float ms)
{
	if (m_bActive)
	{
		// Comes before the end check: a hit that breaks the window swaps the animation, so an
		// opening that ends this frame launches nothing.
		TakeHit();
		if (HasEnded())
		{
			if (m_nAnim == Lv05EyeballAnim::open)
				Launch();
			else if (m_nAnim == Lv05EyeballAnim::close)
				SetAnimation(Lv05EyeballAnim::open, 1, true);
			else if (m_nAnim == Lv05EyeballAnim::broken && m_bVisible)
			{
				// Clearing visibility below makes this run once, though the broken animation stays
				// ended.
				m_nAutoAimingMask = 0;
				m_bVisible = false;
				if (IActorLevel* level = Level())
					level->PlayEffect(CEffect::EFFECT_DIE, m_fPosX, m_fPosY);
			}
		}
		for (CAttachActor* eye : Eyes())
			if (eye && eye->GetHost() == this)
				eye->Update(ms);
	}
	CLevelActor::Update(ms);
}

void CEyeWindow::Draw()
{
	CLevelActor::Draw();
	for (CAttachActor* eye : Eyes())
		if (eye && eye->GetHost() == this && eye->m_bActive)
			eye->Draw();
}

bool CEyeWindow::CheckInActivate(float cx, float cy)
{
	// Eyes that left are freed first. One still active keeps the window active, since it is
	// updated and drawn through its window.
	for (CAttachActor* eye : Eyes())
		if (eye && eye->GetHost() == this && eye->m_bActive && eye->CheckInActivate(cx, cy))
		{
			eye->InActivate();
			eye->SetHost(nullptr);
		}
	if (ActiveEyes() > 0)
		return false;
	return CLevelActor::CheckInActivate(cx, cy);
}
