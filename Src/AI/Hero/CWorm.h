#pragma once
// The hero of the platform levels (class id 1): reads the shared first
// keyboard, runs, jumps and falls on the level's ground through his states,
// takes pending damage and healing at 0.5 hit points per millisecond and
// blinks while invincible. The other hero ids (29, 48) still stand where the
// level file puts them until their worlds are built. It keeps lives, hit
// points and ammunition for the HUD and the save data.
#include "AI/CPlaceholderActor.h"
#include "AI/MessagePool.h"
#include "Game/IMainPlayer.h"

class Keyboard;
class CTrigger;

class CWorm : public CPlaceholderActor, public IMainPlayer
{
public:
	static constexpr int kStartLives = 9;
	static constexpr int kMaxHP = 100;
	static constexpr int kHeroClassId = 1;
	// Falling this long at the maximum speed makes the hard landing.
	static constexpr float kHardLandingMs = 500.f;

	CWorm();

	bool Init(const ActorRecord& record) override;
	bool LoadRes() override;
	void Update(float ms) override;
	void Draw() override;
	void Reset() override;
	// A hero leaves play only when it is removed, wherever the camera looks.
	bool CheckInActivate(const zov::core::rect<float>&) override { return IsActive() && IsRemoved(); }
	// The level switches a steered hero on itself.
	bool CheckActivate(const zov::core::rect<float>& view) override;

	// Its place among the level's main players.
	void SetPlayerIndex(int index) { m_playerIndex = index; }
	int GetPlayerIndex() const { return m_playerIndex; }
	void SetLocalPlayer(bool on) { m_local = on; }
	bool IsLocalPlayer() const { return m_local; }

	// Hit points to 0 and out of play; the level's death sequence follows.
	void Kill();
	bool IsDieAnimNeeded() const { return m_dieAnimNeeded; }
	void Rebirth();
	int GetMaxHP() override;
	void SetHP(int hp) override { m_hp = hp; }
	// Bungee hero: rope damage 0..9.
	int GetRopeDamage() const { return m_ropeDamage; }
	void SetRopeDamage(int damage) { m_ropeDamage = damage; }

	void SetPosition(float x, float y) override { CActor::SetPosition(x, y, m_fPosZ); }
	void SetPosition(float x, float y, float z) override { CActor::SetPosition(x, y, z); }
	int GetLives() const override { return m_lives; }
	void SetLives(int lives) override { m_lives = lives; }
	int GetHP() const override { return m_hp; }
	int GetCounter() const override { return m_counter; }
	void SetCounter(int counter) override { m_counter = counter; }
	int GetAmmo(int weapon) const override;
	void SetAmmo(int weapon, int ammo) override;

	// Whether this hero is steered (class 1) rather than standing in.
	bool IsSteered() const { return GetClassId() == kHeroClassId; }
	// The shared first keyboard, null without one.
	static Keyboard* GetKeyboard();
	// Damage to take over the next frames (replaces what is pending); a sound
	// name plays once, "randomHurtSnd" one of the four cries.
	void SetHurt(int damage, const char* sound);
	int GetHurtPending() const { return m_nHurtPending; }
	void SetHeal(int heal) { m_nHealPending = heal; }
	int GetHealPending() const { return m_nHealPending; }
	// A gun pickup's ammunition.
	void RefillGunFromPickup();
	void SetInvincible(float seconds) { m_fInvincibleTime = seconds; }
	float GetInvincibleTime() const { return m_fInvincibleTime; }
	// The body is drawn this frame (not blinked out).
	bool IsBodyShown() const;
	// Milliseconds of the frame being updated.
	float GetFrameMs() const { return m_frameMs; }
	// Moves by the velocity and gravity of the frame and lands on the ground
	// the feet cross; true when standing afterwards.
	bool MoveAndLand();
	// Standing ground right under the feet.
	bool IsOnGround() const { return m_onGround; }
	// Plays the landing sound: hard after a long fall at full speed.
	void Land();
	const char* GetLandingSound() const;
	// The sound of the last landing, null before the first.
	const char* GetLastLandingSound() const { return m_lastLandingSound; }

	// ---- Messages and triggers: what reached the hero since his last update.
	// Only an active hero takes messages; the pool empties after his update.
	void ReceiveMsg(RQ_MESSAGE_PACK& msg) override;
	void AddTrigger(CTrigger* trigger);
	bool HasTrigger(int tag);
	// The sender of the index-th trigger message of the tag, or null.
	CTrigger* GetTrigger(int index, int tag);
	CMessagePool& GetMsgPool() { return m_MsgPool; }
	// Facing right: x lies right of him; facing left: left of him.
	bool IsFaceToThis(float x, float y) const;
	// The climb-up, swing or transfer trigger being used.
	CTrigger* m_pSwingTrigger = nullptr;
	bool m_bHanging = false;
	// The line ground may lock him to a hand line again.
	bool m_bCanLockToLine = true;
	int m_nHandLineKind = 0;
	// He joins the line ground, which tells him of the hand lines near him.
	void Activate() override;
	// The hand, above the position, rides slope lines.
	zov::core::vector2df GetKeyPoint(int lineType) override;
	zov::core::vector2df ConvertKeyPoint2ActorPoint(int lineType, const zov::core::vector2df& point) override;

	bool m_bVulnerable = true;
	// Out of the suit.
	bool m_bBare = false;
	// The jump key is still held since take-off; releasing it halves the
	// rising speed once.
	bool m_bHighJump = false;
	// Milliseconds spent falling at the maximum fall speed.
	float m_fMaxFallTime = 0.f;

private:
	void UpdateDamage(float ms);

	int m_playerIndex = 0;
	bool m_local = false;
	bool m_dieAnimNeeded = false;
	int m_lives = kStartLives;
	int m_hp = kMaxHP;
	int m_counter = 0;
	int m_ropeDamage = 0;
	int m_ammo[4] = {10, 0, 0, 0};
	int m_nHurtPending = 0;
	int m_nHealPending = 0;
	float m_fInvincibleTime = 0.f;
	float m_frameMs = 0.f;
	CMessagePool m_MsgPool;
	bool m_onGround = false;
	const char* m_lastLandingSound = nullptr;
};
