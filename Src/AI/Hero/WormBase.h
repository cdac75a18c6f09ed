#pragma once
// The common base of the hero classes: the hero's index among the level's
// main players, lives, the local-player flag and the keys the level hands
// him each frame, the weapons, and the hooks through which the level
// respawns a hero, records rebirth points, drags him back into view and asks
// for a death animation.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/CLevelActor.h"
#include "AI/Hero/WeaponInfo.h"
#include "Common/Input/KeySnapshot.h"
#include "Game/Save/IMainPlayer.h"
#include "Game/Save/SaveData.h"

#include <optional>

class CWormBase : public CLevelActor, public IMainPlayer
{
public:
	CWormBase();
	~CWormBase() override = default;

	bool IsAutoAimingTarget(int) override { return false; }
	int GetScoringPlayer() const override { return m_nMainPlayerID; }
	int GetEnemyAttackDamage(int attack) override { return CWeaponInfo::GetDamage(Level(), attack, this); }
	// The level switches heroes on itself.
	bool CheckActivate(float, float) override { return false; }
	bool CheckInActivate(float, float) override { return m_bFinished; }
	using CLevelActor::Init;
	bool Init() override;
	bool Release() override { return true; }

	// The attack message a hit on a hero arrives as (the sender's tag, the
	// attack kind in param 1, the damage in param 2).
	static RQ_MESSAGE_PACK AttackMessage(CActor* attacker, int damage, int attackType);

	virtual void Rebirth() { Reset(); }
	// The point filled from the hero's present place, or null when he cannot
	// give one (not forced, no point, inactive).
	virtual MAINPLAYER_REBIRTH_POINT* CreateRebirthPointData(MAINPLAYER_REBIRTH_POINT* point, bool force);
	// False (nothing moves) for an inactive hero or one without a state.
	virtual bool Drag(float x, float y);
	virtual bool IsDieAnimNeeded() { return false; }

	// Records one 1UP, then adds n; the lives never go below 0.
	void AddLife(int n);
	// The keys the level handed him for this frame; null without a keyboard.
	// His states, and whatever he rides, read these and no keyboard.
	const KeySnapshot* Keys() const { return m_keys ? &*m_keys : nullptr; }
	// The level hands him the keys published at the frame's start, before
	// any actor updates.
	void TakeKeys(const std::optional<KeySnapshot>& keys) { m_keys = keys; }
	// Forgets this frame's keys, on the keyboard and in the hero's copy.
	void ForgetKeys();
	void SetLocalPlayer(bool local);

	// The save data's view of the hero.
	void SetPosition(float x, float y, float z) override { CActor::SetPosition(x, y, z); }
	void SetPosition(float x, float y) override { SetPosition(x, y, 0.f); }
	int GetLives() const override { return m_nLives; }
	void SetLives(int lives) override { m_nLives = lives; }
	int GetHP() const override { return m_nHP; }
	int GetCounter() const override { return m_nCounter; }
	void SetCounter(int counter) override { m_nCounter = counter; }
	int GetAmmo(int weapon) const override;
	void SetAmmo(int weapon, int ammo) override;

	// The transition check that chose the state being entered this step, null
	// outside the checks' step or for a change made directly; entry work of a
	// state reads it, so the checks themselves only decide.
	TransitionCheck DecidedBy() const { return m_decidedBy; }
	// Called by his state's check step after each check has looked (answered
	// or not): the rules where looking takes something (a key press) happen here.
	virtual void AfterLook(TransitionCheck) {}

	// His index among the level's main players.
	int GetPlayerIndex() const { return m_nMainPlayerID; }
	void SetPlayerIndex(int index) { m_nMainPlayerID = index; }
	bool IsLocalPlayer() const { return m_bLocalPlayer; }
	// A frozen hero skips his own update and draw (a boss's death scene holds
	// him where he stands).
	void SetFrozen(bool frozen) { m_bFrozen = frozen; }
	bool IsFrozen() const { return m_bFrozen; }
	CWeaponInfo& Weapons() { return m_WeaponInfo; }
	const CWeaponInfo& Weapons() const { return m_WeaponInfo; }

protected:
	// The step is over: a later change is nobody's check's.
	void ForgetDecision() { m_decidedBy = nullptr; }

private:
	friend class CWormState;

	TransitionCheck m_decidedBy = nullptr;
	int m_nMainPlayerID = 0;
	bool m_bLocalPlayer = false;
	bool m_bFrozen = false;
	int m_nLives = 9;
	CWeaponInfo m_WeaponInfo;
	// The further counter the save data keeps for the hero.
	int m_nCounter = 0;
	std::optional<KeySnapshot> m_keys;
};
