/*
 * Runs the fixed socket that owns one snake, decides when to drop it and takes the hits. The snake
 * is updated and drawn only through the anchor, and only while active, so it has to be put to
 * sleep whenever the anchor stops. m_waitStart is a clock shared with the snake, whose states also
 * restart and read it.
 */
#include "AI/Electronics/CUsbSnake.h"

#include "AI/Effects/CEffect.h"
#include "AI/Electronics/CUsbSnakeBody.h"
#include "AI/Electronics/CUsbSnakeStates.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/MaxHPFromLua.h"
#include "AI/Hero/CWorm.h"
#include "generated/LvElectUsbsnakeAnim.h"

#include <cmath>

CUsbSnake::CUsbSnake()
{
	m_Type = RQ_MESSAGE_TAG_USB_SNAKE;
	m_bAnimating = true;
	CUsbSnake::RefreshLua();
}

CUsbSnake::~CUsbSnake()
{
	CUsbSnake::Release();
}

void CUsbSnake::RefreshLua()
{
	m_tuning.ReadFromScript();
	m_nMaxHP = GetMaxHPFromLua<int>("USB_SNAKE_MAX_HP", Level());
	SetHP(m_nMaxHP);
}

bool CUsbSnake::InitFromRecord(const ActorRecord& record)
{
	CLevelActor::InitFromRecord(record);
	SetV(0.f, 0.f);
	SetA(0.f, 0.f);
	m_waitStart = 0;
	return true;
}

bool CUsbSnake::LoadRes()
{
	if (!CLevelActor::LoadRes())
		return false;
	m_body = CUsbSnakeBody::Make(*this);
	return m_body != nullptr;
}

bool CUsbSnake::Release()
{
	TakeBodyBack();
	m_body.reset();
	return true;
}

void CUsbSnake::Activate()
{
	CLevelActor::Activate();
	SetHP(m_nMaxHP);
	SetAnimation(LvElectUsbsnakeAnim::socket, -1, true);
	ChangeState(CUsbSnakeInit::GetSingletonPtr());
}

void CUsbSnake::InActivate()
{
	// Comes before the anchor goes inactive, since nothing would update the snake or free its hero
	// afterwards.
	TakeBodyBack();
	CLevelActor::InActivate();
}

void CUsbSnake::Update(float ms)
{
	CLevelActor::Update(ms);
	if (m_body && m_body->m_bActive)
		m_body->Update(ms);
}

void CUsbSnake::Draw()
{
	CLevelActor::Draw();
	if (m_body && m_body->m_bActive)
		m_body->Draw();
}

bool CUsbSnake::IsTimeToDrop()
{
	// Unsigned subtraction keeps the elapsed time right when the clock wraps round. The hero test
	// below looks at x only, whatever his height, and 9.9 px still counts as 9.
	if (GetCurTime() - m_waitStart >= unsigned(int(m_tuning.timeToFall)))
		return true;
	for (int i = 0; i < HeroCount(); ++i)
		if (const CWorm* hero = Hero(i); hero && std::abs(int(hero->GetX() - m_fPosX)) < DROP_RANGE)
			return true;
	return false;
}

void CUsbSnake::Drop()
{
	if (!m_body)
		return;
	// Does nothing for a snake still out from an earlier drop; the change of state then brings it
	// back to the anchor.
	m_body->Wake();
	m_body->ChangeState(CUsbSnakeFall::GetSingletonPtr());
}

bool CUsbSnake::CheckKilled()
{
	if (!HasAttacker())
		return false;
	// Only the first waiting hit costs hit points; the others are cleared with it.
	SetHP(GetHP() - GetAttackerInfo(0).nDamage);
	CleanAttackerInfo();
	return GetHP() < 1;
}

// Can be called repeatedly: with no hero held and the snake asleep, both calls do nothing.
void CUsbSnake::TakeBodyBack()
{
	if (!m_body)
		return;
	// Destroyed mid-wrap, nothing else would ever let him go.
	m_body->LetGo(0);
	m_body->Sleep();
}
