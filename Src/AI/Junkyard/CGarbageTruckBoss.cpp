/*
 * Keeps the truck's hit points, facing and boxes, and drops a gun pickup beside it. It owns two
 * pooled actors: a part that is dropped or thrown, and a driver whose box takes the hits. Each
 * update moves the pickup, collects the driver's hit and places his box, then runs the base update
 * and last the part. The fight's states call back into it for damage, turning and the part. Init
 * has to take the pooled actors before InitFromRecord can load them.
 */
#include "AI/Junkyard/CGarbageTruckBoss.h"

#include "AI/Common/BonusManager.h"
#include "AI/Effects/CEffect.h"
#include "AI/Framework/AttachActorManager.h"
#include "AI/Framework/CDamageTable.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/Kit/GroundPush.h"
#include "AI/Framework/Kit/PooledPiece.h"
#include "AI/Framework/MaxHPFromLua.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/WeaponInfo.h"
#include "AI/Junkyard/CGarbageTruckBossStates.h"
#include "AI/Trigger/Trigger.h"
#include "Common/ConfigValue.h"
#include "Common/ErrorLog.h"
#include "Common/Math.h"
#include "Common/ShellGlobals.h"
#include "Game/Camera/Camera.h"
#include "Game/Physics/Box2DAdapter.h"
#include "Game/Physics/Physics.h"
#include "Game/Save/CSaveState.h"
#include "Utility/Celbank.h"
#include "core/zovAssert.h"
#include "generated/LvScraptonGarbageTruckAnim.h"
#include "generated/SoundIds.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace
{
const char* DifficultyName(int difficulty)
{
	switch (difficulty)
	{
	case 1:
		return "normal";
	case 2:
		return "hard";
	case 3:
		return "original";
	default:
		return "easy";
	}
}
} // namespace

CGarbageTruckBoss::CGarbageTruckBoss()
{
	CGarbageTruckBoss::Init();
}

CGarbageTruckBoss::~CGarbageTruckBoss()
{
	CGarbageTruckBoss::Release();
}

bool CGarbageTruckBoss::Init()
{
	CActor::Init();
	m_Type = RQ_MESSAGE_TAG_GARBAGE_TRUCK;
	m_bAnimating = true;
	if (!m_pPart && PooledPiece::Take(*this, m_pPart))
		m_pPart->SetBounceFactor(0.1f);
	if (!m_pDriver)
		PooledPiece::Take(*this, m_pDriver);
	// The tuning has to be read first, because the hit points below come from it.
	RefreshLua();
	m_nMaxHP = static_cast<int>(m_Tuning.maxHp);
	SetHP(m_nMaxHP);
	m_nFullHP = m_nMaxHP;
	m_nGunBonusIndex = -1;
	return true;
}

void CGarbageTruckBoss::RefreshLua()
{
	const float factor =
	    getConfigValue<float>(DifficultyName(CSaveState::GetDifficulty()), "maxhp_reduce_percent");
	m_Tuning.ReadFromScript();
	// Scaled after the read, which supplies the plain values: a stampHp of 80 with a factor of 0.5
	// becomes 40. The maximum is not scaled here.
	m_Tuning.stampHp *= factor;
	m_Tuning.jumpHp *= factor;
	m_Tuning.runHp *= factor;
	m_Tuning.maxHp = GetMaxHPFromLua<float>("GARBAGE_TRUCK", Level());
	// The negated comparison catches NaN as well as values below 1. Init cuts this number to an
	// integer and Threshold divides by it, so it must not come out as zero.
	if (!(m_Tuning.maxHp >= 1.f))
	{
		LogError("actor_maxhp: GARBAGE_TRUCK gives %g hit points; the truck has %g", double(m_Tuning.maxHp),
		         double(FALLBACK_MAX_HP));
		m_Tuning.maxHp = FALLBACK_MAX_HP;
	}
}

// Rescales a tuned mark to the hit points the fight counts from. With a maximum of 100, a mark of
// 50 stays 50 while m_nFullHP is 100 and becomes 30 when it is 60.
int CGarbageTruckBoss::Threshold(float tuned) const
{
	return static_cast<int>(static_cast<float>(m_nFullHP) * tuned / static_cast<float>(m_nMaxHP));
}

bool CGarbageTruckBoss::InitFromRecord(const ActorRecord& record)
{
	if (!CLevelActor::InitFromRecord(record) || !CActor::LoadRes())
		return false;
	// The part reads the truck's record, so it shows the truck's bank.
	if (!m_pPart || !m_pPart->CActor::Init(record.words.data()))
		return false;
	m_pPart->InitActorColBox();
	// Set only after the part's own Init has succeeded; updating, drawing and activating the part
	// test this flag, not the pointer.
	m_bPartLoaded = true;
	if (!m_pDriver || !m_pDriver->CActor::Init(record.words.data()))
		return false;
	m_bDriverLoaded = true;
	m_fLeftEnd = static_cast<float>(record.words[ActorRecord::LEFT_END]);
	m_fRightEnd = static_cast<float>(record.words[ActorRecord::RIGHT_END]);
	return true;
}

bool CGarbageTruckBoss::Release()
{
	// The part may still be among the truck's bodies and has to leave them first; the driver is
	// never added there.
	PooledPiece::RemoveAndGive(m_pPart);
	m_bPartLoaded = false;
	PooledPiece::Give(m_pDriver);
	m_bDriverLoaded = false;
	return true;
}

void CGarbageTruckBoss::Reset()
{
	CLevelActor::Reset();
	m_bStampOnHit = true;
	m_nTimer = 0;
}

void CGarbageTruckBoss::Activate()
{
	CLevelActor::Activate();
	SetA(0.f, m_Tuning.gravity);
	ChangeState(CGarbageTruckManIdle::GetSingletonPtr());
	// A fall cut short in an earlier fight must not hold this one's pickup back.
	m_fGunBonusFallingSpeed = 0.f;
	IActorLevel* level = Level();
	if (BonusManager* bonuses = level ? level->GetBonusManager() : nullptr)
		m_nGunBonusIndex = bonuses->AddDynamicBonus(
		    {GUN_BONUS_KIND, static_cast<int>(m_fPosX), static_cast<int>(m_fPosY), 0});
}

void CGarbageTruckBoss::CheckCollision(b2Fixture* other, const b2ContactPoint* point)
{
	GroundPush::OutOfLevelGround(*this, other, point);
}

bool CGarbageTruckBoss::IsCollisionWithHero(CActor* hero)
{
	return hero && GetActorColBoxInWorld().isRectCollided(hero->GetActorColBoxInWorld());
}

bool CGarbageTruckBoss::IsAnyHeroTouching()
{
	for (int i = 0; i < HeroCount(); ++i)
		if (IsCollisionWithHero(Hero(i)))
			return true;
	return false;
}

// The bank's rectangle is relative to the truck, so the position, cut to whole pixels, is added: a
// left edge of -20 with the truck at 300 gives 280.
std::optional<zov::core::rect<int>> CGarbageTruckBoss::DriverBoxInWorld() const
{
	const Celbank* bank = m_pCelbank.get();
	CelRect r;
	if (!bank || m_nAnim < 0 || !bank->GetAnimFrameRect(r, m_nAnim, m_nAFrame, DRIVER_RECT, m_nFlags))
		return std::nullopt;
	const int x = static_cast<int>(m_fPosX), y = static_cast<int>(m_fPosY);
	return zov::core::rect<int>(r.left + x, r.top + y, r.right + x, r.bottom + y);
}

void CGarbageTruckBoss::UpdateDriver()
{
	m_DriverHit = {};
	if (!m_bDriverLoaded)
		return;
	// Only the first attacker counts, so two hits in one frame cost one. The list is then cleared,
	// or the same hit would be read again next frame.
	if (m_pDriver->m_bActive && m_pDriver->HasAttacker())
		m_DriverHit = m_pDriver->GetAttackerInfo(0);
	m_pDriver->CleanAttackerInfo();
	const std::optional<zov::core::rect<int>> box =
	    m_bActive && m_bVisible ? DriverBoxInWorld() : std::nullopt;
	if (!box)
	{
		if (m_pDriver->m_bActive)
			m_pDriver->InActivate();
		return;
	}
	if (!m_pDriver->m_bActive)
	{
		m_pDriver->Activate();
		m_pDriver->SetAnimation(LvScraptonGarbageTruckAnim::driver, -1, false);
		m_pDriver->m_nAutoAimingMask = 0xFFFFFFFFu;
	}
	// His box stands on his feet, at the middle of the bottom of the frame's.
	m_pDriver->SetPosition((box->UpperLeftCorner.X + box->LowerRightCorner.X) / 2.f,
	                       static_cast<float>(box->LowerRightCorner.Y), 0.f);
}

void CGarbageTruckBoss::ActivateAttachActor(bool on)
{
	if (!m_bPartLoaded)
		return;
	if (on)
	{
		m_pPart->Activate();
		AddBody(m_pPart);
		return;
	}
	m_pPart->InActivate();
	RemoveBody(m_pPart);
}

void CGarbageTruckBoss::ChangeAttachActorState(CState* state)
{
	if (m_bPartLoaded)
		m_pPart->ChangeState(state);
}

void CGarbageTruckBoss::ShakeCamera(IActorLevel* level)
{
	if (Camera* camera = CameraOf(level))
		camera->ShakeMe(1);
}

void CGarbageTruckBoss::PlayEffectAround(IActorLevel* level, int type, float x, float y)
{
	if (level)
		level->PlayEffect(type, x, y);
}

// Only hits that UpdateDriver passed on can cost hit points; a blow on the truck's own box ends at
// the sound. A shot may still be turned back, and then returns before the damage.
void CGarbageTruckBoss::TakeHit()
{
	m_bHit = m_DriverHit.pAttacker != nullptr;
	if (!m_bHit)
	{
		// The body's steel turns whatever meets it.
		if (HasAttacker())
			playSound(SoundId::PYOONG, false, true, false, 0);
		return;
	}
	const AttackerInfo hit = m_DriverHit;
	if (hit.nAttackType == WP_WHIP)
	{
		if (m_pCurrentState == CGarbageTruckManIdle::GetSingletonPtr() ||
		    m_pCurrentState == CGarbageTruckManStamp::GetSingletonPtr())
		{
			SetPosition(m_fPosX, m_fPosY - m_Tuning.positionAdjustY, m_fPosZ);
			SetV(0.f, m_Tuning.jumpSpeedY);
			ShakeCamera(Level());
		}
	}
	else if (hit.nAttackType == WP_SHOOT)
	{
		const float ax = hit.pAttacker ? hit.pAttacker->GetX() : m_fPosX;
		const bool front = IsFace2Right() ? ax >= m_fPosX : ax < m_fPosX;
		if ((m_pCurrentState == CGarbageTruckRun::GetSingletonPtr() && front) ||
		    !ShotReachesDriver(hit.pAttacker))
		{
			playSound(SoundId::PYOONG, false, true, false, 0);
			return;
		}
		static const char* const metal[] = {SoundId::TRASH, SoundId::METALHIT, SoundId::METALHIT2,
		                                    SoundId::METALHIT3};
		playSound(metal[Math::Rand() % 4], true, false, false, 0);
	}
	SetHP(GetHP() - hit.nDamage);
}

namespace
{
// How far along the ray from `from` in `dir` it enters the box; none when it
// misses it.
std::optional<float> Entry(const zov::core::rect<int>& box, const zov::core::vector2df& from,
                           const zov::core::vector2df& dir)
{
	// Clips the ray one axis at a time, keeping the stretch from near to far that lies between
	// both pairs of edges. From (0, 0) along (1, 0), a box from x 10 to 20 and y -5 to 5 gives 10.
	// Starting inside gives 0, and a box behind leaves far below near.
	float near = 0.f, far = 1e9f;
	const float lo[2] = {float(box.UpperLeftCorner.X), float(box.UpperLeftCorner.Y)};
	const float hi[2] = {float(box.LowerRightCorner.X), float(box.LowerRightCorner.Y)};
	const float o[2] = {from.X, from.Y}, d[2] = {dir.X, dir.Y};
	for (int i = 0; i < 2; ++i)
	{
		// The ray hardly moves along this axis, so it lies between the edges for its whole length
		// or not at all, and no tiny divisor is used.
		if (std::fabs(d[i]) < 1e-6f)
		{
			if (o[i] < lo[i] || o[i] > hi[i])
				return std::nullopt;
			continue;
		}
		const float a = (lo[i] - o[i]) / d[i], b = (hi[i] - o[i]) / d[i];
		near = std::max(near, std::min(a, b));
		far = std::min(far, std::max(a, b));
	}
	if (near > far)
		return std::nullopt;
	return near;
}
} // namespace

// Measures one ray from the gun to the driver and to the truck. Meeting him at 40 and the steel at
// 60 is a hit; 80 against 60 is not. A shooter who is no CWorm, or a frame without the driver,
// gives false.
bool CGarbageTruckBoss::ShotReachesDriver(CActor* shooter)
{
	auto* hero = dynamic_cast<CWorm*>(shooter);
	if (!hero)
		return false;
	const zov::core::vector2df gun = hero->GetGunPoint();
	const zov::core::vector2df dir = hero->GetShootDir();
	const std::optional<zov::core::rect<int>> box = DriverBoxInWorld();
	if (!box)
		return false;
	// The shot is a beam of some height: it reaches him when its edge does.
	const int half = CDamageTable::Of(Level()).ShootHeight();
	zov::core::rect<int> driver = *box;
	driver.UpperLeftCorner -= zov::core::vector2d<int>(half, half);
	driver.LowerRightCorner += zov::core::vector2d<int>(half, half);
	const std::optional<float> him = Entry(driver, gun, dir);
	if (!him)
		return false;
	const std::optional<float> steel = Entry(GetActorColBoxInWorld(), gun, dir);
	// A tie goes to the driver. With the gun inside the truck's box the steel's distance is 0, so
	// it must be inside his grown box too.
	return !steel || *him <= *steel;
}

void CGarbageTruckBoss::FaceHero(const CActor* hero)
{
	// The flag is set for a hero on the left, the same sense in which Turn sets it for driving
	// left.
	if (hero)
		SetFace2(hero->GetX() < m_fPosX);
}

void CGarbageTruckBoss::FaceNearestHero()
{
	if (IActorLevel* level = Level())
		FaceHero(level->GetNearestMainPlayer(this, IActorLevel::NEAR_X));
}

bool CGarbageTruckBoss::ShowsLastFrame() const
{
	const Celbank* bank = m_pCelbank.get();
	return bank && m_nAnim >= 0 && m_nAFrame == bank->GetNumberOfAFrames(m_nAnim) - 1;
}

// Drives away from the nearer end: with ends at 0 and 1000, a truck at 100 goes right and one at
// 900 goes left.
void CGarbageTruckBoss::Turn()
{
	const float vx = std::fabs(m_fPosX - m_fLeftEnd) < std::fabs(m_fPosX - m_fRightEnd)
	                     ? m_Tuning.truckRunSpeed
	                     : -m_Tuning.truckRunSpeed;
	SetV(vx, 0.f);
	SetFace2(vx < 0.f);
}

// A falling speed of 0 means that no drop is under way. An active pickup with that speed has
// landed and is left alone.
void CGarbageTruckBoss::UpateGunBonus()
{
	if (m_nGunBonusIndex == -1)
		return;
	IActorLevel* level = Level();
	BonusManager* bonuses = level ? level->GetBonusManager() : nullptr;
	stBonus* bonus = bonuses ? bonuses->GetDynamicBonus(m_nGunBonusIndex) : nullptr;
	// The level's list lost the record: no pickup until the next activation.
	if (!bonus)
	{
		m_nGunBonusIndex = -1;
		return;
	}
	if (bonus->bActive && m_fGunBonusFallingSpeed == 0.f)
		return;
	const zov::core::rect<int> box = bonuses->GetColBoxInWorld(*bonus);
	const float w = static_cast<float>(box.getWidth()), h = static_cast<float>(box.getHeight());
	for (int i = 0; i < HeroCount(); ++i)
	{
		CWorm* hero = Hero(i);
		if (!hero)
			continue;
		const CWeaponInfo& weapons = hero->Weapons();
		// A hero whose bonus refill is running ends the search for this frame, so those after him
		// are not considered.
		if (weapons.m_bRefilling && weapons.m_bBonusRefill)
			break;
		if (weapons.m_nAmmo[WP_SHOOT] <= 99 && m_fGunBonusFallingSpeed == 0.f)
		{
			const zov::core::rect<int> truck = GetActorColBoxInWorld();
			// Half the truck, the whole pickup and a gap of 10: widths of 200 and 30 give 140, on
			// the side where the hero stands.
			const float offset = static_cast<float>(truck.getWidth()) / 2.f + w + 10.f;
			bonus->nX = static_cast<int>(hero->GetX() < m_fPosX ? m_fPosX - offset : m_fPosX + offset);
			bonus->nY = static_cast<int>(m_fPosY - h - 1.1f * static_cast<float>(SCREEN_HEIGHT));
			bonus->bActive = 1;
			m_fGunBonusFallingSpeed = 1.f;
			break;
		}
	}
	const float landing = m_fPosY - h - 20.f;
	if (static_cast<float>(bonus->nY) < landing)
	{
		const float ms = FrameMs();
		bonus->nY += static_cast<int>(m_fGunBonusFallingSpeed * ms);
		// It drops like the horn: the tuned gravity is in px/s², the speed in px/ms.
		m_fGunBonusFallingSpeed += m_Tuning.gravity * ms / 1'000'000.f;
	}
	else
	{
		bonus->nY = static_cast<int>(landing);
		m_fGunBonusFallingSpeed = 0.f;
	}
}

void CGarbageTruckBoss::Update(float ms)
{
	if (!m_bActive)
		return;
	UpateGunBonus();
	// Comes before the base update, so that a TakeHit made during that update finds this frame's
	// hit and not the last one.
	UpdateDriver();
	CLevelActor::Update(ms);
	if (m_bPartLoaded && m_pPart->m_bActive)
		m_pPart->Update();
}

void CGarbageTruckBoss::Draw()
{
	CLevelActor::Draw();
	if (m_bPartLoaded && m_pPart->m_bActive)
		m_pPart->Draw();
}
