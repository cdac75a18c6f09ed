#pragma once
// The hero of the platform levels (class id 1): reads the shared first
// keyboard once a frame and acts through his states (Src/AI/Hero/CWormState*); this class
// keeps his data and the per-frame bookkeeping: pending damage and healing,
// invincibility and blinking, the suit and bare forms, the messages that
// reached him this frame, his weapons' sweeps and auto-aim, the off-screen
// indicator and the muzzle flash.
#include "AI/Common/IPickupTaker.h"
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/Kit/GroundMasks.h"
#include "AI/Hero/CWormCutInTwo.h"
#include "AI/Hero/CWormTuning.h"
#include "AI/Hero/WormBase.h"
#include "AI/Hero/WormBuried.h"
#include "Game/LevelData/ActorClassIds.h"

#include <memory>

class CMessagePool;
class CWormState;
class CAttackable;
class CTrigger;
class CWormIndicator;
class CWormSubStateMachine;
class CEffectManager;
class BulletShell;

class CWorm final : public CWormBase, public IPickupTaker
{
	// His states and the helpers they share act on his data.
	friend class CWormContact;
	friend class CWormAir;
	friend class CWormGround;
	friend class CWormHand;
	friend class CWormSlide;
	friend class CWormRollUp;
	friend class CWormSpringJump;
	friend class CWormStaticFunc;
	friend class CWormStateInit;
	friend class CWormStateWait;
	friend class CWormStateRun;
	friend class CWormStateJump;
	friend class CWormStateJumpAttack;
	friend class CWormStateSquat;
	friend class CWormStateWhip;
	friend class CWormStateShoot;
	friend class CWormStateHurt;
	friend class CWormStateBindHurt;
	friend class CWormStateDead;
	friend class CWormStateExit;
	friend class CWormStateHang;
	friend class CWormStateClimb;
	friend class CWormStateSwing;
	friend class CWormStateTransfer;
	friend class CWormStateSpin;
	friend class CWormStateSlide;
	friend class CWormStateStandOnVehicle;
	friend class CWormStateBlown;
	friend class CWormStateBlownShoot;
	friend class CWormStateBlownWhip;
	friend class CBaxFallStaticFunc;
	friend class CBaxFallStateFly;
	friend class CBaxFallStateShoot;
	friend class CBaxFallStateWhip;
	// Tests reach his data through one peer.
	friend class CWormTestPeer;

public:
	static constexpr int kStartLives = 9;
	static constexpr int CLASS_ID = actor_class::CWorm;
	// Falling this long at the maximum speed makes the hard landing.
	static constexpr float kHardLandingMs = 500.f;
	static constexpr float kWhipAutoCheckRange = 400.f;
	static constexpr float kShootBigAutoCheckRange = 700.f;
	// Actor flags: falling (off a ledge, a line or a swing); a running jump.
	static constexpr int kFlagFalling = 0x1;
	// Thrown up by a tyre: the air control bounces.
	static constexpr int kFlagBounce = 0x2;
	// Took off by a jump (the key, a spring, a pulley let go by the key).
	static constexpr int kFlagJump = 0x4;
	static constexpr int kFlagRunningJump = 0x10;

	CWorm();
	~CWorm() override;

	using CActor::Init;
	using CActor::Update;

	bool Init() override;
	// Reads his tuning again from the running script.
	void RefreshLua() override;
	const CWormTuning& Tuning() const { return m_Tuning; }
	bool Init(const short* record) override;
	bool LoadRes() override;
	void Update() override;
	void Draw() override;
	void Reset() override;
	void Activate() override;
	void InActivate() override;
	bool Release() override;
	void Rebirth() override;
	bool IsDead() override;
	// Kept between the level's left and right ends.
	void SetPosition(float x, float y, float z) override;
	using CWormBase::SetPosition;
	bool IsDieAnimNeeded() override { return m_nHP < 1; }
	bool HasCollision() override { return true; }
	// His circle and the feet box that feels the ground just below him.
	void CreatePhysics(b2World* world) override;
	// Asked as the physics step places his body: the step's contacts start
	// afresh.
	zov::core::vector2df GetPhysicsPos() override;
	void DestroyPhysics(b2World* world) override;
	// Records the ground kinds his body and feet box touch.
	void CheckCollision(b2Fixture* other, const b2ContactPoint* point) override;
	void AddAttacker(const AttackerInfo& info) override;
	void AddAttacker(CActor* attacker, int damage, int attackType) override;
	const AttackerInfo& GetAttackerInfo(int n) override;
	void CleanAttackerInfo() override {}
	bool HasAttacker() override;
	void ReceiveMsg(RQ_MESSAGE_PACK& msg) override;
	void AfterLook(TransitionCheck check) override;
	MAINPLAYER_REBIRTH_POINT* CreateRebirthPointData(MAINPLAYER_REBIRTH_POINT* point, bool force) override;

	// Told by his class as well as his tag: test stand-ins carry the tag too.
	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_WORM, true};

	bool IsActive() const { return m_bActive; }

	// Damage to take over the next frames (replaces what is pending); a sound
	// name plays once, "randomHurtSnd" one of the four cries.
	void SetHurt(int damage, const char* sound);
	int GetHurtPending() const { return m_nHurtPending; }
	void SetHeal(int heal) { m_nHealPending = heal; }
	int GetHealPending() const { return m_nHealPending; }
	// A gun pickup's ammunition.
	void RefillGunFromPickup();
	// What the pickups he touches give him (CWormPickups.cpp).
	int GetPickupPlayer() const override;
	void TakeHeal(int hp) override;
	void TakeFullHeal() override;
	void TakeLife() override;
	void TakeGunRefill() override;
	void TakePlasmaShot() override;
	void PlayPickupSound(const char* name, bool exclusive) override;
	void SetInvincible(float seconds) { m_fInvincibleTime = seconds; }
	float GetInvincibleTime() const { return m_fInvincibleTime; }
	// The body is drawn this frame (not blinked out).
	bool IsBodyShown() const;
	// Out of the suit: the on-screen pad shows its bare buttons.
	void SetBareState(bool bare);
	bool IsBare() const { return m_bBare; }
	// Where his gun points in the running burst.
	const zov::core::vector2df& GetShootDir() const { return m_vShootDir; }
	// Shots of the running burst so far.
	int GetShotsFired() const { return m_nShotsFired; }
	// Milliseconds of the frame being updated.
	float GetFrameMs() const { return m_frameMs; }

	// Moves by the velocity and gravity of the frame (the ground's contacts
	// then push him out of it and stop him on it).
	void Move();
	// The same with the vertical acceleration ay and the vertical speed kept
	// at minVy or above.
	void Move(float ay, float minVy);
	// Standable ground touched by the last physics step.
	bool IsOnGround() const { return m_bStepSeen ? IsCanStand() : m_bStoodAtLastStep; }
	bool IsCanStand() const { return m_bCanStand && IsContactKind(GroundMask::Standable); }
	// Standable ground seen in the last few frames, by the body / the feet box.
	bool IsStandFlagSet() const { return m_bCanStand; }
	bool IsPreStandFlagSet() const { return m_bPreCanStand; }
	// Ground kinds touched since his last update (bits of the ground's category).
	unsigned GetContactFlags() const { return m_nContactFlags; }
	bool IsContactKind(unsigned kinds) const { return (m_nContactFlags & kinds) != 0; }
	bool IsContactCanStand() const { return IsCanStand(); }
	// Standable ground under the feet box while falling.
	bool IsPreCanStand() const { return m_bPreCanStand && (m_nPreContactFlags & GroundMask::Standable) != 0; }
	// Carried off the ground (by a fan's air).
	void LeaveGround() { m_bCanStand = false; }
	// The layer of layered ground he walks on, and the one before the last switch.
	int GetGroundLayer() const { return m_nGroundLayer; }
	int GetPrevGroundLayer() const { return m_nPrevGroundLayer; }
	// Where he stood when this frame's movement began.
	const zov::core::vector2df& GetFrameStartPos() const { return m_vFrameStartPos; }
	// A gem carrier carried him this frame: other ground is ignored next frame.
	void SetCarriedThisFrame() { m_bCarriedThisFrame = true; }
	// This frame's ground was wide enough to be a rebirth point.
	bool IsSafeStand() const { return m_bSafeStand; }
	// His body's circle.
	static constexpr float kBodyRadius = 28.f;
	// How near the map's left or right end his centre comes: his drawn
	// pictures reach about 48 px out from it, and the view at an end may
	// stop a few pixels short of the map's edge.
	static constexpr float kEndStop = 56.f;
	// Plays the landing sound: hard after a long fall at full speed.
	void Land();
	const char* GetLandingSound() const;
	// The sound of the last landing, null before the first.
	const char* GetLastLandingSound() const { return m_lastLandingSound; }

	// ---- Attacks ---------------------------------------------------------------
	// Module 0 of the shown frame (the gun's muzzle) in the world; the
	// position when the frame has none.
	zov::core::vector2df GetGunPoint();
	zov::core::vector2df GetGunPoint(int anim);
	// Whether the hero's weapon of the mode (0 whip, 1 gun) may hit the actor.
	bool CanAttackActor(CActor* actor, int mode);
	// Offers every attackable active actor and attach actor to the state's
	// hit test; a gun volley then hits only the nearest target it crossed.
	void AttackTravel(CWormState* state, int count, int mode);
	// Turns toward the nearest target within range: its aim direction index
	// 0 up .. 4 down into `anims`, the facing and the shot direction; false
	// when no target was found.
	bool AutoAiming(const int* anims, float range, int mode, int& index, bool& faceRight,
	                zov::core::vector2df& dir);

	// A carried dash speed makes his body a weapon.
	bool IsCanAttackByBody() const;
	// Strikes the green organ worms his body overlaps.
	void AttackByBody();

	// ---- His own effects ---------------------------------------------------------
	// The muzzle flash shows / hides with its burst-end puff set.
	void StartShootFire();
	void EndShootFire();
	AnimObject2D& GetShootFire() { return m_shootFire; }
	// The whip's spark and the plasma's big shot; null before LoadRes.
	CEffectManager* GetEffects() const { return m_pEffects.get(); }
	// Ejected shell casings; null where the level has no attach actor pool.
	BulletShell* GetBulletShell() const { return m_pBulletShell.get(); }
	const CWormIndicator* GetIndicator() const { return m_pIndicator.get(); }

	// In the exit state with its animations over and hidden: gone.
	bool IsFlyAway() const;
	// Fallen below the level, or held inside its ground too long to get out.
	bool IsLostInLevel(float ms);
	// Hanging by his hands from a ledge or bar.
	bool IsHanging() const;
	// Playing out a hit in his hurt state.
	bool IsInHurtState() const;
	// Hanging, or a hit taken that he has not played out yet.
	bool IsHurtOrHanging() const { return IsHanging() || GetHurtPending() > 0; }
	// Lashing his whip.
	bool IsWhipping() const;
	// Standing still, running or crouching.
	bool IsOnHisFeet() const;
	// The gun's sound, at most every third hero update.
	void PlayGunSound();
	// Cut in two by the centipede: the halves' fall (running, or over).
	const CWormCutInTwo& GetCut() const { return m_cut; }
	// A sound of the level's own (not cut with the hero's sounds).
	void PlayLevelSound(const char* name);
	// The last such sound, null before the first.
	const char* GetLastLevelSound() const { return m_lastLevelSound; }

	// ---- Messages and triggers: what reached the hero since his last update.
	// Only an active hero takes messages; the pool empties after his update.
	CMessagePool& GetMessages() { return *m_pMessagePool; }
	void AddTrigger(CTrigger* trigger);
	bool HasTrigger(int tag);
	// The sender of the index-th trigger message of the tag, or null.
	CTrigger* GetTrigger(int index, int tag);
	// Facing right: x lies right of him; facing left: left of him.
	bool IsFaceToThis(float x, float y) const;
	// The hand, above the position, rides slope lines.
	zov::core::vector2df GetKeyPoint(int lineType) override;
	zov::core::vector2df ConvertKeyPoint2ActorPoint(int lineType, const zov::core::vector2df& point) override;

private:
	// The climb-up, swing or transfer trigger being used.
	CTrigger* m_pSwingTrigger = nullptr;
	// The line ground may lock him to a hand line again.
	bool m_bCanLockToLine = true;
	int m_nHandLineKind = 0;

	int m_nPlayerID = 0;
	bool m_bWhipQueued = false;
	bool m_bInvincibleAfterHurt = false;
	bool m_bStartBare = false;
	bool m_bBare = false;
	bool m_bVulnerable = true;
	bool m_bCollisionEnabled = true;
	float m_fShootTime = 0.f;
	float m_fLastAimTime = 0.f;
	int m_nShotsFired = 0;
	int m_nHurtPending = 0;
	int m_nHealPending = 0;
	float m_fInvincibleTime = 0.f;
	zov::core::vector2df m_vShootDir;
	// The jump key is still held since take-off; releasing it halves the
	// rising speed once.
	bool m_bHighJump = false;
	// A super-jump trigger pushed him this frame: its tube sound follows.
	bool m_bTubeSound = false;
	// Milliseconds spent falling at the maximum fall speed.
	float m_fMaxFallTime = 0.f;
	// Horizontal speed carried in the air (a swing's release), the bound of
	// the steering on top of it, and both kept for a later take-off.
	float m_fSpeedOffset = 0.f;
	float m_fSpeedOffsetLimit = 0.f;
	float m_fSavedSpeedOffset = 0.f;
	float m_fSavedSpeedOffsetLimit = 0.f;
	bool m_bHanging = false;
	// A raven's peck runs: its damage flows in over the peck's time.
	bool m_bHurtPose = false;
	int m_nPeckDamage = 0;
	int m_nPeckTime = 0;
	// In free fall: ms since the last hit that cost hit points.
	float m_fLastReleaseTime = 0.f;
	// Animation the init state plays on (re)entry; -1 none.
	int m_nInitAnimation = -1;
	// Slope of the slide ground under him: tangent ny/nx of a steep face, and
	// -1 in the second for a nearly flat one (no climbing there).
	float m_fSlopeTan = 0.f;
	float m_fSlopeSteep = 0.f;
	// Slide-down ground: touched this frame (or still under the feet box),
	// the flattest downhill direction under him ((0, 1) none) and the time
	// slid.
	bool m_bOnSlideGround = false;
	zov::core::vector2df m_vSlideSlope{0.f, 1.f};
	float m_fSlideTime = 0.f;
	// Fast-slide ground: sliding, and the signed acceleration along the
	// unit direction the last contact gave.
	bool m_bFastSlide = false;
	float m_fFastSlideAccel = 0.f;
	zov::core::vector2df m_vFastSlideDir;
	// Velocity at the end of his previous update.
	zov::core::vector2df m_vLastVelocity;

	void UpdateDamage(float ms);
	void UpdateEffects(float ms);
	// The halves of a cut fall; their end finishes his life.
	void UpdateCut();
	// A level type whose scene neither moves nor draws him.
	bool InHeroLessLevel() const;
	// Drags him back to the view's side he left, or after 3 s above or below it.
	void AdjustInCamera(float ms);
	// Contacts set the flags again after each update.
	void ForgetContacts();

	CWormTuning m_Tuning;
	std::unique_ptr<CMessagePool> m_pMessagePool;
	// His actions inside the iron cage; only while he rides it.
	std::unique_ptr<CWormSubStateMachine> m_pSubMachine;
	// Cut in two by the centipede: his halves' fall.
	CWormCutInTwo m_cut;
	WormBuried m_buried;
	AttackerInfo m_attacker;
	float m_frameMs = 0.f;
	const char* m_lastLandingSound = nullptr;
	const char* m_lastLevelSound = nullptr;
	std::unique_ptr<CWormIndicator> m_pIndicator;
	std::unique_ptr<CEffectManager> m_pEffects;
	std::unique_ptr<BulletShell> m_pBulletShell;
	AnimObject2D m_shootFire;
	float m_fOutOfViewTime = 0.f;
	unsigned m_nContactFlags = 2;
	unsigned m_nPreContactFlags = 0;
	bool m_bCanStand = true;
	bool m_bPreCanStand = false;
	int m_nStandCheckFrames = 0;
	// Whether a physics step has run since his update, and whether he stood
	// at the step before it (for readers between the two).
	bool m_bStepSeen = false;
	bool m_bStoodAtLastStep = false;
	// The push out of the ground so far this step, by axis: overlapping
	// ground shapes push him once, by the deepest.
	zov::core::vector2df m_vStepPush;
	short m_nGroundLayer = 0;
	short m_nPrevGroundLayer = 0;
	int m_nLayerSwitchDelay = 0;
	bool m_bSafeStand = false;
	bool m_bCarriedThisFrame = false;
	bool m_bCarriedLastFrame = false;
	zov::core::vector2df m_vFrameStartPos;
	b2Fixture* m_pFeetShape = nullptr;
	ShapeProperties m_FeetShapeProperties;
};
