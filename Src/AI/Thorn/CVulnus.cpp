/*
 * Spits blobs and turns landed eggs into swarms from a pool built once at load. Attack picks a
 * blob and Spit throws it, marking an egg as pending; Update watches that egg and calls Hatch once
 * it is down. The blobs are updated and drawn from here, while the swarms are handed to the level
 * as child actors.
 */
#include "AI/Thorn/CVulnus.h"

#include "AI/Framework/Kit/PoolRecord.h"
#include "AI/Framework/Kit/Sfx.h"
#include "AI/Framework/MaxHPFromLua.h"
#include "AI/Thorn/CExudant.h"
#include "AI/Thorn/CSwarm.h"
#include "AI/Thorn/CVulnusStates.h"
#include "Common/Math.h"
#include "generated/SoundIds.h"

CVulnus::CVulnus()
{
	m_Type = RQ_MESSAGE_TAG_VULNUS;
	m_bAnimating = true;
	CVulnus::RefreshLua();
}

CVulnus::~CVulnus()
{
	CVulnus::Release();
}

void CVulnus::RefreshLua()
{
	m_nMaxHP = GetMaxHPFromLua<int>("VULNUS", Level());
	SetHP(m_nMaxHP);
	m_tuning.ReadFromScript();
	m_blobTuning.ReadFromScript();
}

bool CVulnus::InitFromRecord(const ActorRecord& record)
{
	CLevelActor::InitFromRecord(record);
	StartStill(*this, record);
	m_dormant = true;
	return true;
}

bool CVulnus::LoadRes()
{
	// Blob i gets kind i, so a kind doubles as the index into m_blobs everywhere else.
	if (!CLevelActor::LoadRes() || !m_blobs.Make(*this, 2, [](int i) { return i; }))
		return false;
	// A negative script value gives an empty pool instead of a huge size; the wound then spits
	// eggs that hatch nothing.
	const int count = std::max(0, m_tuning.maxSwarm);
	m_swarms = CSwarm::MakePool(*this, count);
	if (int(m_swarms.size()) != count)
		return false;
	// The level files and deletes the swarms.
	m_ChildActors.assign(m_swarms.begin(), m_swarms.end());
	return true;
}

bool CVulnus::Release()
{
	m_blobs.Clear();
	m_swarms.clear();
	return true;
}

void CVulnus::Reset()
{
	// Health and the maggot's waking outlast a reset.
	const int hp = GetHP();
	const bool dormant = m_dormant;
	CLevelActor::Reset();
	SetHP(hp);
	m_dormant = dormant;
}

void CVulnus::Activate()
{
	CLevelActor::Activate();
	m_nFlags = m_bFace2Right ? 1 : 0;
	m_attackable = true;
	m_nAutoAimingMask = 0xFFFFFFFFu;
	ChangeState(CVulnusInit::GetSingletonPtr());
}

void CVulnus::Close()
{
	m_attackable = false;
	m_nAutoAimingMask = 0;
}

void CVulnus::Update(float ms)
{
	m_blobs.Update(ms);
	CExudant* egg = m_blobs[CExudant::KIND_EGG];
	if (m_eggPending && egg->HasLanded())
	{
		// Cleared before hatching, so one landing hatches at most once; with no dead swarm to
		// reuse, the egg is spent.
		m_eggPending = false;
		if (Hatch())
			Sfx::Play(SoundId::RUBRSNP2);
	}
	CLevelActor::Update(ms);
}

void CVulnus::Draw()
{
	m_blobs.Draw();
	CLevelActor::Draw();
}

bool CVulnus::CheckActivate(const zov::core::rect<float>& view)
{
	// The largest unsigned value lets any launch delay pass. It runs before the dormant test, so
	// thrown blobs wake regardless of it.
	m_blobs.WakeThrown(~0u);
	return !m_dormant && CLevelActor::CheckActivate(view);
}

bool CVulnus::CheckInActivate(const zov::core::rect<float>& view)
{
	m_blobs.Sleep(view);
	return CLevelActor::CheckInActivate(view);
}

bool CVulnus::CheckAttack()
{
	if (!HasAttacker())
		return false;
	SetHP(GetHP() - GetAttackerInfo(0).nDamage);
	return true;
}

int CVulnus::Attack()
{
	const int kind = Math::Rand() % 2;
	Spit(kind);
	return kind;
}

void CVulnus::Spit(int kind)
{
	const bool egg = kind == CExudant::KIND_EGG;
	float speed = egg ? m_blobTuning.eggSpeedX : m_blobTuning.venomSpeedX;
	if (!m_bFace2Right)
		speed = -speed;
	// A blob still in flight is simply thrown again.
	m_blobs[kind]->Throw(m_vStartPos.X, m_vStartPos.Y, {speed, 0.f}, {0.f, m_blobTuning.accelerateY});
	// Forgets an earlier landing, which Update would otherwise take for this throw's.
	m_blobs[kind]->ClearLanded();
	if (egg)
		m_eggPending = true;
}

bool CVulnus::Hatch()
{
	const CExudant* egg = m_blobs[CExudant::KIND_EGG];
	for (CSwarm* s : m_swarms)
		if (s->IsDead())
		{
			s->m_vStartPos.set(egg->GetX(), egg->GetY());
			s->SetPosition(egg->GetX(), egg->GetY(), s->m_fPosZ);
			s->Reborn();
			return true;
		}
	return false;
}
