#pragma once
// The level's hero until the hero classes exist (class ids 1, 29 and 48): it
// stands where the level file puts it, keeps lives, hit points and ammunition
// for the HUD and the save data, and needs a death animation once it has
// been killed.
#include "AI/CPlaceholderActor.h"
#include "Game/IMainPlayer.h"

class CWorm : public CPlaceholderActor, public IMainPlayer
{
public:
	static constexpr int kStartLives = 9;
	static constexpr int kMaxHP = 100;

	void Reset() override;
	// A hero leaves play only when it is removed, wherever the camera looks.
	bool CheckInActivate(const zov::core::rect<float>&) override { return IsActive() && IsRemoved(); }

	// Its place among the level's main players.
	void SetPlayerIndex(int index) { m_playerIndex = index; }
	int GetPlayerIndex() const { return m_playerIndex; }
	void SetLocalPlayer(bool on) { m_local = on; }
	bool IsLocalPlayer() const { return m_local; }

	// Hit points to 0 and out of play; the level's death sequence follows.
	void Kill();
	bool IsDieAnimNeeded() const { return m_dieAnimNeeded; }
	void Rebirth();
	int GetMaxHP() const { return kMaxHP; }
	void SetHP(int hp) { m_hp = hp; }
	// Bungee hero: rope damage 0..9.
	int GetRopeDamage() const { return m_ropeDamage; }
	void SetRopeDamage(int damage) { m_ropeDamage = damage; }

	void SetPosition(float x, float y) override { CActor::SetPosition(x, y, m_fPosZ); }
	int GetLives() const override { return m_lives; }
	void SetLives(int lives) override { m_lives = lives; }
	int GetHP() const override { return m_hp; }
	int GetCounter() const override { return m_counter; }
	void SetCounter(int counter) override { m_counter = counter; }
	int GetAmmo(int weapon) const override;
	void SetAmmo(int weapon, int ammo) override;

private:
	int m_playerIndex = 0;
	bool m_local = false;
	bool m_dieAnimNeeded = false;
	int m_lives = kStartLives;
	int m_hp = kMaxHP;
	int m_counter = 0;
	int m_ropeDamage = 0;
	int m_ammo[4] = {10, 0, 0, 0};
};
