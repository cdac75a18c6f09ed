#pragma once
// What the HUDs of one running level share: the "user_interface" layout read
// as the level starts, the loading screen, the hero's death sequence and its
// fade, the hint button and the end credits. The level owns one, so nothing
// of it outlives the level; UInterface loads, runs and draws it.
#include "Common/FadeInOut.h"
#include "Game/CreditsRoll.h"
#include "Utility/AnimObject2D.h"

#include <array>
#include <memory>

class HudShared final
{
public:
	// The "user_interface" layout, design-space pixels.
	struct Tuning
	{
		int lifeX[2] = {}, lifeY = 0, hpX[2] = {}, hpY = 0, weaponX[2] = {}, weaponY = 0, hpFlashLowBound = 0;
		int submarineX[2] = {}, submarineY = 0, submarineLowBound = 0, submarineFlashInterval = 0;
		int loadingTitleX = 0, loadingTitleY = 0, baxX = 0, baxY = 0;
		int lifeBungeeX[2] = {}, lifeBungeeY[2] = {}, hpBungeeX[2] = {}, hpBungeeY[2] = {};
		int hpFloxBungeeX = 0, hpFloxBungeeY = 0;
	};

	const Tuning& GetTuning() const { return m_tuning; }
	void SetHintTextId(int id) { m_hintTextId = id; }
	int GetHintTextId() const { return m_hintTextId; }
	// The loading screen has been drawn at least once.
	bool IsLoadingDrawn() const { return m_loadingDrawn; }
	const AnimObject2D* GetBaxDie() const { return m_baxDie.get(); }
	const FadeInOut* GetDeathFade() const { return m_fader.get(); }
	CreditsRoll* GetCredits() const { return m_credits.get(); }
	// The end credits of the final level: while set, its HUD scrolls and draws
	// the credits page, and clears it when the page has run out.
	bool IsShowingCredits() const { return m_showCredits; }
	void ShowCredits(bool on) { m_showCredits = on; }

private:
	friend class UInterface;

	Tuning m_tuning;
	std::unique_ptr<AnimObject2D> m_animBax, m_animBlueCircle, m_baxDie, m_hintButton;
	std::unique_ptr<FadeInOut> m_fader;
	std::unique_ptr<CreditsRoll> m_credits;
	int m_hintTextId = -1;
	int m_textTimer = 0;
	float m_alpha = 0.f;
	std::array<int, 64> m_colourIndex{};
	bool m_dieStarted = false;
	bool m_loadingDrawn = false;
	bool m_showCredits = false;
};
