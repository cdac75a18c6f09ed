/*
 * Runs the rope opponent: it chases a hero, recoils from touches, spins after enough of them and
 * loses health at the walls. Update remembers the incoming speed, handles walls, then tests the
 * heroes; TouchHero picks between a spin hit, a new spin and a recoil. Damage takes two steps: a
 * suitable dash sets m_bKnocked, and the next wall contact outside a spin uses it up. Each contact
 * is answered once, until the boxes part again. SetRound supplies the speeds and touch counts that
 * the chase, recoil and spin use.
 */
#include "AI/Bungee/CFlox.h"

#include "AI/Bungee/BungeeShaft.h"
#include "AI/Bungee/CBungeeWorm.h"
#include "AI/Bungee/CFloxStates.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/MaxHPFromLua.h"
#include "AI/Hero/WeaponInfo.h"
#include "core/zovAssert.h"
#include "generated/LvBungeeSuspensionMonsterAnim.h"
#include "generated/SoundIds.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

using namespace BungeeShaft;
namespace FloxAnim = LvBungeeSuspensionMonsterAnim;

namespace
{
constexpr const char* kFloxBank = "data/2d/lv_bungee/suspension_monster.celpack";
constexpr float kFloxStartX = 1125.f;
// Where its rope leaves its head: above its position.
constexpr float kRopeEndX = 0.f;
constexpr float kRopeEndY = 65.f;
constexpr float kFloxStartY = 400.f;
// Spins start only between these.
constexpr float kSpinLeft = 500.f;
constexpr float kSpinRight = 1520.f;
constexpr int kTouchWindow = 1999;
const zov::core::vector2df BUNGEE_FLOX_FALL_A_BUMP_DIR(0.866f, 0.5f);
} // namespace

CFlox::CFlox()
{
	m_Type = RQ_MESSAGE_TAG_FLOX;
	CFlox::Init();
}

CFlox::~CFlox()
{
	CFlox::Release();
}

bool CFlox::Init()
{
	CActor::Init();
	RefreshLua();
	ResetToInitPos();
	m_pClock = m_pTimer;
	m_bAnimating = true;
	return true;
}

bool CFlox::Release()
{
	m_pTarget = nullptr;
	return true;
}

void CFlox::RefreshLua()
{
	m_nMaxHP = GetMaxHPFromLua<int>("FLOX", Level());
	SetHP(m_nMaxHP);
	m_Tuning.ReadFromScript();
}

unsigned CFlox::FrameMs()
{
	return GetFrameTime();
}

void CFlox::ResetToInitPos()
{
	m_nRopeDamage = m_nWallHits = 0;
	m_bWallBounce = m_bKnocked = m_bChasing = m_bSpinning = m_bCountingTouches = false;
	m_bHeroesArmed = true;
	std::fill(std::begin(m_nContactArmed), std::end(m_nContactArmed), 1);
	m_nDropCount = 0;
	m_nTouchTime = -1;
	m_nTouchCount = m_nSpinStep = 0;
	m_nSpinStepTime = m_nDropTime = 0;
	m_fSpinSpeed = 500.f;
	m_nSpinStepLength = 0;
	SetPosition(kFloxStartX, kFloxStartY, 0.f);
}

void CFlox::Reset()
{
	CLevelActor::Reset();
	ResetToInitPos();
	Activate();
}

bool CFlox::LoadRes()
{
	if (!Load(kFloxBank, true))
		return false;
	// The drops load the same bank as the body, since their animations are part of it.
	for (AnimObject2D& drop : m_Drops)
	{
		if (!drop.Load(kFloxBank, true))
			return false;
		drop.m_bAnimating = true;
	}
	return true;
}

void CFlox::SetRound(int round)
{
	const bool two = MaxPlayersOf(Level()) == 2;
	switch (round)
	{
	case 0:
	case 1:
		m_nTouchesToSpin = two ? 10 : 5;
		m_fChaseSpeedX = round == 0 ? 400.f : 500.f;
		m_fChaseSpeedY = round == 0 ? 3200.f : 3400.f;
		m_fRecoilSpeed = round == 0 ? 1000.f : 700.f;
		break;
	case 2:
		m_nTouchesToSpin = two ? 8 : 4;
		m_fChaseSpeedX = 500.f;
		m_fChaseSpeedY = 3450.f;
		m_fRecoilSpeed = 600.f;
		break;
	// Another round sets only these two values; chase speeds, rope limit and spin steps keep what
	// they had.
	default:
		m_nTouchesToSpin = 5;
		m_fRecoilSpeed = 1000.f;
		return;
	}
	m_nMaxRopeDamage = 9;
	m_nSpinSteps = 9;
}

void CFlox::Activate()
{
	CLevelActor::Activate();
	const int round = Level() ? Level()->GetRoundNumber() : 0;
	// The round's values are set before the state is entered. Without a level the round counts as
	// 0.
	SetRound(round);
	if (round == 1)
		ChangeState(CFloxStateBungee2::GetSingletonPtr());
	else if (round == 2)
		ChangeState(CFloxStateBungee3::GetSingletonPtr());
	else
		ChangeState(CFloxStateBungee::GetSingletonPtr());
}

CBungeeWorm* CFlox::Target() const
{
	return dynamic_cast<CBungeeWorm*>(m_pTarget);
}

void CFlox::CheckHero()
{
	// The target is kept until it finishes. Then the first unfinished hero takes its place; if
	// there is none, the old target stays.
	if (m_pTarget && !m_pTarget->m_bFinished)
		return;
	for (int i = 0; i < BungeeShaft::HeroCount(Level()); ++i)
		if (CBungeeWorm* hero = BungeeShaft::Hero(Level(), i); hero && !hero->m_bFinished)
		{
			m_pTarget = hero;
			return;
		}
}

void CFlox::EmitDrop(int slot, float x, float y, float dx, float dy, int delay)
{
	AnimObject2D& drop = m_Drops[slot];
	drop.SetAnimation(RandBelow(2) ? FloxAnim::drop_b : FloxAnim::drop_a, -1, true);
	PlaceSprite(drop, x, y);
	m_vDropDir[slot] = Unit(dx, dy);
	m_nDropDelay[slot] = delay;
	// One speed serves the whole set of drops, so a new splash also changes those already in the
	// air.
	m_fDropSpeed = m_nRopeMode == ROPE_TOP || m_nRopeMode == ROPE_BOTTOM ? 0.8f : 3.f;
}

void CFlox::UpdateDrops(unsigned dt)
{
	const float ms = static_cast<float>(dt);
	for (int i = 0; i < m_nDropCount; ++i)
	{
		// While the delay lasts a drop flies along its own direction, then it turns straight down.
		if (m_nDropDelay[i] > 0)
			m_nDropDelay[i] -= static_cast<int>(dt);
		else if (m_vDropDir[i].X != 0.f)
			m_vDropDir[i].set(0.f, 1.f);
		AnimObject2D& drop = m_Drops[i];
		drop.Update(ms);
		// The fall depends on this frame's length alone and does not build up. A drop heading down
		// at speed 3 moves 60 + 0.8 in a 20 ms frame.
		const double fall = 0.002 * static_cast<double>(ms) * static_cast<double>(ms);
		PlaceSprite(drop, drop.m_fPosX + ms * m_fDropSpeed * m_vDropDir[i].X,
		            static_cast<float>(drop.m_fPosY + ms * m_fDropSpeed * m_vDropDir[i].Y + fall));
	}
}

bool CFlox::IsRopeDamaged()
{
	if (IsDead())
		return false;
	m_nWallHits = 0;
	m_nRopeDamage = std::min(m_nRopeDamage + 1, m_nMaxRopeDamage);
	// The loss comes from the weapon multiple and the result is cut to a whole number: 9 health
	// less 1.5 leaves 7.
	SetHP(static_cast<int>(static_cast<float>(GetHP()) - CWeaponInfo::EnemyMultiple(Level())));
	return true;
}

bool CFlox::IsHitWall()
{
	if (m_bSpinning)
		return false;
	const int push = WallPush(m_fPosX);
	if (push == 0)
		return false;
	const float dir = static_cast<float>(push);
	m_vPushDir.set(dir, 0.f);
	if (!IsRopeOver(m_nRopeMode))
		playSound(SoundId::FAT1, true, false, false, 0);
	++m_nWallHits;
	// The flag is taken and cleared in one step, so a knock can wear the rope at one wall contact
	// only. A contact without a knock bounces it but costs no health.
	const bool knocked = std::exchange(m_bKnocked, false);
	// The order matters: IsRopeDamaged lowers the health that IsDead then reads.
	if (knocked && IsRopeDamaged() && IsDead())
	{
		for (int i = 0; i < BungeeShaft::HeroCount(Level()); ++i)
			if (CBungeeWorm* hero = BungeeShaft::Hero(Level(), i))
			{
				RQ_MESSAGE_PACK msg;
				// Update in CBungeeWorm looks for this tag and from then on stops the hero's own
				// rope damage.
				msg.nTag = RQ_MESSAGE_TAG_FLOX;
				msg.nKind = -1;
				msg.nParam1 = msg.nParam2 = 0;
				msg.pSender = this;
				hero->ReceiveMsg(msg);
			}
		m_nRopeMode = ROPE_SNAPPED;
		m_bChasing = false;
		m_V.X = 1000.f * dir;
		m_A.set(-3000.f * dir, 3000.f);
		SetAnimation(FloxAnim::snap, 1, true);
	}
	return true;
}

// Counts touches that follow each other within the window and returns true on the one that reaches
// m_nTouchesToSpin. With 5, the first touch starts the clock and the fifth starts the spin. A
// touch that comes too late clears the count and is not counted itself; the next one begins a new
// series. Touches near a wall are ignored.
bool CFlox::IsReadyToSpin()
{
	if (m_fPosX <= kSpinLeft || m_fPosX >= kSpinRight)
		return false;
	if (m_nTouchTime == -1)
	{
		m_bCountingTouches = true;
		m_nTouchTime = 0;
		++m_nTouchCount;
		return false;
	}
	if (m_nTouchTime > kTouchWindow)
	{
		m_bCountingTouches = false;
		m_nTouchTime = -1;
		m_nTouchCount = 0;
		return false;
	}
	m_nTouchTime = 0;
	if (++m_nTouchCount != m_nTouchesToSpin)
		return false;
	m_nTouchCount = 0;
	m_bCountingTouches = false;
	m_nTouchTime = -1;
	return true;
}

void CFlox::StartChasing(float x, float y)
{
	m_bChasing = true;
	const CActor* hero = m_pTarget;
	if (!hero)
		return;
	const float vy = m_fChaseSpeedY;
	const bool rope = m_nRopeMode == ROPE_STRETCH || m_nRopeMode == ROPE_CLIMB_START ||
	                  m_nRopeMode == ROPE_CLIMB || m_nRopeMode == ROPE_CLIMB_BRAKE;
	// The vertical speed changes only if it already moves toward the hero or stands still. Heading
	// down at y 3000 with him at 3500, it takes the chase speed in the listed rope modes, else his
	// speed plus 300. Moving away from him, it keeps its speed.
	if (m_V.Y > 0.f)
	{
		if (m_fPosY < y)
			m_V.Y = rope ? vy : hero->m_V.Y + 300.f;
	}
	else if (m_V.Y == 0.f)
		m_V.Y = hero->m_V.Y;
	else if (m_fPosY > y)
		m_V.Y = rope ? -vy : hero->m_V.Y - 300.f;
	m_V.X = m_fPosX > x ? -m_fChaseSpeedX : m_fChaseSpeedX;
}

void CFlox::Restrict()
{
	if (IsRopeOver(m_nRopeMode))
		return;
	// Past either end the rope cycle is forced to restart in the other direction. The fall or rise
	// animation is set only when coming from the opposite part of the cycle, so a matching one is
	// not started over.
	if (m_fPosY <= 200.f)
	{
		if (m_nRopeMode > ROPE_BRAKE)
			SetAnimation(FloxAnim::fall, -1, true);
		m_V.set(0.f, 500.f);
		m_A.set(0.f, 2400.f);
		m_nRopeMode = ROPE_DROP;
	}
	else if (m_fPosY >= 9050.f)
	{
		if (m_nRopeMode < ROPE_CLIMB_START || m_nRopeMode > ROPE_CLIMB_BRAKE)
			SetAnimation(FloxAnim::rise, -1, true);
		m_V.set(0.f, -1500.f);
		m_A.set(0.f, -2400.f);
		m_nRopeMode = ROPE_CLIMB_START;
	}
	else if (m_pTarget && std::fabs(m_pTarget->m_fPosY - m_fPosY) > 2500.f)
		m_V.set(0.f, m_pTarget->m_fPosY > m_fPosY ? 3200.f : -3200.f);
}

// Tests the boxes as they are, then again with the first actor moved back by about one frame. This
// catches a fast actor that has passed through the other. Only the first argument is moved back,
// so the order of the two matters.
bool CFlox::IsTwoActorsTouched(CActor* a, CActor* b)
{
	const zov::core::rect<int> boxB = b->GetActorColBoxInWorld();
	zov::core::rect<int> boxA = a->GetActorColBoxInWorld();
	if (boxA.isRectCollided(boxB))
		return true;
	const float t = static_cast<float>(a->GetFrameTime()) / 1000.f;
	const int travel = std::abs(static_cast<int>(a->m_V.X * t));
	// The second test needs sideways travel of more than a sixth of the box: at speed 1300 and 30
	// ms the travel is 39, enough for a box 120 wide, where the limit is 20.
	if (travel <= boxA.getWidth() / 6)
		return false;
	const zov::core::vector2d<int> back(-static_cast<int>(a->m_V.X * t + 0.5f * a->m_A.X * t * t),
	                                    -static_cast<int>(a->m_V.Y * t + 0.5f * a->m_A.Y * t * t));
	return (boxA + back).isRectCollided(boxB);
}

void CFlox::SpinHit(CBungeeWorm* hero)
{
	hero->TakeSpinHit({m_fPosX, m_fPosY});
	PlayCry();
}

void CFlox::StartSpin(CBungeeWorm* hero, const zov::core::vector2df& v0)
{
	m_bSpinning = true;
	m_bWallBounce = false;
	m_nSpinStepTime = 0;
	// A spin step lasts 300 to 599 ms, and in one case of three it has no sideways speed.
	m_nSpinStepLength = 300 + RandBelow(300);
	m_nSpinStep = 0;
	float speed = RandBelow(3) == 0 ? 0.f : m_fSpinSpeed;
	const float end = m_fPosX + static_cast<float>(m_nSpinStepLength) * speed / 1000.f;
	// The step must end between the spin limits. From x 1300 at 500 for 500 ms it would end at
	// 1550, so it goes left instead. A step that fits flips m_fSpinSpeed, so the next one tries
	// the other side.
	if (end <= kSpinLeft || end >= kSpinRight)
		speed = -speed;
	else
		m_fSpinSpeed = -m_fSpinSpeed;
	m_V.set(speed, v0.Y);
	m_A.set(0.f, m_A.Y);
	SetAnimation(FloxAnim::spin, -1, true);
	if (m_bChasing)
	{
		m_bChasing = false;
		m_V.Y = hero->m_V.Y;
	}
	playSound(SoundId::DIZZY, true, false, false, 0);
}

void CFlox::Recoil(CBungeeWorm* hero, const zov::core::vector2df& v0)
{
	int n = m_nDropCount + 5 + RandBelow(8);
	// Each recoil adds 5 to 12 drops behind the existing ones. When the slots would run out it
	// starts again at slot 0, and older drops beyond the new count are no longer moved or drawn.
	if (n > kDrops - 1)
	{
		m_nDropCount = 0;
		n = 5 + RandBelow(8);
	}
	for (int i = m_nDropCount; i < n; ++i)
		EmitDrop(i, m_fPosX, m_fPosY, static_cast<float>(RandBelow(20) - 10),
		         static_cast<float>(RandBelow(20) - 5), RandBelow(300));
	m_nDropCount = n;
	m_bWallBounce = true;
	const float side = Sign(m_vPushDir.X);
	switch (m_nRopeMode)
	{
	case ROPE_CLIMB:
		m_vPushDir.set(side * BUNGEE_FLOX_FALL_A_BUMP_DIR.X, BUNGEE_FLOX_FALL_A_BUMP_DIR.Y);
		// The vertical push works against the motion: down during a climb, up during a stretch.
		// With recoil 1000 and a climb at -1500 the new vertical speed is 500 - 1500 = -1000.
		m_V = m_vPushDir * m_fRecoilSpeed + zov::core::vector2df(0.f, v0.Y);
		break;
	case ROPE_STRETCH:
		m_vPushDir.set(side * BUNGEE_FLOX_FALL_A_BUMP_DIR.X, -BUNGEE_FLOX_FALL_A_BUMP_DIR.Y);
		m_V = m_vPushDir * m_fRecoilSpeed + zov::core::vector2df(0.f, v0.Y);
		break;
	default:
		m_vPushDir.set(side, 0.f);
		m_V.set(600.f * side, hero->m_V.Y);
		break;
	}
	// At the ends of the rope the push is undone: the sideways speed from before stays and the
	// vertical speed is zero.
	if (m_nRopeMode == ROPE_TOP || m_nRopeMode == ROPE_BOTTOM)
		m_V.set(v0.X, 0.f);
	if (!m_bSpinning)
		SetAnimation(v0.Y > 0.f ? FloxAnim::recoil_down : FloxAnim::recoil_up, -1, true);
	m_nBounceTime = 0;
	if (m_bChasing)
	{
		m_bChasing = false;
		// TouchHero calls TakeBump before this, so this is the hero's speed after his own bump.
		m_V.Y = hero->m_V.Y;
	}
}

void CFlox::TouchHero(int i, CBungeeWorm* hero, const zov::core::vector2df& v0)
{
	m_vPushDir.set(m_fPosX - hero->m_fPosX, m_fPosY - hero->m_fPosY);
	m_nContactArmed[i] = 0;
	Sfx::Play(SoundId::SPLOCH);
	if (m_bSpinning)
	{
		SpinHit(hero);
		return;
	}
	// Only a dash that throws it toward its nearer wall wears its rope: a hero
	// who dashes blindly one way knocks it across the shaft in vain.
	const bool towardNearerWall =
	    (m_fPosX - hero->m_fPosX < 0.f) == (m_fPosX < (LEFT_WALL + RIGHT_WALL) / 2.f);
	// With walls at 400 and 1620 the middle is 1010. At x 800 a dash from x 900 throws it left to
	// the nearer wall and counts; one from 700 does not. The dash flag has to be read here because
	// TakeBump clears it.
	const bool dashed = hero->IsDashing() && towardNearerWall;
	hero->TakeBump({m_fPosX, m_fPosY});
	if (IsReadyToSpin() && !IsRopeOver(m_nRopeMode))
		StartSpin(hero, v0);
	else
	{
		Recoil(hero, v0);
		// A recoil from a plain bump clears an earlier knock that has not reached a wall yet.
		m_bKnocked = dashed;
	}
}

void CFlox::TouchHeroes()
{
	CBungeeWorm* h0 = BungeeShaft::Hero(Level(), 0);
	CBungeeWorm* h1 = BungeeShaft::Hero(Level(), 1);
	if (!h0 || !h1)
		return;
	if (!IsTwoActorsTouched(h0, h1))
	{
		m_bHeroesArmed = true;
		return;
	}
	if (!m_bHeroesArmed || IsRopeOver(h0->RopeMode()) || IsRopeOver(h1->RopeMode()))
		return;
	// Disarmed until the boxes part, so one meeting gives one clash instead of one per frame.
	m_bHeroesArmed = false;
	CBungeeWorm::Clash(*h0, *h1);
}

void CFlox::Update(float ms)
{
	if (!m_bActive)
		return;
	// Taken before walls and touches change m_V; the bounce and the recoil both build on this
	// incoming speed.
	const zov::core::vector2df v0 = m_V;
	const unsigned dt = GetFrameTime();
	CheckHero();
	if (m_bCountingTouches)
		m_nTouchTime += static_cast<int>(dt);
	UpdateDrops(dt);
	if (IsHitWall())
	{
		m_bWallBounce = true;
		m_nBounceTime = 100;
		if (m_nRopeMode != ROPE_ENDED)
		{
			const float push = m_vPushDir.X;
			// The vertical speed is kept; the sideways speed of 1000 would be braked to zero in a
			// third of a second.
			m_V.set(1000.f * push, v0.Y);
			m_A.X = -3000.f * push;
			if (m_nRopeMode != ROPE_SNAPPED)
				SetAnimation(FloxAnim::wall, -1, true);
		}
	}
	// Only the level's own heroes: the game's player count may name more.
	const int heroes = std::min(BungeeShaft::HeroCount(Level()), static_cast<int>(kPlayers));
	for (int i = 0; i < heroes; ++i)
	{
		CBungeeWorm* hero = BungeeShaft::Hero(Level(), i);
		if (!hero)
			continue;
		// The hero goes first because his is the box that gets moved back. Parting arms the
		// contact again for the next touch.
		if (!IsTwoActorsTouched(hero, this))
		{
			m_nContactArmed[i] = 1;
			continue;
		}
		if (m_nContactArmed[i] && !IsRopeOver(m_nRopeMode) && !IsRopeOver(hero->RopeMode()))
			TouchHero(i, hero, v0);
	}
	if (MaxPlayersOf(Level()) == 2)
		TouchHeroes();
	CLevelActor::Update(ms);
}

void CFlox::Draw()
{
	if (!m_bActive)
		return;
	for (int i = 0; i < m_nDropCount; ++i)
		m_Drops[i].Draw();
	if (!IsRopeOver(m_nRopeMode))
		DrawRope(m_fPosX + kRopeEndX, m_fPosY - kRopeEndY);
	CLevelActor::Draw();
}
