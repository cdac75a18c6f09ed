/*
 * Builds the catalog pages' elements through the GUI environment and fills them from the font and
 * picture stores. Image(), Button() and Label() are the basic makers, which Header(), BackButton()
 * and Title() call with fixed places. Text ends up in SetText(), which sets the font before the
 * text; the fitting variants first choose a size and then call it. Either store may be null:
 * images then stay empty and text keeps the GUI's own font.
 */
#include "QPM_Lite/QPMWidgets.h"

#include "QPM_Lite/QPMFonts.h"
#include "QPM_Lite/QPMPictures.h"
#include "QPM_Lite/QPMTextWrap.h"

#include "gui/IGUIButton.h"
#include "gui/IGUIEnvironment.h"
#include "gui/IGUIFont.h"
#include "gui/IGUIImage.h"
#include "gui/IGUISkin.h"
#include "gui/IGUIStaticText.h"
#include "gui/IGUITab.h"

#include <algorithm>

using namespace zov;

const video::SColor QPMWidgets::kCatalogRed(0xFF870000), QPMWidgets::kHighlightCream(0xFFFFFFE6),
    QPMWidgets::kTitleGrey(0xFFF0F0F0), QPMWidgets::kWhite(0xFFFFFFFF), QPMWidgets::kBlack(0xFF000000),
    QPMWidgets::kOrange(0xFFEA5E0E), QPMWidgets::kBrown(0xFF916247), QPMWidgets::kGold(0xFFFFCB52);

gui::IGUIElement* QPMWidgets::Panel(gui::IGUIElement* parent, const Rect& r)
{
	return m_gui->addTab(r, parent);
}

gui::IGUIImage* QPMWidgets::Image(gui::IGUIElement* parent, const Rect& r, int windowRecord)
{
	gui::IGUIImage* image = m_gui->addImage(r, parent);
	image->setScaleImage(true);
	image->setUseAlphaChannel(true);
	// A negative record leaves the image empty, which Picture() relies on to set its own.
	if (windowRecord >= 0 && m_pictures)
		image->setImage(m_pictures->Window(windowRecord, r.getWidth(), r.getHeight()));
	return image;
}

gui::IGUIImage* QPMWidgets::Picture(gui::IGUIElement* parent, const Rect& r,
                                    const std::vector<uint8_t>& bytes)
{
	gui::IGUIImage* image = Image(parent, r);
	if (m_pictures)
		image->setImage(m_pictures->Picture(bytes, r.getWidth(), r.getHeight()));
	return image;
}

gui::IGUIButton* QPMWidgets::Button(gui::IGUIElement* parent, const Rect& r, int windowRecord, int id)
{
	gui::IGUIButton* button = m_gui->addButton(r, parent, id);
	button->setDrawBorder(false);
	button->setUseAlphaChannel(true);
	// Without a texture the button is still returned with its id, only with no image set. The same
	// texture serves both states, so pressing does not change the picture.
	if (m_pictures)
		if (video::ITexture* t = m_pictures->Window(windowRecord, r.getWidth(), r.getHeight()))
		{
			button->setImage(t);
			button->setPressedImage(t);
		}
	return button;
}

gui::IGUIStaticText* QPMWidgets::Label(gui::IGUIElement* parent, const Rect& r, const std::wstring& text,
                                       int px, bool bold, video::SColor colour, bool centred)
{
	// Created empty, because SetText() has to choose the font and replace missing characters
	// first.
	gui::IGUIStaticText* label = m_gui->addStaticText(L"", r, false, true, parent);
	label->setOverrideColor(colour);
	label->setTextAlignment(centred ? gui::EGUIA_CENTER : gui::EGUIA_UPPERLEFT, gui::EGUIA_CENTER);
	label->setWordWrap(false);
	SetText(label, text, px, bold);
	return label;
}

gui::IGUIFont* QPMWidgets::FontFor(bool bold, int px) const
{
	gui::IGUIFont* font = m_fonts ? m_fonts->Font(bold, px) : nullptr;
	return font ? font : m_gui->getSkin()->getFont();
}

void QPMWidgets::SetText(gui::IGUIStaticText* label, const std::wstring& text, int px, bool bold)
{
	// Asks the store directly rather than through FontFor(), since Printable() belongs to the
	// catalog's fonts; with the fallback font the text is set unchanged.
	gui::IGUIFont* font = m_fonts ? m_fonts->Font(bold, px) : nullptr;
	if (!font)
	{
		label->setText(text.c_str());
		return;
	}
	label->setOverrideFont(font);
	label->setText(m_fonts->Printable(bold, px, text).c_str());
}

std::vector<std::wstring> QPMWidgets::Wrap(const std::wstring& text, int px, bool bold, int width) const
{
	gui::IGUIFont* font = FontFor(bold, px);
	// With neither a catalog font nor a skin font nothing can be measured, so there are no lines.
	if (!font)
		return {};
	// Only the catalog's own fonts know which characters they lack.
	const bool own = m_fonts && m_fonts->Font(bold, px);
	return QPMWrapText(own ? m_fonts->Printable(bold, px, text) : text, width,
	                   [font](const std::wstring& line) { return font->getDimension(line.c_str()).Width; });
}

int QPMWidgets::LineHeight(int px, bool bold) const
{
	gui::IGUIFont* font = FontFor(bold, px);
	// The sample has a tall letter and one with a descender. A measured height of 18 gives 20;
	// without a font, px 16 gives 18.
	return font ? font->getDimension(L"Ag").Height + 2 : px + 2;
}

void QPMWidgets::SetFittingText(gui::IGUIStaticText* label, const std::wstring& text, int px, bool bold)
{
	// Measures against the label's present width, so the label needs its final rectangle before
	// this call.
	const int size =
	    m_fonts ? m_fonts->FittingSize(bold, px, text, label->getRelativePosition().getWidth()) : px;
	SetText(label, text, size, bold);
}

void QPMWidgets::SetFittingRow(const std::vector<RowLabel>& row, int px, bool bold, int margin)
{
	// No text is set until all are measured, because the smallest result counts for the whole row:
	// fitting sizes of 18, 15 and 17 give 15. A label 100 wide with margin 6 offers 88.
	int size = px;
	if (m_fonts)
		for (const RowLabel& item : row)
			size = std::min(size,
			                m_fonts->FittingSize(bold, px, item.text,
			                                     item.label->getRelativePosition().getWidth() - 2 * margin));
	for (const RowLabel& item : row)
		SetText(item.label, item.text, size, bold);
}

void QPMWidgets::Header(gui::IGUIElement* parent)
{
	Image(parent, At(0, 6, 320, 43), QPMPictures::Header);
}

gui::IGUIButton* QPMWidgets::BackButton(gui::IGUIElement* parent, int id)
{
	return Button(parent, At(10, 5, 62, 61), QPMPictures::BackButton, id);
}

gui::IGUIStaticText* QPMWidgets::Title(gui::IGUIElement* parent, const std::wstring& text)
{
	// Starts at x 80, clear of the back button, which ends at 10 + 62 = 72. The label is made
	// empty first because fitting needs its width.
	gui::IGUIStaticText* title = Label(parent, At(80, 9, 220, 25), L"", 22, true, kTitleGrey, true);
	SetFittingText(title, text, 22, true);
	return title;
}
