#pragma once
// Makes the catalog pages' engine-GUI widgets in the upright 320 x 480 space:
// pictures, labels in the catalog fonts (shrunk to fit when asked), image
// buttons, and the parts every page shares (header, back button, title).
#include "core/rect.h"
#include "video/SColor.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zov::gui
{
class IGUIButton;
class IGUIElement;
class IGUIEnvironment;
class IGUIFont;
class IGUIImage;
class IGUIStaticText;
} // namespace zov::gui

class QPMFonts;
class QPMPictures;

// The ids the pages' widgets report their presses with.
enum QPMWidgetId
{
	kBackButtonId = 1,
	kBuyButtonId,
	kVideoButtonId,
	kSwitchButtonId,
	kInfoBackButtonId,
	kInfoBuyButtonId,
	kInfoVideoButtonId,
	kChooseGameButtonId,
	kSendButtonId,
	kOkButtonId,
	kMailCheckId,
	kAllGamesBackButtonId,
	kTabButtonId = 100, // + the tab's place, 0 to 4
	kAlertId = 200
};

class QPMWidgets
{
public:
	using Rect = zov::core::rect<zov::s32>;
	static const zov::video::SColor kCatalogRed, kHighlightCream, kTitleGrey, kWhite, kBlack, kOrange, kBrown;
	// Figures and unchosen tabs on the navy night, where the red is unreadable.
	static const zov::video::SColor kGold;

	QPMWidgets(zov::gui::IGUIEnvironment* gui, QPMFonts* fonts, QPMPictures* pictures)
	    : m_gui(gui), m_fonts(fonts), m_pictures(pictures)
	{
	}

	static Rect At(int x, int y, int w, int h) { return Rect(x, y, x + w, y + h); }

	// A plain, transparent container.
	zov::gui::IGUIElement* Panel(zov::gui::IGUIElement* parent, const Rect& r);
	// A picture stretched over the rectangle (a window record, or none).
	zov::gui::IGUIImage* Image(zov::gui::IGUIElement* parent, const Rect& r, int windowRecord = -1);
	zov::gui::IGUIImage* Picture(zov::gui::IGUIElement* parent, const Rect& r,
	                             const std::vector<uint8_t>& bytes);
	// A borderless button showing a window record.
	zov::gui::IGUIButton* Button(zov::gui::IGUIElement* parent, const Rect& r, int windowRecord, int id);
	zov::gui::IGUIStaticText* Label(zov::gui::IGUIElement* parent, const Rect& r, const std::wstring& text,
	                                int px, bool bold, zov::video::SColor colour, bool centred = false);
	// Sets a label's text in the largest size up to px that fits its width.
	void SetFittingText(zov::gui::IGUIStaticText* label, const std::wstring& text, int px, bool bold);
	// Sets the labels of one row (a switch's two sides, a row of buttons or
	// tabs) in one size: the largest up to px at which each text fits its own
	// label, less margin on either side, so none stands smaller than its
	// neighbours and none touches its label's ends.
	struct RowLabel
	{
		zov::gui::IGUIStaticText* label;
		std::wstring text;
	};
	void SetFittingRow(const std::vector<RowLabel>& row, int px, bool bold, int margin);
	// Sets the text in the label's size with missing characters as "?".
	void SetText(zov::gui::IGUIStaticText* label, const std::wstring& text, int px, bool bold);
	// The text's lines in the font of the size, broken by its real widths to
	// fit the width, missing characters as "?".
	std::vector<std::wstring> Wrap(const std::wstring& text, int px, bool bold, int width) const;
	// The height of one line of the font of the size, a little apart from the next.
	int LineHeight(int px, bool bold) const;

	// The catalog font of the size, or the GUI's own when it cannot be read.
	zov::gui::IGUIFont* FontFor(bool bold, int px) const;

	// The header image, the back button (with the id) and the page title label.
	void Header(zov::gui::IGUIElement* parent);
	zov::gui::IGUIButton* BackButton(zov::gui::IGUIElement* parent, int id);
	zov::gui::IGUIStaticText* Title(zov::gui::IGUIElement* parent, const std::wstring& text);

	zov::gui::IGUIEnvironment* Gui() const { return m_gui; }
	QPMFonts* Fonts() const { return m_fonts; }
	QPMPictures* Pictures() const { return m_pictures; }

private:
	zov::gui::IGUIEnvironment* m_gui;
	QPMFonts* m_fonts;
	QPMPictures* m_pictures;
};
