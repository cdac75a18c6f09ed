/*
 * Holds the data and the actions of the lava fires, while their states decide when to use them. A
 * spawner builds ten flames in InitFromRecord or InitBallFire, passes loading, updating and
 * drawing on to them, and in PlayLineFire steps along its ground line and lights an idle one.
 * Flames are of this same class, marked by m_owner. A ball flies first: CheckCollision ends its
 * flight and TryToBurnPillar its roll.
 */
#include "AI/Lava/CFireActor.h"

#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/Kit/GroundPush.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/WeaponInfo.h"
#include "AI/Lava/CFireActorStates.h"
#include "AI/Lava/CGrimtab.h"
#include "AI/Lava/CGrimtabPillar.h"
#include "Common/ErrorLog.h"
#include "Game/Physics/Box2DAdapter.h"
#include "Game/Physics/LinePhysics.h"
#include "generated/SoundIds.h"

#include <cmath>

namespace
{
// The category of level ground a ball lands on.
} // namespace

CFireActor::CFireActor()
{
	m_Type = RQ_MESSAGE_TAG_ANY_ENEMY;
	CFireActor::Init();
}

CFireActor::~CFireActor()
{
	CFireActor::Release();
}

bool CFireActor::Init()
{
	m_bAnimating = true;
	m_nAutoAimingMask = 0;
	RefreshLua();
	return true;
}

void CFireActor::RefreshLua()
{
	m_tuning.ReadFromScript();
	if (m_tuning.randomFireIntervalTimeRange <= 0)
		LogError("fire_params: RANDOM_FIRE_INTERVAL_TIME_RANGE %d; random fires burst again at once",
		         m_tuning.randomFireIntervalTimeRange);
}

bool CFireActor::InitFromRecord(const ActorRecord& record)
{
	CLevelActor::InitFromRecord(record);
	// A flame is given its spawner's record, so the owner overrides the kind written there.
	m_kind = m_owner ? int(ROLL) : record.words[WORD_FIRE_TYPE];
	m_bStartFace2Right = (record.words[ActorRecord::FLAGS] & 1) == 0;
	if (m_kind == LINE || m_kind == ROLL)
	{
		m_range = record.words[WORD_FIRELINE_RANGE];
		m_spacing = record.words[WORD_FIRELINE_OFFSET];
		m_rollSpeed = static_cast<float>(record.words[WORD_FIREROLL_SPEED]);
	}
	if (m_kind == ROLL && m_rollSpeed == 0.f && !m_owner)
		LogError("fire %d rolls at speed 0: it spawns no flame", GetId());
	if (m_kind < SPOUT || m_kind > ROLL)
	{
		LogError("fire %d: kind %d is not a level fire; it stays out", GetId(), m_kind);
		Remove();
	}
	if (m_owner || (m_kind != LINE && m_kind != ROLL))
		return true;
	for (int i = 0; i < FLAMES; ++i)
	{
		auto flame = CActor::BuildIn<CFireActor>(Level());
		// Must precede InitFromRecord: the owner makes the flame a ROLL and stops it from building
		// flames of its own.
		flame->m_owner = this;
		flame->InitFromRecord(record);
		m_children.push_back(std::move(flame));
	}
	return true;
}

void CFireActor::InitBallFire(CGrimtab* cat)
{
	m_kind = BALL;
	m_cat = cat;
	// A ball is made without a record, so its class id is written by hand, here and for its
	// flames.
	m_nClassID = CLASS_ID;
	m_Params[ActorRecord::CLASS_ID] = CLASS_ID;
	m_spacing = BALL_SPACING;
	m_rollSpeed = 800.f;
	// A repeated call replaces the flames instead of adding ten more.
	m_children.clear();
	for (int i = 0; i < FLAMES; ++i)
	{
		auto flame = CActor::BuildIn<CFireActor>(Level());
		flame->m_kind = ROLL;
		flame->m_owner = this;
		flame->m_nClassID = CLASS_ID;
		flame->m_Params[ActorRecord::CLASS_ID] = CLASS_ID;
		flame->SetFps(BALL_FLAME_FPS);
		m_children.push_back(std::move(flame));
	}
}

// A stale m_landed would end the next flight at once, a stale m_burnt the next roll, and a stale
// m_bFinished would take the ball out at its next CheckInActivate.
void CFireActor::ClearForReuse()
{
	m_timer = 0.f;
	m_landed = false;
	m_burnt = false;
	m_bFinished = false;
}

bool CFireActor::LoadRes()
{
	if (!CLevelActor::LoadRes())
		return false;
	for (auto& flame : m_children)
		if (!flame->LoadRes())
			return false;
	return true;
}

bool CFireActor::Release()
{
	while (!m_children.empty())
		m_children.pop_back();
	return true;
}

void CFireActor::Activate()
{
	CLevelActor::Activate();
	if (m_kind == BALL)
		ChangeState(CFireStateBall::GetSingletonPtr());
	else
		ChangeState(CFireStateInit::GetSingletonPtr());
}

void CFireActor::InActivate()
{
	// The flames go out with their spawner, as nothing else updates them.
	for (auto it = m_children.rbegin(); it != m_children.rend(); ++it)
		(*it)->InActivate();
	CLevelActor::InActivate();
	m_landed = false;
}

void CFireActor::CheckCollision(b2Fixture* other, const b2ContactPoint* point)
{
	if (m_kind != BALL || m_landed || !other || !point)
		return;
	// The current state sees the contact first and can claim it by returning true.
	if (auto* state = dynamic_cast<CActorState*>(m_pCurrentState);
	    state && state->CheckCollision(this, other, point))
		return;
	// A fixture with an owner belongs to an actor; the ball lands only on ground without one.
	if (auto* props = static_cast<ShapeProperties*>(box2d_adapter::GetUserData(other)); props && props->owner)
		return;
	if (point->separation == 0.f || (other->GetFilterData().categoryBits & GroundKind::Ground) == 0)
		return;
	// Y grows downwards, so a negative normal y means a floor. Other ground contacts only push the
	// ball out, and it flies on.
	m_landed = point->normal.y < 0.f;
	if (m_landed)
	{
		m_V.set(0.f, 0.f);
		playSound(SoundId::FIRE, true, false, false, 0);
	}
	// Moves the ball out of the overlap: a normal of (0, -1) with separation -3 changes y by -3,
	// which is upwards.
	SetPosition(m_fPosX - point->normal.x * point->separation, m_fPosY - point->normal.y * point->separation,
	            m_fPosZ);
}

void CFireActor::InitActorColBox()
{
	if (m_kind == BALL)
		GroundPush::BodyOnOrigin(*this);
	else
		CLevelActor::InitActorColBox();
}

void CFireActor::TryToBurnPillar()
{
	CGrimtabPillar* pillar = m_cat ? m_cat->GetPillar() : nullptr;
	if (!pillar || pillar->IsDead())
		return;
	const zov::core::rect<int> mine = GetActorColBoxInWorld();
	const zov::core::rect<int> its = pillar->GetActorColBoxInWorld();
	const float centre = 0.5f * static_cast<float>(its.UpperLeftCorner.X + its.LowerRightCorner.X);
	const float myCentre = 0.5f * static_cast<float>(mine.UpperLeftCorner.X + mine.LowerRightCorner.X);
	// The ball must come closer than 20 px to the pillar's centre from the left, or be past it.
	// With the centre at 500, a ball centred on 480 is still refused and one on 481 burns.
	if (!Overlap(mine, its) || myCentre <= centre - 20.f)
		return;
	// The scaled damage is cut to a whole number: a multiple of 1.5 gives 7, not 7.5.
	pillar->AddAttacker(this, static_cast<int>(PILLAR_BURN * CWeaponInfo::EnemyMultiple(Level())), 2);
	// CFireStateRoll's check reads this and changes to the flare.
	m_burnt = true;
	SetPosition(centre - 10.f, m_fPosY, m_fPosZ);
}

void CFireActor::Update(float ms)
{
	// Flames go first, so one lit during the spawner's own update below gets its first update in
	// the next frame.
	for (auto it = m_children.rbegin(); it != m_children.rend(); ++it)
		(*it)->Update(ms);
	CLevelActor::Update(ms);
}

void CFireActor::Draw()
{
	for (auto it = m_children.rbegin(); it != m_children.rend(); ++it)
		if ((*it)->IsActive())
			(*it)->Draw();
	CLevelActor::Draw();
}

bool CFireActor::CheckActivate(float cx, float cy)
{
	if (!CLevelActor::CheckActivate(cx, cy))
		return false;
	if (m_kind != ROLL)
		return true;
	IActorLevel* level = Level();
	const CActor* hero = level ? level->GetNearestMainPlayer(this, 3) : nullptr;
	if (!hero)
		return false;
	// Measured from the fire's start position, not from where it has rolled to.
	const float dx = hero->GetX() - m_vStartPos.X, dy = hero->GetY() - m_vStartPos.Y;
	return std::sqrt(dx * dx + dy * dy) <= m_tuning.rollFireActivateRange;
}

bool CFireActor::CheckInActivate(float cx, float cy)
{
	if (!m_bActive)
		return false;
	// A finished fire leaves at once, wherever the camera is.
	if (IsRemoved() || m_bFinished)
		return true;
	if (m_kind != LINE && m_kind != ROLL)
		return CLevelActor::CheckInActivate(cx, cy);
	zov::core::rect<float> mods(ACTOR_DEFAULT_ACTIVATE_BOX_MOD_LEFT, ACTOR_DEFAULT_ACTIVATE_BOX_MOD_TOP,
	                            ACTOR_DEFAULT_ACTIVATE_BOX_MOD_RIGHT, ACTOR_DEFAULT_ACTIVATE_BOX_MOD_BOTTOM);
	if (m_kind == LINE)
	{
		// The spawner walks its range: the area reaches over it.
		if (m_range > 0)
			mods.LowerRightCorner.X += static_cast<float>(m_range);
		else
			mods.UpperLeftCorner.X += static_cast<float>(m_range);
	}
	else if (IActorLevel* level = Level())
	{
		// A rolling fire keeps half a camera more on each side: a view of 800 by 480 adds 400 px
		// left and right and 240 px above and below.
		const int halfW = level->GetCameraWidth() / 2, halfH = level->GetCameraHeight() / 2;
		mods = {std::trunc(mods.UpperLeftCorner.X - halfW), mods.UpperLeftCorner.Y - halfH,
		        std::trunc(halfW + mods.LowerRightCorner.X), halfH + mods.LowerRightCorner.Y};
	}
	return !CheckIsInArea(GetActorColBoxInWorld(), cx, cy, mods);
}

void CFireActor::Show(bool shown)
{
	m_bVisible = shown;
	m_bAnimating = shown;
}

// PlayLineFire asks these line physics for its next point, so CFireStateInit or CFireStateRoll
// calls this for a spawner beforehand.
void CFireActor::LockToLine()
{
	if (CLinePhysics* lines = LinePhysicsOf(Level()))
	{
		lines->AddActor(this, true, true);
		lines->LockActorToLine(this, nullptr);
	}
}

int CFireActor::SpawnInterval() const
{
	if (m_kind == LINE)
		return m_tuning.lineFireIntervalTime;
	// Avoids the division by zero below; PlayLineFire takes a negative interval as no spawning.
	if (m_rollSpeed == 0.f)
		return -1;
	// The time to cover one spacing: 60 px at 800 px/s gives 75 ms.
	return static_cast<int>(m_spacing * 1000.0 / std::fabs(static_cast<double>(m_rollSpeed)));
}

CFireActor* CFireActor::GetNextFire()
{
	for (auto& flame : m_children)
		if (!flame->IsActive())
			return flame.get();
	return nullptr;
}

// The caller advances m_timer. It is reset only when a flame is lit, so a step that fails is tried
// again at the next call.
void CFireActor::PlayLineFire()
{
	if (m_children.empty())
		return;
	const int interval = SpawnInterval();
	if (interval < 0 || m_timer <= static_cast<float>(interval))
		return;
	CLinePhysics* lines = LinePhysicsOf(Level());
	zov::core::vector2df p, dir;
	bool found = false;
	if (lines)
	{
		lines->GetCurLineDirection(this);
		const float step = static_cast<float>(m_rollSpeed > 0.f ? m_spacing : -m_spacing);
		found = lines->GetPosition(p, dir, this, step, true);
	}
	if (m_kind == LINE)
	{
		const float dx = p.X - m_vStartPos.X;
		// The product is positive only outside the range, whichever sign the range has. For 300,
		// dx 350 gives 350 * 50 and sends the spawner back to its start; dx 100 gives 100 * -200
		// and stays. For -300, dx -100 gives -100 * 200 and stays too.
		if (!found || dx * (dx - static_cast<float>(m_range)) > 0.f)
			p = m_vStartPos;
	}
	else if (!found)
		return;
	// Looked up before the spawner moves: while all ten flames burn it waits in place and leaves
	// no gap in the trail.
	CFireActor* flame = GetNextFire();
	if (!flame)
		return;
	// Activate puts the flame into CFireStateInit, so the change to CFireStateRoll has to come
	// after it.
	flame->Activate();
	SetPosition(p.X, p.Y, m_fPosZ);
	SetAnimation(m_kind == LINE ? 0 : 1, 1, true);
	flame->SetPosition(p.X, p.Y, m_fPosZ);
	flame->ChangeState(CFireStateRoll::GetSingletonPtr());
	m_timer = 0.f;
}

bool CFireActor::IsCollisionWithHero(int i)
{
	CWorm* hero = Hero(i);
	if (!hero)
		return false;
	const zov::core::rect<int> a = GetActorColBoxInWorld();
	const zov::core::rect<int> b = hero->GetActorColBoxInWorld();
	const long area = long(a.getWidth()) * long(a.getHeight());
	// A box of 4 square pixels or less, such as 2 by 2, touches nobody.
	return area > 4 && a.isRectCollided(b);
}

// Has no pause of its own: each call attacks again while the hero still touches the fire.
void CFireActor::TryToAttack()
{
	for (int i = 0; i < HeroCount(); ++i)
		if (IsCollisionWithHero(i))
		{
			CWorm* hero = Hero(i);
			hero->AddAttacker(this, CWeaponInfo::GetDamage(Level(), ATTACK_KIND, hero), ATTACK_KIND);
		}
}
