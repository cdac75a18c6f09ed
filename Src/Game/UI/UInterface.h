#pragma once
// The head-up display of a running level, one per HUD slot: lives, hit
// points and ammunition in platform levels, the rope state in the bungee
// duel, oxygen times of listed submarines. Static members draw the level's
// loading screen, the hero's death sequence and the hint button.
#include "Common/FadeInOut.h"
#include "Game/UI/IOxygenTimer.h"
#include "GameState/Menu/MSCreditsMenu.h"
#include "Utility/AnimObject2D.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class GSLevel;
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

	explicit UInterface(int slot);
	~UInterface();
	UInterface(const UInterface&) = delete;
	UInterface& operator=(const UInterface&) = delete;

	void Init();
	// The pictures of the current level type; false when a bank does not load
	// or a platform level has no hero for this slot.
	bool Load(GSLevel& level);
	void Update(GSLevel& level, float ms);
	void Draw(GSLevel& level);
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

	// ---- Shared by every HUD ------------------------------------------------
	// Reads the HUD layout of "user_interface"; the level does as it starts.
	static void RefreshLua();
	static void SetHintTextId(int id) { ms_hintTextId = id; }
	static int GetHintTextId() { return ms_hintTextId; }
	static bool InitLoading();
	static void UpdateLoading(float ms);
	// progress 0..1.
	static void DrawLoading(float progress);
	static void ReleaseLoading();
	// True once the sequence is over (or none was needed).
	static bool UpdateBaxDie(GSLevel& level, float ms);
	static void DrawBaxDie();
	// Runs the death's whitening and the rebirth's clearing on; every level frame.
	static void UpdateDeathFade(float ms);
	static const AnimObject2D* GetBaxDie() { return ms_baxDie.get(); }
	static const FadeInOut* GetDeathFade() { return ms_fader.get(); }
	static void DrawHintText(GSLevel& level);
	static void ReleaseStatics();
	// The loading screen has been drawn at least once.
	inline static bool ms_bDrawLoadingOver = false;
	// The end credits of the final level: while set, its HUD scrolls and draws
	// the credits page, and clears it when the page has run out.
	inline static bool m_showCredits = false;
	static MSCreditsMenu* GetCredits() { return ms_credits.get(); }
	// The final level's "complete" picture on a light grey screen.
	static void DrawComplete();

private:
	void LoadPlatform(CWorm& hero);
	void UpdatePlatform(CWorm& hero, float ms);
	void DrawPlatform(GSLevel& level, CWorm& hero);
	void UpdateBungee(GSLevel& level, float ms);
	void DrawBungee(GSLevel& level);
	static std::unique_ptr<AnimObject2D> LoadPicture(const char* bank, int anim);

	int m_slot;
	std::unique_ptr<AnimObject2D> m_pLives, m_pHp, m_pWeapon, m_pSpecial, m_pHit, m_pOpponent;
	int m_hpBlinkTimer = 0;
	bool m_hpBlink = false;
	int m_ammoBlinkTimer = 0;
	bool m_ammoBlink = false;
	int m_livesH = 0, m_livesW = 0, m_hpW = 0, m_weaponW = 0, m_specialW = 0;
	std::vector<const IOxygenTimer*> m_submarines;
	int m_submarineTimer = 0;
	std::array<bool, kMaxSubmarines> m_submarineBlink{};

	inline static std::unique_ptr<AnimObject2D> ms_animBax, ms_animBlueCircle, ms_baxDie, ms_hintButton;
	inline static std::unique_ptr<FadeInOut> ms_fader;
	inline static std::unique_ptr<MSCreditsMenu> ms_credits;
	inline static std::unique_ptr<AnimObject2D> ms_animComplete;
	inline static int ms_hintTextId = -1;
	inline static int ms_textTimer = 0;
	inline static float ms_alpha = 0.f;
	inline static std::array<int, 64> ms_colourIndex{};
	inline static bool ms_dieStarted = false;
};
