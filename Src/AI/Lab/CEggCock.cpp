/*
 * Holds the boss bird's body: its resources, eggs, ground contacts and the trigger that lets the
 * heroes leave. What it does from frame to frame is decided by the states, which write its timers
 * and queue directly and call back for eggs and for the opening of the way. Contacts set the
 * ground flag, the states read it, and Update clears it at its end.
 */
#include "AI/Lab/CEggCock.h"

#include "AI/Framework/AttachActor.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/ILevelSetPieces.h"
#include "AI/Framework/Kit/ActorSensorBody.h"
#include "AI/Framework/Kit/GroundMasks.h"
#include "AI/Framework/MaxHPFromLua.h"
#include "AI/Lab/CEggCockStates.h"
#include "AI/Lab/CEggWeaponStates.h"
#include "AI/Trigger/CTriggerTransfer.h"
#include "Common/ErrorLog.h"
#include "Game/Physics/Box2DAdapter.h"

#include <algorithm>
#include <cmath>

CEggCock::CEggCock()
{
	m_Type = RQ_MESSAGE_TAG_EGG_COCK;
	CEggCock::Init();
}

CEggCock::~CEggCock()
{
	CEggCock::Release();
}

bool CEggCock::Init()
{
	m_bAnimating = true;
	m_nAutoAimingMask = 0;
	RefreshLua();
	return true;
}

// Hit points are set from the new maximum, so a refresh in mid-fight also heals it.
void CEggCock::RefreshLua()
{
	m_Tuning.ReadFromScript();
	m_nMaxHP = static_cast<int>(GetMaxHPFromLua<float>("EGG_COCK", Level()));
	SetHP(m_nMaxHP);
}

bool CEggCock::InitFromRecord(const ActorRecord& record)
{
	if (!CLevelActor::InitFromRecord(record))
		return false;
	m_fLeftEnd = static_cast<float>(record.words[ActorRecord::LEFT_END]);
	m_fRightEnd = static_cast<float>(record.words[ActorRecord::RIGHT_END]);
	return true;
}

bool CEggCock::LoadRes()
{
	// The order matters: the base fills the file list, and front() may only be read once the list
	// is known not to be empty.
	if (!CLevelActor::LoadRes() || m_loadedFiles.empty() ||
	    !m_eggs.LoadTemplate(*this, m_loadedFiles.front()))
		return false;
	m_eggs.Template()->m_nAutoAimingMask = 0xFFFFFFFFu;
	return true;
}

bool CEggCock::Release()
{
	m_eggs.Release();
	return true;
}

void CEggCock::Activate()
{
	CLevelActor::Activate();
	m_pTransfer = nullptr;
	for (CTrigger* trigger : m_BandTriggers)
		if (auto* transfer = dynamic_cast<CTriggerTransfer*>(trigger))
		{
			// Kept off during the fight; ActiveTransferTrigger switches it on. Only the first
			// transfer trigger among the bound ones is used.
			transfer->SetActive(false);
			m_pTransfer = transfer;
			break;
		}
	if (!m_pTransfer)
		LogError("egg cock %d: no transfer trigger bound; its death moves no hero", GetId());
	ChangeState(CEggCockInitState::GetSingletonPtr());
}

void CEggCock::InActivate()
{
	m_eggs.ReleaseClones();
	CLevelActor::InActivate();
}

bool CEggCock::CheckInActivate(float cx, float cy)
{
	m_eggs.Sweep(cx, cy);
	// It is not put to sleep by distance; the call only serves to sweep its eggs.
	return false;
}

void CEggCock::ShootEgg(EGG_WEAPON_TYPE type)
{
	// Both casts are needed, as the two state types share no type the conditional could pick by
	// itself.
	CState* flight = type == EGG_SHOT ? static_cast<CState*>(CEggWeaponShotState::GetSingletonPtr())
	                                  : static_cast<CState*>(CEggWeaponMissileState::GetSingletonPtr());
	m_eggs.Launch(m_fPosX, m_fPosY, flight);
}

int CEggCock::PopAttackAnim()
{
	if (m_attackQueue.empty())
		return -1;
	// Taken from the back, so a volley plays in the reverse of the order it is written in.
	const int anim = m_attackQueue.back();
	m_attackQueue.pop_back();
	return anim;
}

void CEggCock::ActiveTransferTrigger()
{
	if (!m_pTransfer)
		return;
	m_pTransfer->SetActive(true);
	if (IActorLevel* level = Level())
		ILevelSetPieces::Pass(level, SetPieceEvent::BossBeaten);
	// The one hero who saw it die moves everyone on.
	m_pTransfer->SetAnyHero(true);
	// The box is the view at this moment, cut to whole pixels; it is not updated here if the
	// camera moves later.
	const zov::core::rect<float> view = CameraRect();
	m_pTransfer->SetBox({static_cast<int>(view.UpperLeftCorner.X), static_cast<int>(view.UpperLeftCorner.Y),
	                     static_cast<int>(view.LowerRightCorner.X),
	                     static_cast<int>(view.LowerRightCorner.Y)});
}

void CEggCock::Update(float ms)
{
	m_eggs.Update(ms);
	CLevelActor::Update(ms);
	// Ends that do not make a range (both 0 when the record leaves them)
	// hold it nowhere rather than pinning it.
	if (m_fLeftEnd < m_fRightEnd)
		SetPosition(std::clamp(m_fPosX, m_fLeftEnd, m_fRightEnd), m_fPosY, m_fPosZ);
	// Ground contact has to be reported anew before each update; a flag left on would let a drop
	// end in mid-air.
	m_bOnGround = false;
}

void CEggCock::Draw()
{
	m_eggs.Draw();
	CLevelActor::Draw();
}

void CEggCock::CheckCollision(b2Fixture* other, const b2ContactPoint* point)
{
	// The current state goes first and can claim the contact by returning true.
	if (auto* state = dynamic_cast<CActorState*>(m_pCurrentState);
	    state && state->CheckCollision(this, other, point))
		return;
	if (!other || !point || point->separation == 0.f ||
	    !(other->GetFilterData().categoryBits & GroundMask::Stopping))
		return;
	// The normal pointing toward the cock.
	b2Vec2 n = point->normal;
	if (point->shape2 == other)
		n = -n;
	m_bOnGround = n.y < 0.f;
	const float sep = point->separation;
	// Walls, ceilings and steep slopes push it out along the whole normal and stop it: normal (1,
	// 0) with separation -3 moves it 3 to the right. Flatter floors only lift it and keep its x
	// speed, so a walk is not halted by each floor contact.
	if (n.y >= -0.5f)
	{
		SetPosition(m_fPosX - n.x * sep, m_fPosY - n.y * sep, m_fPosZ);
		m_V.set(0.f, 0.f);
	}
	else
	{
		SetPosition(m_fPosX, m_fPosY - n.y * sep, m_fPosZ);
		m_V.Y = 0.f;
	}
}

void CEggCock::CreatePhysics(b2World* world)
{
	ActorSensorBody::BuildFromColBox(
	    *this, world, GroundKind::Hurt, 17, 5,
	    [](int l, int t, int r, int b) -> std::vector<b2Vec2>
	    {
		    const auto p = [](int x, int y) { return b2Vec2(static_cast<float>(x), static_cast<float>(y)); };
		    // The middle half of the collision box without its top sixth: a box 80 wide and 60
		    // high gives x 20 to 60 and y 10 to 60.
		    return {p(l + (r - l) / 4, t + (b - t) / 6), p(r - (r - l) / 4, t + (b - t) / 6),
		            p(r - (r - l) / 4, b), p(l + (r - l) / 4, b)};
	    });
}
