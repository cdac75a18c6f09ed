/*
 * Runs the playable hero through each frame and answers what his states ask of him. Update drains
 * pending damage, checks whether he is lost, hands over to CActor::Update, pulls him back into
 * view and then empties the messages and contact flags gathered for that frame. Attacks and
 * triggers both reach him as messages in one pool, so the attacker and trigger queries hold good
 * only until that clearing. The attack helpers further down walk the level's actors and the attach
 * actors, filter them by aiming mask and leave the actual hit to the current state.
 */
#include "AI/Hero/CWorm.h"

#include "AI/Effects/BulletShell.h"
#include "AI/Effects/CEffectManager.h"
#include "AI/Framework/AttachActorManager.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/Kit/GroundMasks.h"
#include "AI/Framework/Kit/SensorBody.h"
#include "AI/Framework/Kit/Sfx.h"
#include "AI/Framework/MessagePool.h"
#include "AI/Hero/CWormStateEnd.h"
#include "AI/Hero/CWormStateHeld.h"
#include "AI/Hero/CWormStateInit.h"
#include "AI/Hero/CWormStateRun.h"
#include "AI/Hero/CWormStateSquat.h"
#include "AI/Hero/CWormStateStandOnVehicle.h"
#include "AI/Hero/CWormStateWait.h"
#include "AI/Hero/CWormStateWhip.h"
#include "AI/Hero/CWormStaticFunc.h"
#include "AI/Hero/CWormSubStateMachine.h"
#include "AI/Hero/WeaponInfo.h"
#include "AI/Hero/WormAir.h"
#include "AI/Hero/WormContact.h"
#include "AI/Hero/WormIndicator.h"
#include "AI/Hero/WormState.h"
#include "AI/Trigger/Trigger.h"
#include "Common/IPhonePad.h"
#include "Common/Input/Keyboard.h"
#include "Common/ShellGlobals.h"
#include "Common/UniqueTimer.h"
#include "Game/Camera/Camera.h"
#include "Game/Physics/Box2DAdapter.h"
#include "Game/Physics/LinePhysics.h"
#include "Game/Physics/Physics.h"
#include "Game/Root.h"
#include "Game/Save/CSaveState.h"
#include "Utility/CelbankManager.h"
#include "Utility/CelbankRecords.h"
#include "core/zovAssert.h"
#include "generated/BaxAllAnim.h"
#include "generated/SoundIds.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace
{
constexpr const char* kBodyBank = "data/2d/bax_all.celpack";
constexpr const char* kShootFireBank = "data/2d/bax_shoot_effect.celpack";
// The muzzle flash's puff when a burst ends.
constexpr int kShootFireEnd = 5;
// A rebirth point under a hero hanging still from a line lies this far above his feet.
constexpr float kHangRebirthOffset = 20.f;

// Above or below the view this long, he is dragged back in.
constexpr float kOutOfViewDragMs = 3000.f;
// A partner's rebirth point counts as fresh while it is younger than this.
constexpr int kFreshRebirthPointMs = 300;
} // namespace

CWorm::CWorm()
    : m_pMessagePool(std::make_unique<CMessagePool>()), m_pIndicator(std::make_unique<CWormIndicator>())
{
	m_Type = RQ_MESSAGE_TAG_WORM;
	// The class name is spelled out because a virtual call made during construction cannot reach a
	// derived class anyway.
	CWorm::Init();
}

CWorm::~CWorm()
{
	CWorm::Release();
}

bool CWorm::Init()
{
	CWormBase::Init();
	// Must come first: the hit points and the fall limit below are copied out of the tuning.
	RefreshLua();
	m_nMaxHP = m_Tuning.maxHitPoints;
	m_nHP = m_nMaxHP;
	m_VLimit.LowerRightCorner.Y = m_Tuning.maxFallSpeedY;
	m_nInitAnimation = -1;
	return true;
}

// Reading the tuning again does not touch m_nMaxHP or the fall limit in m_VLimit; those are copies
// that Init() made.
void CWorm::RefreshLua()
{
	m_Tuning.ReadFromScript();
}

// The record must hold at least 23 values, since index 22 is read here.
bool CWorm::Init(const short* record)
{
	ReadParams(record);
	// Only the low four bits name the player: 0x23 gives 3.
	m_nPlayerID = record[5] & 0xF;
	SetPlayerIndex(record[8] == -1 ? 0 : record[8]);
	m_bStartBare = record[22] > 0;
	m_nStartAnimID = BaxAllAnim::wait;
	m_nStartFrameID = 0;
	SetBareState(m_bStartBare);
	// A transfer from another level set where this one starts.
	zov::core::vector2df start;
	// Asked after ReadParams, so that a transfer's position has the last word over what the record
	// set.
	if (Level() && Level()->TakeStartPosition(start))
	{
		SetPosition(start.X, start.Y);
		SetFlag(WORM_FLAG_START_AT_TRANSFER);
	}
	return true;
}

bool CWorm::LoadRes()
{
	// Only the hero's images the level names are loaded: a name stands for the
	// images whose file name holds it, "*" for all.
	std::vector<std::string> images;
	const IActorLevel* level = Level();
	for (const std::string& name : level ? level->GetBaxTexturesNames() : std::vector<std::string>{})
		images.push_back(name.find('*') == std::string::npos ? "*" + name + "*" : name);
	// Without a level, or with one that names no images, everything is loaded.
	if (images.empty())
		images.emplace_back("*");
	if (!Load(kBodyBank, false) ||
	    !CelbankManager::GetSingletonPtr()->LoadSpriteImage(GetCelbankPtr(), images))
		return false;
	SetAnimation(BaxAllAnim::wait, -1, true);
	InitActorColBox();
	m_pEffects = std::make_unique<CEffectManager>();
	m_pEffects->SetLevel(Level());
	if (!m_pEffects->Push(CEffect::EFFECT_BIG_SHOOT) || !m_pEffects->Push(CEffect::EFFECT_WHIP))
		return false;
	// Without the attach actor pool he simply has no shells, which is why the later uses test
	// m_pBulletShell first.
	if (CAttachActorManager* pool = CAttachActorManager::GetSingletonPtr())
	{
		m_pBulletShell = std::make_unique<BulletShell>(*pool, Level());
		if (!m_pBulletShell->Init())
			return false;
	}
	m_shootFire.m_bAnimating = true;
	m_shootFire.m_bVisible = false;
	return m_pIndicator->Load() && m_shootFire.Load(kShootFireBank, true);
}

// Clears what an earlier life may have left behind, such as timers, pending hurt, slide and
// contact data and old messages, before the first state starts.
void CWorm::Activate()
{
	CActor::Activate();
	Weapons().Reset();
	m_bVulnerable = m_bCollisionEnabled = true;
	m_fShootTime = 0.f;
	m_nHurtPending = 0;
	m_fInvincibleTime = 0.f;
	m_pMessagePool->CleanMsgPool();
	m_bHighJump = m_bHanging = m_bHurtPose = m_bTubeSound = false;
	m_nPeckDamage = m_nPeckTime = 0;
	m_bVisible = true;
	m_fLastAimTime = 0.f;
	m_fMaxFallTime = 0.f;
	m_fOutOfViewTime = 0.f;
	m_pSwingTrigger = nullptr;
	m_bOnSlideGround = m_bFastSlide = m_bSafeStand = false;
	m_vSlideSlope = {0.f, 1.f};
	m_fFastSlideAccel = 0.f;
	m_vFastSlideDir = {};
	m_nGroundLayer = m_nPrevGroundLayer = 0;
	m_nLayerSwitchDelay = 0;
	m_vLastVelocity = {};
	m_vFrameStartPos = GetWorldPos();
	m_bCanLockToLine = true;
	m_fSpeedOffset = 0.f;
	m_fSpeedOffsetLimit = CWormAir::DefaultLimit(this);
	if (m_pEffects)
		m_pEffects->Reset();
	if (m_pBulletShell)
		m_pBulletShell->Reset();
	// He joins the line ground, which tells him of the hand lines near him.
	if (CLinePhysics* lines = LinePhysicsOf(Level()))
		lines->AddActor(this, true, true);
	// Kept last: the state's Enter runs inside this call and must find the fields above already
	// reset.
	ChangeState(CWormStateInit::GetSingletonPtr());
}

void CWorm::InActivate()
{
	CActor::InActivate();
	// ReceiveMsg refuses messages while he is inactive, so after this the pool stays empty until
	// he is activated again.
	m_pMessagePool->CleanMsgPool();
}

bool CWorm::Release()
{
	// Leaving without Exit: a state's exit may message actors already freed.
	m_pCurrentState = nullptr;
	return true;
}

void CWorm::Update()
{
	// Counted before the early return below, so a frozen or inactive hero counts too.
	if (IActorLevel* level = Level())
		level->CountHeroUpdate();
	if (!m_bActive || IsFrozen() || InHeroLessLevel())
		return;
	// Kept in a member because Move and UpdateCut work with the same frame length later in the
	// frame.
	m_frameMs = static_cast<float>(GetFrameTime());
	Weapons().Refill(static_cast<unsigned>(m_frameMs));
	UpdateDamage(m_frameMs);
	// The development switch: out of hit points, he has them all back.
	if (g_bUnlimitHP && m_nHP < 1)
		SetHP(static_cast<int>(m_Tuning.maxHpMultiple) * 100);
	// A hero lost in the ground or below it dies as any death: the level shows it.
	if (m_nHP > 0 && IsLostInLevel(m_frameMs))
		SetHP(0);
	// Taken before CActor::Update can move him; UpdateCut falls back on this height when there is
	// no camera.
	m_vFrameStartPos = GetWorldPos();
	// Slide-down ground touched this frame, or still under the feet box.
	const bool slideDown = (m_nContactFlags & GroundKind::SlideDown) != 0;
	// Only real contact turns the flag on. The feet box alone can keep it on but not start it, so
	// he does not begin to slide while still above the slope.
	m_bOnSlideGround = slideDown || (m_bOnSlideGround && (m_nPreContactFlags & GroundKind::SlideDown));
	if (!slideDown && !(m_nPreContactFlags & GroundKind::SlideDown))
		m_fSlideTime = 0.f;
	m_shootFire.Update(m_frameMs);
	CActor::Update();
	UpdateCut();
	ForgetDecision();
	SetFace2(m_bFace2Right);
	// Shifts the carried mark by one frame: IsLostInLevel reads last frame's value, while a
	// carrier can mark the new one afresh.
	m_bCarriedLastFrame = m_bCarriedThisFrame;
	m_bCarriedThisFrame = false;
	AdjustInCamera(m_frameMs);
	// Attackers and triggers reported up to here are gone afterwards, so whatever wants to query
	// them has to run earlier in the frame.
	m_pMessagePool->CleanMsgPool();
	ForgetContacts();
	m_nLayerSwitchDelay = std::max(0, m_nLayerSwitchDelay - static_cast<int>(m_frameMs));
	// GetLandingSound needs the speed from before the landing, when m_V may already have been
	// changed.
	m_vLastVelocity = m_V;
	if (m_V.Y >= m_Tuning.maxFallSpeedY)
		m_fMaxFallTime += m_frameMs;
	else
		m_fMaxFallTime = 0.f;
	UpdateEffects(m_frameMs);
}

bool CWorm::InHeroLessLevel() const
{
	// The closing scene plays a hero of its own.
	return LevelTypeOf(Level()) == LEVEL_TYPE_NO_PAUSE;
}

void CWorm::UpdateCut()
{
	if (!m_cut.IsRunning())
		return;
	// Without a camera the halves fall from where he was cut.
	IActorLevel* level = Level();
	const float viewBottom =
	    level && level->HasCamera() ? level->GetCameraRect().LowerRightCorner.Y : m_vFrameStartPos.Y;
	if (m_cut.Update(m_frameMs, m_A.Y, viewBottom))
		m_bFinished = true;
}

void CWorm::SetPosition(float x, float y, float z)
{
	// The level's ends stop him whatever moves him, his whole body in view:
	// nothing past them holds him up, and there he would fall out unseen.
	// They are the level area's (the map's, never past the view's reach),
	// and the side edges a lock holds the view at.
	if (IActorLevel* level = Level())
	{
		const zov::core::rect<float> area = level->GetLevelArea();
		float left = area.UpperLeftCorner.X + kEndStop;
		float right = area.LowerRightCorner.X - kEndStop;
		if (const Camera* camera = level->GetLevelCamera(); camera && right > left)
		{
			const Camera::HeldSides held = camera->GetHeldSides();
			// A held edge can only narrow the range. With the area starting at 0 and the view held
			// at 300, he stops at 300 + kEndStop; a view held at -50 changes nothing.
			const float lockLeft = held.left ? std::max(left, *held.left + kEndStop) : left;
			const float lockRight = held.right ? std::min(right, *held.right - kEndStop) : right;
			// If the held sides leave no room between them, the lock is ignored and the level's
			// own ends apply.
			if (lockRight > lockLeft)
			{
				left = lockLeft;
				right = lockRight;
			}
		}
		// A level without a width of its own sets no ends.
		if (right > left && (x < left || x > right))
		{
			const float kept = std::clamp(x, left, right);
			// Only speed leading outwards is dropped. Past the right end kept - x is negative, so
			// a positive m_V.X is zeroed, while a negative one, already leading back in, is kept.
			if ((kept - x) * m_V.X < 0.f)
				m_V.X = 0.f;
			x = kept;
		}
	}
	CWormBase::SetPosition(x, y, z);
}

void CWorm::AdjustInCamera(float ms)
{
	IActorLevel* level = Level();
	if (!level || !level->GetLevelCamera())
		return;
	Camera& camera = *level->GetLevelCamera();
	// A locked or free camera drags nobody, and the time out of view stands still meanwhile.
	if (camera.IsLocked() || camera.GetCameraMode() == Camera::MODE_FREE)
		return;
	const zov::core::rect<float> view = camera.GetCameraRect();
	float x = m_fPosX, y = m_fPosY;
	bool drag = false;
	if (x > view.LowerRightCorner.X || x < view.UpperLeftCorner.X)
	{
		// Sideways there is no grace period: he is put back on the view's edge in the same frame.
		x = std::clamp(x, view.UpperLeftCorner.X, view.LowerRightCorner.X);
		drag = true;
	}
	if (y >= view.UpperLeftCorner.Y && y <= view.LowerRightCorner.Y)
		m_fOutOfViewTime = 0.f;
	else if (camera.IsInCamera(this))
		drag = true;
	else
	{
		// Here only a height inside the view clears this time, so once it has passed 3000 ms he is
		// dragged in each further frame until he is back.
		m_fOutOfViewTime += ms;
		if (m_fOutOfViewTime >= kOutOfViewDragMs)
		{
			drag = true;
			// A partner's fresh rebirth point is the safer place.
			const int stored = CSaveState::GetRebirthPointTime(GetPlayerIndex());
			const int now = m_pTimer ? static_cast<int>(m_pTimer->GetCurrentTime()) : 0;
			// A stored time of 0 or less means no point. At time 10000 a point from 9800 is 200 ms
			// old and is used; one from 9700 is just too old.
			if (stored > 0 && now - stored < kFreshRebirthPointMs)
			{
				const zov::core::vector2df p = CSaveState::GetRebirthPoint(GetPlayerIndex());
				x = p.X;
				y = p.Y;
			}
		}
	}
	if (drag)
		Drag(x, y);
}

void CWorm::ForgetContacts()
{
	// Must be read before the stand flags are cleared further down.
	m_bStoodAtLastStep = IsCanStand();
	m_bStepSeen = false;
	m_nContactFlags = m_nPreContactFlags = 0;
	m_vSlideSlope = {0.f, 1.f};
	// A fast slide goes on between contacts, so its acceleration and direction are kept for as
	// long as it runs.
	if (!m_bFastSlide)
	{
		m_fFastSlideAccel = 0.f;
		m_vFastSlideDir = {};
	}
	// Stand flags outlive a few frames without contact (a contact may skip a step).
	if (m_nStandCheckFrames++ > 3)
	{
		m_bCanStand = m_bPreCanStand = false;
		m_nStandCheckFrames = 0;
	}
}

// ---- Physics ------------------------------------------------------------------

void CWorm::CreatePhysics(b2World* world)
{
	if (!world)
		return;
	InitActorColBox();
	// His position is his feet: the circle stands on them.
	m_pShapeDef->radius = kBodyRadius;
	// World y grows downwards, so a centre one radius up puts the circle's lowest point exactly at
	// his position.
	m_pShapeDef->localPosition.Set(0.f, -kBodyRadius);
	CActor::CreatePhysics(world);
	if (!m_pBody)
		return;
	// The feet box reaches below him: ground met there lets him jump a moment
	// before he lands.
	m_FeetShapeProperties = ShapeProperties{this, 0, 0, 0};
	// The box is 50 wide and runs from 4 above his feet to 46 below them.
	m_pFeetShape = SensorBody::AddPolygon(m_pBody, {{-25.f, -4.f}, {25.f, -4.f}, {25.f, 46.f}, {-25.f, 46.f}},
	                                      GroundMask::NotGround, &m_FeetShapeProperties);
	// Called once both shapes hang on the body, since it works from the shapes it finds there.
	box2d_adapter::SetMassFromShapes(m_pBody);
}

// More than a getter: each call also clears the safe stand and the step's push and marks the step
// as seen. An extra call between steps would lose what the contacts had recorded.
zov::core::vector2df CWorm::GetPhysicsPos()
{
	// Kept from one step to the next: the level takes rebirth points between them.
	m_bSafeStand = false;
	m_bStepSeen = true;
	m_vStepPush = {};
	return CWormBase::GetPhysicsPos();
}

void CWorm::DestroyPhysics(b2World* world)
{
	CActor::DestroyPhysics(world);
	// In Box2D a body's fixtures go with the body, so this pointer must not outlive the call
	// above.
	m_pFeetShape = nullptr;
}

void CWorm::CheckCollision(b2Fixture* other, const b2ContactPoint* point)
{
	// While the level stands still (the editor over it), his ground moves
	// him nowhere.
	if (const IActorLevel* level = Level(); level && level->IsUpdateSuspended())
		return;
	if (point)
		CWormContact::Check(*this, other, *point);
}

void CWorm::UpdateEffects(float ms)
{
	if (m_pEffects)
		m_pEffects->Update(ms);
	if (m_pBulletShell)
		m_pBulletShell->Update(ms);
	IActorLevel* level = Level();
	if (!level || !level->GetLevelCamera())
		return;
	Camera& camera = *level->GetLevelCamera();
	m_pIndicator->Update({m_fPosX, m_fPosY}, camera.IsInCamera(this), camera.GetCameraRect(),
	                     GetPlayerIndex(), ms);
}

void CWorm::StartShootFire()
{
	m_shootFire.m_bVisible = true;
}

void CWorm::EndShootFire()
{
	m_shootFire.m_bVisible = false;
	m_shootFire.SetAnimation(kShootFireEnd, 1, false);
}

void CWorm::UpdateDamage(float ms)
{
	// Damage and healing flow at 0.5 hit points per millisecond.
	const int flow = static_cast<int>(ms * 0.5f);
	// Healing comes first, so when both are pending he gains before he loses in that frame.
	if (m_nHealPending > 0)
	{
		const int n = std::min(m_nHealPending, flow);
		m_nHealPending -= n;
		SetHP(m_nHP + n);
	}
	if (m_nHurtPending > 0)
	{
		const int n = std::min(m_nHurtPending, flow);
		m_nHurtPending -= n;
		SetHP(m_nHP - n);
	}
	// Amounts already pending have drained above even while he is invulnerable; only new hits are
	// turned away from here on.
	if (!m_bVulnerable)
		return;
	if (m_fInvincibleTime > 0.f)
	{
		// The invincible time is in seconds, the frame in milliseconds. The frame in which it runs
		// out still refuses hits.
		m_fInvincibleTime = std::max(m_fInvincibleTime - ms / 1000.f, 0.f);
		return;
	}
	// Hits taken in the air; standing ones are the states' to answer, and
	// the free fall answers its own.
	if (LevelTypeOf(Level()) != LEVEL_TYPE_FALL && !IsCanStand() && m_nHurtPending == 0 && HasAttacker())
	{
		// Only the first attack of the frame counts; the others go when the pool is emptied.
		const AttackerInfo& info = GetAttackerInfo(0);
		if (info.nAttackType < 3)
		{
			SetHurt(info.nDamage, "randomHurtSnd");
			m_fInvincibleTime = m_Tuning.invincibleTime;
		}
	}
}

void CWorm::Move()
{
	// Minus infinity as the lower bound leaves his upward speed unlimited.
	Move(m_Tuning.g, -std::numeric_limits<float>::infinity());
}

// Moves him by the mean of the old and the new speed. With ay 1000, a 20 ms frame and a speed of
// 100, the new speed is 120 and he falls 0.02 * 110 = 2.2. Since up is negative, minVy limits how
// fast he rises: -300 with a minVy of -200 becomes -200.
void CWorm::Move(float ay, float minVy)
{
	const float t = m_frameMs / 1000.f;
	const float vy0 = std::max(m_V.Y, minVy);
	const float vy = std::max(vy0 + ay * t, minVy);
	const float y = m_fPosY + t * (vy0 + vy) / 2.f;
	// The fall limit applies to the speed carried into the next frame; the distance above was
	// worked out before it.
	m_V.Y = std::min(vy, m_Tuning.maxFallSpeedY);
	m_A.Y = ay;
	SetPosition(m_fPosX + m_V.X * t, y);
}

const char* CWorm::GetLandingSound() const
{
	// The hard sound needs both: full fall speed in the frame before, and that speed held for
	// longer than kHardLandingMs.
	const bool fullSpeed = m_vLastVelocity.Y >= m_Tuning.maxFallSpeedY;
	return fullSpeed && m_fMaxFallTime > kHardLandingMs ? SoundId::BONK8 : SoundId::RUBRSNP2;
}

void CWorm::Land()
{
	// Chosen before m_fMaxFallTime is cleared below, because the choice depends on it.
	m_lastLandingSound = GetLandingSound();
	playSound(m_lastLandingSound, true, true, false, 0);
	m_fMaxFallTime = 0.f;
}

void CWorm::SetHurt(int damage, const char* sound)
{
	// Replaces what was still pending instead of adding to it; UpdateDamage then drains it over
	// the next frames. A null sound hurts him silently.
	m_nHurtPending = damage;
	if (!sound)
		return;
	static constexpr const char* kCries[] = {SoundId::AAOW, SoundId::OUCH1, SoundId::OW1, SoundId::OW5};
	// "randomHurtSnd" is no sound of its own but asks for one of the four cries; other names are
	// played as given.
	playSound(std::string_view(sound) == "randomHurtSnd" ? kCries[std::rand() % 4] : sound, false, true, true,
	          0);
}

bool CWorm::IsBodyShown() const
{
	if (!m_bVulnerable || m_fInvincibleTime <= 0.f)
		return true;
	// Blinks in tenths of a second: 0.95 s left gives 9, odd, so he is shown; 0.85 s gives 8 and
	// hides him.
	return static_cast<int>(m_fInvincibleTime * 10.f) % 2 == 1;
}

// The pad's button layout has to follow m_bBare, so change the state through this method and not
// by writing the field.
void CWorm::SetBareState(bool bare)
{
	m_bBare = bare;
	if (IActorLevel* level = Level(); level && level->GetPad())
		level->GetPad()->SetButtonMode(bare ? BUTTON_MODE_BARE : BUTTON_MODE_NORMAL);
}

void CWorm::Draw()
{
	if (!m_bActive || IsFrozen() || InHeroLessLevel())
		return;
	if (IActorLevel* level = Level())
		m_pIndicator->Draw(level->GetMainPlayerCount());
	if (m_shootFire.m_bVisible)
		m_shootFire.Draw();
	if (m_pBulletShell)
		m_pBulletShell->Draw();
	// Only the body blinks; the flash, the shells and the effects are drawn regardless.
	if (IsBodyShown())
		CActor::Draw();
	if (m_pEffects)
		m_pEffects->Draw();
	m_cut.Draw();
}

void CWorm::Reset()
{
	// Goes back to what the level record asked for, whatever has happened to his armour since.
	SetBareState(m_bStartBare);
	m_nInitAnimation = -1;
	CActor::Reset();
	SetFrozen(false);
	m_nHurtPending = 0;
	m_fInvincibleTime = 0.f;
	m_fMaxFallTime = 0.f;
	m_bHighJump = false;
	m_bCanStand = false;
	m_buried.Reset();
	m_pMessagePool->CleanMsgPool();
	m_pSwingTrigger = nullptr;
	m_bHanging = false;
	m_bCanLockToLine = true;
	m_cut.Reset();
}

// Resets less than Reset does: whether he is bare is not set back here, and the initial animation
// becomes 9 instead of -1.
void CWorm::Rebirth()
{
	m_nInitAnimation = 9;
	CActor::Reset();
	m_cut.Reset();
	m_buried.Reset();
}

void CWorm::RefillGunFromPickup()
{
	Weapons().SetRefilling(true, true);
}

void CWorm::AfterLook(TransitionCheck check)
{
	CWormStaticFunc::AfterLook(this, check);
}

bool CWorm::IsDead()
{
	if (m_nHP < 1)
		return true;
	const IActorLevel* level = Level();
	// With y growing downwards, this holds once even the top of his box is below the level area,
	// however many hit points he has left.
	return level && GetActorColBoxInWorld().UpperLeftCorner.Y > level->GetLevelArea().LowerRightCorner.Y;
}

bool CWorm::IsLostInLevel(float ms)
{
	const IActorLevel* level = Level();
	if (!level)
		return false;
	if (GetActorColBoxInWorld().UpperLeftCorner.Y > level->GetLevelArea().LowerRightCorner.Y)
		return true;
	// Carried, held or riding, something else places him.
	const Physics* physics = Physics::msSingleton;
	if (!physics || !m_bCollisionEnabled || !m_bVisible || m_bCarriedLastFrame)
	{
		// Drops what m_buried has gathered, so a stretch before he was carried is not added to one
		// after it.
		m_buried.Reset();
		return false;
	}
	return m_buried.Update(physics->GetWorld(), m_fPosX, m_fPosY, ms);
}

bool CWorm::IsFlyAway() const
{
	// All three must hold: he is in the exit state, has ended and is no longer visible.
	return m_pCurrentState == CWormStateExit::GetSingletonPtr() && HasEnded() && !m_bVisible;
}

bool CWorm::IsHanging() const
{
	return m_pCurrentState == CWormStateHang::GetSingletonPtr();
}

bool CWorm::IsInHurtState() const
{
	return m_pCurrentState == CWormStateHurt::GetSingletonPtr();
}

bool CWorm::IsWhipping() const
{
	return m_pCurrentState == CWormStateWhip::GetSingletonPtr();
}

bool CWorm::IsOnHisFeet() const
{
	const CState* s = m_pCurrentState;
	return s && (s == CWormStateWait::GetSingletonPtr() || s == CWormStateRun::GetSingletonPtr() ||
	             s == CWormStateSquat::GetSingletonPtr());
}

void CWorm::PlayGunSound()
{
	// The level may refuse the turn, and then this shot stays silent; without a level it is heard.
	if (IActorLevel* level = Level(); level && !level->TakeGunSoundTurn())
		return;
	PlayLevelSound(SoundId::GUN1);
}

void CWorm::PlayLevelSound(const char* name)
{
	m_lastLevelSound = name;
	Sfx::Play(name);
}

// ---- Messages ---------------------------------------------------------------

void CWorm::ReceiveMsg(RQ_MESSAGE_PACK& msg)
{
	if (m_bActive)
		m_pMessagePool->ReceiveMsg(msg);
}

void CWorm::AddAttacker(CActor* attacker, int damage, int attackType)
{
	if (!m_bActive)
		return;
	// The attack waits in the message pool, where HasAttacker and GetAttackerInfo find it until
	// the frame's messages are cleared.
	RQ_MESSAGE_PACK msg = AttackMessage(attacker, damage, attackType);
	ReceiveMsg(msg);
}

void CWorm::AddAttacker(const AttackerInfo& info)
{
	AddAttacker(info.pAttacker, info.nDamage, info.nAttackType);
}

bool CWorm::HasAttacker()
{
	return m_pMessagePool->GetMsg(0, RQ_MESSAGE_TAG_ANY_ENEMY, RQ_MESSAGE_KIND_ATTACK) != nullptr;
}

// The answer refers to a single member that the next call overwrites, so copy it before asking for
// another attacker. Past the last attack it holds default values.
const AttackerInfo& CWorm::GetAttackerInfo(int n)
{
	const RQ_MESSAGE_PACK* msg = m_pMessagePool->GetMsg(n, RQ_MESSAGE_TAG_ANY_ENEMY, RQ_MESSAGE_KIND_ATTACK);
	m_attacker =
	    msg ? AttackerInfo{static_cast<CActor*>(msg->pSender), msg->nParam2, msg->nParam1} : AttackerInfo{};
	return m_attacker;
}

MAINPLAYER_REBIRTH_POINT* CWorm::CreateRebirthPointData(MAINPLAYER_REBIRTH_POINT* point, bool force)
{
	// Even a forced call needs a point to fill and an active hero; `force` skips only the checks
	// on his state.
	if (!point || !m_bActive)
		return nullptr;
	float offset = 1.f;
	if (!force)
	{
		// Only where the state allows it: on ground wide enough to stand, or
		// hanging still from a line.
		auto* state = dynamic_cast<CWormState*>(m_pCurrentState);
		if (!state || !state->CanCreateCheckPoint(this))
			return nullptr;
		// Hanging from a wheel does not count as hanging still, even when his vertical speed is
		// near zero.
		const bool onPulley = m_pLinkActor && m_pLinkActor->GetType() == RQ_MESSAGE_TAG_WHEEL;
		if (m_bSafeStand)
			offset = 1.f;
		else if (m_bHanging && !onPulley && std::abs(m_V.Y) < 0.01f)
			offset = kHangRebirthOffset;
		else if (m_pCurrentState == CWormStateStandOnVehicle::GetSingletonPtr())
			offset = 1.f;
		else
			return nullptr;
	}
	CWormBase::CreateRebirthPointData(point, true);
	// Set after the base call so that this height stands. Subtracting lifts the point: at y 500 it
	// lies at 499 when he stands and at 480 when he hangs.
	point->y = m_fPosY - offset;
	return point;
}

// ---- Attacks ------------------------------------------------------------------

namespace
{
// The five aims from straight up (0) over level (2) to straight down (4), for a hero facing right;
// callers negate x for the left. The diagonals are not of unit length.
constexpr float kOrientX[5] = {0.f, 1.f, 1.f, 1.f, 0.f};
constexpr float kOrientY[5] = {-1.f, -1.f, 0.f, 1.f, 1.f};

zov::core::vector2df BoxCentre(const zov::core::rect<int>& box)
{
	return {(box.UpperLeftCorner.X + box.LowerRightCorner.X) / 2.f,
	        (box.UpperLeftCorner.Y + box.LowerRightCorner.Y) / 2.f};
}

// Active level actors, then active attach actors.
template <typename F>
void ForEachTarget(IActorLevel* level, F&& f)
{
	if (level)
	{
		// A copy: a hit may change the level's list.
		const std::vector<CActor*> actors = level->GetActiveActorList();
		for (CActor* a : actors)
			f(a);
	}
	if (CAttachActorManager* pool = CAttachActorManager::GetSingletonPtr())
		for (CAttachActor* a : pool->GetActiveAttachActorList())
			f(a);
}
} // namespace

zov::core::vector2df CWorm::GetGunPoint()
{
	return GetGunPoint(m_nAnim);
}

zov::core::vector2df CWorm::GetGunPoint(int anim)
{
	if (!m_pCelbank || anim < 0)
		return GetWorldPos();
	int x = 0, y = 0;
	// The running frame counts only for the animation now playing; another one is measured at its
	// first frame.
	const int aframe = anim == m_nAnim ? m_nAFrame : 0;
	m_pCelbank->GetModulePosInAFrame(x, y, anim, aframe, 0, static_cast<int>(m_fPosX),
	                                 static_cast<int>(m_fPosY), m_nFlags, nullptr);
	return {static_cast<float>(x), static_cast<float>(y)};
}

bool CWorm::CanAttackActor(CActor* actor, int mode)
{
	if (!actor || actor == this || !actor->m_bVisible || mode < 0 || mode >= 32)
		return false;
	// The mode is a bit number in the target's mask: mode 2 tests the value 4. The range check
	// above keeps the shift within 32 bits.
	if (((actor->m_nAutoAimingMask >> mode) & 1u) == 0)
		return false;
	return actor->GetType() != GetType();
}

// Offers each attackable target to the state's CheckAttacked. For WP_SHOOT a second step follows:
// of the hits in the weapon's list only the nearest gets DoAttacked, so a shot does not strike
// everything in its path.
void CWorm::AttackTravel(CWormState* state, int count, int mode)
{
	if (!state)
		return;
	ForEachTarget(Level(),
	              [&](CActor* a)
	              {
		              if (CanAttackActor(a, mode))
			              state->CheckAttacked(this, a, count, mode);
	              });
	if (mode != WP_SHOOT)
		return;
	const CWeaponInfo::HitInfo_st* nearest = nullptr;
	float best = 0.f;
	for (const CWeaponInfo::HitInfo_st& hit : Weapons().m_HitList)
	{
		const float d = (hit.target->GetWorldPos() - GetWorldPos()).getLengthSQ();
		if (!nearest || d < best)
		{
			nearest = &hit;
			best = d;
		}
	}
	if (nearest)
		state->DoAttacked(this, nearest->target, count, WP_SHOOT);
	// Emptied whether or not something was hit, since the entries point at actors that may be gone
	// by the next shot.
	Weapons().ClearHitList();
}

// Finds the nearest target in range and turns its bearing into one of five aiming animations, a
// facing and a direction. `anims` must hold five entries in the order of kOrientX, with the level
// aim at index 2. False means no target, but the outputs are filled even then.
bool CWorm::AutoAiming(const int* anims, float range, int mode, int& index, bool& faceRight,
                       zov::core::vector2df& dir)
{
	const float now = m_pTimer ? static_cast<float>(m_pTimer->GetCurrentTime()) : 0.f;
	const float side = m_bFace2Right ? 1.f : -1.f;
	zov::core::vector2df o;
	if (mode == 1 || mode == 2)
		o = GetGunPoint(anims[2]);
	else if (mode == 0)
	{
		// Really switches his animation, so that the box measured next is that of the level aiming
		// pose.
		SetAnimation(anims[2], 1, false);
		const zov::core::rect<int> box = GetActorColBoxInWorld();
		// One third of the way down the box: a top at 100 and a bottom at 160 give 120.
		o = {m_fPosX, (2.f * box.UpperLeftCorner.Y + box.LowerRightCorner.Y) / 3.f};
	}
	else
		o = BoxCentre(GetActorColBoxInWorld());

	CActor* target = nullptr;
	// Distances are compared squared, so the range is squared as well.
	float best = range * range;
	zov::core::vector2df t;
	ForEachTarget(Level(),
	              [&](CActor* a)
	              {
		              if (!CanAttackActor(a, mode) || !a->IsAutoAimingTarget(mode))
			              return;
		              const zov::core::vector2df c = BoxCentre(a->GetActorColBoxInWorld());
		              const float d = (c - o).getLengthSQ();
		              // On equal distance the later one wins.
		              if (d <= best)
		              {
			              best = d;
			              target = a;
			              t = c;
		              }
	              });

	faceRight = m_bFace2Right;
	if (!target)
	{
		// With no target he keeps his last aim for up to 500 ms if its animation is still showing,
		// then aims level. The time is renewed only on falling back to level, so holding an aim
		// does not prolong itself.
		const float since = now - m_fLastAimTime;
		int held = -1;
		for (int i = 0; i < 5 && since >= 0.f && since <= 500.f; ++i)
			if (anims[i] == m_nAnim)
				held = i;
		if (held >= 0)
		{
			index = held;
			dir = {side * kOrientX[held], kOrientY[held]};
		}
		else
		{
			index = 2;
			dir = {side, 0.f};
			m_fLastAimTime = now;
		}
		return false;
	}
	// A target exactly above or below him leaves his facing as it is.
	if (t.X != m_fPosX)
		faceRight = t.X > m_fPosX;
	const float f = faceRight ? 1.f : -1.f;
	const float dx = t.X - o.X, dy = t.Y - o.Y;
	index = 2;
	dir = {f, 0.f};
	if (dx * dx + dy * dy > 0.1f)
	{
		const float dx2 = dx * dx, dy2 = dy * dy;
		const bool up = dy < 0.f;
		// The factors are the squared tangents of 22.5 and 67.5 degrees, which give 45 degree
		// sectors without any trigonometry. With dx 100 and dy -50, 2500 lies between 1715.73 and
		// 58284.27, so he aims diagonally up.
		if (dy2 < 0.171573f * dx2)
			index = 2;
		else if (dy2 < 5.828427f * dx2)
			index = up ? 1 : 3;
		else
			index = up ? 0 : 4;
		dir = {f * kOrientX[index], kOrientY[index]};
		if (mode == 1 || mode == 2)
		{
			const bool wasRight = m_bFace2Right;
			// GetGunPoint mirrors by m_nFlags, so he is turned for the measurement and turned back
			// right after; the caller decides whether he really turns.
			m_bFace2Right = faceRight;
			m_nFlags = faceRight ? 0 : CEL_FLIP_X;
			const zov::core::vector2df way = t - GetGunPoint(anims[index]);
			m_bFace2Right = wasRight;
			m_nFlags = wasRight ? 0 : CEL_FLIP_X;
			// The exact line from the muzzle replaces the coarse direction only if it leads the
			// same way; a target closer than the muzzle would otherwise send the shot backwards.
			if (way.getLengthSQ() > 0.1f && way.dotProduct(dir) > 0.f)
				dir = way * (1.f / way.getLength());
		}
	}
	m_fLastAimTime = now;
	return true;
}

bool CWorm::IsCanAttackByBody() const
{
	return std::abs(m_fSpeedOffset) > 0.001f;
}

void CWorm::AttackByBody()
{
	IActorLevel* level = Level();
	if (!level)
		return;
	const zov::core::rect<int> body = GetActorColBoxInWorld();
	// Cut to a whole number: a multiple of 1.5 gives 7.
	const int damage = static_cast<int>(5.f * CWeaponInfo::EnemyMultiple(Level()));
	for (CActor* a : level->GetActiveActorList())
		if (a && a != this && a->GetType() == RQ_MESSAGE_TAG_GREEN_ORGAN_WORM &&
		    a->GetActorColBoxInWorld().isRectCollided(body))
			a->AddAttacker(this, damage, 3);
}

void CWorm::AddTrigger(CTrigger* trigger)
{
	if (!trigger)
		return;
	// The trigger itself travels as the sender, which is what GetTrigger casts back.
	RQ_MESSAGE_PACK msg{static_cast<RQ_MESSAGE_TAG>(trigger->GetTypeTag()), trigger->GetKind(), -1, -1,
	                    trigger};
	ReceiveMsg(msg);
}

bool CWorm::HasTrigger(int tag)
{
	return m_pMessagePool->GetMsgCount(static_cast<RQ_MESSAGE_TAG>(tag)) > 0;
}

CTrigger* CWorm::GetTrigger(int index, int tag)
{
	// A mask of -1 takes every kind with at least one bit set. Pass only trigger tags: the sender
	// is cast to CTrigger without a check.
	RQ_MESSAGE_PACK* msg = m_pMessagePool->GetMsg(index, static_cast<RQ_MESSAGE_TAG>(tag), -1);
	return msg ? static_cast<CTrigger*>(msg->pSender) : nullptr;
}

bool CWorm::IsFaceToThis(float x, float) const
{
	// At exactly the same x he faces the point in neither direction.
	return IsFace2Right() ? m_fPosX < x : x < m_fPosX;
}

namespace
{
bool IsSlopeLine(int lineType)
{
	return lineType == LineType::Slope || lineType == LineType::SelfRunningSlope ||
	       lineType == LineType::HandDrivenSlope;
}
} // namespace

// On slope lines the gripping point lies above his position, on others at it.
// ConvertKeyPoint2ActorPoint undoes this: with an offset of 40, y 500 gives 460 and 460 gives 500
// again, so both must use the same line type.
zov::core::vector2df CWorm::GetKeyPoint(int lineType)
{
	const float up = IsSlopeLine(lineType) ? m_Tuning.keyPointYOffsetSlope : 0.f;
	return {m_fPosX, m_fPosY - up};
}

zov::core::vector2df CWorm::ConvertKeyPoint2ActorPoint(int lineType, const zov::core::vector2df& point)
{
	const float up = IsSlopeLine(lineType) ? m_Tuning.keyPointYOffsetSlope : 0.f;
	return {point.X, point.Y + up};
}
