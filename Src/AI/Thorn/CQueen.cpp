#include "AI/Thorn/CQueen.h"

#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/Kit/PoolRecord.h"
#include "AI/Framework/MaxHPFromLua.h"
#include "AI/Hero/CWorm.h"
#include "AI/Thorn/CExudant.h"
#include "AI/Thorn/CQueenPlatform.h"
#include "AI/Thorn/CQueenStates.h"
#include "AI/Thorn/CSwarm.h"
#include "AI/Thorn/RandomSpan.h"
#include "Common/Math.h"
#include "Game/Camera/Camera.h"
#include "generated/SoundIds.h"

CQueen::CQueen()
{
	m_Type = RQ_MESSAGE_TAG_QUEEN;
	m_bAnimating = true;
	CQueen::RefreshLua();
}

CQueen::~CQueen()
{
	CQueen::Release();
}

void CQueen::RefreshLua()
{
	m_nMaxHP = GetMaxHPFromLua<int>("QUEEN", Level());
	SetHP(m_nMaxHP);
	m_tuning.ReadFromScript();
	m_blobTuning.ReadFromScript();
}

bool CQueen::InitFromRecord(const ActorRecord& record)
{
	CLevelActor::InitFromRecord(record);
	StartStill(*this, record);
	// Asleep until the maggot dies.
	SetHP(0);
	return true;
}

bool CQueen::LoadRes()
{
	if (!CLevelActor::LoadRes())
		return false;
	m_swarms = CSwarm::MakePool(*this, std::max(0, m_tuning.maxSwarm));
	if (m_swarms.size() != std::size_t(std::max(0, m_tuning.maxSwarm)))
		return false;
	// The level files and deletes the swarms.
	m_ChildActors.assign(m_swarms.begin(), m_swarms.end());
	if (!m_blood.Make(*this, BLOBS, [](int) { return CExudant::KIND_VENOM; }))
		return false;
	m_blood.SetVolleyDelays();
	return true;
}

bool CQueen::Release()
{
	m_swarms.clear();
	m_blood.Clear();
	return true;
}

void CQueen::Reset()
{
	const bool dead = GetHP() < 1;
	CLevelActor::Reset();
	if (dead)
		SetHP(0);
}

void CQueen::Wake()
{
	// Only once: the activation passes that follow must not raise her again.
	if (m_woken || GetHP() >= 1)
		return;
	m_woken = true;
	SetHP(GetMaxHP());
}

void CQueen::Activate()
{
	const int hp = GetHP();
	CLevelActor::Activate();
	// She keeps her health: asleep or dead she stays so. Her drawing faces
	// right, so she shows her start facing as SetFace2 does later.
	SetHP(hp);
	ChangeState(CQueenInit::GetSingletonPtr());
}

void CQueen::Update(float ms)
{
	m_clock += unsigned(FrameMs());
	m_blood.Update(ms);
	CLevelActor::Update(ms);
}

void CQueen::Draw()
{
	m_blood.Draw();
	CLevelActor::Draw();
	// Frozen for her death scene, the heroes draw nothing themselves: she
	// shows them where they stand, so the fight ends with them in view.
	if (m_pCurrentState == CQueenDead::GetSingletonPtr())
		for (int i = 0; i < HeroCount(); ++i)
			if (CWorm* hero = Hero(i); hero && hero->IsFrozen() && hero->m_bVisible)
				hero->CLevelActor::Draw();
}

bool CQueen::CheckActivate(const zov::core::rect<float>& view)
{
	if (m_bloodLaunched)
	{
		const unsigned elapsed = m_clock - m_throwTime;
		m_blood.WakeThrown(elapsed);
		if (elapsed > unsigned(kLaunchDelays.back()))
			m_bloodLaunched = false;
	}
	return CLevelActor::CheckActivate(view);
}

bool CQueen::CheckInActivate(const zov::core::rect<float>& view)
{
	const bool allDone = m_blood.Sleep(view);
	const bool timedOut = m_clock - m_throwTime >= BLOOD_TIMEOUT_MS;
	if (m_bloodShown && !m_bloodLaunched && (allDone || timedOut))
	{
		m_bloodShown = false;
		m_bloodDone = true;
	}
	return CLevelActor::CheckInActivate(view);
}

bool CQueen::CheckAttack()
{
	if (!HasAttacker())
		return false;
	SetHP(GetHP() - GetAttackerInfo(0).nDamage);
	return true;
}

bool CQueen::CanHatch() const
{
	for (CSwarm* s : m_swarms)
		if (s->IsDead())
			return true;
	return false;
}

int CQueen::Hatch()
{
	float x = m_vStartPos.X + float(GetFrameOffsetX(HATCH_FRAME));
	const float y = m_vStartPos.Y + float(GetFrameOffsetY(HATCH_FRAME));
	if (CWorm* hero = Hero(0); hero && hero->GetX() - m_fPosX > 0.f)
		x += float(GetFrameWidth(HATCH_FRAME));
	int hatched = 0;
	for (CSwarm* s : m_swarms)
	{
		if (hatched >= MAX_HATCH)
			break;
		if (!s->IsDead())
			continue;
		s->m_vStartPos.set(x, y);
		s->SetPosition(x, y, s->m_fPosZ);
		s->Reborn();
		s->m_bAnimating = true;
		++hatched;
	}
	return hatched;
}

void CQueen::KillSwarm()
{
	for (CSwarm* s : m_swarms)
	{
		s->Free();
		s->m_bAnimating = false;
	}
}

void CQueen::SetPrepareTime()
{
	m_prepareTime = float(Math::Rand(int(m_tuning.prepareMin), int(m_tuning.prepareMax)));
}

bool CQueen::FaceHero()
{
	CWorm* hero = Hero(0);
	if (!hero)
		return false;
	SetFace2(hero->GetX() - m_fPosX > 0.f);
	return true;
}

void CQueen::ShowLastBlood()
{
	m_bloodShown = true;
	const float x0 = -m_blobTuning.venomSpeedXQueen;
	for (int i = 0; i < m_blood.Size(); ++i)
	{
		const float vx = RandomSpan(x0, m_blobTuning.venomSpeedXQueen);
		const float vy = RandomSpan(m_blobTuning.venomSpeedY1Queen, m_blobTuning.venomSpeedY2Queen);
		m_blood[i]->Throw(m_vStartPos.X, m_vStartPos.Y, {vx, vy}, {0.f, m_blobTuning.accelerateYQueen});
	}
	m_bloodLaunched = true;
	m_bloodDone = false;
	m_throwTime = m_clock;
}

void CQueen::StartDying()
{
	KillSwarm();
	IActorLevel* level = Level();
	if (!level)
		return;
	if (Camera* camera = level->GetLevelCamera())
	{
		camera->SetCameraMode(Camera::MODE_FOLLOW_ACTOR);
		camera->SetFollowActor(this);
	}
	for (CActor* a : level->GetAllActors())
		if (a->m_bActive && a->GetType() == RQ_MESSAGE_TAG_QUEEN_PLATFORM)
			static_cast<CQueenPlatform*>(a)->FadeAway();
	// The heroes watch her death where they stand: frozen, so that their own
	// update and draw stop; she draws them (see Draw).
	for (int i = 0; i < HeroCount(); ++i)
		if (CWorm* hero = Hero(i))
		{
			hero->m_bAnimating = false;
			hero->SetFrozen(true);
		}
}

void CQueen::CheckCollision(b2Fixture* other, const b2ContactPoint* point)
{
	// She sits where she was placed: a ground contact neither bounces nor
	// drops her (a fall would take her through the floor).
	if (auto* state = dynamic_cast<CActorState*>(m_pCurrentState))
		state->CheckCollision(this, other, point);
}
