/*
 * Flies a hero of the space race round a tube and along it. The place on the tube's rim comes from
 * m_fTubeAngle, the progress from m_fDistance, which UpdatePosAndSpeed integrates from speed and
 * acceleration. Attacks are not applied directly but wait as messages in the pool until the update
 * has run, and the attacker queries read them from there. Draw shows the hero as he is in his own
 * view and projects him into another player's. The shield, rocket flame and collision sprites are
 * owned here and follow his box.
 */
#include "AI/Space/CFlyWorm.h"
#include "AI/Framework/TurnSprite.h"
#include "core/zovMath.h"

#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/MessagePool.h"
#include "AI/Space/CSpaceHUDObject.h"
#include "AI/Space/CWormRocketStates.h"
#include "AI/Space/SpaceRace.h"
#include "Common/GameKeys.h"
#include "Common/Input/Keyboard.h"
#include "Game/Camera/Camera.h"
#include "core/quaternion.h"
#include "core/zovAssert.h"
#include "generated/Lv02EffectRocketAnim.h"

#include <cmath>

namespace
{
// 15 degrees, the tilt used when projecting a hero into another player's view.
constexpr float kTilt = zov::core::PI / 12.f;
// The other players' view sees a hero this far ahead at most.
constexpr float kFarthestSeen = 31415.927f;
} // namespace

CFlyWorm::CFlyWorm()
{
	m_Type = RQ_MESSAGE_TAG_FLY_WORM;
	CFlyWorm::Init();
}

CFlyWorm::~CFlyWorm()
{
	CFlyWorm::Release();
}

bool CFlyWorm::IsInInvincibleFlight() const
{
	return m_pCurrentState == CWormStateFlyInvincible::GetSingletonPtr();
}

bool CFlyWorm::Init()
{
	CWormBase::Init();
	ChangeState(CWormStateFlyInit::GetSingletonPtr());
	m_fInvincibleTime = static_cast<float>(m_Tuning.invincibleTime);
	if (!m_pMessagePool)
		m_pMessagePool = std::make_unique<CMessagePool>();
	SetFace2(true);
	m_bAnimating = true;
	RefreshLua();
	// Computed after RefreshLua, since both factors come from the tuning.
	m_nMaxHP = m_Tuning.maxHp * m_Tuning.maxHpMultiple;
	SetHP(m_nMaxHP);
	return true;
}

void CFlyWorm::RefreshLua()
{
	m_Tuning.ReadFromScript();
}

bool CFlyWorm::LoadSprite(std::unique_ptr<AnimObject2D>& sprite, const char* bank)
{
	sprite = std::make_unique<AnimObject2D>();
	sprite->m_bAnimating = true;
	return sprite->Load(bank, true);
}

// Stops at the first bank that fails to load, leaving the later sprites null; the methods that use
// the sprites test for that.
bool CFlyWorm::Init(const short* record)
{
	ReadParams(record);
	// A record word of -1 means the first player.
	SetPlayerIndex(record[8] == -1 ? 0 : record[8]);
	if (!LoadSprite(m_pShield, "data/2d/lv02/space.celpack"))
		return false;
	m_pShield->m_bVisible = false;
	if (!LoadSprite(m_pRocketEmitter, "data/2d/lv02/effect_rocket.celpack"))
		return false;
	m_pRocketEmitter->SetAnimation(Lv02EffectRocketAnim::idle, -1, true);
	m_pRocketEmitter->m_bVisible = true;
	if (!LoadSprite(m_pCollideEffect, "data/2d/lv_common/effect_bullet.celpack"))
		return false;
	m_pCollideEffect->m_bVisible = false;
	return true;
}

bool CFlyWorm::Release()
{
	// The state leaves while the pool and sprites still exist. Clearing the pointer afterwards
	// keeps a second Release from leaving the state twice.
	if (m_pCurrentState)
		m_pCurrentState->Exit(this);
	m_pCurrentState = nullptr;
	m_pMessagePool.reset();
	m_pShield.reset();
	m_pRocketEmitter.reset();
	m_pCollideEffect.reset();
	return true;
}

void CFlyWorm::Reset()
{
	m_fDistance = m_fAccel = m_fSpeed = 0.f;
	CActor::Reset();
	m_tilt.Reset();
	if (CSpaceHUDObject* hud = SpaceRace::Hud(Level()))
		hud->m_nBubbleCount[0] = 0;
}

void CFlyWorm::Activate()
{
	CActor::Activate();
	ChangeState(CWormStateFlyInit::GetSingletonPtr());
}

bool CFlyWorm::IsRaceOver() const
{
	return m_pCurrentState == CWormStateFlyWin::GetSingletonPtr() ||
	       m_pCurrentState == CWormStateFlyLose::GetSingletonPtr();
}

void CFlyWorm::AfterLook(TransitionCheck check)
{
	// Only the look for the invincible change is followed by a tilt reading; other checks leave
	// m_fLastZ alone.
	if (check != CWormStateFlyNormal::CheckChange2Invincible || !Keys())
		return;
	float x = 0.f, y = 0.f;
	m_tilt.Read(&x, &y, &m_fLastZ);
}

void CFlyWorm::ReceiveMsg(RQ_MESSAGE_PACK& msg)
{
	if (m_pMessagePool)
		m_pMessagePool->ReceiveMsg(msg);
}

void CFlyWorm::AddAttacker(CActor* attacker, int damage, int attackType)
{
	RQ_MESSAGE_PACK msg = AttackMessage(attacker, damage, attackType);
	ReceiveMsg(msg);
}

void CFlyWorm::AddAttacker(const AttackerInfo& info)
{
	AddAttacker(info.pAttacker, info.nDamage, info.nAttackType);
}

bool CFlyWorm::HasAttacker()
{
	return m_pMessagePool && m_pMessagePool->GetMsg(0, RQ_MESSAGE_TAG_ANY_ENEMY, RQ_MESSAGE_KIND_ATTACK);
}

// Returns a reference to one member that each call overwrites, so copy the result before asking
// for another. With no n-th attack the attacker is null, the damage 0 and the type -1.
const AttackerInfo& CFlyWorm::GetAttackerInfo(int n)
{
	const RQ_MESSAGE_PACK* msg =
	    m_pMessagePool ? m_pMessagePool->GetMsg(n, RQ_MESSAGE_TAG_ANY_ENEMY, RQ_MESSAGE_KIND_ATTACK)
	                   : nullptr;
	if (msg)
	{
		m_AttackerInfo.pAttacker = static_cast<CActor*>(msg->pSender);
		m_AttackerInfo.nDamage = msg->nParam2;
		m_AttackerInfo.nAttackType = msg->nParam1;
	}
	else
	{
		m_AttackerInfo.pAttacker = nullptr;
		m_AttackerInfo.nDamage = 0;
		m_AttackerInfo.nAttackType = -1;
	}
	return m_AttackerInfo;
}

void CFlyWorm::Update()
{
	if (!m_bActive)
		return;
	const float dt = static_cast<float>(GetFrameTime());
	m_tilt.Update(Keys(), dt / 1000.f);
	if (m_fInvincibleTime > 0.f)
		m_fInvincibleTime -= dt / 1000.f;
	// A hit outside the protected time starts that time anew. It is tested before the pool is
	// cleaned below, and the time counts in seconds.
	if (m_fInvincibleTime <= 0.f && HasAttacker())
		m_fInvincibleTime = static_cast<float>(m_Tuning.invincibleTime);
	CActor::Update();
	if (m_pMessagePool)
		m_pMessagePool->CleanMsgPool();
	for (AnimObject2D* sprite : {m_pRocketEmitter.get(), m_pShield.get(), m_pCollideEffect.get()})
		if (sprite)
			sprite->Update(dt);
	// Puts the distance back as the z coordinate, which UpdatePosAndSpeed sets to 0.
	SetPosition(m_fPosX, m_fPosY, m_fDistance);
	m_fDepth = m_fDistance;
}

float CFlyWorm::CameraX(IActorLevel* level)
{
	const Camera* camera = CameraOf(level);
	return camera ? camera->GetX() : 0.f;
}

float CFlyWorm::CameraY(IActorLevel* level)
{
	const Camera* camera = CameraOf(level);
	return camera ? camera->GetY() : 0.f;
}

void CFlyWorm::ResetEffectAndSpeed()
{
	m_fSpeed = m_Tuning.race.wormNormalSpeed;
	if (m_pRocketEmitter)
		m_pRocketEmitter->SetAnimation(Lv02EffectRocketAnim::idle, -1, true);
}

// Places the hero on the rim, then settles speed and acceleration, and only then moves him.
// Without a key snapshot nothing moves.
void CFlyWorm::UpdatePosAndSpeed()
{
	const KeySnapshot* keys = Keys();
	if (!keys)
		return;
	const float dt = static_cast<float>(GetFrameTime()) / 1000.f;
	SetPosition(CameraX(Level()) + std::cos(m_fTubeAngle) * RADIUS,
	            CameraY(Level()) + std::sin(m_fTubeAngle) * RADIUS, 0.f);
	SetAnimationByDegree();
	bool speedLaw = true;
	if (m_bInsane)
	{
		m_fInsaneTime += dt;
		// Until the insane time runs out the speed law is skipped. Then the speed drops to half
		// the insane speed, and the acceleration set here selects the first branch of the law.
		if (m_fInsaneTime >= static_cast<float>(m_Tuning.race.insaneSpeedDuration))
		{
			m_fSpeed = m_Tuning.race.wormInsaneSpeed * 0.5f;
			m_fAccel = -m_Tuning.race.wormBallDecelerate;
			m_bInsane = false;
			m_fInsaneTime = 0.f;
		}
		else
			speedLaw = false;
	}
	if (speedLaw)
	{
		// The acceleration doubles as a mark, and the exact float comparison works because it is
		// assigned from the same expression. Marked, the speed is held at the maximum once it
		// reaches it; unmarked, a speed at or below the maximum is set to it, and one above
		// changes by normalAccelerate.
		if (m_fAccel == -m_Tuning.race.wormBallDecelerate)
		{
			if (m_fSpeed >= m_Tuning.race.wormMaxSpeed)
			{
				m_fSpeed = m_Tuning.race.wormMaxSpeed;
				m_fAccel = 0.f;
			}
		}
		else if (m_fSpeed <= m_Tuning.race.wormMaxSpeed)
		{
			m_fSpeed = m_Tuning.race.wormMaxSpeed;
			m_fAccel = 0.f;
		}
		else
			m_fAccel = m_Tuning.normalAccelerate;
	}
	const float s = m_fSpeed;
	const float s2 = s + dt * m_fAccel;
	m_fSpeed = s2;
	// The mean of old and new speed times the time: 100 and 110 over 0.1 s add 10.5.
	m_fDistance += (s + s2) * 0.5f * dt;
	if (m_pRocketEmitter)
	{
		const zov::core::rect<int> box = GetActorColBox();
		m_pRocketEmitter->m_fPosX = m_fPosX + box.getCenter().X;
		m_pRocketEmitter->m_fPosY = m_fPosY + box.getCenter().Y;
		m_pRocketEmitter->m_fPosZ = 0.f;
	}
	SetRocketEmitterAnim(keys->IsKeyDown(GAME_KEY_SHOOT));
}

// Picks one of seven poses, mirrored about the vertical. If flyAngle[0] is 10, angles of 5 and 175
// degrees both give animation 1, the second facing left with the rocket's rotation negated. The
// first matching threshold wins, so the six must ascend for each to count; past them all animation
// 13 stays.
void CFlyWorm::SetAnimationByDegree()
{
	const bool left = m_fTubeAngle > zov::core::PI / 2.f;
	const float sign = left ? -1.f : 1.f;
	SetFace2(!left);
	int anim = 13;
	m_fRocketRotation = sign * m_Tuning.rocketRotation[6];
	for (int k = 0; k < 6; ++k)
	{
		const float t = m_Tuning.flyAngle[k] * zov::core::DEGTORAD;
		if (m_fTubeAngle < t || m_fTubeAngle > zov::core::PI - t)
		{
			m_fRocketRotation = sign * m_Tuning.rocketRotation[k];
			anim = 2 * k + 1;
			break;
		}
	}
	// Setting the same animation again in each update is avoided.
	if (m_nAnim != anim)
		SetAnimation(anim, -1, false);
}

void CFlyWorm::SetRocketEmitterAnim(bool boostKey)
{
	AnimObject2D* e = m_pRocketEmitter.get();
	if (!e)
		return;
	const int a = e->m_nAnim;
	if (m_bInsane)
	{
		if (a != Lv02EffectRocketAnim::boost)
			e->SetAnimation(Lv02EffectRocketAnim::boost, -1, false);
	}
	else if (m_fSpeed > m_Tuning.race.wormMaxSpeed)
	{
		// Above the maximum speed the key takes an idle flame through ignite, played once, to
		// boost; letting go returns it to idle.
		if (boostKey)
		{
			if (a == Lv02EffectRocketAnim::idle)
				e->SetAnimation(Lv02EffectRocketAnim::ignite, 1, false);
			else if (a == Lv02EffectRocketAnim::ignite && e->HasEnded())
				e->SetAnimation(Lv02EffectRocketAnim::boost, -1, false);
		}
		else if (a != Lv02EffectRocketAnim::idle)
			e->SetAnimation(Lv02EffectRocketAnim::idle, -1, false);
	}
	else if (a != Lv02EffectRocketAnim::full)
		e->SetAnimation(Lv02EffectRocketAnim::full, -1, false);
}

void CFlyWorm::AppendRocketEmitter()
{
	AnimObject2D* e = m_pRocketEmitter.get();
	if (!e || !e->m_bVisible)
		return;
	zov::core::quaternion q;
	// The axis points along negative z, so a positive rotation turns the opposite way to one about
	// positive z.
	q.fromAngleAxis(m_fRocketRotation * zov::core::DEGTORAD, zov::core::vector3df(0.f, 0.f, -1.f));
	TurnAboutItsPlace(*e, q);
	e->Draw();
}

void CFlyWorm::Draw()
{
	if (!m_bActive)
		return;
	const int view = SpaceRace::ViewIndex(Level());
	const float ownX = m_fPosX, ownY = m_fPosY;
	float scale = 1.f;
	if (view != GetPlayerIndex())
	{
		const CFlyWorm* viewer = SpaceRace::Hero(Level(), view);
		if (!viewer || (m_bArrived && viewer->m_bArrived))
			return;
		const float d = viewer->m_fDistance - m_fDistance;
		// Another player sees this hero only while the viewer's distance exceeds his by at least
		// 125 and at most kFarthestSeen.
		if (d < 125.f || d > kFarthestSeen)
			return;
		const float a = m_fTubeAngle - kTilt;
		const float x0 = 320.f * std::cos(a);
		const float y0 = 320.f * std::sin(a);
		const float y1 = d * std::sin(-kTilt) + y0;
		// Perspective with a focal length of 500: for d = 1000, z1 is about 966 + 500 = 1466 and
		// the scale about 0.34.
		const float z1 = d * std::cos(-kTilt) + 500.f;
		m_fPosX = (x0 * std::cos(kTilt) - y1 * std::sin(kTilt)) * 500.f / z1;
		m_fPosY = (x0 * std::sin(kTilt) + y1 * std::cos(kTilt)) * 500.f / z1;
		scale = 500.f / z1;
	}
	GetRenderFX().SetScale(scale, scale);
	// While protected he blinks ten times a second between shown and hidden: 1.15 s left gives 11,
	// odd and drawn; 1.25 gives 12, even and skipped.
	if (m_fInvincibleTime <= 0.f || static_cast<int>(m_fInvincibleTime * 10.f) % 2 == 1)
		AnimObject2D::Draw();
	GetRenderFX().SetScale(1.f, 1.f);
	if (SpaceRace::HeroCount(Level()) > 1)
	{
		const zov::core::rect<int> box = GetActorColBox();
		for (AnimObject2D* sprite : {m_pCollideEffect.get(), m_pRocketEmitter.get(), m_pShield.get()})
			if (sprite && (sprite != m_pCollideEffect.get() || m_bCollided))
			{
				// The offset from the hero shrinks with him, or the effects would drift off a
				// distant hero.
				sprite->m_fPosX = m_fPosX + box.getCenter().X * scale;
				sprite->m_fPosY = m_fPosY + box.getCenter().Y * scale;
				sprite->GetRenderFX().SetScale(scale, scale);
			}
	}
	AppendRocketEmitter();
	for (AnimObject2D* sprite : {m_pShield.get(), m_pCollideEffect.get()})
		if (sprite && sprite->m_bVisible)
		{
			sprite->Draw();
			sprite->GetRenderFX().SetScale(1.f, 1.f);
		}
	if (m_pRocketEmitter)
		m_pRocketEmitter->GetRenderFX().SetScale(1.f, 1.f);
	// The projected position was only for drawing; left in place, it would pass for his real one.
	m_fPosX = ownX;
	m_fPosY = ownY;
}

// A player who is game over counts as arrived, so the others need not wait for him. Alone, the
// answer is true.
bool CFlyWorm::GetAnotherArrived() const
{
	IActorLevel* level = Level();
	for (int j = 0; j < SpaceRace::HeroCount(Level()); ++j)
	{
		const CFlyWorm* other = SpaceRace::Hero(Level(), j);
		if (j == GetPlayerIndex() || !other)
			continue;
		if (!other->m_bArrived && !(level && level->IsMainPlayerGameOver(j)))
			return false;
	}
	return true;
}

bool CFlyWorm::GetAnotherFinished() const
{
	IActorLevel* level = Level();
	for (int j = 0; j < SpaceRace::HeroCount(Level()); ++j)
	{
		const CFlyWorm* other = SpaceRace::Hero(Level(), j);
		if (j == GetPlayerIndex() || !other)
			continue;
		// Step 4 is the value that counts as finished; a game over counts too.
		if (other->m_nFinishStep != 4 && !(level && level->IsMainPlayerGameOver(j)))
			return false;
	}
	return true;
}

// Unlike the two above, one other winner is enough, and alone the answer is false.
bool CFlyWorm::GetAnotherResult() const
{
	for (int j = 0; j < SpaceRace::HeroCount(Level()); ++j)
	{
		const CFlyWorm* other = SpaceRace::Hero(Level(), j);
		if (j != GetPlayerIndex() && other && other->m_bWon)
			return true;
	}
	return false;
}
