#pragma once
// One cover screen (BS, FY or WN) over the cover strip: title, the front
// game's name, buy and video buttons with the price, the game's screenshot
// fading through its cycle in a landscape or portrait frame, dividing lines,
// the rank badge (BS only) and the back button (BS and FY).
#include "QPM_Lite/QPMScreenshotCycle.h"

namespace zov::gui
{
class IGUIButton;
class IGUIElement;
class IGUIImage;
class IGUIStaticText;
} // namespace zov::gui

class QPMGame;
class QPMWidgets;

class QPMCoverPage
{
public:
	// Cover index 0 WN (view id 1), 1 BS (view id 0), 2 FY (view id 4).
	QPMCoverPage(QPMWidgets& widgets, zov::gui::IGUIElement* parent, int coverIndex);

	static int ViewIdOf(int coverIndex);
	zov::gui::IGUIElement* Root() const { return m_root; }
	int CoverIndex() const { return m_coverIndex; }
	int ViewId() const { return ViewIdOf(m_coverIndex); }
	// The origin tag of the information page opened from here.
	const char* InfoTag() const;
	// The tag of the links opened from here.
	const char* LinkTag() const;

	// The lists are built: buttons, lines, header and (BS) the rank badge show.
	void Show();
	void EnableBack(bool enabled);
	// Screenshots are loading: the screenshot goes.
	void GrayScreen();
	// The front game at its list position, or null (an empty list).
	void SetGame(QPMGame* game, int position, double now);
	void Update(double now);
	// Whether a press at the point lies on the visible screenshot.
	bool OnScreenshot(float x, float y) const;
	QPMGame* Game() const { return m_game; }
	bool Loading() const { return m_loading; }

	zov::gui::IGUIStaticText* TitleLabel() const { return m_title; }
	zov::gui::IGUIStaticText* GameName() const { return m_name; }
	zov::gui::IGUIStaticText* BuyLabel() const { return m_buyLabel; }
	zov::gui::IGUIImage* RankBadge() const { return m_rank; }
	zov::gui::IGUIStaticText* RankNumber() const { return m_rankNumber; }
	zov::gui::IGUIButton* BackButton() const { return m_back; }
	// The screenshot view showing (landscape or portrait), null while none does.
	zov::gui::IGUIImage* ShownScreenshot() const;
	float ScreenshotAlpha() const { return m_cycle.Alpha(); }

private:
	void ShowScreenshot();

	QPMWidgets& m_widgets;
	int m_coverIndex;
	zov::gui::IGUIElement* m_root;
	zov::gui::IGUIImage *m_frame, *m_frameP, *m_shot, *m_shotP, *m_line1, *m_line2, *m_header, *m_rank;
	zov::gui::IGUIStaticText *m_title, *m_name, *m_buyLabel, *m_rankNumber;
	zov::gui::IGUIButton *m_buy, *m_video, *m_back = nullptr;
	QPMGame* m_game = nullptr;
	bool m_loading = false, m_landscape = true, m_shown = false;
	QPMScreenshotCycle m_cycle;
};
