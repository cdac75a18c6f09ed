#pragma once
// The race's layer of the HUD: a progress ruler with markers for the rival
// and each hero, and each player's bubble and shield counters. Race objects
// add to the counters, the rocket hero spends shields; the level draws it
// over the whole screen once a frame.
#include "AI/Space/CSpaceHUDObjectTuning.h"
#include "AI/Space/CSpaceRaceTuning.h"
#include "Utility/AnimObject2D.h"

#include <array>
#include <memory>

class IActorLevel;

class CSpaceHUDObject final : public AnimObject2D
{
public:
	static constexpr const char* kBank = "data/2d/lv02/space.celpack";
	static constexpr int kShownMax = 99;

	// Shows the race of the level's heroes.
	explicit CSpaceHUDObject(IActorLevel* level);
	~CSpaceHUDObject() override;

	bool Init();
	void Release();
	void Update(float ms) override;
	void Draw() override;
	// A bubble flew past uncollected: nothing is counted for it.
	void ComboBreak(int) {}

	void PaintProgressor();
	void PaintBonus();
	void PaintShield();
	void PaintString(int x, int y);
	void PaintNumber(int x, int y, int n, int align);

	// Each player's counters: race objects add to them, the rocket hero
	// spends shields.
	std::array<int, 2> m_nBubbleCount{};
	std::array<int, 2> m_nShieldCount{};

private:
	std::array<float, 2> m_fHeroMarkerOffset{};
	float m_fCrowMarkerOffset = 0.f;
	std::unique_ptr<AnimObject2D> m_pBubbleIcon;
	std::unique_ptr<AnimObject2D> m_pShieldIcon;
	CSpaceHUDObjectTuning m_Tuning;
	// The finish line's fallback while no manager runs the race.
	CSpaceRaceTuning m_Race;
	IActorLevel* m_pLevel;
};
