/*
 * Rains stones from a fixed pool for a limited time. Activate resets the clocks; Update launches a
 * stone when the countdown runs out and then steps the pool through landing, breaking, hurting
 * heroes and leaving the screen. The arrays m_inFlight and m_hasHit run parallel to m_stones: the
 * first marks slots in use, the second stones that can no longer hurt. When the time is up and no
 * stone is busy, the hit points go to 0.
 */
#include "AI/Puppy/CMeteor.h"

#include "AI/Framework/AttachActorManager.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/Kit/PooledPiece.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/WeaponInfo.h"
#include "AI/Puppy/CMeteorStates.h"
#include "Common/Math.h"
#include "generated/LvPlanetMeteorAnim.h"
#include "generated/SoundIds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
constexpr char kMeteorBank[] = "data/2d/lv_planet/meteor.celpack";
// Whip hits leave a stone alone; any other weapon breaks it.
constexpr int kWhipAttack = 0;

bool IsLittle(const CAttachActor* stone)
{
	return stone->m_nAnim == LvPlanetMeteorAnim::little;
}
} // namespace

CMeteor::CMeteor()
{
	m_Type = RQ_MESSAGE_TAG_METEOR;
	m_nMaxHP = 1;
	SetHP(1);
	m_bAnimating = true;
	RefreshLua();
}

CMeteor::~CMeteor()
{
	CMeteor::Release();
}

void CMeteor::RefreshLua()
{
	m_Tuning.ReadFromScript();
}

bool CMeteor::LoadRes()
{
	if (!CLevelActor::LoadRes())
		return false;
	for (CAttachActor*& stone : m_stones)
	{
		if (!PooledPiece::Take(*this, stone) || !stone->Load(kMeteorBank, true))
			return false;
		stone->InitActorColBox();
		stone->m_nAutoAimingMask = 0;
	}
	return true;
}

bool CMeteor::Release()
{
	for (CAttachActor*& stone : m_stones)
	{
		PooledPiece::RemoveAndGive(stone);
	}
	return true;
}

void CMeteor::Activate()
{
	m_fTimeLeft = m_Tuning.stoneTime;
	// The countdown starts full, so the first launch is due one whole interval after activation.
	m_fInterval = m_fCountdown = m_Tuning.interval;
	m_fElapsed = 0.f;
	m_inFlight.fill(false);
	m_hasHit.fill(false);
	const IActorLevel* level = Level();
	const int width = level ? level->GetCameraWidth() : 0;
	// The division is done in whole numbers: a width of 1024 gives 2048 / 3 = 682, and times
	// 0.7071 that is about 482.
	m_fLineLength = static_cast<float>(2 * width / 3) * std::sin(std::numbers::pi_v<float> / 4.f);
	ActivateAttchedActor(true);
	CLevelActor::Activate();
	ChangeState(CMeteorInit::GetSingletonPtr());
}

void CMeteor::InActivate()
{
	CLevelActor::InActivate();
	ActivateAttchedActor(false);
}

void CMeteor::ActivateAttchedActor(bool on)
{
	for (CAttachActor* stone : m_stones)
	{
		if (!stone)
			continue;
		if (!on)
		{
			stone->InActivate();
			RemoveBody(stone);
			continue;
		}
		stone->Prepare(KIND_BOUNCE);
		AddBody(stone);
		stone->SetAnimation(LvPlanetMeteorAnim::little, 1, true);
		stone->m_bVisible = false;
		stone->SetFace2(false);
		stone->SetBounceFactor(BOUNCE_FACTOR);
		stone->SetGroundResponse(true);
	}
}

int CMeteor::Wave(float t, float period)
{
	// Half a sine wave, 0 at both ends and 100 in the middle: with a period of 4000, t = 1000
	// gives 70.7, cut to 70. Times outside the period weigh 0, and a period of 0 never reaches the
	// division.
	if (period <= 0.f || t < 0.f || t > period)
		return 0;
	return static_cast<int>(100.0 * std::sin(std::numbers::pi * t / period));
}

CMeteor::Weights CMeteor::WeightsAt(const CMeteorTuning& c, float e)
{
	// Before a size's start its time is negative and Wave gives 0, so that size is not yet drawn.
	Weights w{Wave(e, c.sinLittle), Wave(e - c.middleStart, c.sinMiddle), Wave(e - c.bigStart, c.sinBig)};
	// The second waves replace the first.
	if (const float t = e - c.middleSecondStart; t >= 0.f && t <= c.secondMiddle)
		w.middle = Wave(t, c.secondMiddle);
	if (const float t = e - c.littleSecondStart; t >= 0.f && t <= c.secondLittle)
		w.little = Wave(t, c.secondLittle);
	return w;
}

int CMeteor::InFlightCount() const
{
	int n = 0;
	for (bool f : m_inFlight)
		n += f ? 1 : 0;
	return n;
}

zov::core::vector2df CMeteor::NextStartPoint() const
{
	const IActorLevel* level = Level();
	const int w = level ? level->GetCameraWidth() : 0, h = level ? level->GetCameraHeight() : 0;
	const float c = level ? level->GetCameraCenter().X : 0.f;
	// With a view of 1024 by 768 centred on x 512, x0 is 512 - 512 + 768 + 128 = 896.
	const double x0 = c - static_cast<float>(w / 2) + static_cast<float>(h) + static_cast<float>(w - h) / 2.f;
	const double y0 = HEIGHT_RECTIFICATION_Y - static_cast<float>(w - h) / 2.f;
	const int r = Math::Rand() % (RAND_COUNT + 1);
	// Picks one of RAND_COUNT + 1 evenly spaced points on a line that slopes down to the right at
	// 45 degrees, across the stones' flight down to the left.
	const double s = static_cast<double>(m_fLineLength) / RAND_COUNT * r;
	const double k = std::sin(std::numbers::pi / 4.0);
	return {static_cast<float>(x0 + s * k), static_cast<float>(y0 + s * k)};
}

void CMeteor::LaunchDueStone()
{
	// Each due launch shortens the next wait, down to minInterval. This comes before the early
	// return, so a turn without a launch uses up its interval too.
	m_fInterval = std::max(m_fInterval - m_Tuning.intervalDamping, m_Tuning.minInterval);
	m_fCountdown = m_fInterval;
	m_spawn = NextStartPoint();
	const Weights w = WeightsAt(m_Tuning, m_fElapsed);
	const int total = w.little + w.middle + w.big;
	// Also keeps the remainder below from dividing by zero.
	if (total <= 0)
		return;
	const int k = Math::Rand() % total;
	for (int i = 0; i < MAX_STONE; ++i)
	{
		CAttachActor* stone = m_stones[std::size_t(i)];
		if (!stone || m_inFlight[std::size_t(i)])
			continue;
		// The weights share out the range of k: with 50, 30 and 20, k from 0 to 49 is little, 50
		// to 79 middle and 80 to 99 big.
		const Size size = k < w.little ? Size::Little : k < w.little + w.middle ? Size::Middle : Size::Big;
		stone->SetCollisionType(size == Size::Big ? KIND_STOP : KIND_BOUNCE);
		stone->SetAnimation(size == Size::Little   ? LvPlanetMeteorAnim::little
		                    : size == Size::Middle ? LvPlanetMeteorAnim::middle
		                                           : LvPlanetMeteorAnim::big,
		                    -1, true);
		stone->SetPosition(m_spawn.X, m_spawn.Y, 0.f);
		LoadAttackActorState(stone, size != Size::Little);
		m_hasHit[std::size_t(i)] = false;
		m_inFlight[std::size_t(i)] = true;
		return;
	}
}

void CMeteor::LoadAttackActorState(CAttachActor* stone, bool aimable)
{
	// Dividing by the root of 2 makes the diagonal speed equal stoneSpeed: 1000 becomes about 707
	// to the left and 707 down.
	const float v = m_Tuning.stoneSpeed / std::numbers::sqrt2_v<float>;
	stone->SetMotion({-v, v}, {0.f, 0.f});
	stone->m_bVisible = true;
	stone->m_nAutoAimingMask = aimable ? 0xFFFFFFFFu : 0u;
}

void CMeteor::ReleaseAttackActorState(int i)
{
	CAttachActor* stone = m_stones[std::size_t(i)];
	stone->SetV(0.f, 0.f);
	stone->SetA(0.f, 0.f);
	stone->m_bVisible = false;
	stone->SetGroundResponse(false);
	stone->CleanAttackerInfo();
	stone->m_nAutoAimingMask = 0;
	stone->SetHitFromAbove(false);
	// From here on LaunchDueStone may use the slot again.
	m_inFlight[std::size_t(i)] = false;
	m_hasHit[std::size_t(i)] = false;
}

bool CMeteor::HurtTouchedHeroes(CAttachActor* stone)
{
	// Little stones hurt nobody. For the others the caller stores the result in m_hasHit, so a
	// stone that has touched a hero is not tested again in that flight.
	if (IsLittle(stone))
		return false;
	const int kind = stone->m_nAnim == LvPlanetMeteorAnim::middle ? ATTACK_ROCK_MEDIUM : ATTACK_ROCK_BIG;
	bool touched = false;
	for (int h = 0; h < HeroCount(); ++h)
		if (CWorm* hero = Hero(h); hero && stone->IsCollisionWithHero(hero))
		{
			hero->AddAttacker(this, CWeaponInfo::GetDamage(Level(), kind, hero), kind);
			touched = true;
		}
	// It bounces off the hero it hurt.
	if (touched)
		stone->m_V.X = -stone->m_V.X;
	return touched;
}

bool CMeteor::UpdateStone(int i, int& landings)
{
	CAttachActor* stone = m_stones[std::size_t(i)];
	const auto idx = std::size_t(i);
	if (!stone)
		return false;
	// Tested first because a breaking stone is still marked as in flight and would otherwise reach
	// the landing code again.
	if (stone->m_nAnim == LvPlanetMeteorAnim::big_break)
	{
		if (stone->HasEnded())
		{
			ReleaseAttackActorState(i);
			return false;
		}
	}
	else if (!m_inFlight[idx])
		return false;
	else if (stone->WasHitFromAbove())
	{
		// The counter is shared by all stones of one update, to thin out the noise: if BONK_EVERY
		// were 3, the first, fourth and seventh landing would sound.
		if (!IsLittle(stone) && ++landings % BONK_EVERY == 1)
			stone->playSound(SoundId::BONK8, true, false, false, 0);
		if (stone->m_nAnim == LvPlanetMeteorAnim::big)
		{
			stone->SetAnimation(LvPlanetMeteorAnim::big_break, 1, true);
			stone->SetV(0.f, 0.f);
			stone->SetA(0.f, 0.f);
			stone->SetGroundResponse(false);
		}
		stone->m_nAutoAimingMask = 0;
		// A stone that has landed can neither hurt a hero nor be shot any more, though it may
		// bounce on.
		m_hasHit[idx] = true;
	}
	else if (!m_hasHit[idx])
	{
		// Comes before the hero test, so a stone shot in this frame does no damage.
		if (stone->HasAttacker() && stone->GetAttackerInfo(0).nAttackType != kWhipAttack)
		{
			stone->playSound(SoundId::CRASH2, true, false, false, 0);
			ReleaseAttackActorState(i);
			return false;
		}
		m_hasHit[idx] = HurtTouchedHeroes(stone);
	}
	if (!m_inFlight[idx])
		return false;
	const IActorLevel* level = Level();
	const float bottom =
	    level ? level->GetCameraCenter().Y + static_cast<float>(level->GetCameraHeight()) / 2.f : 0.f;
	// Y grows downwards, so this stone has dropped out of the camera's view and its slot is freed.
	if (stone->GetY() > bottom)
	{
		ReleaseAttackActorState(i);
		return false;
	}
	stone->Update(FrameMs());
	return true;
}

void CMeteor::Update(float ms)
{
	m_fTimeLeft -= ms;
	m_fCountdown -= ms;
	m_fElapsed += ms;
	// Launches stop when the time is up, but stones already falling are still stepped below.
	if (m_fTimeLeft > 0.f && m_fCountdown <= 0.f)
		LaunchDueStone();
	CLevelActor::Update(ms);
	bool busy = false;
	int landings = 0;
	// The call stands left of the || so that it runs for each stone; the other way round, the
	// first busy stone would keep the rest from being updated.
	for (int i = 0; i < MAX_STONE; ++i)
		busy = UpdateStone(i, landings) || busy;
	if (!busy && m_fTimeLeft < 0.f)
		SetHP(0);
}

void CMeteor::Draw()
{
	for (CAttachActor* stone : m_stones)
		if (stone && stone->m_bVisible)
			stone->Draw();
}
