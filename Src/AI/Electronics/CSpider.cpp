/*
 * Moves a spider on its thread as a hand-computed pendulum and runs the pool of venom drops it
 * owns. InitFromRecord has to come before LoadRes, since it sets the burst size that sizes the
 * pool. The states then call Hang, StartLowering, ComputeTrack with CheckAttack or Attack, and at
 * the end Die and Land. CheckAttack opens a burst through m_attacking and m_shotsLeft, Attack
 * spends the shots, and a hit that counts in CheckBeAttack cuts the burst short.
 */
#include "AI/Electronics/CSpider.h"

#include "3D/Graphics.h"
#include "AI/Effects/CEffect.h"
#include "AI/Electronics/CSpiderStates.h"
#include "AI/Electronics/CVenom.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/Kit/GroundPush.h"
#include "AI/Framework/MaxHPFromLua.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/WeaponInfo.h"
#include "Common/ErrorLog.h"
#include "Game/Root.h"
#include "generated/LvElectElectSpiderAnim.h"
#include "generated/SoundIds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

CSpider::CSpider()
{
	m_Type = RQ_MESSAGE_TAG_SPIDER;
	m_bAnimating = true;
	CSpider::RefreshLua();
}

CSpider::~CSpider()
{
	CSpider::Release();
}

// Refills the hit points too, so rereading the script heals a wounded spider.
void CSpider::RefreshLua()
{
	m_tuning.ReadFromScript();
	m_nMaxHP = GetMaxHPFromLua<int>("SPIDER", Level());
	SetHP(m_nMaxHP);
}

// With a velocity of 100, a thread of 100 px and a swing of 45 degrees, m_deceleration is 90 *
// 10000 / (π * 100 * 45), about 63.7 px/s², which uses up the speed over an arc of 78.5 px.
bool CSpider::InitFromRecord(const ActorRecord& record)
{
	CLevelActor::InitFromRecord(record);
	const auto& w = record.words;
	m_bStartFace2Right = (w[ActorRecord::FLAGS] & 1) != 0;
	m_gossamerMin = float(w[WORD_GOSSAMER_MIN]);
	m_gossamerMax = float(w[WORD_GOSSAMER_MAX]);
	m_fallVelocity = float(w[WORD_FALL_VELOCITY]);
	m_velocity = float(w[WORD_VELOCITY]);
	m_attackNum = std::clamp(int(w[WORD_ATTACK_NUM]), 1, MAX_ATTACK_NUM);
	const float angle = float(w[WORD_GOSSAMER_ANGLE]);
	// The swing's deceleration divides by both: a spider without them is refused.
	if (m_gossamerMax <= 0.f || angle <= 0.f)
	{
		LogError("spider %d: its thread (%d px) and swing (%d degrees) must be above 0", GetId(),
		         w[WORD_GOSSAMER_MAX], w[WORD_GOSSAMER_ANGLE]);
		return false;
	}
	// v² / (2 L θ), θ in radians: the swing stops over the arc of its amplitude.
	m_deceleration = 90.f * m_velocity * m_velocity / (std::numbers::pi_v<float> * m_gossamerMax * angle);
	SetV(0.f, 0.f);
	SetA(0.f, 0.f);
	return true;
}

// A burst of 3 gets a pool of 4 drops. The old pool is cleared first, so loading again does not
// enlarge it, and one drop that can't be made fails the whole load.
bool CSpider::LoadRes()
{
	if (!CLevelActor::LoadRes())
		return false;
	m_drops.clear();
	for (int i = 0; i <= m_attackNum; ++i)
	{
		std::unique_ptr<CVenom> drop = CVenom::Make(*this);
		if (!drop)
			return false;
		m_drops.push_back(std::move(drop));
	}
	return true;
}

bool CSpider::Release()
{
	m_drops.clear();
	return true;
}

void CSpider::Activate()
{
	CLevelActor::Activate();
	SetFace2(m_bStartFace2Right);
	m_nFlags = m_bFace2Right ? 1 : 0;
	m_attacking = m_shotDone = m_onGround = false;
	ChangeState(CSpiderInit::GetSingletonPtr());
}

bool CSpider::CheckActivate(const zov::core::rect<float>& view)
{
	// Each drop is tested on its own, whatever the spider's own result is; the m_bActive test
	// keeps a drop already out from getting a second body.
	for (auto& drop : m_drops)
		if (drop->CheckActivate(view) && !drop->m_bActive)
		{
			drop->InitActorColBox();
			drop->Activate();
			AddBody(drop.get());
		}
	return CLevelActor::CheckActivate(view);
}

bool CSpider::CheckInActivate(const zov::core::rect<float>& view)
{
	for (auto& drop : m_drops)
		if (drop->m_bActive && drop->CheckInActivate(view))
		{
			drop->InActivate();
			RemoveBody(drop.get());
		}
	return CLevelActor::CheckInActivate(view);
}

void CSpider::Update(float ms)
{
	// Time since the last hit that counted; CheckBeAttack sets it back to 0.
	m_hurtTimer += ms;
	for (auto& drop : m_drops)
		if (drop->m_bActive)
			drop->Update(ms);
	CLevelActor::Update(ms);
}

void CSpider::Draw()
{
	if (GetHP() >= 1)
		if (Graphics* g = Root::msSingleton ? Root::msSingleton->GetGraphics() : nullptr)
		{
			const zov::core::vector2df top = GetFixedPoint();
			for (float dx : {-1.f, 0.f, 1.f})
				g->DrawLine({float(int(top.X)) + dx, float(int(top.Y))},
				            {float(int(m_fPosX)) + dx, float(int(m_fPosY))}, 0xFFFFFFFF);
		}
	for (auto& drop : m_drops)
		if (drop->m_bActive)
			drop->Draw();
	// Turned about where it hangs now, not the level's origin.
	GetRenderFX().m_pivotX = m_fPosX;
	GetRenderFX().m_pivotY = m_fPosY;
	CLevelActor::Draw();
}

void CSpider::CheckCollision(b2Fixture* other, const b2ContactPoint* point)
{
	// m_onGround goes in to be set on landing; HasLanded reads it to end the death fall.
	if (m_groundResponse)
		GroundPush::Land(*this, other, point, GroundKind::Ground, m_onGround);
}

void CSpider::Turn(float angle)
{
	zov::core::quaternion q;
	q.fromAngleAxis(angle, {0.f, 0.f, 1.f});
	GetRenderFX().SetRotate(q);
}

// With a thread of 100 and an offset of (90, 120) from the fixed point, r is 150 and the spider is
// pulled back to (60, 80). The acceleration is then -0.6 of m_deceleration in x and 0.2 of it in
// y, and the angle is -asin(0.6), about -0.64 rad. Inside the circle it is not pushed out. L can't
// be 0, as InitFromRecord refuses such a record.
void CSpider::ComputeTrack()
{
	const zov::core::vector2df s = GetFixedPoint();
	const float L = m_gossamerMax, V = m_velocity;
	float dx = m_fPosX - s.X, dy = m_fPosY - s.Y;
	const float r = std::sqrt(dx * dx + dy * dy);
	if (r > L)
	{
		dx = dx * L / r;
		dy = dy * L / r;
		SetPosition(s.X + dx, s.Y + dy, 0.f);
	}
	// Straight down at full length: the swing gets its speed back.
	if (double(dy) + 0.05 > double(L) && m_V.X != V)
	{
		// The signs of the present speed are kept, 0 counting as positive, so the swing goes on
		// the way it was moving.
		const float sx = m_V.X < 0.f ? -1.f : 1.f, sy = m_V.Y < 0.f ? -1.f : 1.f;
		SetV(sx * dy * V / L, sy * dx * V / L);
	}
	SetA(-m_deceleration * dx / L, m_deceleration * (1.f - dy / L));
	// Rounding may put dx / L a hair past 1.
	m_angle = -std::asin(std::clamp(dx / L, -1.f, 1.f));
	Turn(m_angle);
}

bool CSpider::IsCollisionWithHero(int index)
{
	CWorm* hero = Hero(index);
	return hero && hero->IsActive() && Overlap(GetActorColBoxInWorld(), hero->GetActorColBoxInWorld());
}

// The aim extends the thread's line to the hero's height: with the fixed point at (0, 0) and the
// spider at (30, 90), a hero at y 180 is met at x 60. The difference is cut to whole pixels, so he
// is in line when less than 10 px away. Heroes higher than the spider are passed over.
bool CSpider::CheckAttack()
{
	for (int i = 0; i < HeroCount(); ++i)
		if (IsCollisionWithHero(i))
		{
			CWorm* hero = Hero(i);
			hero->AddAttacker(this, CWeaponInfo::GetDamage(Level(), ATTACK_SPIDER, hero), ATTACK_SPIDER);
			break;
		}
	const zov::core::vector2df s = GetFixedPoint();
	const float dx = m_fPosX - s.X, dy = m_fPosY - s.Y;
	// Swinging back toward the middle, or level with the fixed point: no aim.
	if (dx * m_V.X <= 0.f || std::fabs(dy) < 1.f)
		return false;
	for (int i = 0; i < HeroCount(); ++i)
	{
		CWorm* hero = Hero(i);
		if (!hero || hero->GetY() < m_fPosY)
			continue;
		const float xt = (hero->GetY() - s.Y) * dx / dy + s.X;
		const int off = int(xt - hero->GetX());
		if (off >= -9 && off <= 9)
		{
			m_shotsLeft = m_attackNum;
			m_attacking = true;
			SetAnimation(LvElectElectSpiderAnim::spit, m_attackNum, true);
			return true;
		}
	}
	return false;
}

// Only the first waiting attacker is looked at; the rest are dropped with it, even when the hit
// comes too soon to count.
bool CSpider::CheckBeAttack()
{
	if (!HasAttacker())
		return false;
	const AttackerInfo& hit = GetAttackerInfo(0);
	const bool blast = hit.pAttacker && hit.pAttacker->GetType() == RQ_MESSAGE_TAG_BOMB_CAPACITOR;
	if (!blast && !(unsigned(m_hurtTimer) > unsigned(m_tuning.hurtTime)))
	{
		CleanAttackerInfo();
		return false;
	}
	m_hurtTimer = 0.f;
	SetHP(GetHP() - hit.nDamage);
	CleanAttackerInfo();
	m_attacking = false;
	SetAnimation(LvElectElectSpiderAnim::hurt, 1, true);
	return true;
}

// Runs on every update of a pass, and m_shotDone keeps a spitting frame that lasts several updates
// to one drop. With no dead drop in the pool no shot is spent and m_attacking stays set, so a
// later update or pass tries again.
void CSpider::Attack()
{
	if (m_shotDone || m_nAnim != LvElectElectSpiderAnim::spit || !m_pCelbank ||
	    m_pCelbank->GetFrameFromAFrame(m_nAnim, m_nAFrame) != SPIT_FRAME)
		return;
	auto free = std::find_if(m_drops.begin(), m_drops.end(), [](const auto& d) { return d->IsDead(); });
	if (free != m_drops.end())
	{
		CVenom& drop = **free;
		--m_shotsLeft;
		const int frame = m_pCelbank->GetFrameFromAFrame(m_nAnim, m_nAFrame);
		// How far along the thread's line the drop starts from the spider's position. As m_angle
		// is -asin(dx / L), at dx / L = 0.6 the drop starts 0.6 r to the side and 0.8 r below, and
		// Launch gets 0.6 of m_velocity.
		const int r = GetFrameOffsetY(frame) + GetFrameHeight(frame) - drop.GetFrameOffsetY(0);
		const double phi = m_angle;
		drop.Launch(float(m_fPosX + r * std::sin(-phi)), float(m_fPosY + r * std::cos(-phi)), m_angle,
		            m_velocity * float(std::sin(-phi)));
		m_shotDone = true;
	}
	if (m_shotsLeft <= 0)
		m_attacking = false;
}

void CSpider::Hang()
{
	const zov::core::vector2df s = GetFixedPoint();
	SetAnimation(LvElectElectSpiderAnim::hang, -1, true);
	SetPosition(s.X, s.Y + m_gossamerMin, m_fPosZ);
	SetV(0.f, 0.f);
	m_angle = 0.f;
	Turn(0.f);
}

void CSpider::StartLowering()
{
	SetAnimation(LvElectElectSpiderAnim::lower, -1, true);
	SetV(m_V.X, m_fallVelocity);
}

bool CSpider::IsLowered() const
{
	return m_fPosY >= GetFixedPoint().Y + m_gossamerMax;
}

void CSpider::StartSwing()
{
	SetAnimation(LvElectElectSpiderAnim::swing, -1, true);
	m_bAnimating = m_bVisible = true;
}

void CSpider::StartSpitting()
{
	SetAnimation(LvElectElectSpiderAnim::spit, 1, true);
	m_shotDone = false;
	m_bAnimating = m_bVisible = true;
}

// Keeps the sideways speed and restarts the downward one from 0, so a spider killed in mid-swing
// falls in an arc.
void CSpider::Die()
{
	m_angle = 0.f;
	Turn(0.f);
	SetAnimation(LvElectElectSpiderAnim::die, 1, true);
	m_V.Y = 0.f;
	SetA(0.f, m_tuning.fallG);
	playSound(SoundId::CRASH2, true, true, false, 0);
}

void CSpider::Land()
{
	// Makes HasLanded false again, so the dead state's next update does not repeat the burst by
	// itself.
	m_onGround = false;
	m_bVisible = false;
	Remove();
	if (IActorLevel* level = Level())
		level->PlayEffect(CEffect::EFFECT_DIE, m_fPosX, m_fPosY);
}
