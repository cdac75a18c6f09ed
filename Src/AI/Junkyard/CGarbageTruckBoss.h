#pragma once
// The garbage-truck boss: a truck with a man on top who idles, stamps while a
// horn drops on the heroes, jumps and throws an anvil, then drives to and
// fro. Weapons reach only the driver on its roof, and its steel turns shots
// that meet the cab or the roof's edge on their way up to him: he is hit from
// a ledge or from a jump, never from the floor. A hero who touches it is
// shaken off and costs the fight its progress.
// A gun pickup drops beside it when a hero runs low; dead it explodes,
// switches its triggers off and ends the level.
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "AI/Junkyard/CGarbageTruckBossTuning.h"
#include "Game/LevelData/ActorClassIds.h"

#include <optional>

class CAttachActor;
class CState;

class CGarbageTruckBoss final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CGarbageTruckBoss;
	static constexpr int ATTACK_SHAKE = 12;
	static constexpr int GUN_BONUS_KIND = 3;
	static constexpr float FALLBACK_MAX_HP = 100.f;
	static constexpr unsigned DEATH_EFFECT_STEP_MS = 300;
	static constexpr unsigned DEATH_MS = 1000;
	static constexpr int DEATH_TEXT = 12;
	// The frame's rectangle where the driver stands.
	static constexpr int DRIVER_RECT = 1;

	CGarbageTruckBoss();
	~CGarbageTruckBoss() override;

	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_GARBAGE_TRUCK};

	using CLevelActor::Init;
	bool Init() override;
	bool InitFromRecord(const ActorRecord& record) override;
	bool LoadRes() override { return true; }
	void Reset() override;
	void Update(float ms) override;
	void Draw() override;
	void CheckCollision(b2Fixture* other, const b2ContactPoint* point) override;
	bool HasCollision() override { return true; }
	// Where the shown frame has the driver on the roof; none on frames
	// without him.
	std::optional<zov::core::rect<int>> DriverBoxInWorld() const;
	void Activate() override;
	using CLevelActor::CheckActivate;
	using CLevelActor::CheckInActivate;
	bool CheckActivate(float, float) override { return false; }
	bool CheckInActivate(float, float) override { return m_bFinished; }
	void RefreshLua() override;
	bool Release() override;

	bool IsAnyHeroTouching();
	int GetStampChangedHp() const { return Threshold(m_Tuning.stampHp); }
	int GetJumpChangeHp() const { return Threshold(m_Tuning.jumpHp); }
	int GetRunChangeHp() const { return Threshold(m_Tuning.runHp); }
	// A hit makes it stamp until its first stamp.
	bool StampsOnHit() const { return m_bStampOnHit; }
	// The attack step of this frame applied a hit.
	bool WasHit() const { return m_bHit; }
	// The last frame of the current animation shows.
	bool ShowsLastFrame() const;
	// Shakes the level camera.
	static void ShakeCamera(IActorLevel* level);
	static void PlayEffectAround(IActorLevel* level, int type, float x, float y);
	const CGarbageTruckBossTuning& Tuning() const { return m_Tuning; }
	// The horn and anvil it drops and throws.
	CAttachActor* GetPart() const { return m_pPart; }
	// The driver's box on the roof, what a weapon hits him by.
	CAttachActor* GetDriver() const { return m_pDriver; }
	// The gun pickup's handle in the level's list (-1: none), and how fast
	// it falls in px/ms (0 while it does not).
	int GetGunBonusIndex() const { return m_nGunBonusIndex; }
	float GetGunBonusFallingSpeed() const { return m_fGunBonusFallingSpeed; }

private:
	friend class CGarbageTruckFightState;
	friend class CGarbageTruckManIdle;
	friend class CGarbageTruckManShake;
	friend class CGarbageTruckManStamp;
	friend class CGarbageTruckJump;
	friend class CGarbageTruckRun;
	friend class CGarbageTruckDie;
	friend class CGarbageTrumpState;

	bool IsCollisionWithHero(CActor* hero);
	void ActivateAttachActor(bool on);
	void ChangeAttachActorState(CState* state);
	// The attack step: the hit on the driver recorded this frame takes its
	// hit points (a whip lifts an idle or stamping truck, a shot rings on its
	// metal); one on the body only rings on the steel.
	void TakeHit();
	// The driver's box follows him on the roof, there while he is drawn; a
	// hit it took this frame becomes the truck's.
	void UpdateDriver();
	// A shot from this shooter meets the driver before any steel: from a
	// ledge or from the air. One that meets the cab's side or the roof's
	// edge first rings on it.
	bool ShotReachesDriver(CActor* shooter);
	// Faces the main player nearest by x.
	void FaceNearestHero();
	void FaceHero(const CActor* hero);
	void UpateGunBonus();
	void Turn();
	int Threshold(float tuned) const;

	CAttachActor* m_pPart = nullptr;
	bool m_bPartLoaded = false;
	CAttachActor* m_pDriver = nullptr;
	bool m_bDriverLoaded = false;
	// The hit on the driver this frame.
	AttackerInfo m_DriverHit;
	int m_nFullHP = 0;
	bool m_bStampOnHit = true;
	unsigned m_nTimer = 0;
	int m_nGunBonusIndex = -1;
	float m_fLeftEnd = 0.f;
	float m_fRightEnd = 0.f;
	// How fast a dropped gun pickup falls, in px/ms; 0 while none falls.
	float m_fGunBonusFallingSpeed = 0.f;
	bool m_bHit = false;
	CGarbageTruckBossTuning m_Tuning;
};
