#pragma once
// The base of every menu page: a short list of text items chosen by touch.
// A chosen item slides off to the right for half a second while its letters
// wobble faster; then DoAction runs with the item's id.
#include "GameState/Menu/TMenuItem.h"
#include "Utility/Font.h"

class AnimObject2D;
class CMenuStateMachine;

class CMenuState
{
public:
	static const char* m_szClassName;
	// Colours of the item letters, ARGB.
	static const unsigned menu_colors[8];
	// Activation lasts this long; the time runs 0..1 in its units.
	static constexpr float ACTIVATION_MS = 500.f;

	CMenuState() = default;
	virtual const char* GetClassName() const { return m_szClassName; }
	virtual ~CMenuState();
	CMenuState(const CMenuState&) = delete;
	CMenuState& operator=(const CMenuState&) = delete;

	virtual void DoAction(int id, int flags);
	virtual void Enter(bool resumed);
	virtual void Exit();
	virtual void Update();
	virtual void Draw(const CMenuStateMachine* machine);
	virtual void OnMenuUp();
	virtual void OnMenuDown();
	virtual void OnBack();
	virtual void OnMenuLeft();
	virtual void OnMenuRight();
	virtual bool ProcessOnlineError(int error, bool& a, bool& b);

	// Replaces the items by n fresh ones with random letter colours, drawn on
	// the page's first visit and kept for its later ones; 0 on success,
	// negative when nothing was allocated.
	int CreateItems(int n);
	// A page of `count` shown items with these string-table texts (ids 0 up),
	// the title text, a window over the first `windowSize` items and no item
	// highlighted or in activation; what CreateItems returns.
	int SetUpTextItems(int titleText, const int* itemTexts, int count, int windowSize);
	// The |pos|-th shown item from `from` (inclusive) in pos's direction; the
	// last shown one met when the list ends first (from when none); -1 when
	// from is past the end.
	int GetVisibleItem(int from, int pos) const;

	void DrawMenuTitle(Font* font, int x, int y, FontAlign align);
	void DrawAllMenuItems(int titleX, int titleY, int centreX, int firstY, int gap, AnimObject2D* cursor,
	                      FontAlign align, Font* font);
	// As above; the item whose text is string 276 shows frame 0 of picture instead.
	void DrawAllMenuItems(int titleX, int titleY, int centreX, int firstY, int gap, AnimObject2D* cursor,
	                      AnimObject2D* picture, FontAlign align, Font* font);
	void DrawOneMenuItem(const TMenuItem& item, int x, int y, FontAlign align, bool wave, bool coloured,
	                     float scale);
	int GetOneMenuItemWidth(const wchar_t* text) const;
	// Where an item marker (frame 4, the bullet, or 5, the moth) is painted
	// so that it ends a small gap before the label starting at labelLeft.
	static int MarkerX(AnimObject2D& cursor, int frame, int labelLeft);
	static constexpr int kMarkerGap = 20;

	// The row gap for the number of visible rows (wider for two or three rows).
	int AdjustedGap(int gap) const;

	int m_nCurrentItem = 0;
	int m_nWindowSize = 0;
	int m_nFirstVisible = 0;
	int m_nLastVisible = 0;
	int m_nRememberedItem = 0;
	int m_nItems = 0;
	TMenuItem* m_pItems = nullptr;
	const wchar_t* m_pTitle = nullptr;
	int m_nActivation = 0;
	float m_fActivationTime = 0.f;
	int m_nWobbleClock = 0;
	int m_nWobblePeriod = 60;
	int m_nWobbleOffset = 0;
	bool m_bWobbleIncreasing = false;
	bool m_bConfirmSounds = true;
	bool m_bAlternateWidths = false;
	bool m_bLetterWave = true;
	bool m_bFastActivation = false;

protected:
	// The item choice is starting: plays the sounds and begins the slide.
	void BeginActivation(bool withSounds);

private:
	void DrawItems(int titleX, int titleY, int centreX, int firstY, int gap, AnimObject2D* cursor,
	               AnimObject2D* picture, FontAlign align, Font* font, bool limitWidth);
	static Font* ItemFont(const wchar_t* text);
	// Gives the items the letter colours this page class had on its first
	// visit (kept from the items just drawn when it is the first).
	void KeepFirstVisitColours();
};
