/*
 * Runs the parts of the snowman that its states share: it loads and drives a fixed set of
 * fireballs, turns hit points into fireball counts and hide times, and hurts heroes by touch. It
 * can become active just when the level's gem carrier and transfer trigger are both found.
 * Activation switches the trigger off, and the end of the melt switches it on at the place of
 * death. From then on m_disabled keeps the snowman out of play until Reset.
 */
#include "AI/Lava/CSnowMan.h"

#include "AI/Framework/AttachActor.h"
#include "AI/Framework/CDamageTable.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/Kit/GroundPush.h"
#include "AI/Framework/Kit/PooledPiece.h"
#include "AI/Framework/MaxHPFromLua.h"
#include "AI/Hero/CWorm.h"
#include "AI/Lava/CGemTransfer.h"
#include "AI/Lava/CSnowManStates.h"
#include "AI/Trigger/Trigger.h"
#include "Common/ErrorLog.h"
#include "Sound/CSoundManager.h"
#include "generated/SoundIds.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kBodyAttack = 2;
} // namespace

CSnowMan::CSnowMan()
{
	m_Type = RQ_MESSAGE_TAG_SNOWMAN;
	CSnowMan::Init();
}

CSnowMan::~CSnowMan()
{
	CSnowMan::Release();
}

bool CSnowMan::Init()
{
	m_V.set(0.f, 0.f);
	m_A.set(0.f, 0.f);
	m_fireballCount = 1;
	m_bAnimating = true;
	RefreshLua();
	return true;
}

// Also refills the hit points, so reading the script again in the middle of a fight undoes the
// damage done so far.
void CSnowMan::RefreshLua()
{
	m_tuning.ReadFromScript();
	m_nMaxHP = GetMaxHPFromLua<int>("SNOWMAN", Level());
	SetHP(m_nMaxHP);
}

bool CSnowMan::LoadRes()
{
	if (!CLevelActor::LoadRes())
		return false;
	// The first ball is the pattern for the others, so failing to load it fails the whole load.
	// Slots already filled are not cloned again.
	m_fireballs[0] = PooledPiece::Load(*this, m_fireballs[0]);
	if (!m_fireballs[0])
		return false;
	for (size_t i = 1; i < m_fireballs.size(); ++i)
		if (!m_fireballs[i])
			m_fireballs[i] = PooledPiece::Clone(*this, *m_fireballs[0]);
	return true;
}

bool CSnowMan::Release()
{
	for (CAttachActor*& ball : m_fireballs)
		PooledPiece::Give(ball);
	return true;
}

void CSnowMan::InitActorColBox()
{
	GroundPush::BodyOnOrigin(*this);
}

void CSnowMan::Reset()
{
	CLevelActor::Reset();
	// With a count of 0 no ball is updated or drawn until a throw sets it again, and GetStandTime
	// falls to its default case.
	m_fireballCount = 0;
	for (CAttachActor* ball : m_fireballs)
		if (ball)
			ball->ResetActorState();
	m_timer = 0;
	m_disabled = false;
}

void CSnowMan::GetGemAndTrigger()
{
	const IActorLevel* level = Level();
	if (!level)
		return;
	if (!m_gem)
		for (CActor* a : level->GetAllActors())
			if (auto* gem = dynamic_cast<CGemTransfer*>(a); gem && gem->GetKind() == CGemTransfer::PLACED_PAD)
			{
				m_gem = gem;
				break;
			}
	if (!m_trigger)
		for (CTrigger* t : level->GetTriggers())
			if (t && t->GetTypeTag() == RQ_MESSAGE_TAG_TRIGGER_TRANSFER)
			{
				m_trigger = t;
				break;
			}
}

bool CSnowMan::CheckActivate(const zov::core::rect<float>& view)
{
	GetGemAndTrigger();
	return m_gem && m_trigger && !m_disabled && CLevelActor::CheckActivate(view);
}

// The view plays no part: heroes walking away do not put it to sleep, the finished melt does.
bool CSnowMan::CheckInActivate(const zov::core::rect<float>&)
{
	return m_bActive && m_disabled;
}

void CSnowMan::Activate()
{
	CLevelActor::Activate();
	ChangeState(CSnowManStand::GetSingletonPtr());
	SetA(0.f, GRAVITY);
	EnableTriggerAndGem(false);
}

void CSnowMan::InActivate()
{
	for (CAttachActor* ball : m_fireballs)
		if (ball)
			ball->InActivate();
	CLevelActor::InActivate();
}

void CSnowMan::EnableTriggerAndGem(bool enable)
{
	GetGemAndTrigger();
	if (!m_gem || !m_trigger)
	{
		LogError("snowman %d: no kind-3 gem carrier or no transfer trigger in the level", GetId());
		return;
	}
	if (enable)
	{
		const int x = static_cast<int>(m_deathPos.X);
		// Aims at a point one gem height above the melt place, as y grows downwards.
		const int y = static_cast<int>(m_deathPos.Y) - m_gem->GetActorColBox().getHeight();
		zov::core::rect<int> box = m_trigger->GetBox();
		const zov::core::vector2d<int> centre = box.getCenter();
		// Shifts the box by the distance between the centres and keeps its size: from a centre of
		// (100, 200) to (340, 150) it moves by (240, -50).
		box += zov::core::vector2d<int>(x - centre.X, y - centre.Y);
		m_trigger->SetBox(box);
		m_trigger->SetActive(true);
		m_gem->m_vStartPos = m_deathPos;
		m_gem->SetHomePoint(m_deathPos);
		if (IActorLevel* level = Level())
			level->ActivateActor(m_gem, false);
		if (CSoundManager* sound = CSoundManager::GetSingletonPtr())
		{
			sound->StopSound(0, -1);
			sound->PlaySoundAsBG(MusicId::M_ENDING, 1);
		}
	}
	else
		m_trigger->SetActive(false);
	m_gem->m_bAnimating = enable;
}

void CSnowMan::SetFireBallNum(int n)
{
	m_fireballCount = std::clamp(n, 0, FIREBALL_NUM);
}

bool CSnowMan::IsFireBallActive(int index) const
{
	return index >= 0 && index < FIREBALL_NUM && m_fireballs[static_cast<size_t>(index)] &&
	       m_fireballs[static_cast<size_t>(index)]->m_bActive;
}

void CSnowMan::ActivateFireBall(int index)
{
	if (index < 0 || index >= FIREBALL_NUM || !m_fireballs[static_cast<size_t>(index)])
		return;
	CAttachActor* ball = m_fireballs[static_cast<size_t>(index)];
	ball->Activate();
	ball->ChangeState(CSnowmanFireballState::GetSingletonPtr());
	// Facing right here means the hero is to its left: it throws that way.
	const float dir = m_bFace2Right ? -1.f : 1.f;
	// With the default speed, a snowman at x 500 facing right starts the ball at x 320 and sends
	// it off at -500 px/s.
	ball->SetPosition(m_fPosX + dir * FIREBALL_AHEAD, m_fPosY + m_tuning.fireballOffset[index], 0.f);
	ball->SetV(dir * m_tuning.fireballVelocityX, m_tuning.fireballVelocityY);
	ball->SetA(0.f, 0.f);
	ball->SetFace2(m_bFace2Right);
}

// Negative script values are raised to 0 first, since the cast to unsigned would turn them into a
// huge wait.
unsigned CSnowMan::GetStandTime() const
{
	switch (m_fireballCount)
	{
	case 2:
		return static_cast<unsigned>(std::max(m_tuning.waitTimeTwo, 0));
	case 3:
		return static_cast<unsigned>(std::max(m_tuning.waitTimeThree, 0));
	default:
		return static_cast<unsigned>(std::max(m_tuning.waitTimeOne, 0));
	}
}

// Each lost third adds a ball: of 30 hit points, 30 to 21 give 1, 20 to 11 give 2 and 10 to 1 give
// 3. The clamp catches remainders: 32 of 32 gives 3 - 31 / 10 = 0, raised to 1.
int CSnowMan::FireBallsFor(int hp) const
{
	// Fewer than 3 hit points in all still make a divisor of 1.
	const int third = std::max(m_nMaxHP / 3, 1);
	return std::clamp(3 - (hp - 1) / third, 1, FIREBALL_NUM);
}

// The roll runs through three bands of 1000; the band of the current count has a slope of 0.9, the
// others 0.05. With two balls a roll of 1500 gives 50 + 450 + 500 = 1000 ms. Counts 1 to 3 all
// span about 500 to 1500 ms, but one ball makes long hides likely and three make short ones
// likely.
unsigned CSnowMan::HideTimeFor(int roll) const
{
	float w[FIREBALL_NUM] = {0.05f, 0.05f, 0.05f};
	if (m_fireballCount >= 1 && m_fireballCount <= FIREBALL_NUM)
		w[m_fireballCount - 1] = 0.9f;
	const float r = static_cast<float>(roll);
	float t = 0.f;
	if (roll <= 1000)
		t = r * w[0];
	else if (roll <= 2000)
		t = 1000.f * w[0] + (r - 1000.f) * w[1];
	else
		t = 1000.f * w[0] + 1000.f * w[1] + (r - 2000.f) * w[2];
	return static_cast<unsigned>(t + static_cast<float>(HIDE_MIN_MS));
}

// Just the first recorded attacker counts. m_hurt then stays set until the hide state's Exit
// clears it.
void CSnowMan::TakeHit()
{
	if (!HasAttacker())
		return;
	const AttackerInfo& hit = GetAttackerInfo(0);
	// A whip or a plasma shot: it ducks away.
	if (hit.nAttackType == WP_WHIP || hit.nAttackType == WP_PLASMA)
		m_hurt = true;
	SetHP(GetHP() - hit.nDamage);
}

void CSnowMan::TryToAttack()
{
	const IActorLevel* level = Level();
	if (!level)
		return;
	const zov::core::rect<int> body = GetActorColBoxInWorld();
	for (int i = 0; i < level->GetMainPlayerCount(); ++i)
		if (CActor* hero = level->GetMainPlayerActor(i);
		    hero && body.isRectCollided(hero->GetActorColBoxInWorld()))
			hero->AddAttacker(this, hero->GetEnemyAttackDamage(kBodyAttack), kBodyAttack);
}

void CSnowMan::CheckCollision(b2Fixture* other, const b2ContactPoint* point)
{
	// The current state may claim the contact by returning true; otherwise, or with no state, the
	// ground push handles it.
	if (auto* state = dynamic_cast<CActorState*>(m_pCurrentState);
	    state && state->CheckCollision(this, other, point))
		return;
	GroundPush::OutOfGround(*this, other, point);
}

void CSnowMan::Update(float ms)
{
	for (int i = 0; i < m_fireballCount; ++i)
		if (CAttachActor* ball = m_fireballs[static_cast<size_t>(i)]; ball && ball->m_bActive)
			ball->Update(ms);
	CLevelActor::Update(ms);
}

void CSnowMan::Draw()
{
	for (int i = 0; i < m_fireballCount; ++i)
		if (CAttachActor* ball = m_fireballs[static_cast<size_t>(i)]; ball && ball->m_bActive)
			ball->Draw();
	CLevelActor::Draw();
}
