#pragma once
// The catalog's modal alert in the game's dialog look: the page dimmed, an
// opaque box of the dialog art centred on it with the title in cyan, the
// message in white wrapped by the font's real widths, and one yellow-labelled
// button that answers on its whole box. It covers the page so no press gets
// past it; answered, it reports GUIEV_MESSAGEBOX_OK to its parent and goes.
#include "QPM_Lite/QPMDialogSkin.h"

#include "gui/IGUIElement.h"

#include <string>
#include <vector>

namespace zov::gui
{
class IGUIButton;
class IGUIFont;
} // namespace zov::gui

class QPMFonts;

class QPMAlert : public zov::gui::IGUIElement
{
public:
	using Rect = zov::core::rect<zov::s32>;
	static constexpr int kPageWidth = 320, kPageHeight = 480;
	static constexpr int kBoxWidth = 280, kPadding = 16;
	static constexpr int kButtonWidth = 138, kButtonHeight = 46;

	// fonts may be null (the GUI's own font then); skinBank names the dialog art's bank.
	QPMAlert(zov::gui::IGUIEnvironment* gui, zov::gui::IGUIElement* parent, int id, QPMFonts* fonts,
	         const std::string& skinBank, const std::wstring& title, const std::wstring& message,
	         const std::wstring& button);
	~QPMAlert() override;

	const std::wstring& Message() const { return m_message; }
	// In the page's space.
	const Rect& Box() const { return m_box; }
	const std::vector<std::wstring>& Lines() const { return m_lines; }
	// Where line i is drawn, centred in the box's text column.
	Rect LineRect(size_t i) const;
	zov::gui::IGUIButton* Button() const { return m_button; }
	zov::gui::IGUIFont* TextFont() const { return m_textFace.font; }
	// Drawn with the game's dialog art, not the flat stand-in.
	bool Skinned() const { return m_skin.HasArt(); }

	void draw() override;
	bool OnEvent(const zov::SEvent& event) override;

private:
	struct Face
	{
		zov::gui::IGUIFont* font = nullptr;
		bool bold = false;
		int px = 0;
	};
	Face FaceFor(bool bold, int px) const;
	std::wstring Printable(const Face& face, const std::wstring& text) const;
	std::vector<std::wstring> Wrap(const Face& face, const std::wstring& text, int width) const;
	void Layout(const std::wstring& title, const std::wstring& button);

	QPMFonts* m_fonts;
	QPMDialogSkin m_skin;
	std::wstring m_message, m_label;
	std::vector<std::wstring> m_titleLines, m_lines;
	Face m_titleFace, m_textFace, m_labelFace;
	int m_titleLineHeight = 0, m_lineHeight = 0;
	Rect m_box, m_text;
	zov::gui::IGUIButton* m_button = nullptr;
};
