#pragma once
// The credit texts of the string table and the version line, scrolling
// upward without end. The credits page runs it in the menu; the final
// level's HUD shows the same roll outside any menu.
#include "core/rect.h"
#include "core/zovTypes.h"
#include "generated/MenuText.h"

class Font;

class CreditsRoll
{
public:
	static constexpr int FIRST_STRING = MenuText::CREDITS_FIRST;
	static constexpr int LAST_STRING = MenuText::CREDITS_LAST;
	static constexpr int VERSION_STRING = MenuText::CREDITS_VERSION;

	// The panel's half width and its margin from the screen's top and bottom;
	// the lines wrap within it and show only inside it. Narrow enough that,
	// centred, it stays clear of the menu's back button.
	static constexpr float kPanelHalfWidth = 380.f;
	static constexpr float kPanelMargin = 36.f;
	static constexpr zov::u32 kPanelColour = 0xC81D1A24;
	// Lines fade out over this band at the panel's top and bottom rather than
	// being cut mid-letter by its edge.
	static constexpr float kFadeBand = 64.f;
	// How long the panel takes to fade in or out, in ms.
	static constexpr float kFadeMs = 500.f;

	// The roll starts at the bottom of the screen, standing until given a speed.
	explicit CreditsRoll(float textX);

	// The dark panel the lines stand on, in design units.
	zov::core::rect<float> Panel() const;

	// Moves the text up by the frame's interval at the speed.
	void UpdateTextPos();
	// Brings the panel and its lines towards full (in) or nothing (out) by ms.
	void Fade(bool in, float ms);
	// The panel and the visible lines on it, within the caller's 2D pass.
	// True when the last line had passed the top: the roll starts again at
	// the bottom, finished, and draws nothing more this frame.
	bool DrawLines();
	// The lines in a 2D pass of their own.
	void DrawAlone();

	float m_fTextX = 0.f;

private:
	bool DrawText(Font& font);

public:
	// Where the first credit line is drawn.
	float m_fTextY = 0.f;
	// Design units a second.
	float m_fSpeed = 0.f;
	// The last line has scrolled past the top at least once.
	bool m_bFinished = false;
	// 0 unseen to 1 fully drawn: the panel and its lines fade in and out.
	float m_fOpacity = 1.f;
};
