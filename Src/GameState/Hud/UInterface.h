#pragma once
// The head-up display of a running level, one per HUD slot: lives, hit
// points and ammunition in platform levels, the rope state in the bungee
// duel, oxygen times of listed submarines. Static members draw the level's
// loading screen, the hero's death sequence and the hint button, all kept in
// the level's HudShared.
#include "Game/IOxygenTimer.h"
#include "GameState/Hud/HudLayout.h"
#include "GameState/Hud/HudShared.h"
#include "GameState/Hud/IHudLevel.h"
#include "Utility/AnimObject2D.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class CWorm;

class UInterface
{
public:
	static constexpr int kMaxSubmarines = 8;
	static constexpr const char* kBonusBank = "data/2d/lv_common/bonus.celpack";
	static constexpr const char* kDieBank = "data/2d/die.celpack";
	// The loading screen's spinner: where its frames' origin stands, and its scale.
	static constexpr float kLoadingCircleX = 420.f;
	static constexpr float kLoadingCircleY = 170.f;
	static constexpr float kLoadingCircleScale = 1.6f;
	// The level title's lines on the loading screen stand this far apart.
	static constexpr int kLoadingTitleLineGap = 100;
	// The death whitens the screen over kWhitenMs; the rebirth clears it over kRebirthMs.
	static constexpr unsigned kWhitenMs = 1000;
	static constexpr unsigned kRebirthMs = 500;
	// How much of the ammunition counter shows while it stands over the hero.
	static constexpr float kAmmoOverHeroAlpha = 0.35f;

	UInterface(int slot, HudShared& shared);
	~UInterface();
	UInterface(const UInterface&) = delete;
	UInterface& operator=(const UInterface&) = delete;

	void Init();
	// The pictures of the current level type; false when a bank does not load
	// or a platform level has no hero for this slot.
	bool Load(const IHudLevel& level);
	void Update(const IHudLevel& level, float ms);
	void Draw(const IHudLevel& level);
	void Release();

	// Null ignored; a ninth at once is listed but never shown.
	void StartSubmaringTickDisplay(const IOxygenTimer* submarine);
	void EndSubmarineTickDisplay(const IOxygenTimer* submarine);
	bool IsSubmarineHidden(int index) const;
	// Whether the timer is among those listed.
	bool IsShowingOxygen(const IOxygenTimer* submarine) const;
	bool IsHpHidden() const { return m_hpBlink; }
	bool IsHitAnimPlaying() const { return m_hpBlink; }
	const AnimObject2D* GetRopeDisplay() const { return m_pHp.get(); }
	const AnimObject2D* GetHitAnim() const { return m_pHit.get(); }
	const AnimObject2D* GetOpponentDisplay() const { return m_pOpponent.get(); }
	HudShared& Shared() const { return m_shared; }
	// Where this slot's platform HUD puts its pieces; the drawing goes by it.
	HudLayout Layout() const;

	// ---- Shared by every HUD ------------------------------------------------
	// Reads the HUD layout of "user_interface"; the level does as it starts.
	static void RefreshLua(HudShared& s);
	static bool InitLoading(HudShared& s);
	static void UpdateLoading(HudShared& s, float ms);
	// progress 0..1.
	static void DrawLoading(HudShared& s, float progress);
	static void ReleaseLoading(HudShared& s);
	// True once the sequence is over (or none was needed).
	static bool UpdateBaxDie(HudShared& s, const IHudLevel& level, float ms);
	// The lowest screen height the dying hero's feet are drawn at: his death
	// (its kDieAnims animations) stays above the ammunition counter, also
	// for a hero fallen out of the view's foot.
	static constexpr int kDieAnims = 3;
	static float LowestDeathFeet(const HudShared& s, const AnimObject2D& death);
	static void DrawBaxDie(const HudShared& s);
	// Runs the death's whitening and the rebirth's clearing on; every level frame.
	static void UpdateDeathFade(HudShared& s, float ms);
	static void DrawHintText(const HudShared& s, const IHudLevel& level);
	// Lets the shared pictures go as the level exits.
	static void ReleaseShared(HudShared& s);

private:
	void LoadPlatform(CWorm& hero);
	void UpdatePlatform(CWorm& hero, float ms);
	void DrawPlatform(const IHudLevel& level, CWorm& hero);
	// What the platform HUD shows of the hero this frame.
	HudLayout::Shown ShownFor(CWorm& hero) const;
	bool AmmoCoversHero(const IHudLevel& level, CWorm& hero) const;
	void UpdateBungee(const IHudLevel& level, float ms);
	// Slot 0's face of the duel's opponent, stepped by its hit points left.
	void UpdateOpponent(const IHudLevel& level, float ms);
	void DrawBungee(const IHudLevel& level);
	static std::unique_ptr<AnimObject2D> LoadPicture(const char* bank, int anim);

	int m_slot;
	HudShared& m_shared;
	std::unique_ptr<AnimObject2D> m_pLives, m_pHp, m_pWeapon, m_pSpecial, m_pHit, m_pOpponent;
	int m_hpBlinkTimer = 0;
	bool m_hpBlink = false;
	int m_ammoBlinkTimer = 0;
	bool m_ammoBlink = false;
	int m_livesH = 0, m_livesW = 0, m_hpW = 0, m_weaponW = 0, m_specialW = 0;
	std::vector<const IOxygenTimer*> m_submarines;
	int m_submarineTimer = 0;
	std::array<bool, kMaxSubmarines> m_submarineBlink{};
};
