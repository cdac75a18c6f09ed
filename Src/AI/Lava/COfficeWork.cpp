/*
 * Runs an enemy who patrols, throws a bundle and scatters loose bills, while his state objects
 * decide when he walks, throws or reels. LoadRes borrows the bundle from a pool and makes the
 * bills, and Activate puts the bundle in play before the first state starts. From then on Update
 * tests contact with the heroes, moves the visible bundle and then the bills. The bundle's visible
 * flag doubles as its in-flight mark, so throwing, hitting and hiding all work through it. When he
 * is destroyed he leaves a pickup, whose id he keeps until it is cleared.
 */
#include "AI/Lava/COfficeWork.h"

#include "AI/Common/BonusManager.h"
#include "AI/Effects/CEffect.h"
#include "AI/Framework/AttachActor.h"
#include "AI/Framework/AttachActorManager.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/Kit/GroundPush.h"
#include "AI/Framework/Kit/PooledPiece.h"
#include "AI/Framework/MaxHPFromLua.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/CWormStateEnd.h"
#include "AI/Hero/WeaponInfo.h"
#include "AI/Lava/COfficeWorkStates.h"
#include "Common/Math.h"
#include "Game/Physics/Box2DAdapter.h"
#include "generated/Lv03OfficeWorkerAnim.h"
#include "generated/SoundIds.h"

#include <algorithm>
#include <cmath>

namespace
{
namespace WorkerAnim = Lv03OfficeWorkerAnim;

// Heroes further than this (x, y) from him let him go to sleep.
constexpr float kWakeX = 1500.f;
constexpr float kWakeY = 1000.f;
// Where bills leave the bundle, above it.
constexpr float kShedAbove = 80.f;
constexpr float kBurstAbove = 100.f;
// The pickup shows above where he stood.
constexpr int kPickupAbove = 100;
} // namespace

COfficeWork::COfficeWork()
{
	m_Type = RQ_MESSAGE_TAG_OFFICEWORK;
	COfficeWork::Init();
}

COfficeWork::~COfficeWork()
{
	COfficeWork::Release();
}

bool COfficeWork::Init()
{
	m_bAnimating = true;
	m_nMaxHP = GetMaxHPFromLua<int>("OFFICEWORK", Level());
	SetHP(m_nMaxHP);
	m_pickup = -1;
	RefreshLua();
	return true;
}

void COfficeWork::RefreshLua()
{
	m_tuning.ReadFromScript();
}

bool COfficeWork::InitFromRecord(const ActorRecord& record)
{
	if (!CLevelActor::InitFromRecord(record))
		return false;
	// Each worker keeps his own limits.
	const int left = record.words[ActorRecord::LEFT_END], right = record.words[ActorRecord::RIGHT_END];
	// The limits are distances from his start, not world positions: a record with 0 and 800 gives
	// 500 to the left and 800 to the right.
	m_moveLeft = static_cast<float>(left != 0 ? left : DEFAULT_RANGE);
	m_moveRight = static_cast<float>(right != 0 ? right : DEFAULT_RANGE);
	return true;
}

bool COfficeWork::LoadRes()
{
	if (!CLevelActor::LoadRes())
		return false;
	// Bundle and bills both load from the first of the worker's own files, so with none loaded
	// this fails.
	const char* bank = nullptr;
	if (!m_loadedFiles.empty())
		bank = m_loadedFiles.front();
	if (!PooledPiece::Take(*this, m_bundle) || !bank || !m_bundle->Load(bank, true))
		return false;
	m_bundle->SetHost(this);
	m_bundle->m_nClassID = CLASS_ID;
	m_bundle->InitActorColBox();
	for (auto& bill : m_bills)
	{
		bill = std::make_unique<AnimObject2D>();
		if (!bill->Load(bank, true))
			return false;
		bill->SetAnimation(WorkerAnim::bill_a, 1, true);
		bill->m_bAnimating = true;
		bill->m_bVisible = false;
	}
	return true;
}

bool COfficeWork::Release()
{
	// The bundle is only borrowed and goes back to its pool, while the bills are owned here and
	// freed.
	PooledPiece::Give(m_bundle);
	for (auto& bill : m_bills)
		bill.reset();
	ClearPickup();
	return true;
}

void COfficeWork::ClearPickup()
{
	// A negative id means no pickup is held, so a second call does nothing.
	if (m_pickup < 0)
		return;
	if (IActorLevel* level = Level())
		if (BonusManager* bonuses = level->GetBonusManager())
			bonuses->ReleaseDynamicBonus(m_pickup);
	m_pickup = -1;
}

void COfficeWork::Reset()
{
	// The old pickup is taken back here, so that a reset worker does not leave it lying in the
	// level.
	ClearPickup();
	CLevelActor::Reset();
}

void COfficeWork::ActivateAttachedActor(bool on)
{
	if (!m_bundle)
		return;
	CAttachActorManager* pool = CAttachActorManager::GetSingletonPtr();
	if (!on)
	{
		m_bundle->InActivate();
		if (pool)
			pool->RemoveFromPhysics(m_bundle);
		return;
	}
	m_bundle->Activate();
	if (pool)
		pool->AddToPhysics(m_bundle);
	m_bundle->SetAnimation(WorkerAnim::bundle, 1, true);
	m_bundle->m_bAnimating = true;
	// Active but unseen: Update skips the hit test and the flight of a hidden bundle until
	// ThrowBundle shows it.
	m_bundle->m_bVisible = false;
	m_bundle->SetGroundResponse(false);
	m_bundle->m_nAutoAimingMask = 0;
	m_bundle->ChangeState(AttachActorStateInit::GetSingletonPtr());
}

void COfficeWork::InitActorColBox()
{
	GroundPush::BodyOnOrigin(*this);
}

void COfficeWork::Activate()
{
	ActivateAttachedActor(true);
	CLevelActor::Activate();
	// The patrol is measured from this position, so it is stored after the base class has
	// activated him and before the walking state uses it.
	m_startX = m_fPosX;
	m_startY = m_fPosY;
	ChangeState(COfficeWorkStateInit::GetSingletonPtr());
}

void COfficeWork::InActivate()
{
	ActivateAttachedActor(false);
	CLevelActor::InActivate();
}

bool COfficeWork::CheckInActivate(float, float)
{
	if (!m_bActive)
		return false;
	if (IsDead() || IsRemoved())
		return true;
	// One hero inside both distances keeps him awake: 1400 px away in x and 900 in y is near
	// enough, 1400 and 1000 is not. The two arguments play no part.
	for (int i = 0; i < HeroCount(); ++i)
		if (const CWorm* hero = Hero(i);
		    hero && std::fabs(hero->GetX() - m_fPosX) < kWakeX && std::fabs(hero->GetY() - m_fPosY) < kWakeY)
			return false;
	return true;
}

void COfficeWork::ReceiveMsg(RQ_MESSAGE_PACK& msg)
{
	if (msg.nTag == RQ_MESSAGE_TAG_WORM)
		playSound(SoundId::LAUGH3, true, false, false, 0);
}

void COfficeWork::CheckCollision(b2Fixture* other, const b2ContactPoint* point)
{
	// The current state sees the contact first, and a true answer means it is dealt with.
	if (auto* state = dynamic_cast<CActorState*>(m_pCurrentState);
	    state && state->CheckCollision(this, other, point))
		return;
	if (!point || point->separation == 0.f)
		return;
	// Fixtures that carry an owner are passed through; only the others can hold him up.
	if (auto* props = static_cast<ShapeProperties*>(other ? box2d_adapter::GetUserData(other) : nullptr);
	    props && props->owner)
		return;
	// Stands on what is under him; walls do not stop his pacing.
	if (point->normal.y <= -0.5f)
	{
		// With a normal of -1 and a separation of -3, y changes by -3, which lifts him out of the
		// ground. Clearing the falling speed keeps gravity from building up while he stands.
		ResetVY();
		SetPosition(m_fPosX, m_fPosY - point->normal.y * point->separation, m_fPosZ);
	}
}

CWorm* COfficeWork::GetTargetHero() const
{
	return Hero(m_target);
}

void COfficeWork::ReCalcTarget()
{
	int best = 0;
	for (int i = 1; i < HeroCount(); ++i)
		if (Hero(i) && Hero(best) && Hero(i)->GetX() > Hero(best)->GetX())
			best = i;
	m_target = best;
}

void COfficeWork::SetIfCanShoot(bool can)
{
	// Zero marks that no pause runs, so a pause begun at clock 0 is stored as 1.
	m_shootStart = can ? 0u : std::max(Now(), 1u);
}

bool COfficeWork::GetIfCanShoot()
{
	if (m_shootStart == 0)
		return true;
	// Unsigned subtraction keeps the elapsed time right even if the clock wraps round.
	if (static_cast<float>(Now() - m_shootStart) < m_tuning.shootInterval)
		return false;
	// Asking has an effect: once the pause is found to be over, later calls return true until
	// SetIfCanShoot(false) starts another.
	m_shootStart = 0;
	return true;
}

bool COfficeWork::GetIfCanReturn()
{
	const CWorm* hero = GetTargetHero();
	// With no hero, the answer rests on the pause alone.
	if (hero &&
	    (hero->m_pCurrentState == CWormStateHurt::GetSingletonPtr() || hero->GetInvincibleTime() > 0.f))
		return false;
	return GetIfCanShoot();
}

void COfficeWork::Walk(bool right)
{
	SetFace2(right);
	// Only the sideways speed is set; falling is left to the gravity that the walking state
	// applies.
	m_V.X = right ? static_cast<float>(m_tuning.speedX) : -static_cast<float>(m_tuning.speedX);
}

void COfficeWork::ThrowBundle()
{
	if (!m_bundle)
		return;
	const float dir = m_bFace2Right ? 1.f : -1.f;
	// The throwing state calls this on every update that shows the release frame, so the bundle is
	// put back at his hand until that frame has passed.
	m_bundle->SetAnimation(WorkerAnim::bundle, -1, true);
	m_bundle->SetPosition(m_fPosX + 80.f * dir, m_fPosY - 20.f, 0.f);
	m_bundle->SetV(dir * static_cast<float>(m_tuning.moneyMoveSpeedX), 0.f);
	m_bundle->SetFace2(m_bFace2Right);
	m_bundle->m_bVisible = true;
}

void COfficeWork::Update(float ms)
{
	CLevelActor::Update(ms);
	if (!m_bActive)
		return;
	int bundleHit = -1;
	for (int i = 0; i < HeroCount(); ++i)
	{
		CWorm* hero = Hero(i);
		if (!hero)
			continue;
		// The blow is dealt on every frame of overlap, and each one makes him choose his target
		// afresh.
		if (!IsDead() && GetActorColBoxInWorld().isRectCollided(hero->GetActorColBoxInWorld()))
		{
			hero->AddAttacker(this, CWeaponInfo::GetDamage(Level(), ATTACK_KIND, hero), ATTACK_KIND);
			ReCalcTarget();
		}
		// The first hero in index order takes the bundle; another one touching it in the same
		// frame is spared.
		if (bundleHit < 0 && m_bundle && m_bundle->m_bVisible &&
		    m_bundle->GetActorColBoxInWorld().isRectCollided(hero->GetActorColBoxInWorld()))
			bundleHit = i;
	}
	if (m_bundle && m_bundle->m_bVisible)
		UpdateMoneyGroup(bundleHit);
	// Bills move even when no bundle flies, so a burst plays on after the bundle is hidden.
	UpdateMoney();
}

void COfficeWork::ShedBill()
{
	for (int i = 0; i < SHED_BILLS; ++i)
	{
		AnimObject2D& bill = *m_bills[i];
		// The first hidden bill is used; with all ten in the air, nothing is shed.
		if (bill.m_bVisible)
			continue;
		// This random pick needs five bill clips numbered one after another from bill_a.
		bill.SetAnimation(WorkerAnim::bill_a + Math::Rand() % 5, -1, true);
		bill.m_fPosX = m_bundle->GetX();
		bill.m_fPosY = m_bundle->GetY() - kShedAbove;
		// At a disperse speed of 80 the bill starts upwards at 0, 80, 160, 240 or 320 px/s.
		m_billV[i].set(0.f, -static_cast<float>(Math::Rand() % 5 * m_tuning.moneyDisperseSpeedY));
		bill.m_bVisible = true;
		return;
	}
}

void COfficeWork::BurstBills()
{
	// The whole second group is launched at once, including bills still in the air from an earlier
	// burst.
	for (int i = SHED_BILLS; i < BILLS; ++i)
	{
		AnimObject2D& bill = *m_bills[i];
		bill.SetAnimation(WorkerAnim::bill_a + Math::Rand() % 3, -1, true);
		bill.m_fPosX = m_bundle->GetX();
		bill.m_fPosY = m_bundle->GetY() - kBurstAbove;
		// Rand() % 10 - 5 gives -5 to 4, so at 80 the sideways speed lies between -400 and 320
		// px/s.
		m_billV[i].set(static_cast<float>((Math::Rand() % 10 - 5) * m_tuning.moneyDisperseSpeedX),
		               -static_cast<float>(Math::Rand() % 5 * m_tuning.moneyDisperseSpeedY));
		bill.m_bVisible = true;
	}
}

void COfficeWork::HideBundle()
{
	// The position is left alone, because BurstBills reads it right after this on a hit.
	m_bundle->m_bVisible = false;
	m_bundle->SetV(0.f, 0.f);
}

void COfficeWork::UpdateMoneyGroup(int hit)
{
	if (!m_bundle)
		return;
	if (hit < 0)
	{
		const unsigned now = Now();
		// Distance is measured from the worker, not from the point of release. A zero m_lastShed,
		// set at the start of each throw, lets the first bill fall without waiting for the
		// interval.
		if (std::fabs(m_bundle->GetX() - m_fPosX) > static_cast<float>(m_tuning.flyDisperseDistance) &&
		    (m_lastShed == 0 || static_cast<float>(now - m_lastShed) >= m_tuning.flyMoneyInterval))
		{
			m_lastShed = std::max(now, 1u);
			ShedBill();
		}
	}
	else if (CWorm* hero = Hero(hit))
	{
		hero->AddAttacker(m_bundle, CWeaponInfo::GetDamage(Level(), ATTACK_KIND, hero), ATTACK_KIND);
		HideBundle();
		BurstBills();
	}
	// An x of exactly 0 counts as gone, while exactly 17000 does not.
	if (m_bundle->m_bVisible && (m_bundle->GetX() <= BUNDLE_MIN_X || m_bundle->GetX() > BUNDLE_MAX_X))
		HideBundle();
	m_bundle->Update(FrameMs());
}

void COfficeWork::UpdateMoney()
{
	const float ms = FrameMs();
	const float dt = ms / 1000.f;
	const float rx = static_cast<float>(m_tuning.moneyResistanceX) * dt;
	IActorLevel* level = Level();
	const zov::core::vector2df centre = level ? level->GetCameraCenter() : zov::core::vector2df();
	// The worker's own collision box gives the size used for each bill in the view test below.
	const zov::core::rect<int> box = GetActorColBox();
	for (int i = 0; i < BILLS; ++i)
	{
		AnimObject2D& bill = *m_bills[i];
		if (bill.m_bVisible)
		{
			const zov::core::vector2df old = m_billV[i];
			zov::core::vector2df& v = m_billV[i];
			// Drag may stop the sideways drift but not reverse it: over 16 ms at 800 px/s^2 it
			// takes off 12.8, so a speed of 10 becomes 0 and not -2.8.
			if (v.X < 0.f)
				v.X = std::min(v.X + rx, 0.f);
			else if (v.X > 0.f)
				v.X = std::max(v.X - rx, 0.f);
			// This acts as a steady downward pull: at 500 px/s^2 a bill thrown up at 320 px/s
			// starts to fall after 0.64 s.
			v.Y += static_cast<float>(m_tuning.moneyResistanceY) * dt;
			// Moving by the mean of the old and new speeds gives the exact distance under steady
			// acceleration, whatever the frame length.
			const float x = bill.m_fPosX + dt * (old.X + v.X) / 2.f;
			const float y = bill.m_fPosY + dt * (old.Y + v.Y) / 2.f;
			// Out of the area round the view, the bill is gone.
			const int rx0 = box.UpperLeftCorner.X + static_cast<int>(x - centre.X);
			const int rx1 = box.LowerRightCorner.X + static_cast<int>(x - centre.X);
			const int ry0 = box.UpperLeftCorner.Y + static_cast<int>(y - centre.Y);
			const int ry1 = box.LowerRightCorner.Y + static_cast<int>(y - centre.Y);
			if (rx1 < ACTOR_DEFAULT_INACTIVATE_BOX_LEFT || rx0 > ACTOR_DEFAULT_INACTIVATE_BOX_RIGHT ||
			    ry1 < ACTOR_DEFAULT_INACTIVATE_BOX_TOP || ry0 > ACTOR_DEFAULT_INACTIVATE_BOX_BOTTOM)
				bill.m_bVisible = false;
			else
			{
				bill.m_fPosX = x;
				bill.m_fPosY = y;
			}
		}
		// Hidden bills keep their animation running too, so LoadRes must have made all of them.
		bill.AddTime(ms);
	}
}

void COfficeWork::Draw()
{
	CLevelActor::Draw();
	if (!m_bActive)
		return;
	if (m_bundle)
		m_bundle->Draw();
	for (auto& bill : m_bills)
		if (bill && bill->m_bVisible)
			bill->Draw();
}

void COfficeWork::DisplayIon()
{
	IActorLevel* level = Level();
	BonusManager* bonuses = level ? level->GetBonusManager() : nullptr;
	if (!bonuses)
		return;
	// Only one id can be remembered, so a pickup still held is given back before a new one is
	// added.
	ClearPickup();
	stBonus ion;
	ion.nType = BONUS_ION;
	ion.nX = static_cast<int>(m_fPosX);
	ion.nY = static_cast<int>(m_fPosY) - kPickupAbove;
	ion.bActive = 1;
	m_pickup = bonuses->AddDynamicBonus(ion);
}

void COfficeWork::Destroy()
{
	SetV(0.f, 0.f);
	SetA(0.f, 0.f);
	if (IActorLevel* level = Level())
		level->PlayEffect(CEffect::EFFECT_DIE, m_fPosX, m_fPosY);
	DisplayIon();
	// The hurt state reads this flag and stops acting, so later hits no longer move him on.
	m_bFinished = true;
	SetHP(0);
}
