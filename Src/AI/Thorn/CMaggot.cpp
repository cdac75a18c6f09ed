/*
 * Runs the big maggot from its fall into the level to its last volley. Its states decide when it
 * is hit or dies and call back into CheckAttack, Attack and Destroy, while Update keeps a
 * millisecond clock and moves the blobs. Attack throws all the blobs and stamps that clock, and
 * the activation passes then wake them one after another by the time gone by. After the death
 * volley the deactivation pass notes that the blobs are done, which lets the dead state remove the
 * maggot.
 */
#include "AI/Thorn/CMaggot.h"

#include "AI/Backdrop/Lightning.h"
#include "AI/Common/CSlidePlatform.h"
#include "AI/Effects/CEffect.h"
#include "AI/Framework/ActorState.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/ILevelSetPieces.h"
#include "AI/Framework/Kit/PoolRecord.h"
#include "AI/Framework/MaxHPFromLua.h"
#include "AI/Thorn/CExudant.h"
#include "AI/Thorn/CMaggotPlatform.h"
#include "AI/Thorn/CMaggotStates.h"
#include "AI/Thorn/CQueen.h"
#include "AI/Thorn/CQueenPlatform.h"
#include "AI/Thorn/CVulnus.h"
#include "AI/Thorn/RandomSpan.h"
#include "AI/Trigger/Trigger.h"
#include "Game/Physics/Box2DAdapter.h"
#include "generated/SoundIds.h"

CMaggot::CMaggot()
{
	m_Type = RQ_MESSAGE_TAG_MAGGOT;
	m_bAnimating = true;
	CMaggot::RefreshLua();
}

CMaggot::~CMaggot()
{
	CMaggot::Release();
}

void CMaggot::RefreshLua()
{
	m_nMaxHP = GetMaxHPFromLua<int>("MAGGOT", Level());
	// A refresh also fills its health up again, so calling it in mid-fight heals the maggot.
	SetHP(m_nMaxHP);
	m_tuning.ReadFromScript();
	m_blobTuning.ReadFromScript();
}

bool CMaggot::InitFromRecord(const ActorRecord& record)
{
	CLevelActor::InitFromRecord(record);
	StartStill(*this, record);
	// Armed here so that the first landing bounces it and later ones settle it.
	m_falling = true;
	return true;
}

bool CMaggot::LoadRes()
{
	if (!CLevelActor::LoadRes() || !m_blobs.Make(*this, BLOBS, [](int i) { return i & 1; }))
		return false;
	// The blobs have to exist before they can be given their delays.
	m_blobs.SetVolleyDelays();
	return true;
}

bool CMaggot::Release()
{
	m_blobs.Clear();
	return true;
}

void CMaggot::Reset()
{
	// Health and its going away outlast a reset.
	const int hp = GetHP();
	const int flag = m_nFlag;
	const bool removed = IsRemoved();
	CLevelActor::Reset();
	SetHP(hp);
	m_nFlag = flag;
	if (removed)
		Remove();
}

void CMaggot::Activate()
{
	CLevelActor::Activate();
	m_nFlags = m_bFace2Right ? 1 : 0;
	ChangeState(CMaggotInit::GetSingletonPtr());
}

void CMaggot::Update(float ms)
{
	// The launch time and the wake delays are both measured on this clock, which stands still
	// while the maggot is not updated.
	m_clock += unsigned(FrameMs());
	m_blobs.Update(ms);
	CLevelActor::Update(ms);
}

void CMaggot::Draw()
{
	m_blobs.Draw();
	CLevelActor::Draw();
}

bool CMaggot::CheckActivate(const zov::core::rect<float>& view)
{
	if (GetHP() < 1)
		Destroy();
	else
		// While it lives, its ordinary triggers stay off.
		for (CTrigger* t : m_BandTriggers)
			if (t && t->GetTypeTag() != RQ_MESSAGE_TAG_TRIGGER_BOSS)
				t->SetActive(false);
	if (m_launchPending)
	{
		// Unsigned subtraction gives the right span even across a wrap of the clock. The blobs are
		// woken before the flag drops, so the pass that goes beyond the last delay still wakes the
		// last blob.
		const unsigned diff = m_clock - m_launchTime;
		m_blobs.WakeThrown(diff);
		if (diff > unsigned(ThrownBlobs::kVolleyDelays[BLOBS - 1]))
			m_launchPending = false;
	}
	return CLevelActor::CheckActivate(view);
}

bool CMaggot::CheckInActivate(const zov::core::rect<float>& view)
{
	// Sleep stands first in the test so that it runs on every pass, death volley or not. The
	// launch must be over too, or blobs still waiting for their delay could pass for a finished
	// volley.
	if (m_blobs.Sleep(view) && m_deathOut && !m_launchPending)
	{
		m_deathOut = false;
		m_deathDone = true;
	}
	return CLevelActor::CheckInActivate(view);
}

bool CMaggot::CheckAttack()
{
	if (!HasAttacker())
		return false;
	// Health can fall below zero here, so death is tested as less than 1 and not as equal to 0.
	SetHP(GetHP() - GetAttackerInfo(0).nDamage);
	if (IActorLevel* level = Level())
		level->PlayEffect(CEffect::EFFECT_MAGGOT_SHOOT, m_fPosX, m_fPosY);
	Sfx::Play(SoundId::BLACKMONSTER);
	return true;
}

void CMaggot::Attack(bool allRound)
{
	m_deathOut = allRound;
	const CExudantTuning& t = m_blobTuning;
	for (int i = 0; i < m_blobs.Size(); ++i)
	{
		CExudant* blob = m_blobs[i];
		float vx = 0.f;
		if (allRound)
		{
			blob->SetKind(CExudant::KIND_VENOM);
			vx = RandomSpan(-t.venomSpeedX2, t.venomSpeedX2);
		}
		else
		{
			// A venom flies the egg's range and an egg the venom's.
			const bool venom = blob->GetKind() == CExudant::KIND_VENOM;
			// Both spans hold for facing right; facing left turns the sign below, so a drawn 120
			// becomes -120.
			vx = venom ? RandomSpan(t.eggSpeedX1, t.eggSpeedX2) : RandomSpan(t.venomSpeedX1, t.venomSpeedX2);
			if (!m_bFace2Right)
				vx = -vx;
		}
		blob->Throw(m_vStartPos.X, m_vStartPos.Y, {vx, 0.f}, {0.f, t.accelerateY}, false);
	}
	Sfx::Play(SoundId::BUBBLES3);
	m_launchPending = true;
	m_launchTime = m_clock;
}

void CMaggot::Destroy()
{
	if (IActorLevel* level = Level())
	{
		ILevelSetPieces::Pass(level, SetPieceEvent::MaggotBeaten);
		for (CActor* a : level->GetAllActors())
		{
			// The first matching branch acts and the rest are skipped. As this runs again on later
			// activation passes, each action has to bear repeating: the queen's Wake, for one,
			// raises her once and then returns early.
			const int cls = a->m_Params[ActorRecord::CLASS_ID];
			if (cls == CMaggotPlatform::CLASS_ID)
				a->SetHP(0);
			else if (auto* v = dynamic_cast<CVulnus*>(a))
				v->Wake();
			else if (auto* p = dynamic_cast<CQueenPlatform*>(a); p && cls == CQueenPlatform::CLASS_ID)
				p->Wake();
			else if (auto* w = dynamic_cast<CLevelActor*>(a); w && cls == LUCENCY_WALL_CLASS_ID)
				w->Remove();
			else if (auto* s = dynamic_cast<CSlidePlatform*>(a); s && !s->m_bAnimating)
				s->Reveal();
			else if (auto* q = dynamic_cast<CQueen*>(a))
				q->Wake();
		}
		// Without a lightning (another sky) there is nothing to turn red.
		if (Lightning* lightning = level->GetLightning())
			lightning->SetRed(true);
	}
	// Turns round what CheckActivate does for the living maggot: boss triggers go off, the
	// ordinary ones on.
	for (CTrigger* t : m_BandTriggers)
		if (t)
			t->SetActive(t->GetTypeTag() != RQ_MESSAGE_TAG_TRIGGER_BOSS);
}

void CMaggot::CheckCollision(b2Fixture* other, const b2ContactPoint* point)
{
	// The state may claim the contact first. Fixtures with an owner are then passed over, which
	// leaves unowned ones such as the ground for the landing code.
	if (auto* state = dynamic_cast<CActorState*>(m_pCurrentState);
	    state && state->CheckCollision(this, other, point))
		return;
	if (!point || !other)
		return;
	if (auto* props = static_cast<ShapeProperties*>(box2d_adapter::GetUserData(other)); props && props->owner)
		return;
	if (point->separation == 0.f)
		return;
	const b2Vec2 n = point->normal;
	if (!m_falling)
	{
		// The bounce's pull would take it through the floor: later landings
		// settle it.
		if (n.y < 0.f)
		{
			SetV(0.f, 0.f);
			SetA(0.f, 0.f);
			// An overlap has a negative separation: with a normal y of -1 and a separation of -3
			// this gives y - 3, up out of the floor.
			SetPosition(m_fPosX, m_fPosY - n.y * point->separation, 0.f);
		}
		return;
	}
	// Its first landing bounces it, at half its falling speed; pushed out of
	// the ground along the contact as every thorn creature is.
	SetV(0.f, -0.5f * m_V.Y);
	// Brings the bounce down again: a fall at 600 turns into -300 and climbs 300 * 300 / (2 *
	// 2000) = 22.5 before it sinks.
	SetA(0.f, BOUNCE_PULL);
	SetPosition(m_fPosX - n.x * point->separation, m_fPosY - n.y * point->separation, 0.f);
	m_falling = false;
}
