#include "QPM_Lite/QPMAlert.h"

#include "QPM_Lite/QPMFonts.h"
#include "QPM_Lite/QPMTextWrap.h"

#include "SEvent.h"
#include "gui/IGUIButton.h"
#include "gui/IGUIEnvironment.h"
#include "gui/IGUIFont.h"
#include "gui/IGUISkin.h"
#include "video/IVideoDriver.h"

#include <algorithm>

using namespace zov;

namespace
{
// The game's dialog colours: cyan title, white text, yellow button labels.
const video::SColor kTitleCyan(255, 0, 255, 255), kTextWhite(255, 255, 255, 255),
    kLabelYellow(255, 255, 255, 0);
// Over the page, so the box stands out as the one thing to answer.
const video::SColor kDim(160, 0, 0, 0);
constexpr int kTitlePx = 18, kTextPx = 15, kLabelPx = 18;
constexpr int kGap = 10;
// The box never grows past the page less this margin; lines that would are left out.
constexpr int kPageMargin = 10;
// The button art's face is its top 90 %: the rest is its shadow.
constexpr int kButtonFaceHeight = QPMAlert::kButtonHeight * 9 / 10;
} // namespace

QPMAlert::QPMAlert(gui::IGUIEnvironment* gui, gui::IGUIElement* parent, int id, QPMFonts* fonts,
                   const std::string& skinBank, const std::wstring& title, const std::wstring& message,
                   const std::wstring& button)
    : IGUIElement(gui::EGUIT_MESSAGE_BOX, gui, parent, id, Rect(0, 0, kPageWidth, kPageHeight)),
      m_fonts(fonts), m_skin(skinBank), m_message(message)
{
	setText(title.c_str());
	m_button = gui->addButton(Rect(0, 0, kButtonWidth, kButtonHeight), this, -1);
	// The alert paints the button's art and label; the button only answers.
	m_button->setDrawBorder(false);
	m_button->setSubElement(true);
	Layout(title, button);
	gui->setFocus(m_button);
}

QPMAlert::~QPMAlert() = default;

QPMAlert::Face QPMAlert::FaceFor(bool bold, int px) const
{
	Face face{m_fonts ? m_fonts->Font(bold, px) : nullptr, bold, px};
	if (!face.font && Environment && Environment->getSkin())
		face.font = Environment->getSkin()->getFont();
	return face;
}

std::wstring QPMAlert::Printable(const Face& face, const std::wstring& text) const
{
	// Only the catalog's own fonts know which characters they lack.
	return m_fonts && m_fonts->Font(face.bold, face.px) ? m_fonts->Printable(face.bold, face.px, text) : text;
}

std::vector<std::wstring> QPMAlert::Wrap(const Face& face, const std::wstring& text, int width) const
{
	if (!face.font)
		return {};
	gui::IGUIFont* font = face.font;
	return QPMWrapText(Printable(face, text), width,
	                   [font](const std::wstring& line) { return font->getDimension(line.c_str()).Width; });
}

void QPMAlert::Layout(const std::wstring& title, const std::wstring& button)
{
	const int column = kBoxWidth - 2 * kPadding;
	m_titleFace = FaceFor(true, kTitlePx);
	m_textFace = FaceFor(false, kTextPx);
	m_titleLines = Wrap(m_titleFace, title, column);
	m_lines = Wrap(m_textFace, m_message, column);
	const auto lineHeight = [](const Face& face, const std::vector<std::wstring>& lines)
	{
		if (!face.font)
			return 0;
		int h = face.font->getDimension(L"Ag").Height;
		for (const std::wstring& line : lines)
			h = std::max(h, face.font->getDimension(line.c_str()).Height);
		return h + 2;
	};
	m_titleLineHeight = lineHeight(m_titleFace, m_titleLines);
	m_lineHeight = lineHeight(m_textFace, m_lines);

	// The label in the largest size up to the asked one that fits the button's face.
	const int labelWidth = kButtonWidth - 2 * QPMDialogSkin::kCorner;
	const int labelPx = m_fonts ? m_fonts->FittingSize(true, kLabelPx, button, labelWidth) : kLabelPx;
	m_labelFace = FaceFor(true, labelPx);
	m_label = Printable(m_labelFace, button);
	m_button->setText(button.c_str());

	const int titleHeight = int(m_titleLines.size()) * m_titleLineHeight;
	const int fixed = kPadding + (titleHeight > 0 ? titleHeight + kGap : 0) + kGap + kButtonHeight + kPadding;
	const int room = kPageHeight - 2 * kPageMargin - fixed;
	if (m_lineHeight > 0)
		m_lines.resize(std::min(m_lines.size(), size_t(std::max(0, room / m_lineHeight))));
	const int textHeight = int(m_lines.size()) * m_lineHeight;
	const int height = fixed + textHeight;

	const int left = (kPageWidth - kBoxWidth) / 2, top = (kPageHeight - height) / 2;
	m_box = Rect(left, top, left + kBoxWidth, top + height);
	const int textTop = top + kPadding + (titleHeight > 0 ? titleHeight + kGap : 0);
	m_text = Rect(left + kPadding, textTop, left + kBoxWidth - kPadding, textTop + textHeight);
	const int buttonLeft = (kPageWidth - kButtonWidth) / 2, buttonTop = m_text.LowerRightCorner.Y + kGap;
	m_button->setRelativePosition(
	    Rect(buttonLeft, buttonTop, buttonLeft + kButtonWidth, buttonTop + kButtonHeight));
}

QPMAlert::Rect QPMAlert::LineRect(size_t i) const
{
	const int top = m_text.UpperLeftCorner.Y + int(i) * m_lineHeight;
	return Rect(m_text.UpperLeftCorner.X, top, m_text.LowerRightCorner.X, top + m_lineHeight);
}

void QPMAlert::draw()
{
	if (!IsVisible || !Environment)
		return;
	video::IVideoDriver* driver = Environment->getVideoDriver();
	if (!driver)
		return;
	// The element stands at the page's origin: its space is the page's, moved by its place.
	const core::position2d<s32> at = AbsoluteRect.UpperLeftCorner;
	const auto moved = [&](Rect r)
	{
		r += at;
		return r;
	};
	const Rect* clip = &AbsoluteClippingRect;
	driver->draw2DRectangle(kDim, AbsoluteRect, clip);
	m_skin.DrawPanel(driver, moved(m_box), clip);

	const int titleTop = m_box.UpperLeftCorner.Y + kPadding;
	if (m_titleFace.font)
		for (size_t i = 0; i < m_titleLines.size(); ++i)
		{
			const int top = titleTop + int(i) * m_titleLineHeight;
			m_titleFace.font->draw(m_titleLines[i].c_str(),
			                       moved(Rect(m_text.UpperLeftCorner.X, top, m_text.LowerRightCorner.X,
			                                  top + m_titleLineHeight)),
			                       kTitleCyan, true, true, clip);
		}
	if (m_textFace.font)
		for (size_t i = 0; i < m_lines.size(); ++i)
			m_textFace.font->draw(m_lines[i].c_str(), moved(LineRect(i)), kTextWhite, true, true, clip);

	const Rect button = m_button->getAbsolutePosition();
	m_skin.DrawButton(driver, button, m_button->isPressed(), clip);
	if (m_labelFace.font)
	{
		Rect face(button.UpperLeftCorner.X, button.UpperLeftCorner.Y, button.LowerRightCorner.X,
		          button.UpperLeftCorner.Y + kButtonFaceHeight);
		m_labelFace.font->draw(m_label.c_str(), face, kLabelYellow, true, true, clip);
	}
	// The button is not drawn: its art and label are the ones painted here.
}

bool QPMAlert::OnEvent(const SEvent& event)
{
	if (event.EventType == EET_GUI_EVENT && event.GUIEvent.EventType == gui::GUIEV_BUTTON_CLICKED &&
	    event.GUIEvent.Caller == m_button)
	{
		grab();
		if (Parent)
		{
			SEvent answered{};
			answered.EventType = EET_GUI_EVENT;
			answered.GUIEvent.Caller = this;
			answered.GUIEvent.Element = nullptr;
			answered.GUIEvent.EventType = gui::GUIEV_MESSAGEBOX_OK;
			Parent->OnEvent(answered);
		}
		remove();
		drop();
		return true;
	}
	// Presses beside the button end here: the page under the alert gets none.
	if (event.EventType == EET_MOUSE_INPUT_EVENT)
		return true;
	return IGUIElement::OnEvent(event);
}
