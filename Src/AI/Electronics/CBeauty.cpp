/*
 * Plays a scene actor that owns two pooled pieces, a cow and a crown, and steers both. LoadRes
 * takes the pieces, Activate prepares and hides them and enters them in the physics, InActivate
 * takes them out, and Release hands them back to the pool. In between, the state objects call the
 * query and action methods here. The other actors are looked up by tag, so the scene moves on by
 * one actor polling another's animation or condition.
 */
#include "AI/Electronics/CBeauty.h"

#include "AI/Electronics/CBaxFinal.h"
#include "AI/Electronics/CBeautyStates.h"
#include "AI/Electronics/CRock.h"
#include "AI/Electronics/SceneActors.h"
#include "AI/Framework/AttachActor.h"
#include "AI/Framework/AttachActorManager.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/Kit/PooledPiece.h"
#include "generated/CowAnim.h"
#include "generated/LevelEndSisterAnim.h"
#include "generated/SoundIds.h"

namespace
{
constexpr char kCowBank[] = "data/2d/cow.celpack";
constexpr char kCrownBank[] = "data/2d/level_end/sister.celpack";
// The pieces' ground responses: the cow stops on the ground, the crown bounces.
constexpr int kCowMode = 2;
constexpr int kCrownMode = 3;
constexpr float kPoolBounce = 0.5f;

void StopMotion(CActor& a)
{
	a.SetV(0.f, 0.f);
	a.SetA(0.f, 0.f);
}
} // namespace

CBeauty::CBeauty()
{
	m_Type = RQ_MESSAGE_TAG_BEAUTY;
	CBeauty::Init();
}

CBeauty::~CBeauty()
{
	// Returns the pieces to the pool even if nobody called Release beforehand.
	CBeauty::Release();
}

bool CBeauty::Init()
{
	m_bAnimating = true;
	m_nAutoAimingMask = 0;
	RefreshLua();
	return true;
}

bool CBeauty::Release()
{
	PooledPiece::Give(m_cow);
	PooledPiece::Give(m_crown);
	return true;
}

CAttachActor* CBeauty::TakePiece(CAttachActor* piece, const char* bank, float x, float y)
{
	// Null comes back when either the take or the bank load fails; LoadRes stores it and reports
	// failure.
	if (!PooledPiece::Take(*this, piece) || !piece->Load(bank, true))
		return nullptr;
	piece->SetHost(this);
	piece->m_nAutoAimingMask = 0;
	piece->InitActorColBox();
	piece->SetPosition(x, y);
	return piece;
}

bool CBeauty::LoadRes()
{
	if (!CLevelActor::LoadRes())
		return false;
	const zov::core::vector2df home = GetHomePoint();
	m_cow = TakePiece(m_cow, kCowBank, home.X + m_tuning.cowInitOffsetX, home.Y + m_tuning.cowInitOffsetY);
	m_crown = TakePiece(m_crown, kCrownBank, home.X, home.Y + m_tuning.crownInitOffsetY);
	return m_cow && m_crown;
}

void CBeauty::Activate()
{
	CLevelActor::Activate();
	// IsRockFalling trusts this pointer without a new lookup, so one from an earlier run must not
	// survive into this one.
	m_rock = nullptr;
	CAttachActorManager* pool = CAttachActorManager::GetSingletonPtr();
	const zov::core::vector2df home = GetHomePoint();
	// Every activation starts the scene again: both pieces hidden at their starts.
	struct
	{
		CAttachActor* piece;
		int mode;
		float x, y;
	} const pieces[] = {
	    {m_cow, kCowMode, home.X + m_tuning.cowInitOffsetX, home.Y + m_tuning.cowInitOffsetY},
	    {m_crown, kCrownMode, home.X, home.Y + m_tuning.crownInitOffsetY},
	};
	for (const auto& p : pieces)
	{
		if (!p.piece)
			continue;
		// A reused piece keeps its last owner's state: a fresh one is given.
		p.piece->Prepare(p.mode);
		p.piece->SetPosition(p.x, p.y);
		StopMotion(*p.piece);
		// CheckCrownOnLand halves this factor as the crown bounces, so a replay needs the full
		// value again.
		p.piece->SetBounceFactor(kPoolBounce);
		p.piece->m_bVisible = false;
		// A landing mark left over from before would count as a landing as soon as the crown or
		// cow is checked.
		p.piece->SetHitFromAbove(false);
		if (pool)
			pool->AddToPhysics(p.piece);
	}
	m_bVisible = true;
	ChangeState(CBeautyWait::GetSingletonPtr());
}

void CBeauty::InActivate()
{
	CLevelActor::InActivate();
	CAttachActorManager* pool = CAttachActorManager::GetSingletonPtr();
	for (CAttachActor* piece : {m_cow, m_crown})
		if (piece)
		{
			piece->InActivate();
			if (pool)
				pool->RemoveFromPhysics(piece);
		}
}

void CBeauty::Update(float ms)
{
	CLevelActor::Update(ms);
	for (CAttachActor* piece : {m_cow, m_crown})
		if (piece && piece->m_bActive)
			piece->Update(ms);
}

void CBeauty::Draw()
{
	CLevelActor::Draw();
	for (CAttachActor* piece : {m_crown, m_cow})
		if (piece && piece->m_bActive)
			piece->Draw();
}

bool CBeauty::IsBaxReady() const
{
	const CActor* bax = FirstSceneActor(Level(), RQ_MESSAGE_TAG_BAX_FINAL);
	// The greeting must still be his current animation when she looks; CBaxFinal::UpdateMeet
	// leaves it in place after it ends.
	return bax && bax->m_nAnim == BaxAllAnim::last_greeting && bax->HasEnded();
}

bool CBeauty::HasActionEnded() const
{
	return m_kisses > 2 && HasEnded();
}

void CBeauty::StartKissing()
{
	SetAnimation(LevelEndSisterAnim::kiss_start, 1, true);
	m_kisses = 0;
}

void CBeauty::NextKiss()
{
	// Counts a kiss as it begins: the end of kiss_start makes this 1, and the next two ends make
	// it 2 and 3. HasActionEnded therefore needs a count above 2 and an ended animation.
	++m_kisses;
	SetAnimation(LevelEndSisterAnim::kiss, 1, true);
	Sfx::Play(SoundId::KISS1);
}

void CBeauty::LaunchCow()
{
	if (!m_cow)
		return;
	// The scene's cow at its painted size (the flight's cells are twice that).
	m_cow->SetAnimation(CowAnim::fall_scene, -1, true);
	m_cow->SetFace2(true);
	m_cow->m_bVisible = true;
	m_cow->SetCollisionType(kCowMode);
	m_cow->SetMotion({0.f, 0.f}, {0.f, m_tuning.cowFallAccY});
	Sfx::Play(SoundId::MOO3);
}

bool CBeauty::IsCowOnTop() const
{
	// Y grows downward, so this turns true as the cow comes down. With her at 600 and an offset of
	// -100, for example, it holds from 500 on.
	return m_cow && m_cow->GetY() >= m_fPosY + m_tuning.cowFallOffsetY;
}

void CBeauty::DropCrown()
{
	// Visibility is the mark that the crown has been dropped, needed because the hurt state calls
	// this on every frame after the hit has ended. HideCrown clears the mark, but the fall state
	// is its one caller and never drops the crown.
	if (!m_crown || m_crown->m_bVisible)
		return;
	Sfx::Play(SoundId::BONK8);
	m_crown->SetAnimation(LevelEndSisterAnim::crown_flying, -1, true);
	m_crown->m_bVisible = true;
	m_crown->SetCollisionType(kCrownMode);
	m_crown->SetMotion({m_tuning.crownFallSpeedX, m_tuning.crownFallSpeedY}, {0.f, m_tuning.crownFallAccY});
}

bool CBeauty::IsRockShaking()
{
	// Besides answering, this stores the rock for IsRockFalling, which stays false until this has
	// found one.
	m_rock = static_cast<CRock*>(FirstSceneActor(Level(), RQ_MESSAGE_TAG_ROCK));
	return m_rock && m_rock->IsShaking();
}

void CBeauty::StartShaking()
{
	// Called on each frame the rock shakes; without the animation test the cow would restart at
	// its first cell every time.
	if (m_cow && m_cow->m_nAnim != CowAnim::shaking)
		m_cow->SetAnimation(CowAnim::shaking, -1, true);
}

bool CBeauty::CheckCowOnLand()
{
	if (!m_cow || !m_cow->WasHitFromAbove())
		return false;
	StopMotion(*m_cow);
	// With the ground response off, the landed cow stays where it was stopped instead of being
	// handled as a new contact.
	m_cow->SetGroundResponse(false);
	return true;
}

bool CBeauty::IsRockFalling() const
{
	return m_rock && m_rock->IsFalling();
}

void CBeauty::FallDown()
{
	// Both get the same speed and acceleration, so the cow keeps its place on her as they sink.
	const zov::core::vector2df v{0.f, m_tuning.beautyFallDownSpeedY}, a{0.f, m_tuning.beautyFallDownAccY};
	SetV(v);
	SetA(a);
	if (m_cow)
	{
		m_cow->SetV(v);
		m_cow->SetA(a);
		// It sinks with her, through the ground.
		m_cow->SetGroundResponse(false);
	}
}

bool CBeauty::IsInWater() const
{
	// From a start at y 500 she counts as in the water below 780.
	return m_fPosY > GetHomePoint().Y + FALL_DISTANCE;
}

void CBeauty::StopFalling()
{
	StopMotion(*this);
	m_bVisible = false;
	if (m_cow)
	{
		StopMotion(*m_cow);
		m_cow->m_bVisible = false;
	}
}

bool CBeauty::IsCrownStolen() const
{
	const auto* bax = static_cast<const CBaxFinal*>(FirstSceneActor(Level(), RQ_MESSAGE_TAG_BAX_FINAL));
	return bax && bax->HasGotCrown();
}

void CBeauty::HideCrown()
{
	if (m_crown)
		m_crown->m_bVisible = false;
}

bool CBeauty::CheckCrownOnLand()
{
	if (!m_crown || !m_crown->WasHitFromAbove())
		return false;
	Sfx::Play(SoundId::CAGE);
	// Cleared at once so that one landing is sounded and counted a single time.
	m_crown->SetHitFromAbove(false);
	// From Activate's 0.5 the factor goes to 0.25, 0.125 and 0.0625 over three landings; the
	// fourth finds it under 0.1 and the crown rests.
	if (static_cast<double>(m_crown->GetBounceFactor()) < 0.1)
	{
		m_crown->SetAnimation(LevelEndSisterAnim::crown_resting, -1, true);
		m_crown->SetGroundResponse(false);
		StopMotion(*m_crown);
		return true;
	}
	// Each bounce drifts left at a fixed 50, while the vertical speed is kept as it stands.
	m_crown->SetV(-50.f, m_crown->GetV().Y);
	m_crown->SetBounceFactor(m_crown->GetBounceFactor() * 0.5f);
	m_crown->SetGroundResponse(true);
	return false;
}

void CBeauty::CountMoo(float ms)
{
	m_mooTimer += ms;
	if (m_mooTimer > m_tuning.cowMooIntervalTime)
	{
		// The overshoot is dropped, not carried over: with an interval of 3000, a timer at 3010
		// restarts from 0.
		m_mooTimer = 0.f;
		Sfx::Play(SoundId::MOO3);
	}
}
